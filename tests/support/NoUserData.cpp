// No test reads or writes the user's own files: every test process gets a user data
// folder of its own under the build folder, never created, whether ctest starts it or a
// person does. A test of those files points XDG_DATA_HOME at a temporary folder itself.
// Runs before main(), before anything asks Qt where the folder is.

#include <QByteArray>
#include <QtGlobal>

namespace {

void useNoUserData()
{
    qputenv("XDG_DATA_HOME", LUMORA_NO_USER_DATA);
}
Q_CONSTRUCTOR_FUNCTION(useNoUserData)

} // namespace

// Every test measures windows against a screen of 1920 × 1080, whether ctest starts it or a
// person does with QT_QPA_PLATFORM=offscreen: the offscreen platform's own screen is
// 800 × 800, where the 800-pixel main window and its frame would not fit and would be made
// to scroll. Runs before main(), since the platform is chosen as the application starts.

#include <QByteArray>
#include <QtGlobal>

namespace {

void useTestScreen()
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LUMORA_TEST_SCREEN);
}
Q_CONSTRUCTOR_FUNCTION(useTestScreen)

} // namespace

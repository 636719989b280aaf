#pragma once
// The one identity both programs run under, so that Qt gives the windows and the command
// line the same folder for the user's own files (~/.local/share/Lumora on Linux).

#include <QString>

namespace lumora {

// Names the running application "Lumora", with no organisation, and gives it its version;
// call it once, right after the application object is made.
void setApplicationIdentity();

// "0.1": the project's version, as the build was told it.
QString applicationVersion();

// The folder that holds the user's own files, shared by both programs; it may not exist yet.
QString userDataFolder();

} // namespace lumora

#pragma once
// Where the two data files are: the connection texts every query opens, built from the
// folder of the running program (DataFolder.h), never the working folder.

#include <QString>

namespace lumora {

// Connection texts of the two data files in dataFolder() (DataFolder.h): beside the
// executable, never the working folder.
// A path holding ";", "=", quotes or blanks at its ends is quoted, so it reads back whole.
QString DreamConnectionString();
QString BirthConnectionString();
// The same for the data files in `folder` (the CLI and tests name the folder themselves).
QString dreamConnectionStringIn(const QString& folder);
QString birthConnectionStringIn(const QString& folder);

} // namespace lumora

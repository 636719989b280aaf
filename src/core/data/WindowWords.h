#pragma once
// The windows' own words that the command line shows too: the date pickers' complaints,
// "no entry", a damaged or unwritable file. They are written in Chinese, as the windows
// always show them; the command line translates them to English outside Chinese locales
// (src/cli/translations/lumora-cli_en.ts).

#include <QCoreApplication>

// Outside the project's namespace: lupdate names a message's context by the class as the
// call reaches it, which inside an anonymous namespace loses its qualification; the
// context must be the same at every call and at run time.
class WindowWords {
    Q_DECLARE_TR_FUNCTIONS(WindowWords)
};

#pragma once
// How complaints and outputs show what the user typed: every message that echoes an
// argument goes through shownArgument, every output line through echoedText, so a stray
// newline or an invisible character is seen, not hidden.

#include <QString>
#include <QStringView>

namespace lumora::cli {

// True when the text holds a blank (any space, the ASCII one included), a line break, a
// control or an invisible format character, or a broken UTF-16 sequence.
bool holdsBlankOrControl(QStringView text);

// True when the text holds a line break, a control or an invisible format character, or a
// broken UTF-16 sequence: what a terminal would act on or a line-oriented reader split at.
// Blanks are fine.
bool holdsControl(QStringView text);

// The argument in single quotes, at most 40 characters of it followed by "…" when longer;
// \n, \r, \t, \\ and \' as such, other control, format and space characters (all but the
// ASCII space) as \xNN below U+0100 and \u{XXXX} above.
QString shownArgument(QStringView text);

// Text the user gave as an output line echoes it: whole, unquoted, with only the control,
// format and line-separating characters and broken UTF-16 escaped as shownArgument escapes
// them, so an escape sequence typed in is seen and never acted on by the terminal.
QString echoedText(QStringView text);

// "'2015-6-9\n' holds a blank or a control character", for any command to prefix.
QString blankOrControlComplaint(QStringView text);

} // namespace lumora::cli

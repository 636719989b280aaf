#pragma once

#include <QString>
#include <QStringView>

namespace lumora {

// Text the user typed or pasted, as a message quotes it: control, format and line-separating
// characters written as \n, \r, \t or \u{XXXX} so they are seen, and a long paste cut after
// 40 characters with "…".
QString shownText(const QString& text);

// A control or an invisible format character, a line or paragraph separator, or half of a
// broken UTF-16 sequence: what a terminal would act on or a line-oriented reader split at.
bool isControlCharacter(char32_t codePoint);
// Whether the text holds one, read by code points.
bool holdsControlCharacter(QStringView text);

} // namespace lumora

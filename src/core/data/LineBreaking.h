#pragma once
// Where a line of Chinese text may be broken, and the wrapping that keeps to it. Every line
// the program breaks itself goes through here: no line starts with closing punctuation
// (，。、；：？！）」』】… and the like) or ends with opening punctuation (（「『【“ …).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace lumora {

// Whether a line may end after `before` and the next begin with `after`.
bool mayBreakBetween(QChar before, QChar after);

// How wide a piece of a line is, in whatever unit the caller's width is.
using TextWidth = std::function<int(QStringView)>;

// One line (no '\n') as lines of at most `width`: broken at the last place within the
// width where mayBreakBetween allows, at a blank (dropped) where `preferBlanks` and a blank
// is there. Where no allowed place lies within the width, the line runs on to the first
// one after it rather than break a rule.
QStringList wrappedLines(QStringView line, int width, const TextWidth& widthOf, bool preferBlanks = false);

// Breaks every line of `text` that is wider than `columns` into shorter lines. A Chinese
// (any non-ASCII) character takes two columns and an ASCII one one, as their widths in
// the form font and their bytes in GBK go.
QString breakLongLines(const QString& text, int columns);

} // namespace lumora

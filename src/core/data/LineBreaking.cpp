#include "core/data/LineBreaking.h"

namespace lumora {
namespace {

// Marks that close what comes before them, so a line must not begin with one; the
// ellipsis and the dash stay with the text they follow.
constexpr QStringView kClosingPunctuation = u"，。、；：！？）》」』】〕〉”’…—～·,.;:!?)]}%";
// Marks that open what follows them, so a line must not end with one.
constexpr QStringView kOpeningPunctuation = u"（《「『【〔〈“‘([{";

// A place between two characters: never inside a pair of UTF-16 units.
bool isCharacterBoundary(QStringView line, qsizetype at)
{
    return at <= 0 || at >= line.size() || !line[at].isLowSurrogate();
}

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\u3000';
}

int columnsOf(QStringView piece)
{
    int columns = 0;
    for (const char32_t character : piece.toUcs4())
        columns += character < 0x80 ? 1 : 2;
    return columns;
}

} // namespace

bool mayBreakBetween(QChar before, QChar after)
{
    return !kClosingPunctuation.contains(after) && !kOpeningPunctuation.contains(before);
}

QStringList wrappedLines(QStringView line, int width, const TextWidth& widthOf, bool preferBlanks)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < line.size()) {
        // The longest piece from start that fits (at least one character).
        qsizetype end = start + 1;
        while (end < line.size() && !isCharacterBoundary(line, end))
            ++end;
        for (qsizetype next = end + 1; next <= line.size(); ++next) {
            if (!isCharacterBoundary(line, next))
                continue;
            if (widthOf(line.sliced(start, next - start)) > width)
                break;
            end = next;
        }
        if (end < line.size()) {
            const auto allowed = [&](qsizetype at) {
                return isCharacterBoundary(line, at) && mayBreakBetween(line[at - 1], line[at]);
            };
            qsizetype breakAt = 0;
            for (qsizetype at = end; at > start && breakAt == 0; --at) {
                if (preferBlanks && isBlank(line[at - 1]) && !isBlank(line[at]) && allowed(at))
                    breakAt = at;
            }
            for (qsizetype at = end; at > start && breakAt == 0; --at) {
                if (allowed(at))
                    breakAt = at;
            }
            for (qsizetype at = end + 1; at < line.size() && breakAt == 0; ++at) {
                if (allowed(at))
                    breakAt = at;
            }
            end = breakAt == 0 ? line.size() : breakAt;
        }
        QStringView piece = line.sliced(start, end - start);
        if (preferBlanks)
            piece = piece.trimmed();
        lines << piece.toString();
        start = end;
        while (preferBlanks && start < line.size() && isBlank(line[start]))
            ++start;
    }
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

QString breakLongLines(const QString& text, int columns)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n'))
        lines << wrappedLines(line, columns, columnsOf);
    return lines.join(u'\n');
}

} // namespace lumora

#include "core/data/ShownText.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr qsizetype kShownCharacters = 40;

} // namespace

QString shownText(const QString& text)
{
    QString shown;
    const qsizetype count = std::min(text.size(), kShownCharacters);
    for (qsizetype i = 0; i < count; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph || c.isSurrogate())
            shown += QStringLiteral("\\u{%1}").arg(QString::number(c.unicode(), 16).toUpper());
        else
            shown += c;
    }
    if (text.size() > kShownCharacters)
        shown += QChar(u'…');
    return shown;
}

bool isControlCharacter(char32_t codePoint)
{
    if (QChar::isSurrogate(codePoint))
        return true;
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool holdsControlCharacter(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (isControlCharacter(codePoint))
            return true;
    }
    return false;
}

} // namespace lumora

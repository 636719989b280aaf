#include "core/almanac/DaySearchInput.h"

#include "core/almanac/FieldComplaint.h"
#include "core/data/WindowWords.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace lumora {
namespace {

struct Span {
    QStringView text;
    int days;
    QStringView alsoAccepted = {}; // what people type for the item, read as the item
};

// The span list's items and the days each covers. "一年以年" is the item's own text; the
// phrase people mean by it is taken too.
// clang-format off
constexpr std::array kSpans{
    Span{u"3天以内",  3},
    Span{u"一周以内", 7},
    Span{u"一月以内", 30},
    Span{u"三月以内", 90},
    Span{u"半年以内", 180},
    Span{u"一年以年", 365, u"一年以内"},
};
// clang-format on

constexpr QStringView kDirections = u"东南西北";

QString spanChoices()
{
    QStringList texts;
    for (const Span& span : kSpans)
        texts << span.text.toString();
    return WindowWords::tr("请选择其中一项：%1").arg(texts.join(u'、'));
}

bool holdsBlank(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

std::variant<CheckedConditions, QStringList> checkConditions(const DaySearchConditions& conditions)
{
    CheckedConditions checked;
    QStringList complaints;

    checked.activity = conditions.activity.trimmed();
    // The lists hold single words, so a blank inside could never match.
    if (checked.activity.isEmpty() || holdsBlank(checked.activity))
        complaints << fieldComplaint(WindowWords::tr("吉日内容"), checked.activity,
                                     WindowWords::tr("要测算的事项是一个词，中间不能有空白"));

    const QString typedSpan = conditions.span.trimmed();
    const auto* span = std::find_if(kSpans.begin(), kSpans.end(), [&typedSpan](const Span& candidate) {
        return candidate.text == typedSpan ||
               (!candidate.alsoAccepted.isEmpty() && candidate.alsoAccepted == typedSpan);
    });
    if (span == kSpans.end()) {
        complaints << fieldComplaint(WindowWords::tr("日子范围"), typedSpan, spanChoices());
    } else {
        checked.span = span->text.toString();
        checked.spanDays = span->days;
    }

    const QString suitability = conditions.suitability.trimmed();
    if (suitability != u"宜" && suitability != u"忌")
        complaints << fieldComplaint(WindowWords::tr("宜忌"), suitability, WindowWords::tr("请选择“宜”或“忌”"));
    checked.avoid = suitability == u"忌";
    checked.huangdaoOnly = conditions.huangdaoOnly;
    checked.startsOnClockToday = conditions.startsOnClockToday;

    for (const BirthTexts& texts : conditions.persons) {
        auto birth = checkBirth(texts);
        if (auto* wrong = std::get_if<QStringList>(&birth))
            complaints << *wrong;
        else
            checked.persons << std::get<Birth>(birth);
    }

    QString excluded;
    for (const QString& typed : conditions.excludedDirections) {
        const QString direction = typed.trimmed();
        if (direction.size() != 1 || !kDirections.contains(direction.front()))
            complaints << fieldComplaint(WindowWords::tr("排除冲煞方位"), direction,
                                         WindowWords::tr("只能是东、南、西、北"));
        else
            excluded += direction;
    }
    for (const QChar direction : kDirections)
        if (excluded.contains(direction))
            checked.excludedDirections += direction;

    if (!complaints.isEmpty())
        return complaints;
    return checked;
}

} // namespace lumora

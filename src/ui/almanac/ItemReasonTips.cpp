#include "ui/almanac/ItemReasonTips.h"

#include "core/almanac/DayReasons.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

namespace lumora {

QString listItemAt(const QString& line, qsizetype column)
{
    // The memo's labels of the 宜 and 忌 lines (DailyAlmanac.cpp).
    if (!line.startsWith(u"宜:") && !line.startsWith(u"忌:"))
        return {};
    qsizetype start = 2;
    while (start < line.size()) {
        qsizetype end = line.indexOf(u' ', start);
        if (end < 0)
            end = line.size();
        if (column >= start && column <= end)
            return line.mid(start, end - start);
        start = end + 1;
    }
    return {};
}

ItemReasonTips::ItemReasonTips(QPlainTextEdit& memo) : QObject(&memo), memo_(memo)
{
    memo_.viewport()->installEventFilter(this);
}

void ItemReasonTips::showDay(const std::optional<DayPillars>& pillars)
{
    pillars_ = pillars;
}

bool ItemReasonTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != memo_.viewport())
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextCursor cursor = memo_.cursorForPosition(help->pos());
    const QString item = listItemAt(cursor.block().text(), cursor.positionInBlock());
    if (!pillars_ || item.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), whyText(pillars_->monthBranch(), pillars_->day, item), memo_.viewport());
    return true;
}

} // namespace lumora

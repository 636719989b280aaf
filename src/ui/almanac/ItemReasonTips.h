#pragma once
// Tooltips on the almanac memo's 宜 and 忌 lines: hovering an item shows why the day's gods put it
// there, the answer `lumora-cli why` gives (DayReasons.h). Nothing else of the memo changes.

#include "core/almanac/DayPillars.h"

#include <QObject>

#include <optional>

class QPlainTextEdit;

namespace lumora {

class ItemReasonTips : public QObject {
    Q_OBJECT

public:
    // Watches `memo`, which must outlive the tips.
    explicit ItemReasonTips(QPlainTextEdit& memo);

    // The day the memo shows; nothing for a memo without an entry.
    void showDay(const std::optional<DayPillars>& pillars);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& memo_;
    std::optional<DayPillars> pillars_;
};

// The item of a memo line "宜:祭祀 理发" or "忌:…" at `column` (an item's end counts as the item);
// empty on another line, on the label or between items.
QString listItemAt(const QString& line, qsizetype column);

} // namespace lumora

#pragma once
// The daily almanac window: pick a day, read its entry from the almanac data file,
// print it. Modeless; every opening is a new window that deletes itself on close.

#include "core/data/Query.h"
#include "ui/forms/DateLists.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lumora {

class HoursPanel;
class ItemReasonTips;

class AlmanacWindow : public QWidget {
    Q_OBJECT

public:
    explicit AlmanacWindow(QWidget* parent = nullptr);
    ~AlmanacWindow() override;

    QComboBox* yearList;
    QComboBox* monthList;
    QComboBox* dayList;
    QPushButton* queryButton;       // 测算
    QPushButton* previousDayButton; // 前一天, Alt+Left
    QPushButton* nextDayButton;     // 后一天, Alt+Right
    QPushButton* printButton;       // 打印
    QPushButton* closeButton;       // 关闭
    QLabel* overviewLabel;          // the day's overview line
    QPlainTextEdit* resultMemo;     // result memo
    QPlainTextEdit* glossaryMemo;   // glossary
    HoursPanel* hoursPanel;         // the day's double-hours, beside the result; printed after it

    // The three date lists as one, for the kit's date helpers.
    DateLists dateLists() const;

    void onQueryClicked();
    void onPrintClicked();
    void onCloseClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void onShown();
    void onClosed();

    // Day after day: the buttons beside "测算", their keys, Enter in the lists and Escape.
    void connectDayKeys();
    // The day `days` from the typed date (or, when the lists hold no real day, from the day
    // shown), when the data has an entry for it.
    std::optional<QDate> steppedDay(int days) const;
    // The lists move to that day and the window shows it as "测算" does.
    void stepDay(int days);
    // A button that would leave the data is disabled.
    void updateDaySteps();

    Query almanacQuery_;
    ItemReasonTips* reasonTips_; // why each 宜 and 忌 item of the memo is there, on hovering it
    QDate shownDay_;             // the day of the last query, entry or not
};

// The window opened last; cleared when any daily almanac window closes.
extern AlmanacWindow* lastAlmanacWindow;

// Opens a new daily almanac window on the three date texts; empty texts mean today.
AlmanacWindow* ShowDailyAlmanac(const QString& year = QString(), const QString& month = QString(),
                                const QString& day = QString());

// Opens a new daily almanac window on `day`, taking input at once, as one of `owner`'s
// own windows (the calendar and the searches are modal, and block every other window).
AlmanacWindow* showDayAlmanac(QWidget& owner, const QDate& day);

// The glossary of almanac terms shown under the result.
QString almanacGlossary();

} // namespace lumora

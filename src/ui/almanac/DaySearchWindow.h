#pragma once
// The auspicious-day search window: the conditions for good days for one activity (the
// caption's, or in mode 1 the one picked in the window), up to six persons' births and
// clash directions to leave out; "测算" writes the found days into the memo. Modal; every
// opening is a new window that frees itself on close.

#include "ui/almanac/DaySearchForm.h"

class QLabel;

namespace lumora {

class DaySearchWindow final : public DaySearchForm {
    Q_OBJECT

public:
    explicit DaySearchWindow(QWidget* parent = nullptr);

    // 1: the activity is picked in `activityList`; anything else: it is the caption's first two
    // characters. Set by the opener before the window is shown.
    int activityMode = 0;

    QLabel* activityCaption;      // 吉日内容：
    QComboBox* activityList;      // the activity, shown in mode 1
    QCheckBox* eastClashBox;      // 煞东
    QCheckBox* southClashBox;     // 煞南
    QCheckBox* westClashBox;      // 煞西
    QCheckBox* northClashBox;     // 煞北
    QPushButton* closeButton;     // 关闭
    QPlainTextEdit* glossaryMemo; // the glossary

    // `activityList` changed by the user.
    void onActivityChanged();
    void onCloseClicked();

protected:
    QString activity() const override;
    QString personLabel(int row) const override;
    QStringList excludedDirections() const override;
    void onShown() override;
    void onClosed() override;

private:
    // The first two rows become the husband's and the wife's, checked; the other rows'
    // boxes are disabled.
    void enterWeddingState();

    bool weddingCaptions_ = false; // the first two rows are captioned for a wedding
};

// The window open now, if any; cleared when it closes.
extern DaySearchWindow* daySearchWindow;

// Opens a new search window captioned `activity` in mode `mode` and runs it modally.
void ShowAuspiciousDaySearch(const QString& activity, int mode);

} // namespace lumora

#pragma once
// Credits and licence: what the About window's "致谢与许可" opens. The program's licence in
// a few words, then the notice of every outside source of its data (NOTICE.md, built in),
// read-only; its links open in the browser.

#include <QDialog>

class QTextBrowser;

namespace lumora {

class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    explicit CreditsWindow(QWidget* parent = nullptr);

    QTextBrowser* creditsView;
};

// The licence summary and the notice, as the window shows them (Markdown).
QString creditsText();

} // namespace lumora

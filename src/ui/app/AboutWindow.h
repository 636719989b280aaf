#pragma once
// The About window: the product, its maker and how to reach them, the version, and a link
// to the credits and licence. No buttons; the close box hides it until the next opening
// replaces it.

#include <QDialog>

namespace lumora {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);

    // "致谢与许可": opens the credits and licence, a window of About's own.
    void onCreditsChosen();
};

// The instance the last opening left; the 关于系统 command replaces it.
extern AboutWindow* aboutWindow;

} // namespace lumora

#pragma once
// The main window's menu bar, built from the command layout in an Office-like blue with a
// background picture of its own; the entries that open something carry a small seal.

#include <QMenuBar>
#include <QPixmap>

namespace lumora {

class MainWindow;

class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenuBar(MainWindow& main);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_; // drawn again only when the bar's size or pixel ratio changes
};

} // namespace lumora

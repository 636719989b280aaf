#pragma once
// The main window: date lists and "查询" for the daily almanac of a chosen day,
// "本日吉日" for today, the two pages of command buttons, the picture area, and the exit
// confirmation that every way of closing goes through.

#include "ui/forms/DateLists.h"

#include <QMainWindow>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace lumora {

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QWidget* headerBand; // header band
    QWidget* bannerBox;  // banner
    QComboBox* yearList;
    QComboBox* monthList;
    QComboBox* dayList;
    QPushButton* queryButton;    // 查询
    QPushButton* todayButton;    // 本日吉日
    QPushButton* serviceButton;  // 客户服务
    QPushButton* homePageButton; // 软件主页
    QPushButton* chatButton;     // QQ对话
    QScrollArea* leftColumn;
    QTabWidget* commandPages;
    QWidget* activityPage;  // 吉日分类
    QWidget* toolPage;      // 其他查询
    QWidget* backgroundBox; // background picture
    QWidget* decorationBox; // decorative picture
    QStatusBar* statusStrip;
    QLabel* statusPane;

    // The three date lists as one, for the kit's date helpers.
    DateLists dateLists() const;

    void onQueryClicked();
    void onTodayClicked();
    void onExitChosen();

    // The product's home page, opened when the user leaves.
    static QUrl homePage();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void onShown();
    // Asks the exit question; on Yes opens the home page and returns true.
    bool confirmClose();
    // Closes every window and stops the event loop, without asking again.
    void endApplication();

    QWidget* createHeader();
    QWidget* createBody();
    void createMenuBar();
    void createStatusBar();

    bool exitConfirmed_ = false;
    bool ending_ = false;
};

} // namespace lumora

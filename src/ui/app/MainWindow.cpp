#include "ui/app/MainWindow.h"

#include "ui/almanac/AlmanacWindow.h"
#include "ui/app/Artwork.h"
#include "ui/app/CommandPages.h"
#include "ui/app/Commands.h"
#include "ui/app/Contacts.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/PictureBox.h"
#include "ui/app/ShellTargets.h"
#include "ui/calendar/PerpetualCalendarWindow.h"
#include "ui/forms/DateLists.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/PickedDateTip.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

#include <utility>

namespace lumora {
namespace {

QPushButton* headerButton(QWidget* parent, const QString& caption, const char* name, const char* colour)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; padding: 2px 8px; }").arg(QLatin1String(colour)));
    return button;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent, Qt::Window | kCloseBoxOnly | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("TFrmmain"));
    setWindowTitle(QStringLiteral("Lumora"));
    setFont(defaultFormFont());

    createMenuBar();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(createBody(), 1);
    setCentralWidget(central);

    createStatusBar();
    setFixedSize(800, 600);

    // A day double-clicked in the perpetual calendar opens its almanac.
    setDayAlmanacOpener([](QWidget& owner, const QDate& day) { showDayAlmanac(owner, day); });
}

void MainWindow::createMenuBar()
{
    setMenuBar(new MainMenuBar(*this));
}

QWidget* MainWindow::createHeader()
{
    auto* banner = new PictureBox(bannerPicture, this);
    headerBand = banner;
    bannerBox = banner;
    headerBand->setObjectName(QStringLiteral("RzPanel1"));
    headerBand->setFixedHeight(84);
    // Light text on the dark red band; the lists and buttons carry their own colours.
    QPalette bandPalette = headerBand->palette();
    bandPalette.setColor(QPalette::WindowText, bannerTextColour());
    headerBand->setPalette(bandPalette);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    auto* pickRow = new QHBoxLayout;
    pickRow->setSpacing(3);
    addCaption(headerBand, *pickRow, QStringLiteral("选择黄历："));
    const DateLists lists = addDateLists(headerBand, *pickRow);
    yearList = lists.year;
    monthList = lists.month;
    dayList = lists.day;
    queryButton = headerButton(headerBand, QStringLiteral("查询"), "RzButton57", "#0000FF");
    pickRow->addWidget(queryButton);
    rows->addLayout(pickRow);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(3);
    buttonRow->addStretch();
    todayButton = headerButton(headerBand, QStringLiteral("本日吉日"), "RzButton56", "#FF0000");
    serviceButton = headerButton(headerBand, QStringLiteral("客户服务"), "ServiceButton", "#FF0000");
    homePageButton = headerButton(headerBand, QStringLiteral("软件主页"), "HomePageButton", "#FF0000");
    chatButton = headerButton(headerBand, QStringLiteral("QQ对话"), "ChatButton", "#FF0000");
    for (QPushButton* button : {todayButton, serviceButton, homePageButton, chatButton})
        buttonRow->addWidget(button);
    rows->addLayout(buttonRow);

    auto* band = new QHBoxLayout(headerBand);
    band->setContentsMargins(8, 6, 10, 6);
    band->addStretch();
    band->addLayout(rows);

    connect(queryButton, &QPushButton::clicked, this, &MainWindow::onQueryClicked);
    // Enter in a date box asks as "查询" does.
    for (const QComboBox* list : {yearList, monthList, dayList})
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, &MainWindow::onQueryClicked);
    connect(todayButton, &QPushButton::clicked, this, &MainWindow::onTodayClicked);
    // The other three act like their menu entries: the same commands.
    const std::pair<QPushButton*, CommandId> routed[] = {{serviceButton, CommandId::CustomerService},
                                                         {homePageButton, CommandId::HomePage},
                                                         {chatButton, CommandId::QQChat}};
    for (const auto& [button, id] : routed)
        connect(button, &QPushButton::clicked, this, [this, id] { runCommand(id, *this, captionOf(id)); });
    return headerBand;
}

QWidget* MainWindow::createBody()
{
    auto* body = new QWidget(this);
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Left: the two pages of command buttons, scrollable when they outgrow the column.
    commandPages = new QTabWidget;
    commandPages->setObjectName(QStringLiteral("RzPageControl1"));
    commandPages->setTabShape(QTabWidget::Rounded);
    activityPage = new QWidget;
    activityPage->setObjectName(QStringLiteral("TabSheet1"));
    activityPage->setAttribute(Qt::WA_StyledBackground);
    activityPage->setStyleSheet(QStringLiteral(
        "#TabSheet1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F9FF, stop:1 #CFE3F7); }"));
    toolPage = new QWidget;
    toolPage->setObjectName(QStringLiteral("TabSheet2"));
    fillActivityPage(*activityPage, *this);
    fillToolPage(*toolPage, *this);
    commandPages->addTab(activityPage, QStringLiteral("吉日分类"));
    commandPages->addTab(toolPage, QStringLiteral("其他查询"));
    commandPages->setCurrentWidget(activityPage);

    leftColumn = new QScrollArea(body);
    leftColumn->setObjectName(QStringLiteral("LeftColumn"));
    leftColumn->setFixedWidth(186);
    leftColumn->setWidgetResizable(true);
    leftColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftColumn->setWidget(commandPages);
    layout->addWidget(leftColumn);

    // Right: the picture area; nothing here reacts to the user.
    auto* gradient = new QWidget(body);
    gradient->setObjectName(QStringLiteral("RzPanel2"));
    gradient->setAttribute(Qt::WA_StyledBackground);
    gradient->setStyleSheet(QStringLiteral(
        "#RzPanel2 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #EAF4FF, stop:1 #B9D7F2); }"));
    auto* gradientLayout = new QVBoxLayout(gradient);
    gradientLayout->setContentsMargins(0, 0, 0, 0);
    backgroundBox = new PictureBox(backgroundPicture, gradient);
    backgroundBox->setObjectName(QStringLiteral("Image15"));
    gradientLayout->addWidget(backgroundBox);
    auto* inner = new QVBoxLayout(backgroundBox);
    inner->setContentsMargins(0, 0, 0, 0);
    decorationBox = new PictureBox(decorationPicture, backgroundBox);
    decorationBox->setObjectName(QStringLiteral("Image3"));
    inner->addWidget(decorationBox);
    layout->addWidget(gradient, 1);
    return body;
}

void MainWindow::createStatusBar()
{
    statusStrip = statusBar();
    statusStrip->setObjectName(QStringLiteral("RzStatusBar1"));
    statusStrip->setSizeGripEnabled(false);
    statusPane = new QLabel(QStringLiteral("欢迎使用 Lumora 黄历！诚邀您提出宝贵意见　服务电话：%1　邮箱：%2")
                                .arg(QString::fromUtf16(contacts::kServicePhone), contacts::supportMail()),
                            statusStrip);
    statusPane->setObjectName(QStringLiteral("RzStatusPane1"));
    statusPane->setStyleSheet(QStringLiteral("color: #000080;"));
    statusStrip->addWidget(statusPane, 1);
}

QUrl MainWindow::homePage()
{
    return QUrl(QString::fromLatin1(shell::kHomePage));
}

void MainWindow::onShown()
{
    fillEmptyDateLists(dateLists(), platform().today());
}

void MainWindow::onQueryClicked()
{
    const std::optional<PickedDate> picked = checkPickedDateShowingTip(dateLists());
    if (picked)
        ShowDailyAlmanac(picked->year, picked->month, picked->day);
}

DateLists MainWindow::dateLists() const
{
    return {yearList, monthList, dayList};
}

void MainWindow::onTodayClicked()
{
    ShowDailyAlmanac();
}

void MainWindow::onExitChosen()
{
    if (confirmClose())
        endApplication();
}

bool MainWindow::confirmClose()
{
    if (!platform().askYesNo(this, QStringLiteral("询问"), QStringLiteral("您是否确定要退出系统？")))
        return false;
    openTarget(homePage());
    exitConfirmed_ = true;
    return true;
}

void MainWindow::endApplication()
{
    if (ending_)
        return;
    ending_ = true;
    // Every window goes, almanac windows included; the main window's close is not asked again.
    QApplication::closeAllWindows();
    QApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        onShown();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!exitConfirmed_ && !confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    endApplication();
}

} // namespace lumora

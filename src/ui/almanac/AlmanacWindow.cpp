#include "ui/almanac/AlmanacWindow.h"

#include "core/almanac/DailyAlmanac.h"
#include "core/almanac/DayHours.h"
#include "core/almanac/DayPillars.h"
#include "core/calendar/HolidaySchedule.h"
#include "core/data/ApplicationIdentity.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/PickedDate.h"
#include "ui/almanac/HoursPanel.h"
#include "ui/almanac/HoursView.h"
#include "ui/almanac/ItemReasonTips.h"
#include "ui/forms/DateLists.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/OneLineLabel.h"
#include "ui/forms/OwnedWindows.h"
#include "ui/forms/PickedDateTip.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/MemoPrinter.h"
#include "ui/platform/Platform.h"
#include "ui/platform/WindowPlacement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <array>
#include <functional>

namespace lumora {

AlmanacWindow* lastAlmanacWindow = nullptr;

namespace {

struct GlossaryEntry {
    const char16_t* term;
    const char16_t* explanation; // a "\n" marks where a long entry continues on a second line
};

// The almanac's activity terms as the memo uses them, with a plain explanation of each.
// clang-format off
constexpr std::array<GlossaryEntry, 32> kGlossary{{
    {u"嫁娶", u"男娶女嫁，举行结婚大典的吉日"},
    {u"祭祀", u"指祠堂之祭祀、即拜祭祖先或庙寺的祭拜、神明等事"},
    {u"安葬", u"举行埋葬等仪式"},
    {u"出行", u"指外出旅行、观光游览"},
    {u"祈福", u"祈求神明降福或设醮还愿之事"},
    {u"动土", u"建筑时、第一次动起锄头挖土"},
    {u"安床", u"指安置睡床卧铺之意"},
    {u"开光", u"佛像塑成后、供奉上位之事"},
    {u"纳采", u"缔结婚姻的仪式、受授聘金"},
    {u"入殓", u"将尸体放入棺材之意"},
    {u"移徙", u"指搬家迁移住所之意"},
    {u"破土", u"仅指埋葬用的破土、与一般建筑房屋的“动土”不同，即“破土”属阴宅，“动土”属阳宅也。现\n"
              u"今社会上多已滥用属阴宅择日时属阴宅须辨别之。"},
    {u"解除", u"指冲洗清扫宅舍、解除灾厄等事"},
    {u"入宅", u"即迁入新宅、所谓“新居落成典礼”也"},
    {u"修造", u"指阳宅之造与修理"},
    {u"栽种", u"种植物“接果”“种田禾”同"},
    {u"开市", u"“开业”之意，商品行号开张做生意“开幕典礼”“开工”同。包括：(1)年头初开始营业或开工等\n"
              u"事(2)新设店铺商行或新厂开幕等事"},
    {u"移柩", u"行葬仪时、将棺木移出屋外之事"},
    {u"订盟", u"订婚仪式的一种，俗称小聘(订)"},
    {u"拆卸", u"拆掉建筑物"},
    {u"立卷", u"订立各种契约互相买卖之事"},
    {u"交易", u"订立各种契约互相买卖之事"},
    {u"求嗣", u"指向神明祈求后嗣(子孙)之意"},
    {u"上梁", u"装上建筑物屋顶的梁，同架马"},
    {u"纳财", u"购屋产业、进货、收帐、收租、讨债、贷款、五谷入仓等"},
    {u"起基", u"建筑时、第一次动起锄头挖土"},
    {u"斋醮", u"庙宇建醮前需举行的斋戒仪式"},
    {u"赴任", u"走马上任"},
    {u"冠笄", u"男女年满二十岁所举行的成年礼仪式"},
    {u"安门", u"放置正门门框"},
    {u"修坟", u"修理坟墓"},
    {u"挂匾", u"指悬挂招牌或各种匾额"},
}};
// clang-format on

// The day's facts name its official holiday, where it has one, the user's holiday file
// counted as the calendar counts it (which also says what is wrong with the file).
std::optional<HourlyAlmanac> withHoliday(Query& query, std::optional<HourlyAlmanac> day, const PickedDate& picked)
{
    if (day)
        day->facts.holiday = scheduledHolidayTitle(query, readHolidayFile(userDataFolder()), picked.date);
    return day;
}

} // namespace

QString almanacGlossary()
{
    QStringList lines;
    for (const GlossaryEntry& entry : kGlossary)
        lines << QString::fromUtf16(entry.term) + QStringLiteral(" ：") + QString::fromUtf16(entry.explanation);
    return lines.join(QLatin1Char('\n'));
}

AlmanacWindow::AlmanacWindow(QWidget* parent) : QWidget(parent, Qt::Window | kCloseBoxOnly)
{
    setObjectName(QStringLiteral("TFormLumora"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("黄道吉日"));
    // Everything this window writes is Chinese, digits and full-width punctuation, which the
    // form fonts set as they come, glyph by glyph: skipping the shaping pass changes no pixel
    // and takes a tenth off the window's opening. Child widgets inherit the strategy.
    QFont font = defaultFormFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
    resize(640, 720);

    auto* layout = new QVBoxLayout(this);

    auto* pickGroup = new QGroupBox(this);
    auto* pickLayout = new QVBoxLayout(pickGroup);
    auto* row1 = new QHBoxLayout;
    addCaption(pickGroup, *row1, QStringLiteral("选择黄历："));
    const DateLists lists = addDateLists(pickGroup, *row1);
    yearList = lists.year;
    monthList = lists.month;
    dayList = lists.day;
    row1->addSpacing(12);
    queryButton = addButton(pickGroup, *row1, QStringLiteral("RzBitBtn1"), QStringLiteral("测算"));
    previousDayButton = addButton(pickGroup, *row1, QStringLiteral("previousDayButton"), QStringLiteral("前一天"));
    nextDayButton = addButton(pickGroup, *row1, QStringLiteral("nextDayButton"), QStringLiteral("后一天"));
    printButton = addButton(pickGroup, *row1, QStringLiteral("RzBitBtn3"), QStringLiteral("打印"));
    closeButton = addButton(pickGroup, *row1, QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"));
    row1->addStretch();
    pickLayout->addLayout(row1);

    auto* row2 = new QHBoxLayout;
    const QLabel* overviewCaption = addCaption(pickGroup, *row2, QStringLiteral("当日统览："), true);
    overviewLabel = new QLabel(pickGroup);
    overviewLabel->setObjectName(QStringLiteral("Label1"));
    overviewLabel->setFont(overviewCaption->font());
    overviewLabel->setStyleSheet(QStringLiteral("color: #FF0000;"));
    overviewLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row2->addWidget(overviewLabel, 1);
    pickLayout->addLayout(row2);
    layout->addWidget(pickGroup);

    // Read-only, so that typing cannot change a result that is then printed.
    resultMemo = newMemo(this, QStringLiteral("Memo1"));
    reasonTips_ = new ItemReasonTips(*resultMemo);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(newMemoGroup(this, QStringLiteral("测算结果："), resultMemo), 1);
    hoursPanel = new HoursPanel(this);
    resultRow->addWidget(hoursPanel);
    layout->addLayout(resultRow, 5);

    glossaryMemo = newMemo(this, QStringLiteral("Memo2"));
    setMemoText(*glossaryMemo, almanacGlossary());
    layout->addWidget(newMemoGroup(this, QStringLiteral("黄历名词解释："), glossaryMemo), 3);

    connect(queryButton, &QPushButton::clicked, this, &AlmanacWindow::onQueryClicked);
    connect(printButton, &QPushButton::clicked, this, &AlmanacWindow::onPrintClicked);
    connect(closeButton, &QPushButton::clicked, this, &AlmanacWindow::onCloseClicked);
    connectDayKeys();

    createControls();
}

void AlmanacWindow::connectDayKeys()
{
    connect(previousDayButton, &QPushButton::clicked, this, [this] { stepDay(-1); });
    connect(nextDayButton, &QPushButton::clicked, this, [this] { stepDay(1); });
    const auto addKey = [this](QKeySequence keys, const std::function<void()>& action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    addKey(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { stepDay(-1); });
    addKey(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { stepDay(1); });
    addKey(QKeySequence(Qt::Key_Escape), [this] { close(); });
    for (const QComboBox* list : {yearList, monthList, dayList}) {
        connect(list->lineEdit(), &QLineEdit::returnPressed, this, &AlmanacWindow::onQueryClicked);
        connect(list, &QComboBox::editTextChanged, this, &AlmanacWindow::updateDaySteps);
    }
}

std::optional<QDate> AlmanacWindow::steppedDay(int days) const
{
    const QDate from = typedDate(dateLists()).value_or(shownDay_);
    if (!from.isValid())
        return std::nullopt;
    const QDate to = from.addDays(days);
    if (to < firstAlmanacDay() || to > lastAlmanacDay())
        return std::nullopt;
    return to;
}

void AlmanacWindow::stepDay(int days)
{
    // The keys reach here whatever the buttons' state.
    const std::optional<QDate> day = steppedDay(days);
    if (!day)
        return;
    setDateTexts(dateLists(), *day);
    onQueryClicked();
}

void AlmanacWindow::updateDaySteps()
{
    previousDayButton->setEnabled(steppedDay(-1).has_value());
    nextDayButton->setEnabled(steppedDay(1).has_value());
}

AlmanacWindow::~AlmanacWindow()
{
    if (lastAlmanacWindow == this)
        lastAlmanacWindow = nullptr;
}

void AlmanacWindow::createControls()
{
    almanacQuery_.setConnectionString(BirthConnectionString());
}

void AlmanacWindow::onShown()
{
    fillEmptyDateLists(dateLists(), platform().today());
    onQueryClicked();
}

void AlmanacWindow::onQueryClicked()
{
    const std::optional<PickedDate> picked = checkPickedDateShowingTip(dateLists());
    if (!picked)
        return;
    shownDay_ = typedDate(dateLists()).value_or(QDate());
    updateDaySteps();
    // Another day's entry must not stand under this date, whatever the query gives: no
    // entry, an entry, or an error (a damaged row) that the error box reports.
    overviewLabel->clear();
    resultMemo->clear();
    reasonTips_->showDay(std::nullopt);
    hoursPanel->showDay(std::nullopt);
    runReportingErrors([&] {
        const std::optional<AlmanacEntry> entry = queryDailyAlmanac(almanacQuery_, picked->dateText);
        hoursPanel->showDay(withHoliday(almanacQuery_, queryHourlyAlmanac(almanacQuery_, picked->dateText), *picked));
        if (!entry) {
            setMemoText(*resultMemo, noAlmanacEntryText(picked->dateText));
            return;
        }
        setOneLineText(*overviewLabel, entry->overview);
        setMemoText(*resultMemo, entry->memoLines.join(QLatin1Char('\n')));
        reasonTips_->showDay(dayPillarsOf(shownDay_));
    });
}

void AlmanacWindow::onPrintClicked()
{
    // The memo does not name its day: the overview line heads the page. The hours and the
    // facts over them follow the memo.
    QString text = resultMemo->toPlainText();
    if (const QStringList hours = hoursPanel->view()->printedLines(); !hours.isEmpty() && !text.trimmed().isEmpty())
        text += QStringLiteral("\n\n") + hoursPanel->title() + u'\n' + hours.join(u'\n');
    runReportingErrors([&] { printMemoReport(text, overviewLabel->text()); });
}

DateLists AlmanacWindow::dateLists() const
{
    return {yearList, monthList, dayList};
}

void AlmanacWindow::onCloseClicked()
{
    close();
}

void AlmanacWindow::onClosed()
{
    lastAlmanacWindow = nullptr;
}

void AlmanacWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        onShown();
}

void AlmanacWindow::closeEvent(QCloseEvent* event)
{
    onClosed();
    QWidget::closeEvent(event);
}

namespace {

AlmanacWindow* newAlmanacWindow()
{
    lastAlmanacWindow = new AlmanacWindow;
    centreOnScreen(*lastAlmanacWindow);
    return lastAlmanacWindow;
}

} // namespace

AlmanacWindow* ShowDailyAlmanac(const QString& year, const QString& month, const QString& day)
{
    AlmanacWindow* window = newAlmanacWindow();
    setDateTexts(window->dateLists(), year, month, day);
    window->show();
    return window;
}

AlmanacWindow* showDayAlmanac(QWidget& owner, const QDate& day)
{
    AlmanacWindow* window = newAlmanacWindow();
    setDateTexts(window->dateLists(), day);
    showAsOwnedWindow(*window, owner);
    return window;
}

} // namespace lumora

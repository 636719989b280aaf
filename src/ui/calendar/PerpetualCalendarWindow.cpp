#include "ui/calendar/PerpetualCalendarWindow.h"

#include "core/calendar/EventNotes.h"
#include "core/calendar/HolidaySchedule.h"
#include "core/calendar/LunarCalendar.h"
#include "core/calendar/MonthSheet.h"
#include "core/calendar/SkyFacts.h"
#include "core/data/ApplicationIdentity.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "ui/calendar/HolidayStatus.h"
#include "ui/forms/ClickableLabel.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/Opener.h"
#include "ui/forms/OwnedWindows.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <functional>

namespace lumora {

PerpetualCalendarWindow* perpetualCalendarWindow = nullptr;

namespace {

DayAlmanacOpener dayAlmanacOpener = nullptr;

// Beneath each day's note.
constexpr QStringView kDoubleClickHint = u"双击查看当日黄历";
DayNotesReader dayNotesReader = nullptr;

constexpr QSize kClientSize{331, 285};
constexpr QRect kDayTemplateRect{14, 56, 36, 16};
constexpr QRect kCnDayTemplateRect{13, 73, 36, 12};
constexpr int kCellStepX = 42;
constexpr int kCellStepY = 32;
constexpr int kWeekdayStepX = 40;
constexpr int kWeekdayLeft = 20; // centres the 40-pixel heading row over the 42-pixel grid
constexpr int kUpperWeekdayTop = 38;
constexpr int kLowerWeekdayTop = 253;
// Under the lower week-day names, in the frame's last pixels.
constexpr QRect kStatusRect{8, 269, 315, 14};

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kMonthNumberColour = 0x8080C0;
constexpr QRgb kTodayBackground = 0xCEF2D0;
constexpr QRgb kYearWatermarkColour = 0xFFE8DD;
constexpr QRgb kMonthWatermarkColour = 0xEBEBEB;
constexpr QRgb kMarkColour = 0x7EE281;
constexpr QRgb kCnDayColour = 0x004000;
constexpr QRgb kZodiacColour = 0xDDDDFF;
constexpr QRgb kConstellationColour = 0xFF80FF;
constexpr QRgb kStatusColour = 0x804000;

void setTextColour(QWidget& widget, QRgb rgb)
{
    QPalette palette = widget.palette();
    // A palette change costs a repolish and a repaint; most cells keep their colour.
    if (palette.color(QPalette::WindowText) == QColor(rgb))
        return;
    palette.setColor(QPalette::WindowText, QColor(rgb));
    widget.setPalette(palette);
}

void setFill(QWidget& widget, QRgb rgb)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, QColor(rgb));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

template <class Label = QLabel>
Label* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QFrame* addLine(QWidget* parent, const QString& name, int top)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, top, kClientSize.width() - 16, 2);
    return line;
}

// The month spinner: its arrows go on past December into January of the next year and
// back, as the window decides; it only asks.
class MonthSpinner final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    std::function<void(int months)> step;
    std::function<bool(int months)> canStep;

    void stepBy(int steps) override
    {
        if (step)
            step(steps);
    }

protected:
    StepEnabled stepEnabled() const override
    {
        if (!canStep)
            return StepNone;
        return (canStep(-1) ? StepDownEnabled : StepNone) | (canStep(1) ? StepUpEnabled : StepNone);
    }
};

template <class Spinner = QSpinBox>
Spinner* addSpinner(QWidget* parent, const QString& name, int minimum, int maximum, QPoint position)
{
    auto* spinner = new Spinner(parent);
    spinner->setObjectName(name);
    spinner->setRange(minimum, maximum);
    spinner->setWrapping(false);
    // Narrow enough to show only its arrows: the number stands large beside them.
    spinner->setGeometry(QRect(position, QSize(18, 26)));
    spinner->setFocusPolicy(Qt::NoFocus);
    return spinner;
}

// A label that answers a click, under a hand cursor.
ClickableLabel* addClickable(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                             Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* label = addLabel<ClickableLabel>(parent, name, text, geometry, alignment);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A cell label placed `offset` from its template, with the template's size, alignment,
// font and colour.
ClickableLabel* addCellLabel(QWidget* parent, const QString& name, const QLabel& cellTemplate, QPoint offset)
{
    auto* label = addLabel<ClickableLabel>(parent, name, {}, cellTemplate.geometry().translated(offset),
                                           cellTemplate.alignment());
    label->setFont(cellTemplate.font());
    label->setPalette(cellTemplate.palette());
    label->hide();
    return label;
}

// One row of week-day names, Sunday and Saturday in red.
void addWeekdayRow(QWidget* parent, const std::array<QLabel**, 7>& members, int firstNumber, int top)
{
    for (int column = 0; column < 7; ++column) {
        const QRect geometry(kWeekdayLeft + column * kWeekdayStepX, top, 36, 14);
        QLabel* label = addLabel(parent, QStringLiteral("Label%1").arg(firstNumber + column),
                                 weekdayName(column == 0 ? 7 : column), geometry);
        const bool weekend = column == 0 || column == 6;
        setTextColour(*label, weekend ? kRed : kBlack);
        *members[column] = label;
    }
}

} // namespace

PerpetualCalendarWindow::PerpetualCalendarWindow(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("TFRM_Date"), QStringLiteral("Tesmer日历"), kClientSize);
    setFill(*this, kWhite);

    createGridFrame();
    createHeader();
    buildDayCells();
    notesQuery_.setConnectionString(BirthConnectionString());
    startDate_ = platform().today();
}

// Back to front: the frame, the watermarks and the mark lie under every label.
void PerpetualCalendarWindow::createGridFrame()
{
    backgroundFrame = new QFrame(this);
    backgroundFrame->setObjectName(QStringLiteral("Shape1"));
    backgroundFrame->setGeometry(QRect(QPoint(0, 0), kClientSize));
    backgroundFrame->setFrameShape(QFrame::Box);
    backgroundFrame->setFrameShadow(QFrame::Plain);
    setFill(*backgroundFrame, kWhite);

    yearWatermark = addLabel(this, QStringLiteral("Label20"), {}, QRect(8, 58, 315, 80));
    yearWatermark->setFont(formFont(FormFace::ArialBlack, 64, QFont::Black));
    setTextColour(*yearWatermark, kYearWatermarkColour);
    monthWatermark = addLabel(this, QStringLiteral("Label16"), {}, QRect(8, 112, 315, 140));
    monthWatermark->setFont(formFont(FormFace::ArialBlack, 120, QFont::Black));
    setTextColour(*monthWatermark, kMonthWatermarkColour);

    selectionMark = new QFrame(this);
    selectionMark->setObjectName(QStringLiteral("Shape2"));
    selectionMark->resize(38, 30);
    setFill(*selectionMark, kMarkColour);

    dayTemplate = addLabel(this, QStringLiteral("day1"), {}, kDayTemplateRect);
    // The day numbers alone are sized in points.
    QFont dayFont = formFont(FormFace::ArialBlack, 12, QFont::Black);
    dayFont.setPointSize(11);
    dayTemplate->setFont(dayFont);
    setTextColour(*dayTemplate, kBlack);
    dayTemplate->hide();
    cnDayTemplate = addLabel(this, QStringLiteral("Cnday"), {}, kCnDayTemplateRect);
    cnDayTemplate->setFont(defaultFormFont());
    setTextColour(*cnDayTemplate, kCnDayColour);
    cnDayTemplate->hide();
}

void PerpetualCalendarWindow::createHeader()
{
    const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignVCenter;
    ClickableLabel* monthNumber = addClickable(this, QStringLiteral("Label17"), {}, QRect(4, 0, 44, 38), rightAligned);
    connect(monthNumber, &ClickableLabel::clicked, this, &PerpetualCalendarWindow::onMonthNumberClicked);
    monthNumberLabel = monthNumber;
    monthNumberLabel->setFont(formFont(FormFace::Arial, 32, QFont::Bold));
    setTextColour(*monthNumberLabel, kMonthNumberColour);
    monthNumberLabel->setToolTip(QStringLiteral("单击改变月份"));
    monthUnitLabel = addLabel(this, QStringLiteral("Label18"), QStringLiteral("月"), QRect(49, 14, 16, 18));
    monthUnitLabel->setFont(formFont(FormFace::Song, 14, QFont::Bold));
    auto* months = addSpinner<MonthSpinner>(this, QStringLiteral("UpDown2"), 1, 12, QPoint(66, 8));
    months->step = [this](int steps) {
        if (const std::optional<QDate> day = monthStep(steps))
            chooseDay(*day, selectedDay_);
    };
    months->canStep = [this](int steps) { return monthStep(steps).has_value(); };
    monthSpinner = months;
    connect(monthSpinner, &QSpinBox::valueChanged, this, &PerpetualCalendarWindow::onMonthStepped);

    ClickableLabel* yearNumber = addClickable(this, QStringLiteral("Label1"), {}, QRect(88, 0, 100, 38), rightAligned);
    connect(yearNumber, &ClickableLabel::clicked, this, &PerpetualCalendarWindow::onYearNumberClicked);
    yearNumberLabel = yearNumber;
    yearNumberLabel->setFont(formFont(FormFace::ArialBlack, 29, QFont::Black));
    setTextColour(*yearNumberLabel, kBlue);
    yearNumberLabel->setToolTip(QStringLiteral("单击改变年份"));
    yearUnitLabel = addLabel(this, QStringLiteral("Label19"), QStringLiteral("年"), QRect(189, 14, 16, 18));
    yearUnitLabel->setFont(formFont(FormFace::Song, 14, QFont::Bold));
    yearSpinner =
        addSpinner(this, QStringLiteral("UpDown1"), kFirstComputedCnYear, kLastComputedCnYear, QPoint(206, 8));
    connect(yearSpinner, &QSpinBox::valueChanged, this, &PerpetualCalendarWindow::onYearStepped);

    ClickableLabel* today =
        addClickable(this, QStringLiteral("StaticText1"), QStringLiteral("今天"), QRect(272, 10, 44, 20));
    connect(today, &ClickableLabel::clicked, this, &PerpetualCalendarWindow::onTodayClicked);
    todayLabel = today;
    todayLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    setFill(*todayLabel, kTodayBackground);

    addWeekdayRow(this,
                  {&sundayHeading, &mondayHeading, &tuesdayHeading, &wednesdayHeading, &thursdayHeading, &fridayHeading,
                   &saturdayHeading},
                  2, kUpperWeekdayTop);
    upperRule = addLine(this, QStringLiteral("Bevel2"), kUpperWeekdayTop + 15);
    lowerRule = addLine(this, QStringLiteral("Bevel1"), kLowerWeekdayTop - 4);
    addWeekdayRow(this,
                  {&sundayName, &mondayName, &tuesdayName, &wednesdayName, &thursdayName, &fridayName, &saturdayName},
                  9, kLowerWeekdayTop);

    // The last grid row holds only two cells; the zodiac and constellation fill the rest.
    zodiacLabel = addLabel(this, QStringLiteral("Label21"), {}, QRect(244, 213, 78, 35));
    zodiacLabel->setFont(formFont(FormFace::Li, 35, QFont::Bold));
    setTextColour(*zodiacLabel, kZodiacColour);
    constellationLabel =
        addLabel(this, QStringLiteral("Label22"), {}, QRect(150, 220, 92, 24), Qt::AlignRight | Qt::AlignVCenter);
    constellationLabel->setFont(formFont(FormFace::Hei, 19, QFont::Bold));
    setTextColour(*constellationLabel, kConstellationColour);

    statusLabel = addLabel(this, QStringLiteral("HolidayStatus"), {}, kStatusRect, Qt::AlignLeft | Qt::AlignVCenter);
    statusLabel->setFont(formFont(FormFace::Song, 12));
    setTextColour(*statusLabel, kStatusColour);
}

void PerpetualCalendarWindow::buildDayCells()
{
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const QPoint offset(((cell - 1) % 7) * kCellStepX, ((cell - 1) / 7) * kCellStepY);

        ClickableLabel* dayLabel = addCellLabel(this, QStringLiteral("DayLabel%1").arg(cell), *dayTemplate, offset);
        connect(dayLabel, &ClickableLabel::pressed, this, [this, dayLabel] { onDayPressed(*dayLabel); });
        connect(dayLabel, &ClickableLabel::clicked, this, [this, cell] { onDayClicked(cell); });
        dayLabels_[cell] = dayLabel;

        ClickableLabel* cnDayLabel =
            addCellLabel(this, QStringLiteral("CnDayLabel%1").arg(cell), *cnDayTemplate, offset);
        connect(cnDayLabel, &ClickableLabel::pressed, this, [this, cnDayLabel] { onCnDayPressed(*cnDayLabel); });
        connect(cnDayLabel, &ClickableLabel::clicked, this, [this, cell] { onCnDayClicked(cell); });
        cnDayLabels_[cell] = cnDayLabel;

        for (const ClickableLabel* label : {dayLabel, cnDayLabel})
            connect(label, &ClickableLabel::doubleClicked, this, [this, cell] { onDayDoubleClicked(cell); });
    }
    holidayMarks_.build(*this, QList<QLabel*>(dayLabels_.begin(), dayLabels_.end()));
}

void PerpetualCalendarWindow::showMonth(const QDate& date)
{
    const QString year = QString::number(date.year());
    const QString month = QString::number(date.month());
    yearWatermark->setText(year);
    yearNumberLabel->setText(year);
    monthNumberLabel->setText(month);
    monthWatermark->setText(month);
    zodiacLabel->setText(CnZodiacName(date));

    // QDate counts Monday as 1 and Sunday as 7; the grid starts with Sunday.
    shownFirstDay_ = QDate(date.year(), date.month(), 1);
    firstCell_ = shownFirstDay_.dayOfWeek() % 7 + 1;
    // Filling cannot fail: a month outside the tables only leaves the texts empty.
    const QList<DayCellText> texts = monthSheetTexts(date);
    for (int day = 1; day <= texts.size(); ++day) {
        const int cell = firstCell_ + day - 1;
        QLabel& dayLabel = *dayLabels_[cell];
        QLabel& cnDayLabel = *cnDayLabels_[cell];
        dayLabel.setText(QString::number(day));
        cnDayLabel.setText(texts[day - 1].text);
        setTextColour(cnDayLabel, cellToneRgb(texts[day - 1].tone));
        if (day == date.day()) {
            onDayPressed(dayLabel);
            constellationLabel->setText(ConstellationOfDay(day, date));
        }
    }

    setDayNotes(shownFirstDay_, static_cast<int>(texts.size()));
    showHolidays(shownFirstDay_);

    // Only the cells of the month's days show. Set once per cell rather than hiding all
    // and showing some: each change of visibility costs an update of the window.
    for (int cell = 1; cell <= kCellCount; ++cell) {
        const bool drawn = cell >= firstCell_ && cell < firstCell_ + texts.size();
        dayLabels_[cell]->setVisible(drawn);
        cnDayLabels_[cell]->setVisible(drawn);
    }
}

void PerpetualCalendarWindow::setDayNotes(const QDate& firstDay, int dayCount)
{
    QMap<QDate, QStringList> notes;
    try {
        if (dayNotesReader)
            notes = dayNotesReader(notesQuery_, firstDay, firstDay.addDays(dayCount - 1));
    } catch (const Error&) {
        // The calendar needs no data file; without a readable one its cells have no notes.
    }
    for (int day = 1; day <= dayCount; ++day) {
        const QDate date = firstDay.addDays(day - 1);
        QStringList lines = notes.value(date);
        if (const QString term = solarTermWithMoment(date); !term.isEmpty())
            lines << term;
        if (const QString note = dayNote(date); !note.isEmpty())
            lines << note;
        lines << kDoubleClickHint.toString();
        const QString note = lines.join(u'\n');
        const int cell = firstCell_ + day - 1;
        dayLabels_[cell]->setToolTip(note);
        cnDayLabels_[cell]->setToolTip(note);
    }
}

void PerpetualCalendarWindow::showHolidays(const QDate& firstDay)
{
    // Read at every month shown: a year the user just added shows without reopening.
    const UserHolidayFile user = readHolidayFile(userDataFolder());
    holidayMarks_.show(notesQuery_, user, firstDay, firstCell_, QList<QLabel*>(dayLabels_.begin(), dayLabels_.end()),
                       QList<QLabel*>(cnDayLabels_.begin(), cnDayLabels_.end()));
    std::optional<KnownHolidayYears> years;
    try {
        years = knownHolidayYears(notesQuery_, user);
    } catch (const Error&) {
        // Without readable data there are no marks, and no years to speak of.
    }
    const HolidayStatus status = holidayStatus(firstDay.year(), years, user);
    statusLabel->setText(statusLabel->fontMetrics().elidedText(status.line, Qt::ElideRight, statusLabel->width()));
    statusLabel->setToolTip(status.details);
}

QDate PerpetualCalendarWindow::clampedDate(int year, int month, int day)
{
    const int length = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, std::min(day, length));
}

QDate PerpetualCalendarWindow::markedDate() const
{
    return clampedDate(selectedYear_, selectedMonth_, selectedDay_);
}

std::optional<QDate> PerpetualCalendarWindow::monthStep(int months) const
{
    const QDate first = QDate(selectedYear_, selectedMonth_, 1).addMonths(months);
    if (first.year() < kFirstComputedCnYear || first.year() > kLastComputedCnYear)
        return std::nullopt;
    return clampedDate(first.year(), first.month(), selectedDay_);
}

void PerpetualCalendarWindow::chooseDay(const QDate& day, int keptDay)
{
    if (day.year() < kFirstComputedCnYear || day.year() > kLastComputedCnYear)
        return;
    selectedYear_ = static_cast<quint16>(day.year());
    selectedMonth_ = static_cast<quint16>(day.month());
    selectedDay_ = static_cast<quint16>(keptDay);
    {
        const QSignalBlocker yearBlocker(yearSpinner);
        const QSignalBlocker monthBlocker(monthSpinner);
        yearSpinner->setValue(selectedYear_);
        monthSpinner->setValue(selectedMonth_);
    }
    showMonth(day);
}

void PerpetualCalendarWindow::keyPressEvent(QKeyEvent* event)
{
    const QDate marked = markedDate();
    const auto moveBy = [&](int days) {
        const QDate day = marked.addDays(days);
        chooseDay(day, day.day());
    };
    switch (event->key()) {
    case Qt::Key_Left:
        moveBy(-1);
        break;
    case Qt::Key_Right:
        moveBy(1);
        break;
    case Qt::Key_Up:
        moveBy(-7);
        break;
    case Qt::Key_Down:
        moveBy(7);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (const std::optional<QDate> day = monthStep(event->key() == Qt::Key_PageUp ? -1 : 1))
            chooseDay(*day, selectedDay_);
        break;
    case Qt::Key_Home:
        onTodayClicked();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (dayAlmanacOpener)
            dayAlmanacOpener(*this, marked);
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PerpetualCalendarWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        onShown();
}

void PerpetualCalendarWindow::closeEvent(QCloseEvent* event)
{
    onClosed(event);
}

void PerpetualCalendarWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || isActiveWindow())
        return;
    // Losing the focus to another program leaves the window open; another window of
    // this program taking it closes the calendar.
    // The almanac windows it opened are its own: the calendar stays open under them.
    const QWidget* active = QApplication::activeWindow();
    if (active && !isOwnedWindow(*this, *active))
        onDeactivated();
}

void PerpetualCalendarWindow::onShown()
{
    selectedYear_ = static_cast<quint16>(startDate_.year());
    selectedMonth_ = static_cast<quint16>(startDate_.month());
    selectedDay_ = static_cast<quint16>(startDate_.day());
    {
        // Setting the spinners is not the user's choice: their handlers stay quiet.
        const QSignalBlocker yearBlocker(yearSpinner);
        const QSignalBlocker monthBlocker(monthSpinner);
        yearSpinner->setValue(selectedYear_);
        monthSpinner->setValue(selectedMonth_);
    }
    showMonth(startDate_);
}

void PerpetualCalendarWindow::onYearStepped()
{
    selectedYear_ = static_cast<quint16>(yearSpinner->value());
    showMonth(clampedDate(selectedYear_, selectedMonth_, selectedDay_));
}

void PerpetualCalendarWindow::onMonthStepped()
{
    selectedMonth_ = static_cast<quint16>(monthSpinner->value());
    showMonth(clampedDate(selectedYear_, selectedMonth_, selectedDay_));
}

void PerpetualCalendarWindow::onYearNumberClicked()
{
    yearSpinner->show();
    monthSpinner->hide();
}

void PerpetualCalendarWindow::onMonthNumberClicked()
{
    monthSpinner->show();
    yearSpinner->hide();
}

void PerpetualCalendarWindow::onDayPressed(const QLabel& dayLabel)
{
    selectionMark->move(dayLabel.x() - 1, dayLabel.y() + 1);
}

// The text sits 17 pixels under its day number and one pixel further left.
void PerpetualCalendarWindow::onCnDayPressed(const QLabel& cnDayLabel)
{
    selectionMark->move(cnDayLabel.x(), cnDayLabel.y() - 16);
}

void PerpetualCalendarWindow::onDayClicked(int cell)
{
    selectedDay_ = static_cast<quint16>(cell - firstCell_ + 1);
}

void PerpetualCalendarWindow::onCnDayClicked(int cell)
{
    onDayClicked(cell);
}

void PerpetualCalendarWindow::onDayDoubleClicked(int cell)
{
    if (dayAlmanacOpener)
        dayAlmanacOpener(*this, shownFirstDay_.addDays(cell - firstCell_));
}

void PerpetualCalendarWindow::onTodayClicked()
{
    startDate_ = platform().today();
    onShown();
}

void PerpetualCalendarWindow::onDeactivated()
{
    close();
}

// Closing only hides the window: the next opening destroys this instance.
void PerpetualCalendarWindow::onClosed(QCloseEvent* event)
{
    QDialog::closeEvent(event);
}

void setDayAlmanacOpener(DayAlmanacOpener opener)
{
    dayAlmanacOpener = opener;
}

void setDayNotesReader(DayNotesReader reader)
{
    dayNotesReader = reader;
}

void openPerpetualCalendar()
{
    openReplacing(perpetualCalendarWindow);
}

} // namespace lumora

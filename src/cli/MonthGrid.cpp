#include "cli/MonthGrid.h"

#include "core/calendar/LunarCalendar.h"
#include "core/calendar/MonthSheet.h"

#include <QDate>
#include <QStringView>

#include <array>

namespace lumora::cli {
namespace {

constexpr int kColumnWidth = 8;

struct ToneColour {
    CellTone tone;
    QStringView sgr;
};

// clang-format off
// The calendar window's tones as fixed entries of the 256-colour palette (SGR 38;5;N),
// which terminal themes leave alone, unlike the basic eight. Each is chosen for a contrast
// of at least 3:1 (WCAG's relative luminance) against black and against white, so it reads
// on dark and light backgrounds alike; the window's dark green and orange do not.
constexpr std::array kToneColours{
    ToneColour{CellTone::LunarDay,          u"38;5;28"},  // #008700: 4.5:1 on black, 4.7:1 on white
    ToneColour{CellTone::LunarMonthStart,   u"38;5;196"}, // #FF0000, the window's red: 5.3:1, 4.0:1
    ToneColour{CellTone::GregorianFestival, u"38;5;166"}, // #D75F00, for the window's orange: 5.5:1, 3.8:1
    ToneColour{CellTone::SolarTerm,         u"38;5;63"},  // #5F5FFF, the window's blue: 4.6:1, 4.6:1
    ToneColour{CellTone::LunarFestival,     u"38;5;166"}, // as the Gregorian festivals
};
// clang-format on
constexpr QStringView kWeekendSgr = u"38;5;196";
// Black on green (#00D700), the window's green block behind the selected day's number:
// its own background, 10.7:1, whatever the terminal's.
constexpr QStringView kTodaySgr = u"38;5;16;48;5;40";
// The calendar window's red 休 and grey 班: #FF0000 as the weekends, and #808080, 5.3:1 on
// black and 4.0:1 on white.
constexpr QStringView kOffDaySgr = kWeekendSgr;
constexpr QStringView kWorkdaySgr = u"38;5;244";

QStringView toneSgr(CellTone tone)
{
    for (const ToneColour& colour : kToneColours) {
        if (colour.tone == tone)
            return colour.sgr;
    }
    return {};
}

// Terminal columns the text takes: CJK characters are two wide, the rest of what the
// calendar prints (digits, ASCII) one.
int displayWidth(QStringView text)
{
    int width = 0;
    for (QChar ch : text)
        width += ch.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

struct Piece {
    QString text;
    QStringView sgr; // none when empty
};

// One column: the pieces side by side and centred, each painted in its `sgr` after the
// width is measured.
QString centredPieces(const QList<Piece>& pieces)
{
    int width = 0;
    QString shown;
    for (const Piece& piece : pieces) {
        width += displayWidth(piece.text);
        shown += piece.sgr.isEmpty() || piece.text.isEmpty()
                     ? piece.text
                     : QStringLiteral("\x1b[%1m%2\x1b[0m").arg(piece.sgr, piece.text);
    }
    const int gap = kColumnWidth - width;
    const int left = gap / 2;
    return QString(left, u' ') + shown + QString(gap - left, u' ');
}

QString centredCell(const QString& text, QStringView sgr = {})
{
    return centredPieces({Piece{text, sgr}});
}

// The day's number, and after it 休 or 班 on an official holiday, which reads without
// colour too.
QString dayNumberCell(int day, QStringView numberSgr, const HolidayDay* holiday, bool colour)
{
    QList<Piece> pieces{Piece{QString::number(day), numberSgr}};
    if (holiday != nullptr)
        pieces << Piece{holidayMark(holiday->kind),
                        colour ? (holiday->kind == HolidayKind::Off ? kOffDaySgr : kWorkdaySgr) : QStringView()};
    return centredPieces(pieces);
}

void appendLine(QString& out, QString line)
{
    while (line.endsWith(u' '))
        line.chop(1);
    out += line + u'\n';
}

} // namespace

QString monthGridText(int year, int month, bool colour, const QDate& today, const QMap<QDate, HolidayDay>& holidays)
{
    const QDate first(year, month, 1);
    QString out;
    appendLine(out, QStringLiteral("%1年%2月  %3").arg(year).arg(month).arg(CnZodiacName(first)));

    QString headings;
    for (int column = 0; column < 7; ++column) {
        const bool weekend = column == 0 || column == 6;
        headings += centredCell(weekdayName(column == 0 ? 7 : column), colour && weekend ? kWeekendSgr : QStringView());
    }
    appendLine(out, headings);

    const QList<DayCellText> cellTexts = monthSheetTexts(first);
    const int todayNumber = colour && today.year() == year && today.month() == month ? today.day() : 0;
    const int leadingBlanks = first.dayOfWeek() % 7; // Qt's Sunday is 7
    const int cellCount = leadingBlanks + first.daysInMonth();
    for (int weekStart = 0; weekStart < cellCount; weekStart += 7) {
        QString numbers;
        QString texts;
        for (int cell = weekStart; cell < weekStart + 7 && cell < cellCount; ++cell) {
            const int day = cell - leadingBlanks + 1;
            if (day < 1) {
                numbers += centredCell({});
                texts += centredCell({});
                continue;
            }
            const DayCellText& cellText = cellTexts[day - 1];
            const auto holiday = holidays.constFind(QDate(year, month, day));
            numbers += dayNumberCell(day, day == todayNumber ? kTodaySgr : QStringView(),
                                     holiday == holidays.constEnd() ? nullptr : &*holiday, colour);
            texts += centredCell(cellText.text, colour ? toneSgr(cellText.tone) : QStringView());
        }
        appendLine(out, numbers);
        appendLine(out, texts);
    }
    return out;
}

} // namespace lumora::cli

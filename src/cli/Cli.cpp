#include "cli/Cli.h"

#include "cli/ArgumentText.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "core/almanac/DailyAlmanac.h"
#include "core/calendar/LunarCalendar.h"
#include "core/data/ApplicationIdentity.h"
#include "core/data/LocalPath.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <utility>

namespace lumora {
namespace {

using cli::HelpRow;
using cli::Invocation;
using RunCommand = int (*)(const Invocation&, QTextStream&, QTextStream&);

int help(const Invocation& invocation, QTextStream& out, QTextStream& err);

struct Command {
    QStringView name;
    QStringView synopsis;
    // These two are marked for translation and shown through CliText::tr().
    const char* description;
    // What the arguments are; see filledIn() for the words in braces.
    const char* argumentsNote;
    std::span<const HelpRow> options; // the command's own, besides the common ones
    std::span<const HelpRow> columns;
    RunCommand run;
};

struct ExitRow {
    ExitCode code;
    const char* meaning; // marked for translation
};

enum class ColourMode { Auto, Always, Never };

struct ColourModeName {
    QStringView name;
    ColourMode mode;
};

// clang-format off
// The fields of a `calendar` line, in the order CalendarCommands.cpp writes them.
constexpr std::array kCalendarColumns{
    HelpRow{u"date",           QT_TRANSLATE_NOOP("CliText", "the day, YYYY-MM-DD")},
    HelpRow{u"lunar_code",     QT_TRANSLATE_NOOP("CliText", "lunar month × 100 + lunar day, negative in a leap month (101: 正月初一, -401: 闰四月初一)")},
    HelpRow{u"term_number",    QT_TRANSLATE_NOOP("CliText", "the solar term falling on the day, 1 小寒 … 24 冬至 in the Gregorian year's order; 0 for none")},
    HelpRow{u"lunar_month",    QT_TRANSLATE_NOOP("CliText", "the lunar month: 正月 二月 … 十月 冬月 腊月, a leap month as 闰四")},
    HelpRow{u"lunar_day",      QT_TRANSLATE_NOOP("CliText", "the lunar day: 初一 … 三十")},
    HelpRow{u"lunar_festival", QT_TRANSLATE_NOOP("CliText", "春节 元宵节 端午节 七夕节 中秋节 重阳节 腊八节 or 除夕; empty on other days")},
    HelpRow{u"zodiac",         QT_TRANSLATE_NOOP("CliText", "the lunar year's branch and animal, e.g. 未羊")},
    HelpRow{u"solar_term",     QT_TRANSLATE_NOOP("CliText", "the name of the solar term falling on the day, e.g. 雨水; empty on other days")},
    HelpRow{u"festival",       QT_TRANSLATE_NOOP("CliText", "the Gregorian festival, e.g. 元旦节, 母亲节; empty on other days")},
    HelpRow{u"constellation",  QT_TRANSLATE_NOOP("CliText", "the star sign, e.g. 双鱼座")},
    HelpRow{u"note",           QT_TRANSLATE_NOOP("CliText", "on the first day of a month and the day of a solar term: where the calendar of the time "
                               "had another day, or the moment lies too near midnight for the forecast of ΔT (see "
                               "terms); empty on other days")},
};

// The fields of an `hours` line, as DoubleHour::fields() gives them.
constexpr std::array kHoursColumns{
    HelpRow{u"range",    QT_TRANSLATE_NOOP("CliText", "the double-hour: 00:00-00:59 (early 子), 01:00-02:59 … 21:00-22:59, 23:00-23:59 (late 子)")},
    HelpRow{u"ganzhi",   QT_TRANSLATE_NOOP("CliText", "the hour's stem and branch, e.g. 戊子")},
    HelpRow{u"duty_god", QT_TRANSLATE_NOOP("CliText", "the hour's duty god (值神), e.g. 天牢")},
    HelpRow{u"path",     QT_TRANSLATE_NOOP("CliText", "黄道 or 黑道")},
    HelpRow{u"luck",     QT_TRANSLATE_NOOP("CliText", "吉 or 凶")},
    HelpRow{u"clash",    QT_TRANSLATE_NOOP("CliText", "written like the day's: 冲马(壬午)煞南")},
    HelpRow{u"yi",       QT_TRANSLATE_NOOP("CliText", "what the hour suits, separated by single blanks; 无 for nothing")},
    HelpRow{u"ji",       QT_TRANSLATE_NOOP("CliText", "what the hour is to be avoided for, likewise")},
};

constexpr std::array kAlmanacOptions{
    HelpRow{u"--full", QT_TRANSLATE_NOOP("CliText", "then the day's duty god (值神), lunar mansion (星宿) and the directions of the gods of joy, "
                       "fortune and wealth and of the two nobles (吉神方位), each after an empty line; on the day "
                       "of a solar term \"节气:NAME HH:MM:SS\", on the day of a new moon \"朔:HH:MM:SS\" "
                       "(Beijing time), likewise; on an official holiday last, as in the almanac window, 节假日:NAME and 休 or 班 "
                       "in full-width parentheses")},
    HelpRow{u"--why",  QT_TRANSLATE_NOOP("CliText", "then, after an empty line, one tab-separated line per item of the 宜 and 忌 lists: 宜 or 忌, the "
                       "item, and the gods of the day whose lists in 协纪辨方书 卷十 name it, each with the rule that "
                       "places it on the day, joined by full-width semicolons; 无对应神煞 where no god accounts for the item, "
                       "原表未列 in full-width parentheses after a god the rules place on the day but the almanac's lists leave "
                       "out")},
};

// The fields of a `terms` line.
constexpr std::array kTermsColumns{
    HelpRow{u"name",   QT_TRANSLATE_NOOP("CliText", "the solar term, 小寒 … 冬至")},
    HelpRow{u"moment", QT_TRANSLATE_NOOP("CliText", "its moment in Beijing time, YYYY-MM-DD HH:MM:SS")},
    HelpRow{u"note",   QT_TRANSLATE_NOOP("CliText", "{note}")},
};

// The fields of a `newmoons` line.
constexpr std::array kNewMoonColumns{
    HelpRow{u"moment", QT_TRANSLATE_NOOP("CliText", "the new moon's moment in Beijing time, YYYY-MM-DD HH:MM:SS")},
    HelpRow{u"note",   QT_TRANSLATE_NOOP("CliText", "{note}")},
};

constexpr std::array kCalendarOptions{
    HelpRow{u"--header", QT_TRANSLATE_NOOP("CliText", "first print a line of the column names")},
};

constexpr std::array kNumberOptions{
    HelpRow{u"--qq",  QT_TRANSLATE_NOOP("CliText", "word the reading as the QQ-number window does")},
    HelpRow{u"--raw", QT_TRANSLATE_NOOP("CliText", "print the reading as one line, its three fields separated by |")},
};

constexpr std::array kPhoneOptions{
    HelpRow{u"--key", QT_TRANSLATE_NOOP("CliText", "print only the key, 0 to 79, without reading dream.dll")},
};

constexpr std::array kPinyinOptions{
    HelpRow{u"--options N", QT_TRANSLATE_NOOP("CliText", "a bit set: 1 whole syllables, 2 \"?\" for a character without a reading, 4 keep every "
                            "other character too; negative: nothing; 2 when left out")},
    HelpRow{u"--max N",     QT_TRANSLATE_NOOP("CliText", "cut the result to N characters; 255 when left out")},
};

constexpr std::array kSearchOptions{
    HelpRow{u"--activity A",          QT_TRANSLATE_NOOP("CliText", "the activity, one word of the almanac's 宜 and 忌 lists (开市, 入宅, 出行, …), or 结婚 "
                                      "(the wedding button's word) for 嫁娶; 嫁娶 when left out. Another word is refused "
                                      "with the five closest words of the lists (fewest characters changed)")},
    HelpRow{u"--span S",              QT_TRANSLATE_NOOP("CliText", "how many days from the first one: 3天以内, 一周以内, 一月以内 (when left out), 三月以内, "
                                      "半年以内 or 一年以年 (一年以内 as well)")},
    HelpRow{u"--avoid",               QT_TRANSLATE_NOOP("CliText", "the days on which the activity is to be avoided (忌), not those that suit it (宜)")},
    HelpRow{u"--person DATE[ HH:MM]", QT_TRANSLATE_NOOP("CliText", "a person's Gregorian birth, the date in any one-argument form (00:00 when left "
                                      "out), once per person: 人员1, 人员2, …; days that clash with a person's zodiac "
                                      "animal are left out")},
    HelpRow{u"--exclude DIRS",        QT_TRANSLATE_NOOP("CliText", "leave out the days whose 煞 lies in these directions: any of 东,南,西,北, separated by "
                                      "commas")},
    HelpRow{u"--from DATE",           QT_TRANSLATE_NOOP("CliText", "the first day of the span instead of today, in any one-argument form of DATE")},
    HelpRow{u"--huangdao",            QT_TRANSLATE_NOOP("CliText", "keep only 黄道 days, those whose duty god (值神) is 黄道; the heading says so")},
    HelpRow{u"--ics",                 QT_TRANSLATE_NOOP("CliText", "an iCalendar feed of the days kept instead of the lines: all-day events named by "
                                      "the activity (宜嫁娶), ★ before the days in harmony with every person, the "
                                      "conditions in each event's description")},
    HelpRow{u"-o FILE",               QT_TRANSLATE_NOOP("CliText", "with --ics: write the feed into FILE (a file whole or not at all, a device or "
                                      "pipe in place; - for standard output)")},
};

constexpr std::array kHolidayColumns{
    HelpRow{u"date", QT_TRANSLATE_NOOP("CliText", "the day, YYYY-MM-DD")},
    HelpRow{u"kind", QT_TRANSLATE_NOOP("CliText", "休 for a day off, 班 for a make-up workday (a weekend day worked)")},
    HelpRow{u"name", QT_TRANSLATE_NOOP("CliText", "the holiday, e.g. 春节, 国庆节")},
};

constexpr std::array kIcsOptions{
    HelpRow{u"--from DATE",    QT_TRANSLATE_NOOP("CliText", "the first day of the feed: YYYY-MM-DD; 1 January of this year when left out")},
    HelpRow{u"--to DATE",      QT_TRANSLATE_NOOP("CliText", "the last day of the feed: YYYY-MM-DD; 31 December of this year when left out")},
    HelpRow{u"--include LIST", QT_TRANSLATE_NOOP("CliText", "what the feed holds, separated by commas: lunar (each day's lunar date), festivals "
                               "(lunar and Gregorian), terms (solar terms), holidays (off days and make-up workdays, "
                               "one event per run of days); all four when left out")},
    HelpRow{u"-o FILE",        QT_TRANSLATE_NOOP("CliText", "write the feed into FILE (a file whole or not at all, a device or pipe in place; - for "
                               "standard output)")},
};

constexpr std::array kAnniversaryOptions{
    HelpRow{u"--leap",      QT_TRANSLATE_NOOP("CliText", "the day of the leap month after MONTH (闰MONTH)")},
    HelpRow{u"--from YEAR", QT_TRANSLATE_NOOP("CliText", "the first lunar year; the next ten from today when --from and --to are left out")},
    HelpRow{u"--to YEAR",   QT_TRANSLATE_NOOP("CliText", "the last lunar year; nine after the first when left out")},
    HelpRow{u"--name TEXT", QT_TRANSLATE_NOOP("CliText", "with --ics: the events' name, also kept in their UIDs; 农历 and the lunar day when left "
                            "out")},
    HelpRow{u"--ics",       QT_TRANSLATE_NOOP("CliText", "an iCalendar feed of all-day events instead of the lines")},
    HelpRow{u"-o FILE",     QT_TRANSLATE_NOOP("CliText", "with --ics: write the feed into FILE (a file whole or not at all, a device or pipe in "
                            "place; - for standard output)")},
};

// Accepted before the command and after it; --color is listed only where it acts.
constexpr HelpRow kColourOption{
    u"--color=WHEN", QT_TRANSLATE_NOOP("CliText", "colour the month view: auto (on a terminal, unless NO_COLOR or TERM=dumb), always, never")};
constexpr std::array kCommonOptions{
    HelpRow{u"-h, --help", QT_TRANSLATE_NOOP("CliText", "print the usage and exit")},
    HelpRow{u"--",         QT_TRANSLATE_NOOP("CliText", "end the options: what follows are arguments")},
};
constexpr std::array kProgramOptions{
    kColourOption,
    HelpRow{u"--version",  QT_TRANSLATE_NOOP("CliText", "print the program's name and version and exit")},
};
// The commands whose output has colour to turn on or off.
constexpr std::array kColouredCommands{QStringView(u"month")};

constexpr std::array kColourModes{
    ColourModeName{u"auto",   ColourMode::Auto},
    ColourModeName{u"always", ColourMode::Always},
    ColourModeName{u"never",  ColourMode::Never},
};

constexpr std::array kExitStatuses{
    ExitRow{ExitOk,          QT_TRANSLATE_NOOP("CliText", "done")},
    ExitRow{ExitBadInput,    QT_TRANSLATE_NOOP("CliText", "bad input; the complaint is on standard error")},
    ExitRow{ExitDataFile,    QT_TRANSLATE_NOOP("CliText", "a data file is missing or unreadable, or a record in it that the command reads is damaged")},
    ExitRow{ExitNotFound,    QT_TRANSLATE_NOOP("CliText", "no entry for that day, phone key or pair of animals, star signs or blood types, a date outside {first} to {last}, "
                             "or a search span reaching past the almanac data (the search's lines are printed all the same)")},
    ExitRow{ExitWriteFailed, QT_TRANSLATE_NOOP("CliText", "the output could not be written")},
};

// The one table every usage text comes from.
constexpr std::array kCommands{
    Command{u"almanac", u"[--full] [--why] [DATE]", QT_TRANSLATE_NOOP("CliText", "the daily almanac entry of DATE; today's without one"),
            QT_TRANSLATE_NOOP("CliText", "DATE: {dates}. {computedEntries}"), kAlmanacOptions, {}, &cli::almanac},
    Command{u"why", u"DATE ITEM", QT_TRANSLATE_NOOP("CliText", "why ITEM is (or is not) on the 宜 or 忌 list of DATE"),
            QT_TRANSLATE_NOOP("CliText", "DATE: {dates}. {computedEntries} ITEM: a word of the almanac's 宜 and 忌 lists (结婚 for 嫁娶). "
            "The answer is the item, a full-width colon and 不宜 for an item of the 忌 list or 宜 for one of the 宜 list, "
            "with the reasons as almanac --why gives them, or 未列入 for an item of neither, with what the day's gods "
            "say of it. Another word is refused with the five closest words of the lists"),
            {}, {}, &cli::why},
    Command{u"hours", u"[DATE]", QT_TRANSLATE_NOOP("CliText", "the thirteen double-hours (时辰吉凶) of DATE, one tab-separated line each; "
                                 "today's without DATE"),
            QT_TRANSLATE_NOOP("CliText", "DATE: {dates}. {computedEntries}"), {}, kHoursColumns, &cli::hours},
    Command{u"calendar", u"[--header] FROM [TO]",
            QT_TRANSLATE_NOOP("CliText", "one tab-separated line per day: lunar date, solar term, festivals, zodiac, star sign"),
            QT_TRANSLATE_NOOP("CliText", "FROM, TO: {computedDates}; both in one form, TO the same as FROM when left out. {sky}"),
            kCalendarOptions, kCalendarColumns, &cli::calendar},
    Command{u"month", u"YEAR MONTH",
            QT_TRANSLATE_NOOP("CliText", "a month of the perpetual calendar, today marked when in colour, 休 and 班 on official holidays"),
            QT_TRANSLATE_NOOP("CliText", "YEAR MONTH: whole numbers, leading zeros optional (2015 6, 2015 06, 2015-6, 2015-06), from "
            "{computedFirst} to {computedLast}. {holidayFile} {sky}"),
            {}, {}, &cli::month},
    Command{u"terms", u"FROM_YEAR [TO_YEAR]", QT_TRANSLATE_NOOP("CliText", "the moments of the solar terms in those years, in time order"),
            QT_TRANSLATE_NOOP("CliText", "FROM_YEAR, TO_YEAR: {years}. {sky}"), {}, kTermsColumns, &cli::terms},
    Command{u"newmoons", u"FROM_YEAR [TO_YEAR]",
            QT_TRANSLATE_NOOP("CliText", "the moments of the new moons in those years, in time order"),
            QT_TRANSLATE_NOOP("CliText", "FROM_YEAR, TO_YEAR: {years}. {sky}"), {}, kNewMoonColumns, &cli::newmoons},
    Command{u"chart", u"", QT_TRANSLATE_NOOP("CliText", "the boy-or-girl conception chart"), {}, {}, {}, &cli::chart},
    Command{u"number", u"[--qq] [--raw] NUMBER", QT_TRANSLATE_NOOP("CliText", "the eighty-one numerology reading of NUMBER"),
            QT_TRANSLATE_NOOP("CliText", "NUMBER: decimal digits, an optional leading minus, leading zeros allowed (kept in the echo), "
            "within the signed 64-bit range; blanks around it are trimmed"),
            kNumberOptions, {}, &cli::number},
    Command{u"phone", u"[--key] NUMBER", QT_TRANSLATE_NOOP("CliText", "the reading of a mobile phone number, from dream.dll"),
            QT_TRANSLATE_NOOP("CliText", "NUMBER: the phone number, a leading +86 or 0086 (China's calling code) dropped; its 8th to 11th "
            "characters, digits, give the key; blanks around it are trimmed"),
            kPhoneOptions, {}, &cli::phone},
    Command{u"pinyin", u"[--options N] [--max N] TEXT", QT_TRANSLATE_NOOP("CliText", "the pinyin initials of TEXT, as the net-name window reads them"),
            QT_TRANSLATE_NOOP("CliText", "TEXT: Chinese characters become their pinyin initials, full-width letters and digits, numerals and "
            "Greek letters Latin ones; a character GBK cannot hold counts as one without a reading"),
            kPinyinOptions, {}, &cli::pinyin},
    Command{u"netname", u"NAME", QT_TRANSLATE_NOOP("CliText", "the personality of an on-line nickname, from the last letter of its pinyin initials"),
            QT_TRANSLATE_NOOP("CliText", "NAME: any text; blanks around it are trimmed, Latin letters shown in upper case as the window's box does"),
            {}, {}, &cli::netname},
    Command{u"dream", u"WORDS...", QT_TRANSLATE_NOOP("CliText", "the dream book's entries for a dream, best first, from dream.dll"),
            QT_TRANSLATE_NOOP("CliText", "WORDS: what was dreamt, in Chinese characters (梦见蛇咬手; 梦见 and 梦到 may lead), full pinyin (she) or "
            "pinyin initials (mjs); words given apart are read as one. Nothing found: status 1 and the closest "
            "headwords"),
            {}, {}, &cli::dream},
    Command{u"bodysign", u"PAGE", QT_TRANSLATE_NOOP("CliText", "the reading of a bodily sign by the double-hour at which it happens"),
            QT_TRANSLATE_NOOP("CliText", "PAGE: 0 sneezing, 1 a hot face, 2 a start of the heart, 3 a dog's barking, 4 a twitching eye, "
            "5 hot ears, 6 ringing ears"),
            {}, {}, &cli::bodysign},
    Command{u"search", u"[OPTIONS]",
            QT_TRANSLATE_NOOP("CliText", "the days from today within a span that suit an activity, clear of the persons' clashes"),
            QT_TRANSLATE_NOOP("CliText", "Prints the search windows' result: the conditions, one line per day kept (date, weekday, lunar date, the "
            "day's stem and branch, its clash; ★ and the harmony where the day is in 六合 or 三合 with every "
            "person), a closing count"),
            kSearchOptions, {}, &cli::search},
    Command{u"pair", u"MAN WOMAN", QT_TRANSLATE_NOOP("CliText", "the zodiac pairing of a man's and a woman's animal, from VeltaBirth.dll"),
            QT_TRANSLATE_NOOP("CliText", "MAN, WOMAN: a zodiac animal each, one character: {animals}"), {}, {}, &cli::pair},
    Command{u"signs", u"SIGN-OR-DATE SIGN-OR-DATE",
            QT_TRANSLATE_NOOP("CliText", "the star-sign pairing of two signs, or of the signs of two birthdays, from VeltaBirth.dll"),
            QT_TRANSLATE_NOOP("CliText", "SIGN-OR-DATE: a star sign, 座 optional: {signs}; or a birthday as one argument, YYYY-MM-DD or "
            "'YYYY-MM-DD HH:MM' (any one-argument form of a date), its sign by the calendar's table. Within a "
            "day of the Sun's entry into a sign the memo gives that moment, and with a birth time the Sun's sign "
            "then, in Beijing time, for 1800 to 2200"),
            {}, {}, &cli::signs},
    Command{u"blood", u"TYPE TYPE", QT_TRANSLATE_NOOP("CliText", "the blood-type pairing of two blood types, from VeltaBirth.dll"),
            QT_TRANSLATE_NOOP("CliText", "TYPE: {bloodTypes}, in either case, 型 optional"), {}, {}, &cli::blood},
    Command{u"holidays", u"YEAR [TO_YEAR]",
            QT_TRANSLATE_NOOP("CliText", "the official holidays of YEAR, or of the years YEAR to TO_YEAR: their days off and make-up workdays, "
            "in date order"),
            QT_TRANSLATE_NOOP("CliText", "YEAR, TO_YEAR: whole numbers; the years the data holds a schedule for are named when one is not among "
            "them. {holidayFile}"),
            {}, kHolidayColumns, &cli::holidays},
    Command{u"ics", u"[OPTIONS]",
            QT_TRANSLATE_NOOP("CliText", "an iCalendar (RFC 5545) feed of lunar dates, festivals, solar terms (at their moments) and holidays"),
            QT_TRANSLATE_NOOP("CliText", "DATE: YYYY-MM-DD, from {first} to {last}. {holidayFile}"),
            kIcsOptions, {}, &cli::ics},
    Command{u"anniversary", u"[OPTIONS] MONTH DAY",
            QT_TRANSLATE_NOOP("CliText", "the Gregorian day on which a lunar MONTH and DAY falls in each lunar year: one tab-separated line "
            "each, the date and the lunar date"),
            QT_TRANSLATE_NOOP("CliText", "MONTH: 1 to 12; DAY: 1 to 30; YEAR: {computedFirstYear} to {computedLastYear}, a span reaching "
            "past them cut to them with a warning. A day of a leap month falls on the same day of the ordinary "
            "month in years without that leap month; a 30th falls on the 29th of a month of 29 days"),
            kAnniversaryOptions, {}, &cli::anniversary},
    Command{u"help", u"[COMMAND]", QT_TRANSLATE_NOOP("CliText", "this text, or the usage of COMMAND"), {}, {}, {}, &help},
};
// clang-format on

constexpr QStringView kProgram = u"lumora-cli";
constexpr const char* kDatesNote =
    QT_TRANSLATE_NOOP("CliText", "{forms}, leading zeros optional (2015-6-9, 2015 06 09); one argument also as "
                                 "2015/6/9, 2015.6.9 or 2015年6月9日; from {first} to {last}");
constexpr const char* kYearsNote =
    QT_TRANSLATE_NOOP("CliText", "whole numbers from {computedFirstYear} to {computedLastYear}, TO_YEAR the same as "
                                 "FROM_YEAR when left out");
constexpr const char* kComputedEntriesNote = QT_TRANSLATE_NOOP(
    "CliText",
    "The data file holds the entries of {tableFirst} to {tableLast}; the other days' entries are computed from "
    "the day's pillars by the same rules.");
constexpr const char* kSkyNote = QT_TRANSLATE_NOOP(
    "CliText",
    "Outside 1901 to 2050, beyond the lunar tables, the calendar is computed from the sky. Solar terms and new moons "
    "are reckoned in Beijing standard time (UTC+8) throughout, the meridian the calendar has been reckoned for since "
    "1929; before that it was reckoned for Beijing's own meridian (116°25'E), where it was computed: by the Qing "
    "court's own methods to 1911, then in Beijing's local mean time (UTC+7:45:40). Where the calendar issued at the "
    "time put a month's first day or a solar term on another day, the calendar follows it: six months and 36 solar "
    "terms of 1800 to 1900 (Yuk Tung Liu's Chinese calendar data, tabulated from the almanacs of the time), and the "
    "months beginning 1914-11-17, 1916-02-03 and 1920-11-10, whose new moons fell minutes after midnight by UTC+8 "
    "but before it in local mean time (Yuk Tung Liu, \"Rules for the Chinese Calendar\": the 120°E meridian only "
    "since 1929). Beyond 2025, ΔT (TT − UT) is the forecast of F. Espenak and J. Meeus (\"Five Millennium Canon of "
    "Solar Eclipses\", NASA TP-2006-214141, its polynomials from 2005), joined to the observed value of 2025: 107 s "
    "in 2057, 203 s in 2100, 442 s in 2200, where the Swiss Ephemeris 2.10 forecasts 77, 93 and 163 s. A moment "
    "nearer midnight than the two forecasts differ may fall on the other day. The note says so.");
constexpr const char* kEventNote = QT_TRANSLATE_NOOP(
    "CliText",
    "empty, or notes in Chinese joined by full-width semicolons: where the calendar of the time had another day "
    "(时人历书), or where the moment lies nearer midnight than two forecasts of ΔT differ (ΔT未定)");
constexpr const char* kHolidayFileNote = QT_TRANSLATE_NOOP(
    "CliText",
    "A year of holidays can be added or corrected in holidays.tsv in the user data folder "
    "($XDG_DATA_HOME/Lumora, else ~/.local/share/Lumora): one day a line, YYYY-MM-DD<TAB>休|班<TAB>NAME as "
    "holidays prints them, lines starting with # passed over; a year found there replaces the data's wholly, and a "
    "line that cannot be read is named in a warning and left out.");

// {dates} and {computedDates} become the notes on dates within the almanac and within
// the computed calendar, {years} that on years, {sky} that on the computed calendar,
// {computedEntries} that on the almanac's computed days,
// {forms} the date forms, {first} and {last} the first and last day of the almanac,
// {tableFirst} and {tableLast} those of the lunar tables,
// {computedFirst} and {computedLast} (…Year: their years) those of the computed calendar,
// {animals} the zodiac animals, {signs} the star signs, {bloodTypes} the blood types,
// {note} the NOTE column's notes, {holidayFile} the note on the user's holiday file.
// `note` is marked for translation and is shown translated.
QString filledIn(const char* note)
{
    return CliText::tr(note)
        .replace(QStringLiteral("{animals}"), cli::animalList())
        .replace(QStringLiteral("{signs}"), cli::starSignList())
        .replace(QStringLiteral("{bloodTypes}"), cli::bloodTypeList())
        .replace(QStringLiteral("{sky}"), CliText::tr(kSkyNote))
        .replace(QStringLiteral("{note}"), CliText::tr(kEventNote))
        .replace(QStringLiteral("{holidayFile}"), CliText::tr(kHolidayFileNote))
        .replace(QStringLiteral("{computedEntries}"), CliText::tr(kComputedEntriesNote))
        .replace(QStringLiteral("{years}"), CliText::tr(kYearsNote))
        .replace(QStringLiteral("{computedDates}"),
                 CliText::tr(kDatesNote)
                     .replace(QStringLiteral("{first}"), QStringLiteral("{computedFirst}"))
                     .replace(QStringLiteral("{last}"), QStringLiteral("{computedLast}")))
        .replace(QStringLiteral("{dates}"), CliText::tr(kDatesNote))
        .replace(QStringLiteral("{computedFirstYear}"), QString::number(cli::firstComputedCnDay().year()))
        .replace(QStringLiteral("{computedLastYear}"), QString::number(cli::lastComputedCnDay().year()))
        .replace(QStringLiteral("{computedFirst}"), cli::firstComputedCnDay().toString(Qt::ISODate))
        .replace(QStringLiteral("{computedLast}"), cli::lastComputedCnDay().toString(Qt::ISODate))
        .replace(QStringLiteral("{forms}"), cli::dateForms())
        .replace(QStringLiteral("{tableFirst}"), QDate(kFirstCnYear, 1, 1).toString(Qt::ISODate))
        .replace(QStringLiteral("{tableLast}"), QDate(kLastCnYear, 12, 31).toString(Qt::ISODate))
        .replace(QStringLiteral("{first}"), firstAlmanacDay().toString(Qt::ISODate))
        .replace(QStringLiteral("{last}"), lastAlmanacDay().toString(Qt::ISODate));
}

QString usageLine(const Command& command)
{
    QString line = kProgram.toString() + u' ' + command.name.toString();
    if (!command.synopsis.isEmpty())
        line += u' ' + command.synopsis.toString();
    return line;
}

using TextRows = QList<std::pair<QString, QString>>;

// Rows as "  name  meaning", the meanings in one column.
void writeRows(QTextStream& out, const TextRows& rows)
{
    qsizetype width = 0;
    for (const auto& [name, meaning] : rows)
        width = std::max(width, name.size());
    for (const auto& [name, meaning] : rows)
        out << "  " << name.leftJustified(width) << "  " << meaning << '\n';
}

TextRows helpRows(std::span<const HelpRow> rows)
{
    TextRows texts;
    for (const HelpRow& row : rows)
        texts.append({row.name.toString(), filledIn(row.meaning)});
    return texts;
}

void writeProgramHelp(QTextStream& out)
{
    const QString usage =
        CliText::tr("usage: %1").arg(kProgram.toString() + QStringLiteral(" [--color=WHEN] COMMAND [ARGS...]"));
    // The second form lines up under the first, whatever "usage: " became; a Chinese
    // character takes two columns of a terminal.
    qsizetype indentWidth = 0;
    for (const QChar c : QStringView(usage).first(usage.indexOf(kProgram)))
        indentWidth += c.unicode() >= 0x2E80 ? 2 : 1;
    const QString indent(indentWidth, u' ');
    out << usage << '\n' << indent << kProgram << " COMMAND --help\n\n" << CliText::tr("commands:") << '\n';
    TextRows commands;
    for (const Command& command : kCommands)
        commands.append({usageLine(command).mid(kProgram.size() + 1), CliText::tr(command.description)});
    writeRows(out, commands);
    out << '\n' << CliText::tr("options:") << '\n';
    writeRows(out, helpRows(kProgramOptions) + helpRows(kCommonOptions));
    out << '\n'
        << filledIn(QT_TRANSLATE_NOOP("CliText", "DATE, FROM, TO: {dates}")) << "\n\n"
        << CliText::tr("exit status:") << '\n';
    TextRows statuses;
    for (const ExitRow& row : kExitStatuses)
        statuses.append({QString::number(row.code), filledIn(row.meaning)});
    writeRows(out, statuses);
}

void writeCommandHelp(QTextStream& out, const Command& command)
{
    out << CliText::tr("usage: %1").arg(usageLine(command)) << "\n\n" << CliText::tr(command.description) << '\n';
    if (command.argumentsNote != nullptr)
        out << filledIn(command.argumentsNote) << '\n';
    out << '\n' << CliText::tr("options:") << '\n';
    TextRows options = helpRows(command.options);
    if (std::find(kColouredCommands.begin(), kColouredCommands.end(), command.name) != kColouredCommands.end())
        options += helpRows(std::span(&kColourOption, 1));
    writeRows(out, options + helpRows(kCommonOptions));
    if (!command.columns.empty()) {
        out << '\n' << CliText::tr("columns, separated by tabs:") << '\n';
        TextRows columns;
        for (const HelpRow& column : command.columns)
            columns.append(
                {QStringLiteral("%1 %2").arg(columns.size() + 1, 2).arg(column.name), filledIn(column.meaning)});
        writeRows(out, columns);
    }
}

const Command* commandNamed(QStringView name)
{
    const auto* found = std::find_if(kCommands.begin(), kCommands.end(),
                                     [name](const Command& command) { return command.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

// "--max N" is the option "--max" with a value; "--key" a flag.
QStringView optionName(const HelpRow& option)
{
    const qsizetype blank = option.name.indexOf(u' ');
    return blank < 0 ? option.name : option.name.first(blank);
}

// "N" for "--max N".
QStringView optionValueName(const HelpRow& option)
{
    return option.name.sliced(optionName(option).size() + 1);
}

bool takesValue(const HelpRow& option)
{
    return option.name.contains(u' ');
}

// The command's option that `arg` names: "--max" or "--max=5" for "--max N", "--key" for "--key".
const HelpRow* optionNamed(const Command& command, QStringView arg)
{
    for (const HelpRow& option : command.options) {
        const QStringView name = optionName(option);
        if (arg == name || (takesValue(option) && arg.startsWith(name) && arg.sliced(name.size()).startsWith(u'=')))
            return &option;
    }
    return nullptr;
}

int unknownCommand(QTextStream& err, QStringView name)
{
    err << kProgram << ": "
        << CliText::tr("unknown command %1; run '%2 --help' for the commands").arg(cli::shownArgument(name), kProgram)
        << '\n';
    return ExitBadInput;
}

// "-x" and "--word" are options; "-" alone and "-1" (a negative number) are arguments.
bool looksLikeOption(QStringView arg)
{
    return arg.size() > 1 && arg[0] == u'-' && !arg[1].isDigit();
}

bool isHelpOption(QStringView arg)
{
    return arg == u"-h" || arg == u"--help";
}

bool isColourOption(QStringView arg)
{
    return arg == u"--color" || arg.startsWith(u"--color=");
}

// Sets `mode` from a --color option; false, after the complaint, for an unknown value.
bool readColourOption(QStringView arg, ColourMode& mode, QTextStream& err)
{
    const QStringView value = arg.sliced(std::min(arg.size(), QStringView(u"--color=").size()));
    for (const ColourModeName& name : kColourModes) {
        if (name.name == value) {
            mode = name.mode;
            return true;
        }
    }
    err << kProgram << ": "
        << CliText::tr("%1 is none of --color=auto, --color=always, --color=never").arg(cli::shownArgument(arg))
        << '\n';
    return false;
}

bool colourWanted(ColourMode mode, const CliContext& context)
{
    switch (mode) {
    case ColourMode::Always:
        return true;
    case ColourMode::Never:
        return false;
    case ColourMode::Auto:
        break;
    }
    return context.stdoutIsTerminal && context.noColor.isEmpty() && context.term != u"dumb";
}

int help(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() > 1)
        return cli::usageComplaint(invocation, err);
    if (invocation.args.isEmpty()) {
        writeProgramHelp(out);
        return ExitOk;
    }
    const Command* command = commandNamed(invocation.args.first());
    if (command == nullptr)
        return unknownCommand(err, invocation.args.first());
    writeCommandHelp(out, *command);
    return ExitOk;
}

int dispatch(const QStringList& args, const CliContext& context, QTextStream& out, QTextStream& err)
{
    ColourMode colourMode = ColourMode::Auto;
    qsizetype next = 0;
    for (; next < args.size() && looksLikeOption(args[next]); ++next) {
        const QString& arg = args[next];
        if (arg == u"--") {
            ++next;
            break;
        }
        if (isHelpOption(arg)) {
            writeProgramHelp(out);
            return ExitOk;
        }
        if (arg == u"--version") {
            out << kProgram << ' ' << applicationVersion() << '\n';
            return ExitOk;
        }
        if (!isColourOption(arg)) {
            err << kProgram << ": "
                << CliText::tr("unknown option %1; run '%2 --help' for the options")
                       .arg(cli::shownArgument(arg), kProgram)
                << '\n';
            return ExitBadInput;
        }
        if (!readColourOption(arg, colourMode, err))
            return ExitBadInput;
    }
    if (next == args.size()) {
        writeProgramHelp(err);
        return ExitBadInput;
    }

    const Command* command = commandNamed(args[next]);
    if (command == nullptr)
        return unknownCommand(err, args[next]);
    Invocation invocation{context, {}, {}, {}, false, usageLine(*command), command->columns};
    bool optionsEnded = false;
    for (++next; next < args.size(); ++next) {
        const QString& arg = args[next];
        if (optionsEnded || !looksLikeOption(arg)) {
            invocation.args << arg;
        } else if (arg == u"--") {
            optionsEnded = true;
        } else if (isHelpOption(arg)) {
            writeCommandHelp(out, *command);
            return ExitOk;
        } else if (isColourOption(arg)) {
            if (!readColourOption(arg, colourMode, err))
                return ExitBadInput;
        } else if (const HelpRow* option = optionNamed(*command, arg); option == nullptr) {
            err << kProgram << ' ' << command->name << ": "
                << CliText::tr("unknown option %1").arg(cli::shownArgument(arg)) << '\n';
            return cli::usageComplaint(invocation, err);
        } else if (!takesValue(*option)) {
            invocation.flags << arg;
        } else {
            const QStringView name = optionName(*option);
            // Of two files named, one would be silently dropped; other options repeat by
            // design (--person) or the last one counts (--max).
            const bool namesFile = optionValueName(*option) == u"FILE";
            if (namesFile && !invocation.value(name).isNull()) {
                err << kProgram << ' ' << command->name << ": "
                    << CliText::tr("%1 is given twice; give it once").arg(name) << '\n';
                return ExitBadInput;
            }
            QString value;
            if (arg.size() > name.size())
                value = arg.sliced(name.size() + 1);
            else if (next + 1 < args.size() && !looksLikeOption(args[next + 1]))
                value = args[++next];
            else {
                // "--from -o x": the next word is an option, not the value left out.
                err << kProgram << ' ' << command->name << ": " << CliText::tr("%1 wants a value").arg(name) << '\n';
                return cli::usageComplaint(invocation, err);
            }
            if (namesFile && value.isEmpty()) {
                err << kProgram << ' ' << command->name << ": " << CliText::tr("%1 is empty; name a file").arg(name)
                    << '\n';
                return ExitBadInput;
            }
            invocation.values.append({name.toString(), value});
        }
    }
    invocation.colour = colourWanted(colourMode, context);
    return command->run(invocation, out, err);
}

// Everything written to out reaches the device only here at the latest; a full disk or a
// reader that went away turns any outcome into ExitWriteFailed.
int checkedOutput(int status, QTextStream& out, QTextStream& err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    const QIODevice* device = out.device();
    if (device != nullptr && !device->errorString().isEmpty())
        err << kProgram << ": " << CliText::tr("could not write the output: %1").arg(device->errorString()) << '\n';
    else
        err << kProgram << ": " << CliText::tr("could not write the output") << '\n';
    err.flush();
    return ExitWriteFailed;
}

} // namespace

namespace cli {

int usageComplaint(const Invocation& invocation, QTextStream& err)
{
    err << CliText::tr("usage: %1").arg(invocation.usageLine) << '\n';
    return ExitBadInput;
}

} // namespace cli

int runCli(const QStringList& args, const CliContext& context, QTextStream& out, QTextStream& err)
{
    const cli::CliLanguage language(context.locale);
    return checkedOutput(dispatch(args, context, out, err), out, err);
}

QStringList argumentsOfBytes(const QList<QByteArray>& args)
{
    QStringList texts;
    texts.reserve(args.size());
    for (const QByteArray& arg : args)
        texts << pathFromLocalBytes(arg);
    return texts;
}

} // namespace lumora

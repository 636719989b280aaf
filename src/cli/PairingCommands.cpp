// signs and blood: the star-sign and blood-type pairing windows' memos.
#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/DateArguments.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/BloodTypePairing.h"
#include "core/readings/StarSignPairing.h"
#include "core/readings/StarSigns.h"

#include <QRegularExpression>

namespace lumora::cli {
namespace {

// A sign by name ("白羊", "白羊座"), or a birthday "1990-05-01" or "1990-05-01 13:30", the
// date in any one-argument form; nothing for anything else.
std::optional<SignSide> signSideOf(const QString& argument)
{
    if (const std::optional<int> sign = starSignOfName(argument))
        return sideOfSign(*sign);
    static const QRegularExpression shape(QStringLiteral("^([^ ]+)(?: ([0-9]{1,2}):([0-9]{2}))?$"));
    const QRegularExpressionMatch match = shape.match(argument);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<std::array<QString, 3>> parts = datePartsOf(match.captured(1));
    if (!parts)
        return std::nullopt;
    const std::optional<int> year = parseWholeNumber((*parts)[0]);
    const std::optional<int> month = parseWholeNumber((*parts)[1]);
    const std::optional<int> day = parseWholeNumber((*parts)[2]);
    if (!year || !month || !day)
        return std::nullopt;
    const QDate birthday(*year, *month, *day);
    if (!birthday.isValid())
        return std::nullopt;
    if (!match.hasCaptured(2))
        return sideOfBirth(birthday);
    const QTime time(match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid())
        return std::nullopt;
    return sideOfBirth(birthday, time);
}

// Writes the memo's lines; a data file that fails or lacks the pair is said as such.
template <class Read> int writeMemo(const Invocation& invocation, QTextStream& out, QTextStream& err, Read read)
{
    std::optional<QStringList> lines;
    try {
        Query query;
        query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
        lines = read(query);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
    if (!lines) {
        err << CliText::tr("VeltaBirth.dll holds no reading of %1 and %2").arg(invocation.args[0], invocation.args[1])
            << '\n';
        return ExitNotFound;
    }
    for (const QString& line : *lines)
        out << line << '\n';
    return ExitOk;
}

} // namespace

QString starSignList()
{
    QStringList signs;
    for (const QStringView sign : kStarSigns)
        signs << sign.toString();
    return signs.join(QLatin1Char(' '));
}

QString bloodTypeList()
{
    QStringList types;
    for (const QStringView type : kBloodTypes)
        types << type.toString();
    return types.join(QLatin1Char(' '));
}

int signs(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 2)
        return usageComplaint(invocation, err);
    std::array<SignSide, 2> sides;
    for (int i = 0; i < 2; ++i) {
        const std::optional<SignSide> side = signSideOf(invocation.args[i]);
        if (!side) {
            err << "signs: "
                << CliText::tr("%1 is neither a star sign (%2, 座 optional) nor DATE[ HH:MM] (1990-05-01 or "
                               "'1990-05-01 13:30')")
                       .arg(shownArgument(invocation.args[i]), starSignList())
                << '\n';
            return ExitBadInput;
        }
        sides[static_cast<std::size_t>(i)] = *side;
    }
    return writeMemo(invocation, out, err, [&sides](Query& query) -> std::optional<QStringList> {
        const StarSignTable table = queryStarSignTable(query);
        const std::optional<PairReading> reading = queryStarSignPair(query, sides[0].sign, sides[1].sign);
        if (!reading)
            return std::nullopt;
        return starSignMemoLines(sides[0], sides[1], table, *reading);
    });
}

int blood(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 2)
        return usageComplaint(invocation, err);
    std::array<int, 2> types{};
    for (int i = 0; i < 2; ++i) {
        const std::optional<int> type = bloodTypeOfName(invocation.args[i]);
        if (!type) {
            err << "blood: "
                << CliText::tr("%1 is not a blood type; give one of %2")
                       .arg(shownArgument(invocation.args[i]), bloodTypeList())
                << '\n';
            return ExitBadInput;
        }
        types[static_cast<std::size_t>(i)] = *type;
    }
    return writeMemo(invocation, out, err, [&types](Query& query) -> std::optional<QStringList> {
        const std::optional<PairReading> reading = queryBloodTypePair(query, types[0], types[1]);
        if (!reading)
            return std::nullopt;
        return bloodTypeMemoLines(types[0], types[1], *reading);
    });
}

} // namespace lumora::cli

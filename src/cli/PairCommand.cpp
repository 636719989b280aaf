#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/ZodiacPairing.h"

#include <algorithm>
#include <array>

namespace lumora::cli {

QString animalList()
{
    QStringList animals;
    for (const QStringView animal : kZodiacAnimals)
        animals << animal.toString();
    return animals.join(QLatin1Char(' '));
}

int pair(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 2)
        return usageComplaint(invocation, err);
    const QString& man = invocation.args[0];
    const QString& woman = invocation.args[1];
    constexpr std::array kNotAnAnimal{
        QT_TRANSLATE_NOOP("CliText",
                          "the man's animal %1 is none of the twelve zodiac animals; write one of these: %2"),
        QT_TRANSLATE_NOOP("CliText",
                          "the woman's animal %1 is none of the twelve zodiac animals; write one of these: %2"),
    };
    for (int i = 0; i < 2; ++i) {
        const QString& animal = invocation.args[i];
        if (std::find(kZodiacAnimals.begin(), kZodiacAnimals.end(), animal) == kZodiacAnimals.end()) {
            err << CliText::tr(kNotAnAnimal[i]).arg(shownArgument(animal), animalList()) << '\n';
            return ExitBadInput;
        }
    }

    std::optional<PairingRow> row;
    try {
        Query query;
        query.setConnectionString(birthConnectionStringIn(invocation.context.dataFolder));
        row = queryPairing(query, man, woman);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }
    if (!row) {
        err << CliText::tr("VeltaBirth.dll holds no pairing for %1").arg(pairName(man, woman)) << '\n';
        return ExitNotFound;
    }
    // The window beeps at each damaged pair of characters; here the count goes to standard error.
    int badPairs = 0;
    for (const QString& line : pairingMemoLines(man, woman, *row, [&badPairs] { ++badPairs; }))
        out << line << '\n';
    if (badPairs > 0)
        err << CliText::tr("the pairing text for %1 in VeltaBirth.dll has %2 places that are not hexadecimal numbers; "
                           "they were skipped")
                   .arg(pairName(man, woman), QString::number(badPairs))
            << '\n';
    return ExitOk;
}

} // namespace lumora::cli

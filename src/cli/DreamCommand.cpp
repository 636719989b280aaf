#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/data/ConnectionStrings.h"
#include "core/data/Error.h"
#include "core/data/Query.h"
#include "core/readings/DreamBook.h"

namespace lumora::cli {
namespace {

constexpr qsizetype kClosestCount = 5;

} // namespace

int dream(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.isEmpty())
        return usageComplaint(invocation, err);
    // Words given apart are one dream told: "梦见 蛇" as 梦见蛇, "meng jian she" as mengjianshe.
    const QString words = invocation.args.join(QString());
    if (dreamQuery(words).text.isEmpty()) {
        err << "dream: "
            << CliText::tr("%1 holds no word to look for; write what was dreamt in Chinese characters or pinyin")
                   .arg(shownArgument(invocation.args.join(QLatin1Char(' '))))
            << '\n';
        return ExitBadInput;
    }

    DreamBook book;
    try {
        Query query;
        query.setConnectionString(dreamConnectionStringIn(invocation.context.dataFolder));
        book = readDreamBook(query);
    } catch (const Error& error) {
        err << error.message() << '\n';
        return ExitDataFile;
    }

    const QList<qsizetype> found = book.search(words);
    if (found.isEmpty()) {
        QStringList closest;
        for (const qsizetype entry : book.closest(words, kClosestCount))
            closest << book.entries()[entry].headword;
        err << "dream: "
            << CliText::tr("no dream matches %1; the closest headwords: %2")
                   .arg(shownArgument(words), closest.join(QLatin1Char(' ')))
            << '\n';
        return ExitBadInput;
    }
    // The window's memo of each entry found, best first, an empty line between two.
    for (qsizetype i = 0; i < found.size(); ++i) {
        if (i > 0)
            out << '\n';
        for (const QString& line : dreamMemoLines(book.entries()[found[i]]))
            out << line << '\n';
    }
    return ExitOk;
}

} // namespace lumora::cli

// The command line in-process, on any argument list, with today pinned and the built data
// files: every subcommand, option and date parser that a script's arguments reach, from
// the bytes the system passes on.
#include "FuzzInput.h"

#include "cli/Cli.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// -o writes wherever it is told, and a fuzzer may well tell it "/etc/passwd": every file it
// names is kept in a scratch folder, taken as the working folder. The name's other bytes
// (empty, "-", "..", not UTF-8) still reach the parser as given.
QString confinedName(QString name)
{
    return name.replace(u'/', u'_');
}

QStringList confinedOutputs(QStringList args)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"-o" && i + 1 < args.size())
            args[i + 1] = confinedName(args[i + 1]);
        else if (args[i].startsWith(u"-o="))
            args[i] = QStringLiteral("-o=") + confinedName(args[i].sliced(3));
    }
    return args;
}

void enterScratchFolder()
{
    static QTemporaryDir scratch;
    static const bool entered = scratch.isValid() && QDir::setCurrent(scratch.path());
    if (!entered)
        qFatal("fuzz_cli: no scratch folder to write -o files into");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    enterScratchFolder();
    lumora::CliContext context;
    context.today = QDate(2015, 6, 9);
    context.dataFolder = QStringLiteral(LUMORA_FUZZ_DATA_FOLDER);
    QString written;
    QString complaints;
    QTextStream out(&written);
    QTextStream err(&complaints);
    // As the system hands them over: bytes, any of them, split at NUL.
    const QStringList args = lumora::argumentsOfBytes(fuzz::Input(data, size).rest().split('\0'));
    lumora::runCli(confinedOutputs(args), context, out, err);
    return 0;
}

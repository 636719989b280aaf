#include "cli/Cli.h"
#include "core/data/ApplicationIdentity.h"
#include "core/data/LocalPath.h"
#include "core/feeds/IcsFeed.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool stdoutIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) == 1;
#endif
}

// A standard stream whose every write goes on until all its bytes are out or the system
// refuses one: a write the system cut short (a disk filling midway) would otherwise count
// as failed without the system's reason for it.
class WholeWritesFile final : public QFile {
protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const qint64 step = QFile::writeData(data + written, size - written);
            if (step <= 0)
                return -1; // the reason is in errorString()
            written += step;
        }
        return written;
    }
};

} // namespace

int main(int argc, char* argv[])
{
#ifdef SIGPIPE
    // A reader that went away (`| head -1`) then makes a failed write, reported with its
    // own exit status, instead of killing the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    lumora::setApplicationIdentity();
    const lumora::CliContext context{QDate::currentDate(),         lumora::programFolder(),
                                     stdoutIsTerminal(),           qEnvironmentVariable("NO_COLOR"),
                                     qEnvironmentVariable("TERM"), lumora::feedMoment()};

    // Unbuffered, so a failed write shows in the stream's status at the next flush rather
    // than hiding in a C library buffer.
    WholeWritesFile stdoutFile;
    WholeWritesFile stderrFile;
    if (!stdoutFile.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
        !stderrFile.open(fileno(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        std::fputs("lumora-cli: cannot open the standard streams\n", stderr);
        return lumora::ExitWriteFailed;
    }
    QTextStream out(&stdoutFile);
    QTextStream err(&stderrFile);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return lumora::runCli(app.arguments().mid(1), context, out, err);
}

#include "cli/Cli.h"
#include "cli/CliText.h"
#include "core/data/ApplicationIdentity.h"
#include "core/data/LocalPath.h"
#include "core/feeds/IcsFeed.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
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

// Whether standard output was closed when the program started; nothing when a closed one
// could not be filled. A closed descriptor 0, 1 or 2 would be handed to the next file the
// program opens (the event loop's own, or a feed's output file), which would then receive
// what is meant for the terminal: each gets /dev/null instead, before anything else opens
// a file.
std::optional<bool> fillClosedStandardDescriptors()
{
#ifdef Q_OS_WIN
    return false;
#else
    bool stdoutClosed = false;
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1)
            continue;
        stdoutClosed = stdoutClosed || descriptor == STDOUT_FILENO;
        // open() takes the lowest free descriptor, which is this one.
        if (::open("/dev/null", O_RDWR) != descriptor)
            return std::nullopt;
    }
    return stdoutClosed;
#endif
}

// A standard stream whose every write goes on until all its bytes are out or the system
// refuses one: a write the system cut short (a disk filling midway) would otherwise count
// as failed without the system's reason for it. A stream that was closed refuses every write.
class WholeWritesFile final : public QFile {
public:
    explicit WholeWritesFile(bool closed) : closed_(closed) {}

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        if (closed_) {
            setErrorString(CliText::tr("standard output is closed"));
            return -1;
        }
        qint64 written = 0;
        while (written < size) {
            const qint64 step = QFile::writeData(data + written, size - written);
            if (step <= 0)
                return -1; // the reason is in errorString()
            written += step;
        }
        return written;
    }

private:
    bool closed_;
};

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<bool> stdoutClosed = fillClosedStandardDescriptors();
    if (!stdoutClosed)
        return lumora::ExitWriteFailed; // with no way to say so
#ifdef SIGPIPE
    // A reader that went away (`| head -1`) then makes a failed write, reported with its
    // own exit status, instead of killing the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Taken before QCoreApplication reads (and may take out) its own options, as the bytes
    // they are: QCoreApplication::arguments() turns bytes that are not UTF-8 into U+FFFD.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    QCoreApplication app(argc, argv);
    lumora::setApplicationIdentity();
    const lumora::CliContext context{QDate::currentDate(),         lumora::programFolder(),
                                     stdoutIsTerminal(),           qEnvironmentVariable("NO_COLOR"),
                                     qEnvironmentVariable("TERM"), lumora::feedMoment(),
                                     lumora::userDataFolder(),     QLocale::system()};

    // Unbuffered, so a failed write shows in the stream's status at the next flush rather
    // than hiding in a C library buffer.
    WholeWritesFile stdoutFile(*stdoutClosed);
    WholeWritesFile stderrFile(false);
    if (!stdoutFile.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) ||
        !stderrFile.open(fileno(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        std::fputs("lumora-cli: cannot open the standard streams\n", stderr);
        return lumora::ExitWriteFailed;
    }
    QTextStream out(&stdoutFile);
    QTextStream err(&stderrFile);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return lumora::runCli(lumora::argumentsOfBytes(args), context, out, err);
}

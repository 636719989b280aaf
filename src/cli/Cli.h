#pragma once
// lumora-cli: every subcommand takes its arguments and writes UTF-8 records to out,
// complaints to err, and returns the exit status. runCli reads the options, picks the
// subcommand from the one command table (Cli.cpp, which also yields every usage text),
// and turns a failed write to out into ExitWriteFailed. main() only builds the context
// and wires the standard streams.
//
//   main ──context, args──> runCli ──Invocation──> almanac / calendar / month / chart / number / phone / search
//                                                    │ dates through DateArguments.h
//                                                    └ echoes through ArgumentText.h

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace lumora {

enum ExitCode : int {
    ExitOk = 0,
    ExitBadInput = 1,
    ExitDataFile = 2,
    ExitNotFound = 3, // no entry for that day, phone key or pair of animals, a date outside the lunar
                      // tables, or a search span reaching past the almanac data
    ExitWriteFailed = 4,
};

// What the CLI would otherwise ask the system for, so tests can pin it.
struct CliContext {
    QDate today;
    QString dataFolder;            // where VeltaBirth.dll and dream.dll lie
    bool stdoutIsTerminal = false; // colour in auto mode needs a person at a terminal
    QString noColor;               // NO_COLOR: any non-empty value turns auto colour off
    QString term;                  // TERM: "dumb" turns auto colour off
    QDateTime now;                 // when the command runs, UTC: a feed's DTSTAMP (feedMoment())
    QString userDataFolder;        // the user's own files (holidays.tsv); empty: none are read
    QLocale locale = QLocale::c(); // the messages' language: Chinese for a zh locale, else English
};

// args excludes the program name: {"almanac", "2015", "6", "9"}.
int runCli(const QStringList& args, const CliContext& context, QTextStream& out, QTextStream& err);

// The program's arguments as the system passed them, for runCli: a byte that is not part
// of valid UTF-8 (a file name typed in GBK) is kept as LocalPath.h keeps it, so two such
// names stay two names and a file is written under the very bytes given.
QStringList argumentsOfBytes(const QList<QByteArray>& args);

} // namespace lumora

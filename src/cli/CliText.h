#pragma once
// The command line's own messages and usage texts, written once in English; under a
// Chinese locale they are shown in Chinese (src/cli/translations/lumora-cli_zh_CN.ts).
// A text kept in a table is marked QT_TRANSLATE_NOOP("CliText", …) and
// shown through CliText::tr(); a message built in code calls CliText::tr() with "%1"
// for each argument, never joining translated pieces into a sentence.

#include <QCoreApplication>
#include <QLocale>

// Outside the project's namespace, as WindowWords (core/data/WindowWords.h) is, so the
// messages' context is "CliText" wherever they are.
class CliText {
    Q_DECLARE_TR_FUNCTIONS(CliText)
};

namespace lumora::cli {

// For its lifetime, the messages speak the locale's language: Chinese (the command line's
// texts translated, the windows' words as they are) for a locale whose first language is
// Chinese, English (the windows' words translated) for any other.
class CliLanguage {
public:
    explicit CliLanguage(const QLocale& locale);
    ~CliLanguage();
    CliLanguage(const CliLanguage&) = delete;
    CliLanguage& operator=(const CliLanguage&) = delete;

private:
    class QTranslator* installed_;
};

} // namespace lumora::cli

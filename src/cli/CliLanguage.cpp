#include "cli/CliText.h"

#include <QTranslator>

#include <utility>

namespace lumora::cli {
namespace {

// Both translations, read once from the program's resources.
struct Translations {
    QTranslator chinese;
    QTranslator english;

    Translations()
    {
        for (auto [translator, file] : {std::pair{&chinese, QStringLiteral(":/i18n/lumora-cli_zh_CN.qm")},
                                        std::pair{&english, QStringLiteral(":/i18n/lumora-cli_en.qm")}})
            if (!translator->load(file))
                qWarning("lumora-cli: the translation %s is missing from the program", qPrintable(file));
    }
};

Translations& translations()
{
    static Translations loaded;
    return loaded;
}

bool speaksChinese(const QLocale& locale)
{
    // The first of the languages the user reads, as LANGUAGE, LC_ALL, LC_MESSAGES or LANG say.
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Chinese;
}

} // namespace

CliLanguage::CliLanguage(const QLocale& locale)
    : installed_(speaksChinese(locale) ? &translations().chinese : &translations().english)
{
    QCoreApplication::installTranslator(installed_);
}

CliLanguage::~CliLanguage()
{
    QCoreApplication::removeTranslator(installed_);
}

} // namespace lumora::cli

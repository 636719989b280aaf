#include "ui/platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumora {
namespace {

// Every process that links the windows (the program and the window tests alike) gets the
// translation as its application object is made, so tests see what users see.
void installSystemQtTranslations()
{
    installQtTranslations(systemQtTranslationsFolder());
}
Q_COREAPP_STARTUP_FUNCTION(installSystemQtTranslations)

} // namespace

bool installQtTranslations(const QString& folder)
{
    // qtbase carries the texts of Qt Widgets, Qt GUI and Qt Print Support.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString systemQtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace lumora

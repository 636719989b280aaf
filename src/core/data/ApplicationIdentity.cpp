#include "core/data/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace lumora {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("Lumora"));
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace lumora

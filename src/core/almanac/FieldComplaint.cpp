#include "core/almanac/FieldComplaint.h"

#include "core/data/ShownText.h"
#include "core/data/WindowWords.h"

namespace lumora {

QString fieldComplaint(QStringView field, const QString& typed, QStringView hint)
{
    if (typed.isEmpty())
        return WindowWords::tr("没有填写%1。").arg(field);
    return WindowWords::tr("%1“%2”无效，%3。").arg(field, shownText(typed), hint);
}

} // namespace lumora

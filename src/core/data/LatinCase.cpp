#include "core/data/LatinCase.h"

namespace lumora {

QString upperCaseLatin(QString text)
{
    for (QChar& c : text) {
        if (c.script() == QChar::Script_Latin)
            c = c.toUpper();
    }
    return text;
}

} // namespace lumora

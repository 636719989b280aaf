#pragma once
// Latin letters in upper case: how a name box shows what is typed into it, and how the
// net-name reading takes a name.

#include <QString>

namespace lumora {

// The text with its Latin letters in upper case, the rest as typed.
QString upperCaseLatin(QString text);

} // namespace lumora

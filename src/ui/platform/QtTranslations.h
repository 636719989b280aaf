#pragma once

#include <QString>

namespace lumora {

// Loads Qt's own Simplified Chinese texts (dialog labels and buttons, context menus, the
// print dialog) from `folder`, whatever the locale: the program's own texts are Chinese,
// so Qt's should not be English beside them. Returns false, changing nothing, when the
// folder holds no such translation.
bool installQtTranslations(const QString& folder);

// The folder where the system keeps Qt's translations.
QString systemQtTranslationsFolder();

} // namespace lumora

#pragma once

#include <QString>

class QFileDialog;

namespace lumora {

// The folder a save dialog opens in: the user's documents, where the printouts saved as
// PDF go too; the home folder while there is no documents folder.
QString saveDialogFolder();

// Sets the dialog up to save: it opens in saveDialogFolder() with `fileName` in its name
// box, and choosing an existing file asks nothing (the caller decides what to write).
void prepareSaveDialog(QFileDialog& dialog, const QString& fileName);

} // namespace lumora

#include "ui/platform/SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace lumora {

QString saveDialogFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void prepareSaveDialog(QFileDialog& dialog, const QString& fileName)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(saveDialogFolder());
    dialog.selectFile(fileName);
}

} // namespace lumora

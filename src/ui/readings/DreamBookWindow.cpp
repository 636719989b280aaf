#include "ui/readings/DreamBookWindow.h"

#include "ui/forms/Opener.h"

namespace lumora {

DreamBookWindow* dreamBookWindow = nullptr;

DreamBookWindow::DreamBookWindow(QWidget* parent)
    : DreamForm(QStringLiteral("DreamBookWindow"), QStringLiteral("解梦全书"), Browsing::Book, parent)
{
}

void openDreamBookWindow()
{
    openReplacing(dreamBookWindow);
}

} // namespace lumora

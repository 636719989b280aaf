#include "ui/readings/DreamLookupWindow.h"

#include "ui/forms/Opener.h"

namespace lumora {

DreamLookupWindow* dreamLookupWindow = nullptr;

DreamLookupWindow::DreamLookupWindow(QWidget* parent)
    : DreamForm(QStringLiteral("DreamLookupWindow"), QStringLiteral("周公解析"), Browsing::Found, parent)
{
}

void openDreamLookupWindow()
{
    openReplacing(dreamLookupWindow);
}

} // namespace lumora

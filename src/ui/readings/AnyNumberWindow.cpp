#include "ui/readings/AnyNumberWindow.h"

#include "ui/forms/Opener.h"

namespace lumora {

AnyNumberWindow* anyNumberWindow = nullptr;

AnyNumberWindow::AnyNumberWindow(QWidget* parent)
    : NumberAnalysisForm({QStringLiteral("TFrm_onther"), QStringLiteral("任意号码分析"), QStringLiteral("任意号码："),
                          ToolBox::Number, 18, QSize(440, 300)},
                         QStringLiteral("输入号码是："), QStringLiteral("请输入你的号码！"), parent)
{
}

void openAnyNumberWindow()
{
    openReplacing(anyNumberWindow);
}

} // namespace lumora

#include "ui/readings/QQNumberWindow.h"

#include "ui/forms/Opener.h"

namespace lumora {

QQNumberWindow* qqNumberWindow = nullptr;

QQNumberWindow::QQNumberWindow(QWidget* parent)
    : NumberAnalysisForm({QStringLiteral("TFrmQQhm"), QStringLiteral("QQ号码测试"), QStringLiteral("QQ号码："),
                          ToolBox::Number, 18, QSize(440, 300)},
                         QStringLiteral("qq号码是："), QStringLiteral("请输入你的QQ号码！"), parent)
{
}

void openQQNumberWindow()
{
    openReplacing(qqNumberWindow);
}

} // namespace lumora

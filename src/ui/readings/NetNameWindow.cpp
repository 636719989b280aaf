#include "ui/readings/NetNameWindow.h"

#include "core/readings/NetName.h"
#include "ui/forms/Opener.h"
#include "ui/platform/Platform.h"

#include <QLabel>

#include <exception>

namespace lumora {

NetNameWindow* netNameWindow = nullptr;

NetNameWindow::NetNameWindow(QWidget* parent)
    : ToolForm({QStringLiteral("TFrmWangming"), QStringLiteral("网名与性格"), QStringLiteral("输入网名："),
                ToolBox::Name, 18, QSize(440, 220)},
               parent)
{
    RzLabel11 = addResultLine({}, QStringLiteral("RzLabel11"));
    RzLabel11->setStyleSheet(QStringLiteral("color: #008000;"));
    RzLabel8 = addResultLine({}, QStringLiteral("RzLabel8"));
    RzLabel8->setStyleSheet(QStringLiteral("color: #000080;"));
    RzLabel8->setWordWrap(true);
}

void NetNameWindow::RzBitBtn1Click()
{
    const QString name = trimmedInput();
    if (name.isEmpty()) {
        platform().showTip(QStringLiteral("请输入你的网名！"));
        return;
    }
    RzLabel11->setText(QStringLiteral("你的网名：") + name);
    if (NetNameLacksReadings(name)) {
        RzLabel8->setText(kNameWithoutReading.toString());
        return;
    }
    try {
        RzLabel8->setText(QStringLiteral("你的性格：") + NetNameTrait(name).trimmed());
    } catch (const std::exception&) {
        RzLabel8->setText(QStringLiteral("请重新输入网名，请不要输入特殊字符！"));
    }
}

void openNetNameWindow()
{
    openReplacing(netNameWindow);
}

} // namespace lumora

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
    nameLine = addResultLine({}, QStringLiteral("RzLabel11"));
    nameLine->setStyleSheet(QStringLiteral("color: #008000;"));
    traitLine = addResultLine({}, QStringLiteral("RzLabel8"));
    traitLine->setStyleSheet(QStringLiteral("color: #000080;"));
    traitLine->setWordWrap(true);
}

void NetNameWindow::onQueryClicked()
{
    const QString name = trimmedInput();
    if (name.isEmpty()) {
        platform().showTip(QStringLiteral("请输入你的网名！"));
        return;
    }
    nameLine->setText(QStringLiteral("你的网名：") + name);
    if (NetNameLacksReadings(name)) {
        traitLine->setText(WindowWords::tr(kNameWithoutReading));
        return;
    }
    try {
        traitLine->setText(QStringLiteral("你的性格：") + NetNameTrait(name).trimmed());
    } catch (const std::exception&) {
        traitLine->setText(QStringLiteral("请重新输入网名，请不要输入特殊字符！"));
    }
}

void openNetNameWindow()
{
    openReplacing(netNameWindow);
}

} // namespace lumora

#include "ui/app/CreditsWindow.h"

#include "core/data/ApplicationIdentity.h"
#include "ui/forms/FormWindow.h"
#include "ui/platform/Platform.h"

#include <QBoxLayout>
#include <QFile>
#include <QTextBrowser>

namespace lumora {
namespace {

constexpr QSize kClientSize{560, 420};

QString licenceSummary()
{
    return QStringLiteral("**Lumora %1** 是自由软件，以 GNU 通用公共许可证第 3 版或其后任一版本（GPL-3.0-or-later）"
                          "授权：任何人都可以使用、复制、修改和再发布它；再发布时，须按同一许可证一并提供源代码。"
                          "本程序不附带任何担保。许可证全文：<https://www.gnu.org/licenses/gpl-3.0.html>。\n\n"
                          "程序的部分数据来自以下外部来源，各有其许可证与署名：\n\n")
        .arg(applicationVersion());
}

} // namespace

QString creditsText()
{
    // Built in from the source tree's NOTICE.md (CMakeLists.txt), so that it always matches
    // the data the program carries.
    QFile notice(QStringLiteral(":/credits/NOTICE.md"));
    if (!notice.open(QIODevice::ReadOnly))
        return licenceSummary(); // built in: cannot happen in a whole build
    return licenceSummary() + QString::fromUtf8(notice.readAll());
}

CreditsWindow::CreditsWindow(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("CreditsWindow"), QStringLiteral("致谢与许可"), kClientSize);
    setAttribute(Qt::WA_DeleteOnClose);

    creditsView = new QTextBrowser(this);
    creditsView->setObjectName(QStringLiteral("CreditsView"));
    creditsView->setOpenLinks(false);
    creditsView->setMarkdown(creditsText());
    connect(creditsView, &QTextBrowser::anchorClicked, this, [](const QUrl& target) { openTarget(target); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(creditsView);
}

} // namespace lumora

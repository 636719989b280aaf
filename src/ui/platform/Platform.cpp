#include "ui/platform/Platform.h"

#include "ui/platform/QtPlatform.h"

namespace lumora {
namespace {

Platform*& installedPlatform()
{
    static Platform* installed = nullptr;
    return installed;
}

} // namespace

Platform& platform()
{
    static QtPlatform real;
    Platform* installed = installedPlatform();
    return installed ? *installed : real;
}

PlatformScope::PlatformScope(Platform& installed) : previous_(installedPlatform())
{
    installedPlatform() = &installed;
}

PlatformScope::~PlatformScope()
{
    installedPlatform() = previous_;
}

void openTarget(const QUrl& target)
{
    if (platform().openUrl(target))
        return;
    if (target.scheme() == u"mailto")
        platform().showTip(QStringLiteral("没有找到可以写邮件的程序。请把邮件发到：%1").arg(target.path()));
    else
        platform().showTip(
            QStringLiteral("没有找到可以打开网页的程序。请把这个地址复制到浏览器中：%1").arg(target.toString()));
}

QString errorBoxText(const QString& message)
{
    static const QString fullStops = QStringLiteral(".。!！?？");
    const QString trimmed = message.trimmed();
    if (!trimmed.isEmpty() && fullStops.contains(trimmed.back()))
        return trimmed;
    return trimmed + QLatin1Char('.');
}

} // namespace lumora

#include "ui/app/AboutWindow.h"

#include "core/data/ApplicationIdentity.h"
#include "ui/app/Artwork.h"
#include "ui/app/Contacts.h"
#include "ui/app/CreditsWindow.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/RatioPicture.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace lumora {

AboutWindow* aboutWindow = nullptr;

namespace {

QLabel* line(QWidget* parent, const QString& text, const QFont& font, const char* colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("TAbout"), QStringLiteral("关于系统"), QSize(321, 149));

    auto* picture = new PictureLabel(
        [](qreal ratio) { return sealPicture(150, QStringLiteral("历"), QColor(178, 34, 34), ratio); }, this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setFixedSize(150, 149);
    picture->setAlignment(Qt::AlignCenter);

    const QFont kai16 = formFont(FormFace::Kai, 16, QFont::Bold);
    const QFont kai12 = formFont(FormFace::Kai, 12, QFont::Bold);
    const QFont song12 = defaultFormFont();
    auto* text = new QVBoxLayout;
    text->setContentsMargins(8, 8, 6, 8);
    text->setSpacing(2);
    text->addWidget(line(this, QStringLiteral("Lumora 黄历 万年历"), kai16, "#000080"));
    text->addWidget(line(this, QString::fromUtf16(contacts::kMaker) + QStringLiteral(" 出品"), kai12, "#FF0000"));
    text->addStretch();
    text->addWidget(
        line(this, QStringLiteral("联系人：") + QString::fromUtf16(contacts::kContactPerson), song12, "black"));
    text->addWidget(line(this, QStringLiteral("QQ：") + QString::fromUtf16(contacts::kSupportQQ), song12, "black"));
    text->addWidget(
        line(this, QStringLiteral("电话：") + QString::fromUtf16(contacts::kServicePhone), song12, "black"));
    auto* versionRow = new QHBoxLayout;
    QLabel* version = line(this, QStringLiteral("版本：") + applicationVersion(), song12, "black");
    version->setObjectName(QStringLiteral("VersionLabel"));
    versionRow->addWidget(version);
    versionRow->addStretch();
    auto* credits = new QLabel(QStringLiteral("<a href=\"#credits\">致谢与许可</a>"), this);
    credits->setObjectName(QStringLiteral("CreditsLink"));
    credits->setFont(song12);
    credits->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(credits, &QLabel::linkActivated, this, &AboutWindow::onCreditsChosen);
    versionRow->addWidget(credits);
    text->addLayout(versionRow);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->addLayout(text, 1);
    // The version and the credits' link take a line more than the window was drawn for.
    setFixedHeight(std::max(height(), layout->totalMinimumSize().height()));
}

void AboutWindow::onCreditsChosen()
{
    auto* credits = new CreditsWindow(this);
    credits->show();
}

} // namespace lumora

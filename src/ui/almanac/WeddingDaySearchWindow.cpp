#include "ui/almanac/WeddingDaySearchWindow.h"

#include "core/almanac/ActivityWords.h"
#include "ui/almanac/WeddingBanner.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/Opener.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

namespace lumora {

WeddingDaySearchWindow* weddingDaySearchWindow = nullptr;

namespace {

constexpr QSize kClientSize{620, 480};

} // namespace

WeddingDaySearchWindow::WeddingDaySearchWindow(QWidget* parent)
    : DaySearchForm({QStringLiteral("TFrmJihunDay"),
                     QStringLiteral("结婚吉日 嫁娶吉日"),
                     kClientSize,
                     {QStringLiteral("老公公历生日"), QStringLiteral("老婆公历生日")}},
                    parent)
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    bannerStrip = new BannerStrip(weddingBanner, this);
    bannerStrip->setObjectName(QStringLiteral("Image1"));
    window->addWidget(bannerStrip);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0,
                             style()->pixelMetric(QStyle::PM_LayoutRightMargin),
                             style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    window->addLayout(body, 1);

    auto* conditionsGroup = new QGroupBox(QStringLiteral("测算条件"), this);
    auto* column = new QVBoxLayout(conditionsGroup);
    QHBoxLayout& spanRow = this->spanRow();
    addCaption(this, spanRow, QStringLiteral("备注：如查询不到数据请检测系统时间或联系我们"));
    spanRow.addStretch();
    column->addLayout(&spanRow);

    const QList<PersonRow>& rows = personRows();
    for (const PersonRow& row : rows) {
        row.box->setChecked(true);
        row.layout->addStretch();
        column->addLayout(row.layout);
    }
    rows[0].layout->addWidget(queryButton);
    rows[1].layout->addWidget(printButton);
    body->addWidget(conditionsGroup);
    body->addWidget(resultGroup(), 1);
}

QString WeddingDaySearchWindow::activity() const
{
    return kWeddingActivity.toString();
}

QString WeddingDaySearchWindow::personLabel(int row) const
{
    return weddingPersonLabel(row);
}

void WeddingDaySearchWindow::onClosed()
{
    weddingDaySearchWindow = nullptr;
}

void ShowWeddingDaySearch()
{
    openModally(weddingDaySearchWindow, new WeddingDaySearchWindow);
}

} // namespace lumora

#include "ui/readings/BodySignWindow.h"

#include "core/readings/BodySigns.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace lumora {

BodySignWindow* lastBodySignWindow = nullptr;

namespace {

constexpr QSize kClientSize{440, 400};

constexpr QStringView kDoubleHourNote = u"说明：\n"
                                        u"   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点\n"
                                        u"   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点\n"
                                        u"   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点";

QPlainTextEdit* newSignMemo(QWidget* parent, int page)
{
    QPlainTextEdit* memo = newMemo(parent, QStringLiteral("SignMemo%1").arg(page));
    setMemoText(*memo, bodySignText(page));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, Qt::white);
    memo->setPalette(palette);
    return memo;
}

// The body-sign window opened last of those still open, the last step of the cascade;
// none when `opening` is the only one.
const BodySignWindow* lastOpenSignWindow(const BodySignWindow& opening)
{
    const BodySignWindow* last = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = qobject_cast<const BodySignWindow*>(widget);
        if (window && window != &opening && window->isVisible() && (!last || window->opening() > last->opening()))
            last = window;
    }
    return last;
}

// The height of a title bar: the window manager's frame above the client area, or the
// style's title bar where no frame is known yet.
int titleBarHeight(const QWidget& window)
{
    const int frameTop = window.geometry().top() - window.frameGeometry().top();
    return frameTop > 0 ? frameTop : window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
}

// Opens each new window a title bar's height below and right of the last open one, so
// that every caption stays in sight. Where that would leave the screen, a new column
// starts at the top of the last, a title bar's width further right; where no column fits
// any more, the cascade starts again where the first window stood.
void cascade(BodySignWindow& opening)
{
    const BodySignWindow* previous = lastOpenSignWindow(opening);
    if (!previous)
        return;
    const int step = titleBarHeight(*previous);
    const QSize size = previous->frameGeometry().size();
    const QScreen* screen = previous->screen();
    const auto fits = [&](QPoint place) { return !screen || screen->availableGeometry().contains(QRect(place, size)); };
    BodySignWindow::CascadePlace place = previous->cascadePlace();
    QPoint next = previous->pos() + QPoint(step, step);
    if (!fits(next)) {
        place.columnTop += QPoint(step, 0);
        if (!fits(place.columnTop))
            place.columnTop = place.origin;
        next = place.columnTop;
    }
    opening.setCascadePlace(place);
    opening.move(next);
}

} // namespace

BodySignWindow::BodySignWindow(QWidget* parent) : QDialog(parent)
{
    static int openings = 0;
    opening_ = ++openings;
    setUpFixedDialog(*this, QStringLiteral("TFormOnther"), QStringLiteral("FormOnther"), kClientSize);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    signPages = new QTabWidget(this);
    signPages->setObjectName(QStringLiteral("RzPageControl1"));
    for (int page = 0; page < kBodySignPageCount; ++page)
        signPages->addTab(newSignMemo(signPages, page), QString());
    signPages->tabBar()->hide();
    column->addWidget(signPages, 1);

    noteLabel = new QLabel(kDoubleHourNote.toString(), this);
    noteLabel->setObjectName(QStringLiteral("RzLabel1"));
    noteLabel->setStyleSheet(QStringLiteral("color: #000080;"));
    column->addWidget(noteLabel);
}

BodySignWindow::~BodySignWindow()
{
    if (lastBodySignWindow == this)
        lastBodySignWindow = nullptr;
}

int BodySignWindow::opening() const
{
    return opening_;
}

BodySignWindow::CascadePlace BodySignWindow::cascadePlace() const
{
    // The first window of a cascade stands where it was shown; so do both places.
    return cascadePlace_.value_or(CascadePlace{pos(), pos()});
}

void BodySignWindow::setCascadePlace(const CascadePlace& place)
{
    cascadePlace_ = place;
}

void BodySignWindow::showPage(int page)
{
    signPages->setVisible(isBodySignPage(page));
    if (!isBodySignPage(page))
        return;
    signPages->setCurrentIndex(page);
    // The page control switches to any enabled page on Ctrl+Tab, tab strip or not.
    for (int other = 0; other < signPages->count(); ++other)
        signPages->setTabEnabled(other, other == page);
}

void BodySignWindow::onClosed()
{
    lastBodySignWindow = nullptr;
}

void BodySignWindow::closeEvent(QCloseEvent* event)
{
    onClosed();
    QDialog::closeEvent(event);
}

void ShowBodySignDivination(const QString& title, int page)
{
    lastBodySignWindow = new BodySignWindow;
    lastBodySignWindow->setWindowTitle(title);
    lastBodySignWindow->showPage(page);
    cascade(*lastBodySignWindow);
    lastBodySignWindow->show();
}

} // namespace lumora

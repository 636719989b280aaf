#include "ui/forms/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

// A title bar and thin borders, guessed until a window manager has framed a window.
constexpr QMargins kGuessedFrame{4, 30, 4, 4};

QMargins frameOf(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    // Windows framed already show what this one's frame will be.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && other->windowHandle() && !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    }
    return kGuessedFrame;
}

bool isFixedSize(const QWidget& window)
{
    return window.minimumSize() == window.maximumSize();
}

// Qt's own dialogs lay themselves out again as they show; they are only moved.
bool keepsItsOwnLayout(const QWidget& window)
{
    return qobject_cast<const QMessageBox*>(&window) || qobject_cast<const QFileDialog*>(&window);
}

QScrollArea* scrollAreaFor(QWidget* contents, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("ScreenFitScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The contents keep the room they were laid out for; the area scrolls over them.
    contents->setMinimumSize(contents->size());
    area->setWidget(contents);
    // The window's own background still shows through.
    area->viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    return area;
}

// Moves everything the window holds onto a page of its own and puts the page in a
// scroll area that fills the window.
void scrollContents(QWidget& window)
{
    if (window.findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea"), Qt::FindDirectChildrenOnly))
        return; // scrolling already
    if (QLayout* layout = window.layout())
        layout->activate();
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->centralWidget();
        if (!central)
            return;
        const QSize size = central->size();
        main->takeCentralWidget();
        central->resize(size);
        main->setCentralWidget(scrollAreaFor(central, main));
        return;
    }
    auto* page = new QWidget;
    page->resize(window.size());
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (QLayout* layout = window.layout())
        page->setLayout(layout); // takes the laid-out children along
    for (QWidget* child : children) {
        if (child->isWindow() || child->parentWidget() != &window)
            continue;
        const bool hidden = child->isHidden();
        const QRect geometry = child->geometry();
        child->setParent(page);
        child->setGeometry(geometry);
        child->setVisible(!hidden);
    }
    auto* frame = new QVBoxLayout(&window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scrollAreaFor(page, &window));
}

void shrinkToFit(QWidget& window, QSize room)
{
    QSize fitted = window.size().boundedTo(room);
    const bool fixed = isFixedSize(window);
    const bool squeezable = !fixed && window.minimumSize().boundedTo(room) == window.minimumSize();
    if (!squeezable && !keepsItsOwnLayout(window)) {
        scrollContents(window);
        // A vertical scroll bar takes width; give it what room there is.
        if (fitted.height() < window.height())
            fitted.setWidth(
                std::min(room.width(), fitted.width() + window.style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    }
    if (fixed) {
        window.setFixedSize(fitted);
    } else {
        window.setMinimumSize(window.minimumSize().boundedTo(fitted));
        window.resize(fitted);
    }
}

void placeWithin(QWidget& window, const QRect& area, const QMargins& frame)
{
    const QPoint client = window.geometry().topLeft();
    const QPoint outer = client - QPoint(frame.left(), frame.top());
    const QSize outerSize = window.size().grownBy(frame);
    const QPoint within(
        std::clamp(outer.x(), area.left(), std::max(area.left(), area.right() + 1 - outerSize.width())),
        std::clamp(outer.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerSize.height())));
    if (within == outer)
        return;
    // move() places the frame as far as Qt knows it yet, which may be not at all.
    const QPoint knownFrame = client - window.frameGeometry().topLeft();
    window.move(within + QPoint(frame.left(), frame.top()) - knownFrame);
}

bool isOrdinaryWindow(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// Marks a window fitted again as it was first activated.
constexpr const char* kFittedWhenActive = "lumoraFittedWhenActive";

// Sees every window shown in the application.
class ScreenFitter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::ActivationChange) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!isOrdinaryWindow(*window))
            return false;
        if (type == QEvent::ActivationChange) {
            // A window manager tells a frame's size before it frames the window and may
            // frame it larger (openbox adds a grip under a window that can be resized): by
            // the window's first activation the frame is the one it keeps.
            if (window->isActiveWindow() && !window->property(kFittedWhenActive).toBool()) {
                window->setProperty(kFittedWhenActive, true);
                keepWithinScreen(*window);
            }
            return false;
        }
        // A window nobody has placed yet is left to its dialog's own placing (which comes
        // after this) or to the window manager; it is looked at again when both are done,
        // and the window manager has framed it.
        keepWithinScreen(*window, window->testAttribute(Qt::WA_Moved) ? Placing::Place : Placing::Leave);
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (window && window->isVisible())
                keepWithinScreen(*window);
        });
        return false;
    }
};

void installScreenFitter()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new ScreenFitter(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(installScreenFitter)

} // namespace

QRect fittingArea(const QRect& available, qreal ratio)
{
    const int slack = ratio == std::floor(ratio) ? 0 : 2;
    return available.adjusted(0, 0, -slack, -slack);
}

void keepWithinScreen(QWidget& window, Placing placing)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = fittingArea(screen->availableGeometry(), screen->devicePixelRatio());
    const QMargins frame = frameOf(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    if (window.width() > room.width() || window.height() > room.height())
        shrinkToFit(window, room);
    if (placing == Placing::Place)
        placeWithin(window, area, frame);
}

} // namespace lumora

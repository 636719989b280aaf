#include "ui/forms/OwnedWindows.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace lumora {
namespace {

// Lets the owner's windows go when the owner hides, so that they neither follow a hidden
// window nor keep a modal one's standing.
class OwnedWindowList final : public QObject {
public:
    explicit OwnedWindowList(QWidget& owner) : QObject(&owner) { owner.installEventFilter(this); }

    void add(QWidget& window) { windows_ << &window; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Hide)
            return false;
        for (const QPointer<QWidget>& window : std::as_const(windows_))
            if (window && window->windowHandle())
                window->windowHandle()->setTransientParent(nullptr);
        windows_.clear();
        return false;
    }

private:
    QList<QPointer<QWidget>> windows_;
};

OwnedWindowList& ownedWindowList(QWidget& owner)
{
    for (QObject* child : owner.children())
        if (auto* list = dynamic_cast<OwnedWindowList*>(child))
            return *list;
    return *new OwnedWindowList(owner);
}

} // namespace

void showAsOwnedWindow(QWidget& window, QWidget& owner)
{
    ownedWindowList(owner).add(window);
    // The platform windows must exist to be linked.
    owner.winId();
    window.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    window.show();
    window.raise();
    window.activateWindow();
}

bool isOwnedWindow(const QWidget& owner, const QWidget& window)
{
    const QWindow* ownerWindow = owner.window()->windowHandle();
    const QWindow* shown = window.window()->windowHandle();
    return ownerWindow && shown &&
           (ownerWindow == shown || ownerWindow->isAncestorOf(shown, QWindow::IncludeTransients));
}

} // namespace lumora

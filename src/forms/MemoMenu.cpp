#include "forms/MemoMenu.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

namespace lumora {
namespace {

// Set on a memo once its menu shows the added entries.
constexpr char kMenuInstalled[] = "lumoraMemoMenu";

void showMenu(QPlainTextEdit& memo, const QPoint& position)
{
    QMenu* menu = memo.createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(memo.actions());
    menu->popup(memo.viewport()->mapToGlobal(position));
}

} // namespace

QAction* addMemoMenuEntry(QPlainTextEdit& memo, const QString& text)
{
    auto* action = new QAction(text, &memo);
    memo.addAction(action);
    if (!memo.property(kMenuInstalled).toBool()) {
        memo.setProperty(kMenuInstalled, true);
        memo.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&memo, &QPlainTextEdit::customContextMenuRequested, &memo,
                         [&memo](const QPoint& position) { showMenu(memo, position); });
    }
    return action;
}

} // namespace lumora

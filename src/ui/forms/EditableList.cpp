#include "ui/forms/EditableList.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace lumora {
namespace {

// The completer a line edit carries only while it is handed to its list (see below). It is
// taken off again at once, so one serves every list in turn.
QCompleter* standInCompleter()
{
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

} // namespace

QComboBox* newEditableList(QWidget* parent, const QString& objectName, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    // Each window opens with several of these lists, and most are never dropped down. Built
    // as below, a list makes neither its drop-down view nor an inline completer until needed;
    // setEditable(true) made both at once, a third of the cost of opening a window:
    // - With a placeholder, adding the items leaves no item current, and that is what would
    //   build the view. An editable list never draws its placeholder.
    // - A line edit that comes with a completer keeps the list from building its own, which
    //   would complete inline (a typed "1" must not become the item "10"); it is then removed.
    list->setPlaceholderText(QStringLiteral(" "));
    auto* edit = new QLineEdit(list);
    edit->setPalette(list->palette());
    edit->setCompleter(standInCompleter());
    list->setLineEdit(edit);
    list->setCompleter(nullptr);
    // As setEditable(true) does: the size an empty list asks for, which lists outside a
    // fixed-width row keep.
    list->adjustSize();
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(items);
    list->setEditText(QString());
    return list;
}

} // namespace lumora

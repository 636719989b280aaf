#include "ui/readings/DreamForm.h"

#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/platform/ErrorReport.h"
#include "ui/platform/MemoPrinter.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

namespace lumora {
namespace {

constexpr QSize kClientSize{640, 440};
constexpr int kClosestCount = 5;
// Closer than this, the list and the memo could not be read.
constexpr QSize kSmallestSize{360, 260};

QTreeWidgetItem* newEntryItem(const DreamBook& book, qsizetype entry)
{
    auto* item = new QTreeWidgetItem({dreamTitle(book.entries()[entry])});
    item->setData(0, Qt::UserRole, entry);
    return item;
}

QString joinedTitles(const DreamBook& book, const QList<qsizetype>& entries)
{
    QStringList titles;
    for (const qsizetype entry : entries)
        titles << book.entries()[entry].headword;
    return titles.join(QStringLiteral("、"));
}

} // namespace

DreamForm::DreamForm(const QString& objectName, const QString& caption, Browsing browsing, QWidget* parent)
    : QDialog(parent), browsing_(browsing)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | kCloseBoxOnly);
    setFont(defaultFormFont());
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kSmallestSize);
    resize(kClientSize);

    auto* column = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    addCaption(this, *searchRow, QStringLiteral("梦境："));
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("DreamSearchBox"));
    searchBox->setPlaceholderText(QStringLiteral("如 梦见蛇咬手、she、mjs"));
    searchBox->installEventFilter(this);
    searchRow->addWidget(searchBox, 1);
    column->addLayout(searchRow);

    foundLabel = new QLabel(this);
    foundLabel->setObjectName(QStringLiteral("DreamFoundLabel"));
    foundLabel->setWordWrap(true);
    foundLabel->setStyleSheet(QStringLiteral("color: #000080;"));
    column->addWidget(foundLabel);

    auto* split = new QSplitter(Qt::Horizontal, this);
    entryTree = new QTreeWidget(split);
    entryTree->setObjectName(QStringLiteral("DreamEntryTree"));
    entryTree->setHeaderHidden(true);
    entryTree->setRootIsDecorated(browsing == Browsing::Book);
    entryTree->setExpandsOnDoubleClick(false); // onEntryChosen opens and closes categories
    entryTree->installEventFilter(this);
    readingMemo = newMemo(split, QStringLiteral("DreamReadingMemo"));
    split->addWidget(entryTree);
    split->addWidget(readingMemo);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    column->addWidget(split, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    printButton = addButton(this, *buttonRow, QStringLiteral("DreamPrintButton"), QStringLiteral("打印"));
    copyButton = addButton(this, *buttonRow, QStringLiteral("DreamCopyButton"), QStringLiteral("复制"));
    closeButton = addButton(this, *buttonRow, QStringLiteral("DreamCloseButton"), QStringLiteral("关闭"));
    // Enter belongs to the search: no button may take it as the dialog's default.
    for (QPushButton* button : {printButton, copyButton, closeButton})
        button->setAutoDefault(false);
    column->addLayout(buttonRow);

    connect(searchBox, &QLineEdit::textEdited, this, &DreamForm::onSearchEdited);
    connect(entryTree, &QTreeWidget::currentItemChanged, this, &DreamForm::showCurrentEntry);
    connect(entryTree, &QTreeWidget::itemActivated, this, &DreamForm::onEntryChosen);
    connect(printButton, &QPushButton::clicked, this, &DreamForm::onPrintClicked);
    connect(copyButton, &QPushButton::clicked, this, &DreamForm::onCopyClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);

    runReportingErrors([this] {
        Query query;
        query.setConnectionString(DreamConnectionString());
        book_ = readDreamBook(query);
    });
    onSearchEdited();
}

void DreamForm::onSearchEdited()
{
    const QString typed = searchBox->text();
    if (dreamQuery(typed).text.isEmpty()) {
        foundLabel->setText(
            QStringLiteral("共 %1 条梦，输入梦见的事物，汉字、拼音或首字母均可。").arg(book_.entries().size()));
        if (browsing_ == Browsing::Book)
            listBook();
        else
            listEntries({});
        return;
    }
    const QList<qsizetype> found = book_.search(typed);
    if (!found.isEmpty()) {
        foundLabel->setText(QStringLiteral("找到 %1 条。").arg(found.size()));
        listEntries(found);
        return;
    }
    const QList<qsizetype> closest = book_.closest(typed, kClosestCount);
    foundLabel->setText(
        QStringLiteral("没有找到“%1”，相近的有：%2").arg(typed.trimmed(), joinedTitles(book_, closest)));
    listEntries(closest);
}

void DreamForm::listBook()
{
    entryTree->clear();
    for (const QString& category : book_.categories()) {
        auto* group = new QTreeWidgetItem(entryTree, {category});
        group->setData(0, Qt::UserRole, -1);
        for (qsizetype i = 0; i < book_.entries().size(); ++i)
            if (book_.entries()[i].category == category)
                group->addChild(newEntryItem(book_, i));
    }
    readingMemo->clear();
}

void DreamForm::listEntries(const QList<qsizetype>& entries)
{
    // One change of the list, not one per entry: the list follows every key press.
    entryTree->setUpdatesEnabled(false);
    entryTree->clear();
    QList<QTreeWidgetItem*> items;
    for (const qsizetype entry : entries)
        items << newEntryItem(book_, entry);
    entryTree->addTopLevelItems(items);
    entryTree->setUpdatesEnabled(true);
    if (items.isEmpty())
        readingMemo->clear();
    else
        entryTree->setCurrentItem(items.first());
}

void DreamForm::showCurrentEntry()
{
    const QTreeWidgetItem* item = entryTree->currentItem();
    const qsizetype entry = item ? item->data(0, Qt::UserRole).toLongLong() : -1;
    if (entry < 0 || entry >= book_.entries().size())
        return;
    readingMemo->setPlainText(dreamMemoLines(book_.entries()[entry]).join(QLatin1Char('\n')));
}

void DreamForm::onEntryChosen()
{
    QTreeWidgetItem* item = entryTree->currentItem();
    if (item && item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
    else
        showCurrentEntry();
}

void DreamForm::onPrintClicked()
{
    runReportingErrors([this] { printMemoReport(readingMemo->toPlainText()); });
}

void DreamForm::onCopyClicked()
{
    const QString text = readingMemo->toPlainText();
    if (!text.trimmed().isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool DreamForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        onEntryChosen();
        return true;
    }
    // The arrows and page keys typed in the box walk the entries, the box keeping the focus.
    const bool walks = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
                       key->key() == Qt::Key_PageDown;
    if (watched == searchBox && walks) {
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        QCoreApplication::sendEvent(entryTree, &copy);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora

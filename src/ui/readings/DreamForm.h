#pragma once
// What the two dream-book windows share: a search box that finds on every key press, the
// entries found (or the whole book by category) in `entryTree`, the chosen entry's memo in
// `readingMemo`, and "打印", "复制", "关闭". Up and Down in the box move through the
// entries, Enter shows the current one. The book is read from dream.dll as the window
// opens; the window frees itself when it closes.

#include "core/readings/DreamBook.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumora {

class DreamForm : public QDialog {
    Q_OBJECT

public:
    QLineEdit* searchBox;
    QLabel* foundLabel;     // how many entries were found, or the closest ones offered
    QTreeWidget* entryTree; // the entries, an entry's index in the book under Qt::UserRole
    QPlainTextEdit* readingMemo;
    QPushButton* printButton; // 打印
    QPushButton* copyButton;  // 复制
    QPushButton* closeButton; // 关闭

    const DreamBook& book() const { return book_; }

    // Lists what the search box asks for; with the box empty, what the window shows then.
    void onSearchEdited();
    // Shows the memo of the current entry; a category opens or closes instead.
    void onEntryChosen();
    void onPrintClicked();
    void onCopyClicked();

protected:
    enum class Browsing {
        Found, // only the entries found
        Book,  // with the box empty, the whole book by category
    };
    DreamForm(const QString& objectName, const QString& caption, Browsing browsing, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listBook();
    void listEntries(const QList<qsizetype>& entries);
    void showCurrentEntry();

    DreamBook book_;
    Browsing browsing_;
};

} // namespace lumora

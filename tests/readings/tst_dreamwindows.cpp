// The two dream-book windows over the built book: found on every key press, walked with
// the arrows while typing, shown on Enter, printed and copied; the book by category.

#include "support/Controls.h"
#include "support/WindowTest.h"
#include "ui/readings/DreamBookWindow.h"
#include "ui/readings/DreamLookupWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace lumora;

namespace {

QStringList shownTitles(const QTreeWidget& tree)
{
    QStringList titles;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        titles << tree.topLevelItem(i)->text(0);
    return titles;
}

// Types the text a key press a character, as a user (or an input method) does.
void type(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestDreamWindows : public WindowTest {
    Q_OBJECT

    template <class Window> Window* opened(void (*open)(), Window*& instance)
    {
        open();
        activate(instance);
        instance->searchBox->setFocus();
        return instance;
    }

private Q_SLOTS:
    void typingFindsAndTheArrowsWalkTheEntries()
    {
        DreamLookupWindow* window = opened(&openDreamLookupWindow, dreamLookupWindow);
        type(window->searchBox, QStringLiteral("梦见蛇咬手"));
        QCOMPARE(shownTitles(*window->entryTree).value(0), QStringLiteral("梦见蛇"));
        QVERIFY(shownTitles(*window->entryTree).contains(QStringLiteral("梦见手")));
        QVERIFY(window->readingMemo->toPlainText().startsWith(QStringLiteral("梦见蛇（动物）\n")));

        QTest::keyClick(window->searchBox, Qt::Key_Down);
        QCOMPARE(window->entryTree->currentItem()->text(0), shownTitles(*window->entryTree).value(1));
        QVERIFY(window->searchBox->hasFocus());
        QTest::keyClick(window->searchBox, Qt::Key_Return);
        QVERIFY(window->isVisible()); // Enter shows, it closes nothing
        const QString memo = window->readingMemo->toPlainText();
        QVERIFY(memo.startsWith(window->entryTree->currentItem()->text(0) + QStringLiteral("（")));

        QTest::mouseClick(window->printButton, Qt::LeftButton);
        QCOMPARE(fake.printedMemos, QStringList{memo});
        QTest::mouseClick(window->copyButton, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), memo);
    }

    void pinyinAndInitialsFindAsCharactersDo()
    {
        DreamLookupWindow* window = opened(&openDreamLookupWindow, dreamLookupWindow);
        for (const char* typed : {"she", "mjs"}) {
            window->searchBox->clear();
            type(window->searchBox, QString::fromLatin1(typed));
            QCOMPARE(shownTitles(*window->entryTree).value(0), QStringLiteral("梦见蛇"));
        }
    }

    void nothingFoundListsTheClosestHeadwords()
    {
        DreamLookupWindow* window = opened(&openDreamLookupWindow, dreamLookupWindow);
        type(window->searchBox, QStringLiteral("xyzq"));
        QCOMPARE(window->entryTree->topLevelItemCount(), 5);
        QVERIFY2(window->foundLabel->text().startsWith(QStringLiteral("没有找到“xyzq”，相近的有：")),
                 qPrintable(window->foundLabel->text()));
    }

    void theBookIsBrowsedByCategoryAndSearchedAlike()
    {
        DreamBookWindow* window = opened(&openDreamBookWindow, dreamBookWindow);
        QTreeWidget* tree = window->entryTree;
        QCOMPARE(shownTitles(*tree), window->book().categories());
        int entries = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            entries += tree->topLevelItem(i)->childCount();
        QCOMPARE(entries, window->book().entries().size());

        // Enter on a category opens it; the arrows then reach its entries.
        tree->setFocus();
        tree->setCurrentItem(tree->topLevelItem(0));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0)->child(0));
        QVERIFY(window->readingMemo->toPlainText().startsWith(tree->currentItem()->text(0)));

        type(window->searchBox, QStringLiteral("mjs"));
        QCOMPARE(shownTitles(*tree).value(0), QStringLiteral("梦见蛇"));
        window->searchBox->selectAll();
        QTest::keyClick(window->searchBox, Qt::Key_Backspace);
        QCOMPARE(shownTitles(*tree), window->book().categories());
    }
};

QTEST_MAIN(TestDreamWindows)
#include "tst_dreamwindows.moc"

// The forms kit, under a non-Chinese locale, as every window meets it.

#include "support/Controls.h"
#include "support/FakePlatform.h"
#include "ui/forms/ClickableLabel.h"
#include "ui/forms/DateLists.h"
#include "ui/forms/EditableList.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/FrameCachingStyle.h"
#include "ui/forms/Opener.h"
#include "ui/forms/ScreenFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace lumora;

namespace {

class ToolDialog : public QDialog {
public:
    ToolDialog() { setUpFixedDialog(*this, QStringLiteral("ToolDialog"), QStringLiteral("生男生女"), {200, 100}); }
};

ToolDialog* openedTool = nullptr;

// A ground that shows through a translucent frame differently at every pixel.
class Ground : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, QColor(250, 235, 200));
        gradient.setColorAt(1, QColor(90, 140, 210));
        painter.fillRect(rect(), gradient);
    }
};

QImage renderedAt(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

} // namespace

class TestForms : public QObject {
    Q_OBJECT

    FakePlatform fake;
    PlatformScope scope{fake};

private Q_SLOTS:
    // Under LANG=C.UTF-8 fontconfig would answer 宋体 with a Japanese face.
    void namedFacesResolveToSimplifiedChineseFaces_data()
    {
        QTest::addColumn<FormFace>("face");
        QTest::addColumn<QFont::Weight>("weight");
        QTest::addColumn<QString>("family");
        QTest::newRow("宋体") << FormFace::Song << QFont::Normal << "Noto Serif CJK SC";
        QTest::newRow("楷体_GB2312") << FormFace::Kai << QFont::Bold << "AR PL UKai CN";
        QTest::newRow("隶书") << FormFace::Li << QFont::Bold << "AR PL UKai CN";
        QTest::newRow("黑体") << FormFace::Hei << QFont::Bold << "Noto Sans CJK SC";
        QTest::newRow("Arial") << FormFace::Arial << QFont::Bold << "Noto Sans CJK SC";
        QTest::newRow("Arial Black") << FormFace::ArialBlack << QFont::Black << "Noto Sans CJK SC";
    }
    void namedFacesResolveToSimplifiedChineseFaces()
    {
        QFETCH(FormFace, face);
        QFETCH(QFont::Weight, weight);
        QFETCH(QString, family);
        QCOMPARE(qgetenv("LANG"), QByteArray("C.UTF-8"));
        const QFont font = formFont(face, 12, weight);
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(QFontInfo(font).family(), family);
        // A plain request by name, as a style sheet makes, lands on the same face.
        QCOMPARE(QFontInfo(QFont(formFaceName(face))).family(), family);
    }

    void editableListKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("1, a prefix of 10 11 12") << "1";
        QTest::newRow("0, a prefix of 01 … 09") << "0";
        QTest::newRow("6, unpadded") << "6";
        QTest::newRow("1 then 2") << "12";
        QTest::newRow("not an item") << "13x";
    }
    void editableListKeepsWhatWasTyped()
    {
        QFETCH(QString, typed);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        const DateLists lists = addDateLists(&window, *row);
        window.show();
        typeInto(lists.month, typed);
        QCOMPARE(lists.month->currentText(), typed);
        QTest::keyClick(lists.month, Qt::Key_Return);
        QCOMPARE(lists.month->currentText(), typed);
        QCOMPARE(lists.month->count(), 12); // nothing typed became an item
    }

    void dateListsStartEmptyAndTakeTodayWhenEmpty()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        const DateLists lists = addDateLists(&window, *row);
        QCOMPARE(control<QComboBox>(&window, "SYear")->itemText(0), QStringLiteral("2010"));
        QCOMPARE(lists.day->count(), 31);
        QVERIFY(lists.year->currentText().isEmpty());
        lists.month->setEditText(QStringLiteral(" 6 "));
        fillEmptyDateLists(lists, QDate(2015, 6, 9));
        QCOMPARE(lists.year->currentText(), QStringLiteral("2015"));
        QCOMPARE(lists.month->currentText(), QStringLiteral(" 6 "));
        QCOMPARE(lists.day->currentText(), QStringLiteral("09"));
    }

    // Built piecemeal so that nothing is made before it is needed, the list must still look
    // like a stock editable QComboBox, closed and dropped down, in and out of a fixed width.
    void editableListLooksLikeTheStockOne()
    {
        const QStringList items = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("12")};
        auto stock = [&items](QWidget* parent) {
            auto* list = new QComboBox(parent);
            list->setEditable(true);
            list->setCompleter(nullptr);
            list->addItems(items);
            list->setCurrentIndex(-1);
            list->setEditText(QString());
            return list;
        };
        QList<QImage> pictures;
        for (const bool ours : {false, true}) {
            QWidget window;
            auto* row = new QHBoxLayout(&window);
            QComboBox* fixed = ours ? newEditableList(&window, QStringLiteral("fixed"), items) : stock(&window);
            fixed->setFixedWidth(48);
            row->addWidget(fixed);
            row->addWidget(ours ? newEditableList(&window, QStringLiteral("free"), items) : stock(&window));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            pictures << window.grab().toImage();
            fixed->showPopup();
            QTRY_VERIFY(fixed->view()->isVisible());
            pictures << fixed->view()->window()->grab().toImage();
        }
        QCOMPARE(pictures[2], pictures[0]);
        QCOMPARE(pictures[3], pictures[1]);
    }

    // The drop-down is built only when first opened: it must then show every item and put
    // the picked one in place of what was typed.
    void editableListDropsDownAndTakesThePickedItem()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        const DateLists lists = addDateLists(&window, *row);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(lists.month->currentIndex(), -1);
        typeInto(lists.month, QStringLiteral("1"));
        lists.month->showPopup();
        QAbstractItemView* view = lists.month->view();
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->model()->rowCount(), 12);
        QCOMPARE(view->model()->index(11, 0).data().toString(), QStringLiteral("12"));
        const QRect fifth = view->visualRect(view->model()->index(4, 0));
        QVERIFY(view->viewport()->rect().contains(fifth));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, fifth.center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(lists.month->currentText(), QStringLiteral("05"));
        QCOMPARE(lists.month->count(), 12);
    }

    void groupFrameLooksAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("titled") << QStringLiteral("宜") << false << QSize(260, 150) << 1.0;
        QTest::newRow("untitled") << QString() << false << QSize(333, 97) << 1.0;
        QTest::newRow("checkable") << QStringLiteral("条件") << true << QSize(201, 121) << 1.0;
        QTest::newRow("ratio 2") << QStringLiteral("宜") << false << QSize(260, 150) << 2.0;
        QTest::newRow("ratio 1.5, on whole pixels") << QStringLiteral("宜") << false << QSize(280, 170) << 1.5;
        QTest::newRow("ratio 1.5, between pixels") << QStringLiteral("宜") << false << QSize(281, 171) << 1.5;
    }

    // The frame is drawn once per size and copied after: the copy, and every later one,
    // must give the very pixels the style draws, over a ground that shows through it and
    // around an opaque child.
    void groupFrameLooksAsTheStyleDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        FrameCachingStyle caching;
        QList<QImage> pictures;
        for (const bool cached : {false, true}) {
            Ground ground;
            auto* layout = new QHBoxLayout(&ground);
            layout->setContentsMargins(10, 10, 10, 10);
            auto* box = new QGroupBox(title, &ground);
            box->setCheckable(checkable);
            if (cached)
                box->setStyle(&caching);
            (new QVBoxLayout(box))->addWidget(new QPlainTextEdit(QStringLiteral("正文"), box));
            layout->addWidget(box);
            ground.resize(size);
            ground.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ground));
            pictures << renderedAt(ground, ratio) << renderedAt(ground, ratio);
        }
        QCOMPARE(pictures[2], pictures[0]);
        QCOMPARE(pictures[3], pictures[0]);
    }

    // A window fitted to a 1280 × 720 screen's free area at a fractional scale keeps its
    // frame's last device pixel on the screen, whatever the window manager's frame (which Qt
    // tells in whole logical pixels), and gives up no more than a few device pixels.
    void fittedWindowsStayOnAScaledScreen_data()
    {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
            QTest::addRow("%g", ratio) << ratio;
    }
    void fittedWindowsStayOnAScaledScreen()
    {
        QFETCH(qreal, ratio);
        const QSize device(1280, 720);
        const QRect available(QPoint(0, 0), (QSizeF(device) / ratio).toSize());
        const QRect area = fittingArea(available, ratio);
        for (int top = 0; top <= 40; ++top) {
            for (int bottom = 0; bottom <= 8; ++bottom) {
                const int room = area.height() - qRound(top / ratio) - qRound(bottom / ratio);
                const int framed = qRound(room * ratio) + top + bottom;
                QVERIFY2(framed <= device.height() && framed > device.height() - 4 * ratio,
                         qPrintable(QStringLiteral("frame %1 + %2: %3").arg(top).arg(bottom).arg(framed)));
            }
        }
    }

    void readOnlyMemoScrollsByKeyboard()
    {
        QPlainTextEdit* memo = newMemo(nullptr, QStringLiteral("Memo2"));
        const std::unique_ptr<QPlainTextEdit> owner(memo);
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("第%1行").arg(i);
        memo->setPlainText(lines.join('\n'));
        memo->resize(200, 120);
        memo->show();
        QVERIFY(memo->isReadOnly());
        QScrollBar* bar = memo->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(memo, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(memo->toPlainText(), lines.join('\n'));
    }

    void clickableLabelTellsPressAndClick()
    {
        ClickableLabel label(QStringLiteral("今天"));
        label.resize(40, 20);
        label.show();
        QSignalSpy pressed(&label, &ClickableLabel::pressed);
        QSignalSpy clicked(&label, &ClickableLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(pressed.count(), 2);
        QCOMPARE(clicked.count(), 1);
    }

    void fixedDialogHasOnlyACloseBox()
    {
        ToolDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("生男生女"));
        QCOMPARE(dialog.size(), QSize(200, 100));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(QFontInfo(dialog.font()).pixelSize(), 12);
    }

    void openerReplacesTheEarlierInstance()
    {
        openReplacing(openedTool);
        QPointer<ToolDialog> first(openedTool);
        QCOMPARE(fake.modalDialogs.size(), 1);
        first->close();
        QVERIFY(!first.isNull()); // closing only hides it

        openReplacing(openedTool);
        QVERIFY(first.isNull());
        QVERIFY(openedTool != nullptr);
        QCOMPARE(fake.modalDialogs.size(), 2);
        QCOMPARE(fake.modalDialogs.last(), openedTool);

        delete openedTool; // however it goes, the reference does not dangle
        QVERIFY(openedTool == nullptr);
    }
};

int main(int argc, char** argv)
{
    // The locale must be set before fontconfig and Qt read it.
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    TestForms test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_forms.moc"

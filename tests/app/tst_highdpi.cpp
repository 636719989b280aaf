// What a user sees at a scale factor: run once per QT_SCALE_FACTOR (see CMakeLists.txt),
// on an offscreen screen of 1920 × 1080 device pixels.

#include "support/Clipping.h"
#include "support/Controls.h"
#include "support/MainWindowTest.h"
#include "ui/almanac/AlmanacWindow.h"
#include "ui/almanac/HoursView.h"
#include "ui/almanac/WeddingBanner.h"
#include "ui/almanac/WeddingDaySearchWindow.h"
#include "ui/app/AboutWindow.h"
#include "ui/app/Artwork.h"
#include "ui/app/Commands.h"
#include "ui/app/CreditsWindow.h"
#include "ui/platform/MessageBoxes.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTextBrowser>
#include <QtTest>

using namespace lumora;

namespace {

qreal screenRatio()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The widget's own painting, children left out, in device pixels.
QImage ownPainting(QWidget& widget)
{
    const qreal ratio = widget.devicePixelRatioF();
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The energy of the differences between neighbouring pixels, across and down: an edge
// drawn sharp puts its whole step between two pixels, a stretched one spreads it over
// several, and a step spread over k pixels carries 1/k of the energy.
double edgeEnergy(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const auto step = [](QRgb a, QRgb b) {
        const double grey = qGray(a) - qGray(b);
        const double alpha = qAlpha(a) - qAlpha(b);
        return grey * grey + alpha * alpha;
    };
    double energy = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            const QRgb here = image.pixel(x, y);
            energy += step(here, image.pixel(x + 1, y)) + step(here, image.pixel(x, y + 1));
        }
    }
    return energy;
}

// The lengths of the runs of `colour` down one column.
QList<int> runsDown(const QImage& image, int x, QRgb colour)
{
    QList<int> runs;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == colour) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0)
        runs << run;
    return runs;
}

QString placeText(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4×%5")
        .arg(window.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

class TestHighDpi : public MainWindowTest {
    Q_OBJECT

    // What is shown at the screen's ratio has the detail of a drawing at that ratio: with
    // no more than the 1× drawing stretched, it would have about as few sharp edges.
    static void compareWithStretched(const QImage& shown, const QImage& oneX)
    {
        const qreal ratio = screenRatio();
        QCOMPARE(shown.size(), (oneX.size() * ratio));
        const QImage stretched = oneX.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sharp = edgeEnergy(shown);
        const double smeared = edgeEnergy(stretched);
        // Measured: 1.37 times at the least for the pictures here at 1.25 to 2; about 1 stretched.
        QVERIFY2(sharp > smeared * 1.25,
                 qPrintable(QStringLiteral("edge energy %1 drawn, %2 stretched").arg(sharp).arg(smeared)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (screenRatio() <= 1)
            qInfo("ratio 1: the artwork checks compare nothing; the screen checks still run");
    }

    void artworkIsDrawnAtTheScreensRatio_data()
    {
        QTest::addColumn<QString>("picture");
        for (const char* picture : {"header banner", "dial", "wedding banner", "menu seal", "About seal",
                                    "information sign", "question sign", "critical sign"})
            QTest::newRow(picture) << QString::fromLatin1(picture);
    }
    void artworkIsDrawnAtTheScreensRatio()
    {
        if (screenRatio() <= 1)
            QSKIP("at ratio 1 every picture is its 1× drawing");
        QFETCH(QString, picture);
        if (picture == u"header banner") {
            QWidget* band = control<QWidget>(main.get(), "RzPanel1");
            // The band stretches the picture a little; so does the 1× drawing's band.
            const QImage oneX =
                bannerPicture().toImage().scaled(band->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            compareWithStretched(ownPainting(*band), oneX);
        } else if (picture == u"dial") {
            QWidget* dial = control<QWidget>(main.get(), "Image3");
            const QImage oneX =
                decorationPicture().toImage().scaled(dial->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            compareWithStretched(ownPainting(*dial), oneX);
        } else if (picture == u"wedding banner") {
            ShowWeddingDaySearch();
            auto* banner = control<BannerStrip>(weddingDaySearchWindow, "Image1");
            compareWithStretched(banner->picture().toImage(), weddingBanner().toImage());
        } else if (picture == u"menu seal") {
            const QAction* entry = control<QAction>(main.get(), "dxBarButton5");
            const QImage shown = entry->icon().pixmap(QSize(16, 16), screenRatio()).toImage();
            compareWithStretched(shown, sealPicture(16, QStringLiteral("退"), QColor(0xB22222)).toImage());
        } else if (picture.endsWith(u" sign")) {
            const auto [icon, standard] = picture.startsWith(u"information")
                                              ? std::pair(QMessageBox::Information, QStyle::SP_MessageBoxInformation)
                                          : picture.startsWith(u"question")
                                              ? std::pair(QMessageBox::Question, QStyle::SP_MessageBoxQuestion)
                                              : std::pair(QMessageBox::Critical, QStyle::SP_MessageBoxCritical);
            QMessageBox box(icon, QStringLiteral("提示"), QStringLiteral("测算"));
            prepareMessageBox(box);
            const QImage oneX = box.style()->standardIcon(standard).pixmap(QSize(32, 32), 1.0).toImage();
            compareWithStretched(control<QLabel>(&box, "qt_msgboxex_icon_label")->pixmap().toImage(), oneX);
        } else {
            fake.onModal = [](QDialog& dialog) {
                auto* seal = control<QLabel>(&dialog, "Image1");
                compareWithStretched(seal->pixmap().toImage(),
                                     sealPicture(150, QStringLiteral("历"), QColor(178, 34, 34)).toImage());
                return 0;
            };
            control<QAction>(main.get(), "AboutCommand")->trigger();
        }
    }

    // Every window, opened as a user opens it, lies wholly within the screen's free area,
    // its frame counted. Where a window fits as it was laid out (at scale 1), it is left so;
    // the main window, too tall for 1080 pixels at scale 2, scrolls over its whole content.
    void everyWindowKeepsWithinTheScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QStringList outside;
        QStringList scrolled;
        const auto look = [&] {
            QCoreApplication::processEvents(); // the second look, once dialogs have placed themselves
            for (const QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible())
                    continue;
                if (!area.contains(window->frameGeometry()))
                    outside << placeText(*window);
                if (window->findChild<QScrollArea*>(QStringLiteral("ScreenFitScrollArea")) &&
                    !scrolled.contains(window->objectName()))
                    scrolled << window->objectName();
            }
        };
        QStringList offCentre;
        fake.onModal = [&](QDialog& dialog) {
            look();
            // A dialog stands over the middle of its owner, or of the screen, as Qt places it.
            const QWidget* owner = dialog.parentWidget();
            const QPoint middle = owner ? owner->window()->geometry().center() : area.center();
            if ((dialog.geometry().center() - middle).manhattanLength() > 4)
                offCentre << placeText(dialog);
            return int(QDialog::Rejected);
        };
        look();
        for (const Command& command : commands()) {
            if (!command.run)
                continue;
            const QString caption = command.caption ? QString::fromUtf16(command.caption) : QStringLiteral("开市吉日");
            runCommand(command.id, *main, caption);
            look();
        }
        outside.removeDuplicates();
        QCOMPARE(outside, QStringList());
        if (screenRatio() == 1)
            QCOMPARE(offCentre, QStringList());
        if (screenRatio() == 1)
            QCOMPARE(scrolled, QStringList());
        if (screenRatio() == 2) {
            QVERIFY(scrolled.contains(QStringLiteral("TFrmmain")));
            const auto* page = control<QScrollArea>(main.get(), "ScreenFitScrollArea")->widget();
            QCOMPARE(page->minimumWidth(), 800);
        }
    }

    // The facts over the hours, typed as a user types the day, are never cut: every line
    // within the view's width, all lines above the table, the view as tall as it asks.
    void almanacFactsAreNeverCut_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("shown"); // a fact the day shows
        QTest::newRow("正月初一: new moon and 春节") << "2026-2-17"
                                                     << "节假日:春节（休）";
        QTest::newRow("a solar term and a new moon") << "2024-12-21"
                                                     << "节气:冬至";
        QTest::newRow("a holiday's long name") << "2015-9-3"
                                               << "纪念日（休）";
        QTest::newRow("an ordinary day") << "2015-6-9"
                                         << "阴贵西北";
    }
    void almanacFactsAreNeverCut()
    {
        QFETCH(QString, day);
        QFETCH(QString, shown);
        const QStringList parts = day.split(u'-');
        QPointer<AlmanacWindow> window = ShowDailyAlmanac(parts[0], parts[1], parts[2]);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents(); // the layout, once the view asked for more room
        auto* hours = control<HoursView>(window, "HoursView");
        const QStringList lines = hours->factLines();
        QVERIFY2(lines.join(QString()).remove(u' ').contains(shown), qPrintable(lines.join(u'|')));
        const QFontMetrics metrics = hours->fontMetrics();
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) < hours->width(), qPrintable(line));
        QVERIFY(lines.size() * metrics.lineSpacing() < hours->cellRect(HoursView::kHeadingRow, 0).top());
        QCOMPARE(hours->size(), hours->sizeHint());
        window->close();
    }

    // About names the version, the project's own, and opens the credits and licence; nothing
    // in it is cut.
    void aboutShowsTheVersionAndTheCredits()
    {
        bool looked = false;
        fake.onModal = [&](QDialog& dialog) {
            [&] {
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                QCOMPARE(control<QLabel>(&dialog, "VersionLabel")->text(),
                         QStringLiteral("版本：") + QLatin1String(LUMORA_PROJECT_VERSION));
                QStringList clipped = clippedTexts(&dialog);
                clipped.removeAll(QString()); // the seal, a picture
                QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'|')));
                auto* link = control<QLabel>(&dialog, "CreditsLink");
                QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
                const auto* credits = dialog.findChild<CreditsWindow*>(QStringLiteral("CreditsWindow"));
                QVERIFY(credits && credits->isVisible());
                const QString shown = credits->creditsView->toPlainText();
                for (const char* named : {"GPL-3.0-or-later", "lunar-javascript", "chinese-days", "Unihan"})
                    QVERIFY2(shown.contains(QLatin1String(named)), named);
                QVERIFY(credits->creditsView->isReadOnly());
                looked = true;
            }();
            return 0;
        };
        control<QAction>(main.get(), "AboutCommand")->trigger();
        QVERIFY(looked);
    }

    // Every grid line of the hours is as thick as every other, at any ratio.
    void hourGridLinesAreEven()
    {
        HoursView view;
        view.resize(view.sizeHint());
        const QImage image = ownPainting(view).convertToFormat(QImage::Format_RGB32);
        const qreal ratio = screenRatio();
        const int inFirstCell = qRound(3 * ratio);
        const QList<int> runs = runsDown(image, inFirstCell, qRgb(0xC8, 0xC8, 0xC8));
        QCOMPARE(runs.size(), 2 + kDoubleHourCount + 1); // the frame's top, every row's top, the bottom
        const int width = std::max(1, int(ratio));
        for (const int run : runs)
            QCOMPARE(run, width);
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"

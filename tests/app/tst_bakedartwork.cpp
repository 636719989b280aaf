// The pictures the program carries drawn at build time: each is, pixel for pixel, what the
// program draws at ratio 1, and what the windows get at that ratio.

#include "ui/app/Application.h"
#include "ui/app/Artwork.h"
#include "ui/app/BakedPixels.h"

#include <QResource>
#include <QTest>

using namespace lumora;

namespace {

// The picture as the build put it in the program; null when it is not there.
QImage bakedImage(const QString& name)
{
    const QResource resource(QStringLiteral(":/baked/%1.pixels").arg(name));
    return imageFromBakedPixels(resource.uncompressedData()).value_or(QImage());
}

} // namespace

class TestBakedArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bakedIsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        for (const BakeablePicture& picture : bakeablePictures())
            QTest::newRow(qPrintable(picture.name)) << picture.name;
    }

    // A stale or differently drawn baked picture shows here, not as a changed window.
    void bakedIsDrawn()
    {
        QFETCH(QString, name);
        const QImage baked = bakedImage(name);
        QVERIFY2(!baked.isNull(), "the build did not bake this picture");
        for (const BakeablePicture& picture : bakeablePictures()) {
            if (picture.name == name)
                QCOMPARE(baked, picture.draw().toImage());
        }
    }

    void windowsGetTheBakedPictures()
    {
        QCOMPARE(bannerPicture(1).toImage(), bakedImage(QStringLiteral("banner")));
        QCOMPARE(backgroundPicture(1).toImage(), bakedImage(QStringLiteral("background")));
        QCOMPARE(decorationPicture(1).toImage(), bakedImage(QStringLiteral("decoration")));
        QCOMPARE(applicationIcon().pixmap(32).toImage(), bakedImage(QStringLiteral("seal-32")));
        // Other ratios are drawn for the screen.
        QCOMPARE(bannerPicture(2).size(), QSize(1576, 160));
        QCOMPARE(bannerPicture(2).devicePixelRatio(), 2.0);
    }

    void pixelsRoundTripAndFaultsAreRefused()
    {
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 20, 30, 40));
        const QByteArray bytes = bakedPixels(image);
        QCOMPARE(imageFromBakedPixels(bytes).value_or(QImage()), image);

        QVERIFY(!imageFromBakedPixels(QByteArray()));
        QVERIFY(!imageFromBakedPixels(bytes.chopped(1)));
        QVERIFY(!imageFromBakedPixels(bytes + 'x'));
        QByteArray badFormat = bytes;
        badFormat[8] = char(QImage::NImageFormats);
        QVERIFY(!imageFromBakedPixels(badFormat));
        QByteArray noWidth = bytes;
        noWidth[0] = 0;
        QVERIFY(!imageFromBakedPixels(noWidth));
    }
};

int main(int argc, char* argv[])
{
    // The program's own set-up, as the baking has it: its fonts and their stand-ins.
    Application app(argc, argv);
    TestBakedArtwork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bakedartwork.moc"

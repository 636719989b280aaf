#pragma once
// The program's pictures, drawn rather than painted by hand: the header banner, the
// background of the picture area and its decorative almanac dial, the application icon and
// the seals. Those the main window shows first are drawn at build time for ratio 1.

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

namespace lumora {

// Each picture is drawn at a device pixel ratio, its size given in logical pixels.
QPixmap bannerPicture(qreal ratio = 1);     // 788 × 80: the name and the slogan
QPixmap backgroundPicture(qreal ratio = 1); // 800 × 600
QPixmap decorationPicture(qreal ratio = 1); // 616 × 478
QIcon applicationIcon();

// A square seal: one character in gold on a rounded ground with a gold rim. The
// application icon is one; so are the small pictures of menus and information windows.
QPixmap sealPicture(int side, const QString& glyph, const QColor& ground, qreal ratio = 1);
// The seal as an icon drawn at whatever size a menu or title bar asks; `sides` are the
// sizes it names.
QIcon sealIcon(const QString& glyph, const QColor& ground, const QList<int>& sides);

// The pictures the program carries drawn at ratio 1, each by its resource name and its
// drawing: the banner, the background, the dial and the application icon's sizes. The
// build draws them into the program; the functions above read them back at ratio 1.
struct BakeablePicture {
    QString name;
    std::function<QPixmap()> draw;
};
QList<BakeablePicture> bakeablePictures();

// The colour of text written on the banner: light, for the banner is dark throughout.
QColor bannerTextColour();

// A mark of the decorative dial and where it stands: degrees clockwise from the top,
// where south is.
struct DialMark {
    QString text;
    qreal degrees;
};
QList<DialMark> dialBranches(); // 子 … 亥
QList<DialMark> dialTrigrams(); // ☵ ☶ ☳ ☴ ☲ ☷ ☱ ☰, from north

} // namespace lumora

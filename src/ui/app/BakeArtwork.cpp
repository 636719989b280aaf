// Draws the pictures the program carries at ratio 1 (bakeablePictures()) into files of
// their pixels (BakedPixels.h), at build time, with the program's own fonts:
//
//   lumora_bake_artwork FOLDER NAME...
//
// Every NAME must be one of those pictures; a picture not written is an error.

#include "ui/app/Application.h"
#include "ui/app/Artwork.h"
#include "ui/app/BakedPixels.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[])
{
    // Drawn off screen, so the build needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lumora::Application app(argc, argv);
    QTextStream errors(stderr);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        errors << "usage: lumora_bake_artwork FOLDER NAME...\n";
        return 2;
    }
    const QDir folder(arguments.first());
    if (!folder.mkpath(QStringLiteral("."))) {
        errors << "lumora_bake_artwork: cannot make " << folder.path() << '\n';
        return 1;
    }
    const QList<lumora::BakeablePicture> pictures = lumora::bakeablePictures();
    for (const QString& name : arguments.mid(1)) {
        const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                          [&name](const lumora::BakeablePicture& p) { return p.name == name; });
        if (picture == pictures.end()) {
            errors << "lumora_bake_artwork: no picture is named " << name << '\n';
            return 1;
        }
        QSaveFile file(folder.filePath(name + QStringLiteral(".pixels")));
        const QByteArray pixels = lumora::bakedPixels(picture->draw().toImage());
        if (!file.open(QIODevice::WriteOnly) || file.write(pixels) != pixels.size() || !file.commit()) {
            errors << "lumora_bake_artwork: " << file.fileName() << ": " << file.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}

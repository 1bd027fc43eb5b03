// torvane_datagen <folder>: draws every picture of the Data folder into <folder>.
#include "draw.h"
#include "pictures.h"

#include "core/ui/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: torvane_datagen <Data folder>" << Qt::endl;
        return 2;
    }
    const QDir root(args.at(1));

    // Each picture under the name the program reads, and its companion drawn at
    // twice the size for high-density screens under "<name>@2x.<extension>".
    int failures = 0;
    for (const qreal ratio : {1.0, 2.0}) {
        std::vector<datagen::Picture> pictures = datagen::framePictures(ratio);
        for (auto&& group : {datagen::shapePictures(ratio), datagen::formulaPictures(ratio)})
            pictures.insert(pictures.end(), group.begin(), group.end());
        for (const datagen::Picture& picture : pictures) {
            const QString path = ratio == 1 ? picture.path : core::doubleSizeName(picture.path);
            if (!datagen::writeImage(picture.image, root.filePath(path)) || !picture.laidOut)
                ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

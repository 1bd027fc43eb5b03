// torvane_datagen <folder>: draws every picture of the Data folder into <folder>.
#include "draw.h"
#include "pictures.h"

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

    std::vector<datagen::Picture> pictures = datagen::framePictures();
    for (auto&& group : {datagen::shapePictures(), datagen::formulaPictures()})
        pictures.insert(pictures.end(), group.begin(), group.end());

    int failures = 0;
    for (const datagen::Picture& picture : pictures) {
        if (!datagen::writeImage(picture.image, root.filePath(picture.path)) || !picture.laidOut)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

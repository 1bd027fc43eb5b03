// Draws the program's own pictures (start-up and about screens) into the
// folder given as the only argument; the build turns them into resources.
#include "app/art/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvane_artgen <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool written =
        app::startupPicture(app::startupPictureSize).save(folder.filePath(app::startupPictureFile()));
    for (const auto kind : {app::AboutKind::Geometry, app::AboutKind::Grapher, app::AboutKind::Notepad})
        written = app::aboutPicture(kind, app::aboutPictureSize)
                      .save(folder.filePath(app::aboutPictureFile(kind))) &&
                  written;
    return written ? 0 : 1;
}

// Draws the program's own pictures (start-up and about screens) into the
// folder given as the only argument; the build turns them into resources.
#include "app/art/artwork.h"
#include "core/ui/pictures.h"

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
    // Each picture, and its companion drawn at twice the size for high-density screens.
    bool written = true;
    for (const qreal ratio : {1.0, 2.0}) {
        const auto name = [&](const QString& file) {
            return folder.filePath(ratio == 1 ? file : core::doubleSizeName(file));
        };
        written = app::startupPicture(app::startupPictureSize, ratio).save(name(app::startupPictureFile())) &&
                  written;
        for (const auto kind : {app::AboutKind::Geometry, app::AboutKind::Grapher, app::AboutKind::Notepad})
            written = app::aboutPicture(kind, app::aboutPictureSize, ratio)
                          .save(name(app::aboutPictureFile(kind))) &&
                      written;
    }
    return written ? 0 : 1;
}

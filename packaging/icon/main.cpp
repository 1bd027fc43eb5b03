// Draws the application icon into the hicolor theme layout under the folder
// given as the first argument: scalable/apps/<name>.svg and
// <n>x<n>/apps/<name>.png for every standard size.
#include "appicon.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: torvane_icongen <hicolor folder> <icon name>\n");
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    const QString scalable = QStringLiteral("scalable/apps");
    if (!theme.mkpath(scalable))
        return 1;
    QSaveFile svg(theme.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(packaging::iconSvg().toUtf8()) < 0 || !svg.commit())
        return 1;

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(folder) || !packaging::iconPicture(size).save(theme.filePath(
                                         folder + QLatin1Char('/') + name + QStringLiteral(".png"))))
            return 1;
    }
    return 0;
}

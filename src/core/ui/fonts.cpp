#include "core/ui/fonts.h"

#include "core/logic/programfolder.h"

#include <QFileInfo>
#include <QFontDatabase>

namespace core {

int registerFonts(const QStringList& relativeNames)
{
    installFontSubstitutes();
    int registered = 0;
    for (const QString& name : relativeNames) {
        const QString path = programPath(name);
        if (!QFileInfo(path).isFile())
            continue;
        if (QFontDatabase::addApplicationFont(path) >= 0)
            ++registered;
    }
    return registered;
}

void installFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Free fonts of similar width stand in for faces the system lacks (a face
    // that is installed or registered is always matched before its
    // substitutes); a CJK face follows every substitute so Chinese text
    // always renders. Nothing here reads the font database, which keeps the
    // start-up window quick.
    const QStringList cjk = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    const auto substitute = [&](const QString& face, QStringList families) {
        families += cjk;
        QFont::insertSubstitutions(face, families);
    };
    substitute(segoeSemibold, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(verdana, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("宋体"),
               {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
}

QFont font(const QString& family, double pointSize, bool bold)
{
    installFontSubstitutes();
    QFont result(family);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}

} // namespace core

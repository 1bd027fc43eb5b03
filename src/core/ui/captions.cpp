/*
 * Remembers, on each object, a list of property, context and source triples in a dynamic property,
 * and translates the caption at once. setCaption writes and updates that list. retranslateCaptions
 * later walks an object and all its descendants and sets every recorded property again through
 * QCoreApplication::translate. Only captions set through setCaption are replayed.
 */
#include "core/ui/captions.h"

#include <QByteArrayList>
#include <QObject>
#include <QVariant>

namespace core {

namespace {

// Each remembered caption is kept on its object as three byte arrays: the
// property, the context and the source text.
constexpr const char* rememberedCaptions = "_torvane_captions";

} // namespace

void setCaption(QObject* target, const char* property, const char* context, const char* source)
{
    if (!target)
        return;
    // An object with no remembered captions gives an empty list, so its first caption is simply
    // appended.
    QVariantList captions = target->property(rememberedCaptions).toList();
    const QByteArrayList caption{QByteArray(property), QByteArray(context), QByteArray(source)};
    bool found = false;
    for (QVariant& entry : captions) {
        // Entries are matched by property name only. Setting "text" twice replaces the earlier
        // triple rather than adding a second one, so a replay sets each property once, from its
        // latest source.
        if (entry.value<QByteArrayList>().value(0) == caption.value(0)) {
            entry = QVariant::fromValue(caption);
            found = true;
        }
    }
    if (!found)
        captions.append(QVariant::fromValue(caption));
    target->setProperty(rememberedCaptions, captions);
    target->setProperty(property, QCoreApplication::translate(context, source));
}

void retranslateCaptions(QObject* root)
{
    if (!root)
        return;
    // findChildren searches recursively, and the root is put first so its own captions are
    // replayed as well.
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
        const QVariantList captions = object->property(rememberedCaptions).toList();
        for (const QVariant& entry : captions) {
            const QByteArrayList caption = entry.value<QByteArrayList>();
            // Entries that do not hold all three parts are skipped.
            if (caption.size() == 3)
                object->setProperty(
                    caption[0].constData(),
                    QCoreApplication::translate(caption[1].constData(), caption[2].constData()));
        }
    }
}

} // namespace core

/*
 * An event filter for the window and any widgets it watches. It accepts drag enter, move and drop
 * events whose MIME data carries local files allowed by the Takes mode. On a drop it calls the
 * open callback with the file paths. The window owns the filter as its child.
 */
#include "core/ui/filedrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace core {

FileDrop::FileDrop(QWidget* window, Takes takes, std::function<void(const QStringList&)> open)
    : QObject(window), takes_(takes), open_(std::move(open))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

void FileDrop::watch(QWidget* widget)
{
    widget->installEventFilter(this);
}

QStringList FileDrop::files(const QMimeData* mime, Takes takes)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    // In OneFile mode a drag of two URLs is refused even if only one of them is local. A single
    // non-local URL gives an empty list as well.
    if (takes == Takes::OneFile && urls.size() != 1)
        return {};
    QStringList local;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            local << url.toLocalFile();
    return local;
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drag = static_cast<QDropEvent*>(event);
    const QStringList dropped = files(drag->mimeData(), takes_);
    // A drag without usable files is left to the watched widget, such as a text box taking dropped
    // text.
    if (dropped.isEmpty())
        return QObject::eventFilter(watched, event);
    drag->acceptProposedAction();
    if (type == QEvent::Drop)
        open_(dropped);
    // Returning true stops the event here, so the watched widget never sees file drags.
    return true;
}

} // namespace core

#pragma once
// Files dropped on a window. A drag that carries the files the window takes
// is accepted over the window and over the widgets it watches (text boxes that
// would otherwise take the file names as text); its drop hands the files to
// the window. Any other drag goes on to the widget under it.
#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

namespace core {

class FileDrop : public QObject {
public:
    // Every local file of a drag, or only a drag of exactly one local file.
    enum class Takes { Files, OneFile };

    // Made a child of `window`, which it makes accept drops.
    FileDrop(QWidget* window, Takes takes, std::function<void(const QStringList&)> open);
    // Takes file drags over `widget` too.
    void watch(QWidget* widget);

    // The files of `mime` that `takes` lets through; empty when none are.
    static QStringList files(const QMimeData* mime, Takes takes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Takes takes_;
    std::function<void(const QStringList&)> open_;
};

} // namespace core

#pragma once
// The start-up window: borderless, centred, white parts of its picture
// see-through; the first tick of its one-second timer closes it and asks for
// the main window.
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace app {

class StartupWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartupWindow(QWidget* parent = nullptr);

    QTimer* Timer1() const { return timer_; }
    int ticks() const { return ticks_; }

signals:
    // Emitted on the first tick; the window closes right after.
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();

    QTimer* timer_;
    QPixmap picture_;
    int ticks_ = 0;
};

} // namespace app

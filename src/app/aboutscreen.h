#pragma once
// The about screens: borderless, white, a framed picture; a click anywhere or
// a key closes them (which keys depends on the screen).
#include "app/art/artwork.h"

#include <QDialog>
#include <QPixmap>

class QFrame;

namespace app {

class AboutScreen : public QDialog {
    Q_OBJECT
public:
    explicit AboutScreen(AboutKind kind, QWidget* parent = nullptr);

    // Whether a key press closes this screen: every key for the grapher's
    // screen, only keys that produce a character for the other two.
    static bool closesOnKey(AboutKind kind, int key, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AboutKind kind_;
    QPixmap picture_;
};

} // namespace app

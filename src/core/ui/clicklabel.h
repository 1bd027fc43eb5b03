#pragma once
// A label that acts on a click (launchers, toggles, picture buttons).
#include <QLabel>

namespace core {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    // Shows "&X" in the caption as an underlined X, as on a button, while
    // text() keeps the caption as stored.
    void setShowMnemonic(bool show);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool showMnemonic_ = false;
};

} // namespace core

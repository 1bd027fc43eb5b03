#pragma once
// A label that acts on a click (launchers, toggles, picture buttons).
#include <QLabel>

namespace core {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace core

#pragma once
// frmRPC, the regular polygon calculator: number of sides and side length in,
// title, perimeter and sum of inner angles out.
#include "geometry/logic/polygon.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace core {
class ClickLabel;
}

namespace geometry {

class ShapeWidget;

class PolygonWindow : public QWidget {
    Q_OBJECT
public:
    explicit PolygonWindow(QWidget* parent = nullptr);

    // Click on calc, Enter in either box.
    void calculate();
    // Any change of either box: the title and both fields back to their start.
    void reset();
    // Click on cleara: both boxes emptied, then the reset.
    void clearInputs();

Q_SIGNALS:
    // Emitted when the window closes (the main window restores its launcher).
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void display(const PolygonTexts& texts);
    // Sets every caption again in the interface language.
    void retranslate();
    PolygonTexts shown() const;
    PolygonTexts texts_; // what the fields show, as the rules word it

    QLabel* Label0d = nullptr;
    QLineEdit* Text0 = nullptr;
    QLabel* Label0a = nullptr;
    QLineEdit* Text1 = nullptr;
    ShapeWidget* Shape1 = nullptr;
    core::ClickLabel* calc = nullptr;
    core::ClickLabel* cleara = nullptr;
    QLabel* labelv = nullptr;
    QLabel* labelcircumference = nullptr;
    QLabel* labelsia = nullptr;
};

} // namespace geometry

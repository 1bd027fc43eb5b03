#pragma once
// frmFF, the formula viewer: a borderless modal window showing one family's
// formula sheet; the list at the top right chooses the family, and a click on
// the sheet closes the viewer.
#include <QDialog>
#include <QImage>

class QComboBox;

namespace geometry {

class FormulaViewer : public QDialog {
    Q_OBJECT
public:
    explicit FormulaViewer(QWidget* parent = nullptr);

    // The entry choice: the entry's sheet becomes the background, its height
    // the window's height and its formulas, as text, the accessible
    // description; width and top edge stay.
    void chooseEntry(int index);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QComboBox* combotype = nullptr;
    QImage background_; // drawn at the top left at its own size
};

} // namespace geometry

#pragma once
// frmWorking: the working of the last calculation (steps), the unit of the
// lengths (units) and the figure to scale (scalefigure). Modeless, one for
// the main window; it follows every calculation and change of selection of
// the geometry panel while it is open. Saves the working as text or PNG and
// prints it.
#include "core/ui/filedialog.h"
#include "geometry/logic/figure.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;

namespace geometry {

class GeometryPanel;
class ScaleFigure;

class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    explicit WorkingWindow(GeometryPanel& panel, QWidget* parent = nullptr);

    // The working as the window shows it, one entry per line.
    QStringList lines() const;
    // The working and the figure as one picture (what a PNG save writes).
    QImage picture() const;
    // Paints the figure and the working into `area` of any device.
    void paintWorking(QPainter& painter, const QRectF& area) const;

    // Save: the file dialog, then text (.txt) or PNG (.png) by the name
    // chosen. False when nothing was written; a failure is shown (savenote).
    bool saveAs();
    bool saveTo(const QString& path);
    // Print: the print dialog, then the figure and the working on a page.
    bool print();
    bool printOn(QPrinter& printer) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets every caption again in the interface language.
    void retranslate();
    void buildControls();
    void refresh();
    void chooseUnit(int index);

    GeometryPanel& panel_;
    QLabel* unitslabel = nullptr;
    QComboBox* units = nullptr;
    QPlainTextEdit* steps = nullptr;
    ScaleFigure* scalefigure = nullptr;
    QPushButton* savesteps = nullptr;
    QPushButton* printsteps = nullptr;
    QLabel* savenote = nullptr;
    core::FileDialog cdl;
    int seenCalculation_ = -1;
};

} // namespace geometry

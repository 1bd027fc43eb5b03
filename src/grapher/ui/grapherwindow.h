#pragma once
// frmFG, the function grapher: pick a family and a mode, type the
// coefficients, draw the graph on the plane, read the report in the list and
// evaluate the function at a typed x.
#include "grapher/logic/commands.h"
#include "grapher/logic/state.h"

#include <QMainWindow>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace core {
class ClickLabel;
}

namespace grapher {

class PlaneView;

class GrapherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit GrapherWindow(QWidget* parent = nullptr);

    const State& state() const { return state_; }

    // Operations of the window.
    void labelvready();         // the family's template into labelv
    void llabsready(int index); // 0: mode labels enabled; 1: f(x) selected and the labels disabled
    void trigready();           // all four boxes with the captions A, ω, φ, M
    void loadcoordinates();     // plane from the zoom box read strictly, and the axes
    void scaleaxes();           // plane from the zoom box read leniently, and the axes

    // As a click on an entry of combotype / on llabs(mode).
    void selectFamily(Family family);
    void selectMode(Mode mode);

    // The commands.
    void print();
    void rePrint();
    void clear();
    void calculate();

Q_SIGNALS:
    // The window really closes (the main window restores its launcher).
    void closed();
    // Help ▸ About: the app shows the grapher's about screen.
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildModeRow();
    void buildCoefficientColumn();
    void buildCommandColumn();
    void createActions();
    void createMenus();

    BoxTexts boxTexts() const;
    void emptyBoxes();
    void showBoxes(const FamilyRow& row);
    // labelv as the state says: the family's template or a message.
    void showTitle();
    void appendLines(const QStringList& lines);
    void zoomTextChanged(const QString& text);

    State state_;

    QLabel* Label1 = nullptr;
    QComboBox* combotype = nullptr;
    QLabel* labelv = nullptr;
    PlaneView* pic = nullptr;
    std::array<core::ClickLabel*, modeCount> llabs{};
    std::array<QLabel*, coefficientCount> lb{};
    std::array<QLineEdit*, coefficientCount> tx{};
    core::ClickLabel* prt = nullptr;
    core::ClickLabel* rprt = nullptr;
    core::ClickLabel* cleara = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* setx = nullptr;
    core::ClickLabel* calc = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* setdata = nullptr;
    QListWidget* lis = nullptr;

    QAction* printAction = nullptr;
    QAction* rePrintAction = nullptr;
    QAction* calculateAction = nullptr;
    QAction* clearAction = nullptr;
    QAction* aboutAction = nullptr;
};

} // namespace grapher

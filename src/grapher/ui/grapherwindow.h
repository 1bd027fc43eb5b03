#pragma once
// frmFG, the function grapher: pick a family and a mode, type the
// coefficients, draw the graph on the plane, read the report in the list and
// evaluate the function at a typed x.
#include "grapher/logic/commands.h"
#include "grapher/logic/state.h"
#include "grapher/logic/typedcurves.h"
#include "grapher/ui/planeview.h"
#include "grapher/ui/valueswindow.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPrinter;
class QPushButton;
class QTimer;

namespace core {
class ClickLabel;
}

namespace grapher {

class GrapherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit GrapherWindow(QWidget* parent = nullptr);

    const State& state() const { return state_; }

    // Operations of the window.
    void labelvready();         // the family's template into labelv
    void llabsready(int index); // 0: mode labels enabled; 1: f(x) selected and the labels disabled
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

    // The plane leaves the window: "Save graph as…" writes it with its scale
    // as PNG or SVG (by the name's extension); "Print…" prints one page with
    // the plane and the report beneath.
    void saveGraph();
    void printGraph();
    // Writes the plane to a file atomically; the failure's reason otherwise.
    std::optional<QString> writeGraph(const QString& path) const;
    // One page: the plane with its scale, the report lines beneath.
    bool printGraphOn(QPrinter& printer) const;

    // Typed functions: plots the text of fxbox (a reading error is shown
    // under the box, marked where it is), removes the selected entry of
    // `curves`, or all of them. At most maxTypedFunctions.
    void plotFunction();
    bool plotText(const QString& text);
    void removeCurve();
    void clearCurves();
    const TypedCurves& typedCurves() const { return typed_; }
    // The plane back at the zoom box's square.
    void resetView();
    // frmValues for the functions shown now.
    void showValueTable();
    ValuesWindow* valuesWindow() const { return valuesWindow_; }
    // Writes the typed functions' reports now (they follow a change of the
    // view after a moment).
    void writeTypedReports();

Q_SIGNALS:
    // The window really closes (the main window restores its launcher).
    void closed();
    // Help ▸ About: the app shows the grapher's about screen.
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new interface language sets every caption again and shows the
    // report's lines in it.
    void changeEvent(QEvent* event) override;

private:
    void nameCoefficientBoxes(); // screen-reader names from the shown captions
    void buildControls();
    void buildModeRow();
    void buildCoefficientColumn();
    void buildCommandColumn();
    void createActions();
    void createMenus();
    // The status line under the plane and the Graph menu.
    void buildStatusLine();
    void createGraphMenu();
    void pointerMoved(QPointF position);
    void pointerLeft();
    // The typed functions, their list and the plane's exploration.
    void buildFunctionRow();
    void createFunctionActions();
    void typedCurvesChanged();
    void curveItemChanged(QListWidgetItem* item);
    void viewChanged();
    void traceStep(int step);
    void traceChoose(int step);
    void showTrace();
    // The functions the trace point can follow: the families' graphs on the
    // plane, then the typed functions shown.
    struct Traced {
        QString name;
        RealFunctionOfX f;
    };
    std::vector<Traced> tracedFunctions() const;
    std::vector<PlaneView::LegendEntry> legendEntries() const;
    QStringList reportLines() const;
    // The Part's report lines are those before the typed functions' reports.
    int partLineCount() const;
    void clearPartLines();

    BoxTexts boxTexts() const;
    void emptyBoxes();
    void showBoxes(const FamilyRow& row);
    // labelv as the state says: the family's template or a message.
    void showTitle();
    // The report's lines, kept in the state and shown in the list.
    void appendLines(const QStringList& lines);
    void insertReportLines(int at, const QStringList& lines);
    void showReportLines();
    void retranslate();
    void describeCurves();
    static QString curveDescription(const QString& styleName, bool shown);
    void clearReport();
    void zoomTextChanged(const QString& text);

    State state_;

    // The controls; each comment gives the object name.
    QLabel* familyCaption = nullptr;                             // Label1
    QComboBox* familyList = nullptr;                             // combotype
    QLabel* titleLabel = nullptr;                                // labelv
    PlaneView* planeView = nullptr;                              // pic
    std::array<core::ClickLabel*, modeCount> modeLabels{};       // llabs(i)
    std::array<QLabel*, coefficientCount> coefficientCaptions{}; // lb(i)
    std::array<QLineEdit*, coefficientCount> coefficientBoxes{}; // tx(i)
    core::ClickLabel* printButton = nullptr;                     // prt
    core::ClickLabel* rePrintButton = nullptr;                   // rprt
    core::ClickLabel* clearButton = nullptr;                     // cleara
    QGroupBox* xFrame = nullptr;                                 // Frame1
    QLineEdit* xBox = nullptr;                                   // setx
    core::ClickLabel* calculateButton = nullptr;                 // calc
    QLabel* zoomCaption = nullptr;                               // Label2
    QLineEdit* zoomBox = nullptr;                                // setdata
    QListWidget* reportList = nullptr;                           // lis
    QLabel* pointerLine = nullptr;                               // pointerxy
    QLabel* functionCaption = nullptr;                           // fxcaption
    QLineEdit* functionBox = nullptr;                            // fxbox
    QPushButton* plotButton = nullptr;                           // fxplot
    QLabel* functionError = nullptr;                             // fxerror
    QListWidget* curvesList = nullptr;                           // curves

    QMenu* helpMenu = nullptr; // help

    QAction* printAction = nullptr;
    QAction* rePrintAction = nullptr;
    QAction* calculateAction = nullptr;
    QAction* clearAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* showScaleAction = nullptr;    // showscale
    QAction* showGridAction = nullptr;     // showgrid
    QAction* saveGraphAction = nullptr;    // savegraph
    QAction* printGraphAction = nullptr;   // printgraph
    QAction* plotFunctionAction = nullptr; // plotfunction
    QAction* removeCurveAction = nullptr;  // removecurve
    QAction* clearCurvesAction = nullptr;  // clearcurves
    QAction* resetViewAction = nullptr;    // resetview
    QAction* valueTableAction = nullptr;   // valuetable

    TypedCurves typed_;
    int typedLineCount_ = 0;  // the typed functions' report lines at the end of lis
    QStringList typedReport_; // those lines
    QTimer* reportTimer_ = nullptr;
    QPointer<ValuesWindow> valuesWindow_;
    int traceIndex_ = 0;
    std::optional<double> traceX_;
};

} // namespace grapher

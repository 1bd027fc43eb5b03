// frmFG: the functions a pupil types (fxbox, fxplot, the list `curves`, their
// reports), exploring the plane (reset view, the trace point) and the table
// of values.
#include "core/logic/numbertext.h"
#include "core/logic/twips.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/window.h"
#include "expression/logic/expression.h"
#include "expression/logic/messages.h"
#include "grapher/logic/curvereport.h"
#include "grapher/logic/function.h"
#include "grapher/logic/scale.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"
#include "grapher/ui/valueswindow.h"

#include <QAction>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

namespace grapher {

namespace {

// How long the view must rest before the typed functions' reports follow it.
constexpr int reportDelayMs = 250;

// Builds an opaque colour from style.rgb by setting the alpha byte. For example, an rgb of
// 0x3366CC becomes 0xFF3366CC, so the swatches and plane lines never come out transparent.
QColor styleColour(const CurveStyle& style)
{
    return QColor::fromRgb(QRgb(0xFF000000u | style.rgb));
}

// A swatch of the curve's colour and line for the list.
QIcon swatch(const CurveStyle& style, qreal ratio)
{
    // The pixmap is sized in device pixels, and its ratio is set, so drawing still uses 24×16
    // logical units. At ratio 2 it is 48×32 pixels and stays sharp on high-density screens.
    QPixmap pixmap(QSize(24, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, so it is cleared first to leave only the line visible
    // around the swatch.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(styleColour(style), 3, Qt::SolidLine, Qt::FlatCap);
    // Qt measures dash patterns in pen widths. With a width of 3, each dash is 6 pixels and each
    // gap 3.6.
    if (style.dashed)
        pen.setDashPattern({2, 1.2});
    painter.setPen(pen);
    painter.drawLine(QPointF(2, 8), QPointF(22, 8));
    return QIcon(pixmap);
}

// "y = …" and "f(x) = …" in front of the function are read past.
int prefixLength(const QString& text)
{
    // The pattern accepts leading spaces, then "y" or "f(x)" with spaces allowed inside, then "=".
    // For "  f (x) = x^2" the match "  f (x) =" is 9 long, so the body starts at " x^2". Without a
    // match, 0 keeps the whole text.
    static const QRegularExpression prefix(QStringLiteral("^\\s*(y|f\\s*\\(\\s*x\\s*\\))\\s*="));
    const QRegularExpressionMatch match = prefix.match(text);
    return match.hasMatch() ? int(match.capturedLength()) : 0;
}

// A family's graph as a function of x for reports, the trace and the table.
RealFunctionOfX familyFunction(const PrintedFunction& curve)
{
    // The curve is captured by value, so the function stays valid after the caller's
    // PrintedFunction is gone. Where valueAt gives nothing, NaN is returned, which the trace and
    // the pointer show as undefined.
    return [curve](double x) {
        const auto y = valueAt(curve.family, curve.mode, curve.coef, x);
        return y ? *y : std::nan("");
    };
}

// The family's name is the first line of its report, or an empty text when the report has no
// lines.
QString familyName(const PrintedFunction& curve)
{
    const Report report = buildReport({curve.family, curve.mode, curve.coef});
    return report.lines.isEmpty() ? QString() : report.lines.first();
}

} // namespace

void GrapherWindow::buildFunctionRow()
{
    QWidget* client = centralWidget();
    const QFont font = core::font(core::segoeSemibold, 10);
    // The caption, box, button and list all sit at the same top of 6420 so the row lines up. The
    // error label sits below at 6840.
    functionCaption =
        core::makeLabel(client, QStringLiteral("fxcaption"), QStringLiteral("y ="), 120, 6420, 480, 360,
                        {font, std::nullopt, std::nullopt, Qt::AlignRight | Qt::AlignVCenter});
    functionBox = new QLineEdit(client);
    functionBox->setObjectName(QStringLiteral("fxbox"));
    functionBox->setFont(font);
    TORVANE_CAPTION(functionBox, "accessibleName", QT_TR_NOOP("Function of x"));
    functionBox->setPlaceholderText(QStringLiteral("x^2 - 2x - 3,  1/x,  √x,  |x - 2|,  x sin x"));
    functionBox->setMaxLength(expression::maxLength);
    core::place(functionBox, 660, 6420, 4680, 360);
    functionCaption->setBuddy(functionBox);
    connect(functionBox, &QLineEdit::returnPressed, this, &GrapherWindow::plotFunction);
    // Any edit drops the old error, so a caret never points into text that has since changed.
    connect(functionBox, &QLineEdit::textChanged, this, [this] { functionError->clear(); });

    plotButton = new QPushButton(client);
    plotButton->setObjectName(QStringLiteral("fxplot"));
    plotButton->setFont(font);
    TORVANE_CAPTION(plotButton, "text", QT_TR_NOOP("Plot"));
    TORVANE_CAPTION(plotButton, "accessibleName", QT_TR_NOOP("Plot"));
    core::pressOnEnter(plotButton);
    core::place(plotButton, 5400, 6420, 1140, 360);
    connect(plotButton, &QPushButton::clicked, this, &GrapherWindow::plotFunction);

    // A reading error: the text with a caret under the place, then the message.
    functionError = new QLabel(client);
    functionError->setObjectName(QStringLiteral("fxerror"));
    TORVANE_CAPTION(functionError, "accessibleName", QT_TR_NOOP("Function error"));
    // The error uses a fixed-pitch font so the caret line from markedText falls under the right
    // character. Plain-text format keeps a typed "<" from being read as markup.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    functionError->setFont(fixed);
    functionError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    functionError->setTextFormat(Qt::PlainText);
    QPalette errorPalette = functionError->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    functionError->setPalette(errorPalette);
    core::place(functionError, 660, 6840, 5880, 1080);

    curvesList = new QListWidget(client);
    curvesList->setObjectName(QStringLiteral("curves"));
    TORVANE_CAPTION(curvesList, "accessibleName", QT_TR_NOOP("Functions on the plane"));
    curvesList->setFont(font);
    curvesList->setIconSize(QSize(24, 16));
    // The list's events pass first through this window's eventFilter.
    curvesList->installEventFilter(this);
    core::place(curvesList, 6660, 6420, 6720, 1500);
    // itemChanged fires when a check box is toggled. typedCurvesChanged rebuilds the list with
    // signals blocked, so the rebuild does not come back here.
    connect(curvesList, &QListWidget::itemChanged, this, &GrapherWindow::curveItemChanged);

    // Each viewChanged restarts this single-shot timer. A drag that moves the view many times
    // therefore rebuilds the reports once, after the view has rested.
    reportTimer_ = new QTimer(this);
    reportTimer_->setSingleShot(true);
    reportTimer_->setInterval(reportDelayMs);
    connect(reportTimer_, &QTimer::timeout, this, &GrapherWindow::writeTypedReports);

    TORVANE_CAPTION(planeView, "accessibleName", QT_TR_NOOP("Plane"));
    TORVANE_CAPTION(planeView, "accessibleDescription",
                    QT_TR_NOOP("Wheel or + and - zoom, drag or Shift+arrows move, Home resets; "
                               "Left and Right trace the function, Up and Down choose it"));
    connect(planeView, &PlaneView::viewChanged, this, &GrapherWindow::viewChanged);
    connect(planeView, &PlaneView::traceStepped, this, &GrapherWindow::traceStep);
    connect(planeView, &PlaneView::traceChosen, this, &GrapherWindow::traceChoose);
}

QString GrapherWindow::curveDescription(const QString& styleName, bool shown)
{
    return shown ? tr("%1, shown").arg(styleName) : tr("%1, hidden").arg(styleName);
}

// The list's entries said again in the interface language (their colours'
// names and whether they show).
void GrapherWindow::describeCurves()
{
    // The loop stops at the shorter of the list and the entries, so a list out of step with typed_
    // is never indexed past either end.
    const auto& entries = typed_.entries();
    for (int i = 0; i < curvesList->count() && i < int(entries.size()); ++i) {
        const TypedFunction& entry = entries[size_t(i)];
        curvesList->item(i)->setData(Qt::AccessibleDescriptionRole,
                                     curveDescription(curveStyle(entry.style).name, entry.shown));
    }
}

void GrapherWindow::createFunctionActions()
{
    // Ctrl+F moves focus to the box and selects its text, so typing replaces the last function.
    plotFunctionAction =
        core::makeAction(this, QStringLiteral("plotfunction"), QStringLiteral("Plot a &function"),
                         QKeySequence(Qt::CTRL | Qt::Key_F));
    TORVANE_CAPTION(plotFunctionAction, "text", QT_TR_NOOP("Plot a &function"));
    removeCurveAction =
        core::makeAction(this, QStringLiteral("removecurve"), QStringLiteral("Re&move function"));
    TORVANE_CAPTION(removeCurveAction, "text", QT_TR_NOOP("Re&move function"));
    clearCurvesAction =
        core::makeAction(this, QStringLiteral("clearcurves"), QStringLiteral("Remove all f&unctions"));
    TORVANE_CAPTION(clearCurvesAction, "text", QT_TR_NOOP("Remove all f&unctions"));
    resetViewAction = core::makeAction(this, QStringLiteral("resetview"), QStringLiteral("Reset view"),
                                       QKeySequence(Qt::Key_Home));
    TORVANE_CAPTION(resetViewAction, "text", QT_TR_NOOP("Reset view"));
    valueTableAction =
        core::makeAction(this, QStringLiteral("valuetable"), QStringLiteral("Table of values…"),
                         QKeySequence(Qt::CTRL | Qt::Key_T));
    TORVANE_CAPTION(valueTableAction, "text", QT_TR_NOOP("Table of values…"));
    // Home belongs to the boxes and lists elsewhere: on the plane only.
    resetViewAction->setShortcutContext(Qt::WidgetShortcut);
    planeView->addAction(resetViewAction);
    connect(plotFunctionAction, &QAction::triggered, this, [this] {
        functionBox->setFocus(Qt::ShortcutFocusReason);
        functionBox->selectAll();
    });
    connect(removeCurveAction, &QAction::triggered, this, &GrapherWindow::removeCurve);
    connect(clearCurvesAction, &QAction::triggered, this, &GrapherWindow::clearCurves);
    connect(resetViewAction, &QAction::triggered, this, &GrapherWindow::resetView);
    connect(valueTableAction, &QAction::triggered, this, &GrapherWindow::showValueTable);

    // Finds the menu by the object name that createGraphMenu gives it, so that method must run
    // first. Otherwise these actions stay out of the menu and this method returns here.
    auto* graph = menuBar()->findChild<QMenu*>(QStringLiteral("graph"));
    if (!graph)
        return;
    graph->addSeparator();
    graph->addAction(plotFunctionAction);
    graph->addAction(removeCurveAction);
    graph->addAction(clearCurvesAction);
    graph->addSeparator();
    graph->addAction(resetViewAction);
    graph->addAction(valueTableAction);
    // Now that the remove actions exist, this sets their enabled state; earlier rebuilds skipped
    // it while removeCurveAction was null.
    typedCurvesChanged();
}

void GrapherWindow::plotFunction()
{
    plotText(functionBox->text());
}

// Returns true only when the function was added. The order of steps is: strip the prefix, check
// the limit, parse the body, compile it, add it, then rebuild the list.
bool GrapherWindow::plotText(const QString& text)
{
    const int skipped = prefixLength(text);
    const QString body = text.mid(skipped);
    const auto showError = [&](int position, const QString& message) {
        functionError->setText(expression::markedText(text, position) + QLatin1Char('\n') + message);
        core::announce(this, message);
    };
    // The limit is checked before parsing, so a full list reports the limit even for unreadable
    // text, with the caret at the start.
    if (typed_.full()) {
        showError(0, tr("At most %1 functions: remove one first").arg(maxTypedFunctions));
        return false;
    }
    auto read =
        expression::Expression::read(body, expression::ReadOptions{QStringLiteral("x"), false, false});
    if (const auto* error = std::get_if<expression::ReadError>(&read)) {
        // The parser's position counts from the body, so the prefix length is added back. For "y =
        // 2x +", the 3-character "y =" turns a body position of 5 into a caret at 8 in the text as
        // typed.
        showError(skipped + error->position, expression::shownMessage(error->message));
        return false;
    }
    // One compiled expression is shared through the pointer by the single-value and batch
    // functions. It lives as long as any copy of either, for example in plane layers, reports or
    // the value table.
    const auto compiled = std::make_shared<expression::Compiled>(std::get<expression::Expression>(read));
    TypedFunction function;
    function.text = body.trimmed();
    function.f = [compiled](double x) { return (*compiled)(x); };
    function.batch = [compiled](const double* xs, double* ys, std::size_t count) {
        compiled->evaluate(xs, ys, count);
    };
    const auto index = typed_.add(std::move(function));
    // When add gives no index, nothing is cleared, so the text stays in the box.
    if (!index)
        return false;
    functionError->clear();
    // The box and the error are cleared only after success, so a rejected text stays in place for
    // correcting.
    functionBox->clear();
    typedCurvesChanged();
    // typedCurvesChanged restored the previous row; the newly added function is made current
    // instead.
    curvesList->setCurrentRow(*index);
    core::announce(this, tr("Plotted y = %1").arg(typed_.entries()[size_t(*index)].text));
    return true;
}

void GrapherWindow::removeCurve()
{
    // The current row is -1 when nothing is selected. typed_.remove decides whether the row is
    // valid.
    const int row = curvesList->currentRow();
    if (!typed_.remove(row))
        return;
    typedCurvesChanged();
    // The same row stays selected, or the new last row if the last one was removed. Removing row 2
    // of 3 leaves 2 rows, so row min(2, 1) = 1 is selected.
    if (curvesList->count() > 0)
        curvesList->setCurrentRow(std::min(row, curvesList->count() - 1));
}

void GrapherWindow::clearCurves()
{
    typed_.clear();
    typedCurvesChanged();
}

// The list, the plane's lines, the trace and the reports after the typed
// functions (or the family graphs they meet) changed.
void GrapherWindow::typedCurvesChanged()
{
    // Without the blocker, clear() and setCheckState would emit itemChanged and re-enter
    // curveItemChanged in the middle of the rebuild.
    const QSignalBlocker blocker(curvesList);
    // clear() drops the current row, so it is saved here and restored below if it is still in
    // range.
    const int current = curvesList->currentRow();
    curvesList->clear();
    std::vector<PlaneView::TypedLayer> layers;
    const qreal ratio = devicePixelRatioF();
    for (const TypedFunction& entry : typed_.entries()) {
        const CurveStyle style = curveStyle(entry.style);
        auto* item =
            new QListWidgetItem(swatch(style, ratio), QStringLiteral("y = ") + entry.text, curvesList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.shown ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::AccessibleDescriptionRole, curveDescription(style.name, entry.shown));
        // Only shown functions are drawn on the plane. Hidden ones stay in the list, unchecked.
        if (entry.shown)
            layers.push_back({entry.f, entry.batch, styleColour(style), style.dashed});
    }
    if (current >= 0 && current < curvesList->count())
        curvesList->setCurrentRow(current);
    planeView->setTypedCurves(std::move(layers));
    // The actions are null when this runs before createFunctionActions, so their state is set only
    // once they exist.
    if (removeCurveAction) {
        removeCurveAction->setEnabled(!typed_.entries().empty());
        clearCurvesAction->setEnabled(!typed_.entries().empty());
    }
    const auto traced = tracedFunctions();
    planeView->setTracing(!traced.empty());
    // The traced set may have shrunk, so an index past its end goes back to the first function.
    if (traceIndex_ >= int(traced.size()))
        traceIndex_ = 0;
    // The reports are rebuilt at once rather than through the timer, because the set of functions
    // changed rather than the view.
    writeTypedReports();
    if (valuesWindow_)
        valuesWindow_->refresh();
}

void GrapherWindow::curveItemChanged(QListWidgetItem* item)
{
    const int row = curvesList->row(item);
    if (!typed_.setShown(row, item->checkState() == Qt::Checked))
        return;
    typedCurvesChanged();
}

void GrapherWindow::viewChanged()
{
    // The trace point is redrawn at once, so it follows the view without waiting for the reports.
    if (!typed_.entries().empty())
        reportTimer_->start();
    if (traceX_)
        showTrace();
}

// Each shown typed function's report under its heading, at the end of lis,
// for the view as it is now; its points marked on the plane.
void GrapherWindow::writeTypedReports()
{
    // Stopping the timer keeps a pending timeout from rebuilding the reports a second time.
    reportTimer_->stop();
    // The typed functions' lines are always the last typedLineCount_ items of reportList. Removing
    // from the end leaves the lines before them untouched.
    for (; typedLineCount_ > 0; --typedLineCount_)
        delete reportList->takeItem(reportList->count() - 1);
    const Viewport view = planeView->view();
    const ViewBox box{view.left(), view.right(), view.bottom(), view.top()};
    std::vector<TypedCurve> all;
    std::vector<int> shownIndex;
    // The shown typed functions come first in all, then the family graphs, and shownIndex holds
    // the typed positions. With two shown typed and one family, all is [t0, t1, F]: t0 is reported
    // against [t1, F], t1 against [t0, F], and F gets no report here.
    for (const TypedFunction& entry : typed_.entries())
        if (entry.shown) {
            all.push_back({entry.text, entry.f});
            shownIndex.push_back(int(all.size()) - 1);
        }
    for (const PrintedFunction& curve : planeView->familyCurves())
        all.push_back({familyName(curve), familyFunction(curve)});
    QStringList lines;
    std::vector<ReportPoint> marks;
    for (const int index : shownIndex) {
        std::vector<TypedCurve> others;
        for (int j = 0; j < int(all.size()); ++j)
            if (j != index)
                others.push_back(all[size_t(j)]);
        const CurveReport report = buildCurveReport(all[size_t(index)], others, box);
        lines << report.lines;
        marks.insert(marks.end(), report.points.begin(), report.points.end());
    }
    // The count and the lines are kept so the next rebuild removes exactly these lines, and so
    // saving and printing can include them.
    insertReportLines(reportList->count(), lines);
    typedLineCount_ = int(lines.size());
    typedReport_ = lines;
    planeView->setTypedMarks(marks);
}

void GrapherWindow::resetView()
{
    // Recentres on the origin at the zoom held in state_.zoom.
    planeView->setView(Viewport{0, 0, state_.zoom});
}

// ---- The trace point --------------------------------------------------------

std::vector<GrapherWindow::Traced> GrapherWindow::tracedFunctions() const
{
    // Family graphs come first, then the shown typed functions. traceIndex_ indexes into this
    // order, and legendEntries relies on the families coming first.
    std::vector<Traced> result;
    for (const PrintedFunction& curve : planeView->familyCurves())
        result.push_back({familyName(curve), familyFunction(curve)});
    for (const TypedFunction& entry : typed_.entries())
        if (entry.shown)
            result.push_back({QStringLiteral("y = ") + entry.text, entry.f});
    return result;
}

void GrapherWindow::traceStep(int step)
{
    const Viewport view = planeView->view();
    // The trace moves in tenths of the current tick step. The guard also rejects zero and NaN,
    // leaving the trace where it was.
    const double unit = tickStep(view.s) / 10;
    if (!(unit > 0))
        return;
    // With no trace point yet, the first step starts at the view's centre rather than moving from
    // it. x is then snapped to a multiple of unit: with a unit of 0.5, a centre of 1.3 becomes
    // round(2.6)·0.5 = 1.5.
    double x = traceX_ ? *traceX_ + step * unit : view.centreX;
    x = std::round(x / unit) * unit;
    // Rounding a small negative x gives -0.0; storing 0.0 keeps the readout from showing a
    // negative zero.
    traceX_ = x == 0 ? 0.0 : x;
    // The view follows a trace point that leaves it.
    if (x < view.left() || x > view.right())
        planeView->setView(
            Viewport{view.centreX + (x < view.left() ? -1 : 1) * std::fabs(view.s), view.centreY, view.s});
    showTrace();
}

void GrapherWindow::traceChoose(int step)
{
    const auto traced = tracedFunctions();
    if (traced.empty())
        return;
    const int count = int(traced.size());
    // The index wraps both ways. From 0, a step of -1 among 3 functions gives ((-1 % 3) + 3) % 3 =
    // 2.
    traceIndex_ = ((traceIndex_ + step) % count + count) % count;
    // Choosing a function starts the trace at the view's centre when there is no trace point yet.
    if (!traceX_)
        traceX_ = planeView->view().centreX;
    showTrace();
}

// The trace point on the plane and in pointerxy, said to a screen reader.
void GrapherWindow::showTrace()
{
    const auto traced = tracedFunctions();
    if (traced.empty() || !traceX_) {
        planeView->setPointerMarker(std::nullopt);
        return;
    }
    // The traced set can change between calls, so the index is checked again here before it is
    // used.
    if (traceIndex_ >= int(traced.size()))
        traceIndex_ = 0;
    const Traced& function = traced[size_t(traceIndex_)];
    const double x = *traceX_;
    const double y = function.f(x);
    // An undefined y is shown as "—" and gets no marker on the plane; a y of -0.0 is written as 0.
    const QString yText = std::isfinite(y) ? core::numberText(y == 0 ? 0.0 : y) : QStringLiteral("—");
    const QString text =
        QStringLiteral("%1:   x = %2   y = %3").arg(function.name, core::numberText(x), yText);
    pointerLine->setText(text);
    planeView->setPointerMarker(std::isfinite(y) ? std::optional<GraphPoint>(GraphPoint{x, y})
                                                 : std::nullopt);
    core::announce(this, text);
}

// ---- The table of values ----------------------------------------------------

void GrapherWindow::showValueTable()
{
    if (!valuesWindow_) {
        // The window is created once, parented to this window. Its column source calls
        // tracedFunctions on each refresh, so the table follows any change to the families or the
        // typed functions.
        valuesWindow_ = new ValuesWindow(
            [this] {
                std::vector<TableColumn> columns;
                for (const Traced& function : tracedFunctions())
                    columns.push_back({function.name, function.f});
                return columns;
            },
            this);
    }
    // Later calls only refresh the table and bring its window to the front.
    valuesWindow_->refresh();
    valuesWindow_->show();
    valuesWindow_->raise();
    valuesWindow_->activateWindow();
}

} // namespace grapher

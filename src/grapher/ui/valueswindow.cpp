/*
 * A tool window that turns three text boxes (x from, to, step) into a table of values for the
 * functions the caller reports, and shows it in a read-only table view. ValuesModel holds only a
 * pointer to the window's table_ and reads cells from it on demand. Every edit of a box, and every
 * language change, calls refresh(), which rebuilds table_ and resets the model around the swap.
 * The status line reports an error, a missing function or the row count. Copy and Save report
 * their outcome in the same line and announce it.
 */
#include "grapher/ui/valueswindow.h"

#include "core/logic/savefile.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/filedialog.h"
#include "core/ui/screenfit.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace grapher {

// The table's cells, read from the ValueTable as they are shown.
class ValuesModel : public QAbstractTableModel {
public:
    explicit ValuesModel(QObject* parent) : QAbstractTableModel(parent) {}
    // The reset makes every attached view drop what it cached and ask for the counts again;
    // nullptr leaves the model empty.
    void setTable(const ValueTable* table)
    {
        beginResetModel();
        table_ = table;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The table is flat, so a valid parent (a cell's children) has no rows, and neither does a
        // model without a table.
        return parent.isValid() || !table_ ? 0 : int(table_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        // The column count follows the headings, so data() indexes each row up to headings.size()
        // - 1.
        return parent.isValid() || !table_ ? 0 : int(table_->headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!table_ || !index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            // The same string serves both roles; only the accessible text of the undefined marker
            // is replaced below.
            const QString& cell = table_->rows[size_t(index.row())][index.column()];
            // A screen reader hears a translated word instead of the marker. The context is the
            // window's own, so the word comes from the window's catalogue entries.
            if (role == Qt::AccessibleTextRole && cell == undefinedCell)
                return QCoreApplication::translate("grapher::ValuesWindow", "undefined");
            return cell;
        }
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (!table_ || role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return section < table_->headings.size() ? table_->headings[section] : QVariant();
        // Vertical sections are numbered from 1, although the view hides that header.
        return section + 1;
    }

private:
    const ValueTable* table_ = nullptr;
};

ValuesWindow::ValuesWindow(Columns columns, QWidget* parent)
    : QWidget(parent, Qt::Window), columns_(std::move(columns))
{
    setObjectName(QStringLiteral("frmValues"));
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("Table of values"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Each box is made with its starting text before textChanged is connected, so building it
    // calls no refresh before statusLine exists; after that, every keystroke rebuilds the table.
    const auto box = [this](const char* name, const QString& text, const char* caption) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        TORVANE_CAPTION(edit, "accessibleName", caption);
        edit->setMaxLength(40);
        connect(edit, &QLineEdit::textChanged, this, &ValuesWindow::refresh);
        return edit;
    };
    // The table starts at x from -5 to 5 in steps of 1.
    fromBox = box("tablefrom", QStringLiteral("-5"), QT_TR_NOOP("x from"));
    toBox = box("tableto", QStringLiteral("5"), QT_TR_NOOP("x to"));
    stepBox = box("tablestep", QStringLiteral("1"), QT_TR_NOOP("Step"));

    auto* boxes = new QHBoxLayout;
    // The label is the box's buddy, so its & mnemonic moves focus to the box.
    const auto addBox = [&](const char* caption, QLineEdit* edit) {
        auto* label = new QLabel(this);
        TORVANE_CAPTION(label, "text", caption);
        label->setBuddy(edit);
        boxes->addWidget(label);
        boxes->addWidget(edit, 1);
    };
    addBox(QT_TR_NOOP("x &from"), fromBox);
    addBox(QT_TR_NOOP("&to"), toBox);
    addBox(QT_TR_NOOP("&step"), stepBox);

    model_ = new ValuesModel(this);
    valuesView = new QTableView(this);
    valuesView->setObjectName(QStringLiteral("values"));
    TORVANE_CAPTION(valuesView, "accessibleName", QT_TR_NOOP("Table of values"));
    valuesView->setModel(model_);
    valuesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of stepping between cells.
    valuesView->setTabKeyNavigation(false);
    valuesView->verticalHeader()->hide();
    valuesView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    copyButton = new QPushButton(this);
    TORVANE_CAPTION(copyButton, "text", QT_TR_NOOP("&Copy as text"));
    copyButton->setObjectName(QStringLiteral("tablecopy"));
    saveButton = new QPushButton(this);
    TORVANE_CAPTION(saveButton, "text", QT_TR_NOOP("Save as &CSV…"));
    saveButton->setObjectName(QStringLiteral("tablesave"));
    connect(copyButton, &QPushButton::clicked, this, &ValuesWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, &ValuesWindow::saveTable);
    core::pressOnEnter(copyButton);
    core::pressOnEnter(saveButton);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("tablestatus"));
    TORVANE_CAPTION(statusLine, "accessibleName", QT_TR_NOOP("Table status"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(valuesView, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusLine);
    core::cancelOnEscape(this, [this] { close(); });
    resize(520, 420);
    // The first table is built only here, once model_ and statusLine both exist.
    refresh();
    core::fitOnScreen(this);
}

ValuesWindow::~ValuesWindow()
{
    // The table goes before the view that reads it: the view no longer asks.
    model_->setTable(nullptr);
}

void ValuesWindow::refresh()
{
    // The model lets go of table_ before the assignment replaces it, so no view reads rows while
    // they change; it is attached again once the new table is in place.
    model_->setTable(nullptr);
    table_ = valueTable(fromBox->text(), toBox->text(), stepBox->text(),
                        columns_ ? columns_() : std::vector<TableColumn>{});
    model_->setTable(&table_);
    // An error takes precedence. Fewer than two headings is reported as no function shown;
    // otherwise the row count is shown.
    if (!table_.error.isEmpty())
        statusLine->setText(table_.error);
    else if (table_.headings.size() < 2)
        statusLine->setText(tr("No function is shown on the plane"));
    else
        statusLine->setText(tr("%1 rows").arg(table_.rows.size()));
}

void ValuesWindow::changeEvent(QEvent* event)
{
    // A new interface language: the captions and the table's status again
    // (the boxes' texts and the values stay).
    if (event->type() == QEvent::LanguageChange) {
        core::retranslateCaptions(this);
        refresh();
    }
    QWidget::changeEvent(event);
}

void ValuesWindow::copyTable()
{
    // The clipboard gets the table exactly as last built, even when the boxes hold an error.
    QGuiApplication::clipboard()->setText(tableText(table_));
    statusLine->setText(tr("Table copied as text"));
    core::announce(this, statusLine->text());
}

std::optional<QString> ValuesWindow::writeCsv(const QString& path) const
{
    // An empty result means the save succeeded; otherwise the failure's text is returned.
    if (const core::SaveResult saved = core::saveFile(path, tableCsv(table_)); !saved)
        return saved.failure;
    return std::nullopt;
}

void ValuesWindow::saveTable()
{
    core::FileDialog dialog(this);
    // The filter is a description and a pattern separated by "|".
    dialog.Filter = tr("CSV table|*.csv");
    dialog.FileName = QStringLiteral("values.csv");
    if (!dialog.ShowSave())
        return; // cancelled: nothing is written
    QString path = dialog.FileName;
    // A name without a suffix gets ".csv", so "data" becomes "data.csv", while "data.txt" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // The status names only the file, not its folder.
    const QString name = QFileInfo(path).fileName();
    if (const auto failure = writeCsv(path))
        statusLine->setText(tr("Could not save the table as %1: %2").arg(name, *failure));
    else
        statusLine->setText(tr("Table saved as %1").arg(name));
    core::announce(this, statusLine->text());
}

} // namespace grapher

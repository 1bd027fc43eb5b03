#include "grapher/ui/valueswindow.h"

#include "core/logic/savefile.h"
#include "core/ui/accessibility.h"
#include "core/ui/filedialog.h"
#include "core/ui/screenfit.h"

#include <QAbstractTableModel>
#include <QClipboard>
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
    void setTable(const ValueTable* table)
    {
        beginResetModel();
        table_ = table;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !table_ ? 0 : int(table_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !table_ ? 0 : int(table_->headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!table_ || !index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            const QString& cell = table_->rows[size_t(index.row())][index.column()];
            if (role == Qt::AccessibleTextRole && cell == undefinedCell)
                return QStringLiteral("undefined");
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
        return section + 1;
    }

private:
    const ValueTable* table_ = nullptr;
};

ValuesWindow::ValuesWindow(Columns columns, QWidget* parent)
    : QWidget(parent, Qt::Window), columns_(std::move(columns))
{
    setObjectName(QStringLiteral("frmValues"));
    setWindowTitle(QStringLiteral("Table of values"));
    setAttribute(Qt::WA_DeleteOnClose);

    const auto box = [this](const char* name, const QString& text, const QString& caption) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(caption);
        edit->setMaxLength(40);
        connect(edit, &QLineEdit::textChanged, this, &ValuesWindow::refresh);
        return edit;
    };
    fromBox = box("tablefrom", QStringLiteral("-5"), QStringLiteral("x from"));
    toBox = box("tableto", QStringLiteral("5"), QStringLiteral("x to"));
    stepBox = box("tablestep", QStringLiteral("1"), QStringLiteral("Step"));

    auto* boxes = new QHBoxLayout;
    const auto addBox = [&](const QString& caption, QLineEdit* edit) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        boxes->addWidget(label);
        boxes->addWidget(edit, 1);
    };
    addBox(QStringLiteral("x &from"), fromBox);
    addBox(QStringLiteral("&to"), toBox);
    addBox(QStringLiteral("&step"), stepBox);

    model_ = new ValuesModel(this);
    valuesView = new QTableView(this);
    valuesView->setObjectName(QStringLiteral("values"));
    valuesView->setAccessibleName(QStringLiteral("Table of values"));
    valuesView->setModel(model_);
    valuesView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    valuesView->setTabKeyNavigation(false);
    valuesView->verticalHeader()->hide();
    valuesView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    copyButton = new QPushButton(QStringLiteral("&Copy as text"), this);
    copyButton->setObjectName(QStringLiteral("tablecopy"));
    saveButton = new QPushButton(QStringLiteral("Save as &CSV…"), this);
    saveButton->setObjectName(QStringLiteral("tablesave"));
    connect(copyButton, &QPushButton::clicked, this, &ValuesWindow::copyTable);
    connect(saveButton, &QPushButton::clicked, this, &ValuesWindow::saveTable);
    core::pressOnEnter(copyButton);
    core::pressOnEnter(saveButton);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("tablestatus"));
    statusLine->setAccessibleName(QStringLiteral("Table status"));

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
    refresh();
    core::fitOnScreen(this);
}

void ValuesWindow::refresh()
{
    model_->setTable(nullptr);
    table_ = valueTable(fromBox->text(), toBox->text(), stepBox->text(),
                        columns_ ? columns_() : std::vector<TableColumn>{});
    model_->setTable(&table_);
    if (!table_.error.isEmpty())
        statusLine->setText(table_.error);
    else if (table_.headings.size() < 2)
        statusLine->setText(QStringLiteral("No function is shown on the plane"));
    else
        statusLine->setText(QStringLiteral("%1 rows").arg(table_.rows.size()));
}

void ValuesWindow::copyTable()
{
    QGuiApplication::clipboard()->setText(tableText(table_));
    statusLine->setText(QStringLiteral("Table copied as text"));
    core::announce(this, statusLine->text());
}

std::optional<QString> ValuesWindow::writeCsv(const QString& path) const
{
    if (const core::SaveResult saved = core::saveFile(path, tableCsv(table_)); !saved)
        return saved.failure;
    return std::nullopt;
}

void ValuesWindow::saveTable()
{
    core::FileDialog dialog(this);
    dialog.Filter = QStringLiteral("CSV table|*.csv");
    dialog.FileName = QStringLiteral("values.csv");
    if (!dialog.ShowSave())
        return; // cancelled: nothing is written
    QString path = dialog.FileName;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const QString name = QFileInfo(path).fileName();
    if (const auto failure = writeCsv(path))
        statusLine->setText(QStringLiteral("Could not save the table as %1: %2").arg(name, *failure));
    else
        statusLine->setText(QStringLiteral("Table saved as %1").arg(name));
    core::announce(this, statusLine->text());
}

} // namespace grapher

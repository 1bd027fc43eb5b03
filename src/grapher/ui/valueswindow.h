#pragma once
// frmValues, the table of values: x from, to and step, a column for each
// function shown on the plane ("—" where it is undefined), copied as text
// or saved as CSV.
#include "grapher/logic/valuetable.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace grapher {

class ValuesModel;

class ValuesWindow : public QWidget {
    Q_OBJECT
public:
    // `columns` gives the functions shown now; asked again by refresh().
    using Columns = std::function<std::vector<TableColumn>()>;
    explicit ValuesWindow(Columns columns, QWidget* parent = nullptr);
    ~ValuesWindow() override;

    // The table again, for the functions shown now.
    void refresh();
    const ValueTable& table() const { return table_; }

    void copyTable();
    void saveTable();
    // Writes the CSV atomically; the failure's reason otherwise.
    std::optional<QString> writeCsv(const QString& path) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    Columns columns_;
    ValueTable table_;
    ValuesModel* model_ = nullptr;
    QLineEdit* fromBox = nullptr;      // tablefrom
    QLineEdit* toBox = nullptr;        // tableto
    QLineEdit* stepBox = nullptr;      // tablestep
    QTableView* valuesView = nullptr;  // values
    QPushButton* copyButton = nullptr; // tablecopy
    QPushButton* saveButton = nullptr; // tablesave
    QLabel* statusLine = nullptr;      // tablestatus
};

} // namespace grapher

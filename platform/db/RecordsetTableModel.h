#pragma once
// A Qt table model over a recordset, for the grids that show recordsets: one row per row
// shown (filter and sort included), the chosen fields as columns. Display texts are the
// programs' (German numbers, dates "dd.mm.yyyy hh:mm:ss"); numbers and dates align right.
// Editable columns write an edited cell back through the recordset at once.

#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>

namespace db {

class RecordsetTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        QString field;    // the recordset's field
        QString caption;  // the column's heading
        bool editable = false;
    };

    explicit RecordsetTableModel(QObject* parent = nullptr);

    // Shows the recordset (nullptr: nothing); it follows the recordset's changes and drops
    // it when it is destroyed. Fails with NoSuchField when a column's field is missing.
    void setRecordset(Recordset* recordset);
    // The recordset shown.
    Recordset* recordset() const { return recordset_; }
    // Shows these columns; without them every field shows under its name.
    void setColumns(const QList<Column>& columns);
    // True while the recordset adds, removes or resets rows (views then move their
    // current row on their own, which is no move of the user).
    bool isChangingRows() const { return changingRows_; }

    // The rows shown by the recordset.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The columns set (or every field).
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display text, the value for editing, and the alignment of a cell.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns' captions.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Cells of editable columns are editable while the recordset can be changed.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes an edited cell of an editable column: the row becomes current, the value is
    // set and stored. A refusal takes back only this cell's change (every other pending
    // change or new row stays pending) and emits writeFailed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // Storing an edited cell failed with this error.
    void writeFailed(int number, const QString& source, const QString& description);

private:
    // Finds the columns' fields; returns the name of a missing one (then no column shows).
    QString resolveFields();
    void reset();
    void requireFields() const;

    QPointer<Recordset> recordset_;
    QList<Column> columns_;
    bool allFields_ = true;
    QList<int> fields_;  // per column the recordset's field index
    QString missingField_;
    bool changingRows_ = false;
};

}  // namespace db

#pragma once
// A client-side, static set of rows read by one query, with the behaviour the programs'
// procedures rely on:
//
//   db::Recordset rs(connection, "SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 = ?",
//                    {userName, "Berechtigung"});
//   for (rs.moveFirst(); !rs.eof(); rs.moveNext())
//       if (rs["Feld3"].textOrEmpty().toLower() == "0_status")
//           rs["Feld4"].setValue("1");          // saved when the walk moves on
//
// Rows of a query on one table (DISTINCT included) are written back to that table by
// AddNew/Update/Delete: at once (Optimistic) or together in one transaction by
// UpdateBatch (BatchOptimistic). A write that finds its row changed or deleted by another
// user fails with RowChanged: an update looks at the fields it changes, a deletion at every
// field. Sort, Filter and Find work on the rows in memory; a recordset without connection
// (fields appended, rows added in memory) works the same way.
// Every failure is a db::Error.

#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <optional>

namespace db {

class Query;
class RowStore;
class Statement;

enum class LockType {
    ReadOnly,
    Optimistic,       // Update and Delete write the row at once
    BatchOptimistic,  // changes wait for UpdateBatch, which writes them all in one transaction
};

enum class EditMode { None, InProgress, Add };

// Where Find begins: at the current row, after it, or at the first row.
enum class FindStart { CurrentRow, NextRow, FirstRow };

class Recordset : public QObject {
    Q_OBJECT

public:
    // AbsolutePosition before the first and after the last row.
    static constexpr int PositionBof = -2;
    static constexpr int PositionEof = -3;

    // A closed recordset without connection: append fields, then open().
    explicit Recordset(QObject* parent = nullptr);
    // Opens the rows of a query (see open()).
    Recordset(const Connection& connection, const QString& sql, const QVariantList& parameters = {},
              LockType lock = LockType::Optimistic, QObject* parent = nullptr);
    ~Recordset() override;

    // Opens the rows of a query on the connection, the values bound to its parameters in
    // order; the first row becomes current. Rows of one table can be written back.
    void open(const Connection& connection, const QString& sql, const QVariantList& parameters = {},
              LockType lock = LockType::Optimistic);
    // Opens every row of a table named alone; fails with NoSuchTable when it does not exist.
    void openTable(const Connection& connection, const QString& table, LockType lock = LockType::Optimistic);
    // Opens read-only the rows that a prepared query gives with these parameter values.
    void open(Query& query, const QVariantList& parameters = {});
    // Appends a field to a closed recordset that has no connection.
    void appendField(const QString& name, FieldType type);
    // Opens a recordset without connection with its appended fields and no rows.
    void open();
    // Drops rows, fields and pending changes.
    void close();
    // True while open.
    bool isOpen() const;
    // True when rows can be added, changed and deleted.
    bool isUpdatable() const;

    // True before the first row (and for an empty recordset).
    bool bof() const;
    // True after the last row (and for an empty recordset).
    bool eof() const;
    // Makes the first row current (EOF for an empty recordset).
    void moveFirst();
    // Makes the last row current (BOF for an empty recordset).
    void moveLast();
    // Moves to the next row; fails with NoCurrentRow at EOF.
    void moveNext();
    // Moves to the previous row; fails with NoCurrentRow at BOF.
    void movePrevious();
    // Makes no row current: the position before the first row (BOF).
    void moveBeforeFirst();
    // Number of rows that pass the filter.
    int recordCount() const;
    // 1-based number of the current row among those that pass the filter; PositionBof,
    // PositionEof, or -1 right after the current row was deleted.
    int absolutePosition() const;
    // Makes row number position (1-based) current.
    void setAbsolutePosition(int position);
    // 0-based index of the current row among the rows shown, -1 when there is none.
    int currentIndex() const;
    // The current row's bookmark, a number above 0 that stays with the row through Sort
    // and Filter; fails with NoCurrentRow.
    int bookmark() const;
    // Makes the row of a bookmark current; fails when that row is not shown.
    void setBookmark(int bookmark);

    // Number of fields.
    int fieldCount() const;
    // Index of a field (names compare without regard to letter case); -1 when none.
    int fieldIndex(const QString& name) const;
    // Name of a field.
    QString fieldName(int index) const;
    // Type of a field.
    FieldType fieldType(int index) const;
    // A field of the current row by name; fails with NoSuchField.
    Field field(const QString& name);
    // A field of the current row by index.
    Field field(int index);
    // The same as field(name).
    Field operator[](const QString& name) { return field(name); }

    // The current row's value of a field (pending edits included); fails with NoCurrentRow.
    QVariant value(int index) const;
    // Whether the current row's value of a field is Null (pending edits included); fails
    // with NoCurrentRow.
    bool isNull(int index) const;
    // The current row's value as text; fails with InvalidNull on Null.
    QString text(int index) const;
    // Sets the current row's value of a field; starts an edit that update() or the next
    // move writes back. Fails with NotUpdatable, NoCurrentRow or TypeMismatch.
    void setValue(int index, const QVariant& value);
    // Sets the current row's value of a field and stores the row's edit as update() does.
    // When storing fails, only this field's change is taken back (every other pending
    // change stays pending) and the error is thrown.
    void setValueAndUpdate(int index, const QVariant& value);
    // The value of a field in the row shown at index (0-based), for views.
    QVariant valueAt(int index, int field) const;
    // The display text of a field in the row shown at index: German numbers, dates
    // "dd.mm.yyyy hh:mm:ss", the empty text for Null.
    QString textAt(int index, int field) const;
    // The stored UTF-8 bytes of a text cell in the row shown at index (pending edits
    // included), without conversion: for scans that compare many rows. Empty for Null and
    // for a cell that holds no text; valid until the recordset is closed or opened again.
    QByteArrayView textBytesAt(int index, int field) const;
    // The integer in a cell of the row shown at index (pending edits included), without a
    // QVariant: for scans. Nothing for Null and for a cell that holds no integer.
    std::optional<qint64> integerAt(int index, int field) const;

    // Adds a new row at the end and makes it current; update() stores it.
    void addNew();
    // Stores the pending edit or new row (written back at once unless BatchOptimistic).
    void update();
    // Stores the pending edit as update() does, but only while the row still holds every
    // value read, not only those of the changed fields; otherwise fails with RowChanged and
    // the edit stays pending. Fails with NotUpdatable on a BatchOptimistic recordset.
    void updateWhileUnchanged();
    // Adds a row of texts, in field order (Null in the fields after them), to a recordset
    // without connection and makes it current: what addNew(), setValue() of each text and
    // update() do, without a QVariant per cell, for lists of many rows. Fails with
    // NotUpdatable on a recordset with connection, NoSuchField for too many texts and
    // TypeMismatch for a text a field cannot take; then no row is added.
    void addTextRow(std::initializer_list<QStringView> texts);
    // Drops the pending edit; a new row disappears and the row current before returns.
    void cancelUpdate();
    // Deletes the current row; it stays current (fields unreadable) until the next move.
    void deleteRow();
    // Deletes the first count rows shown, as deleteRow() on each of them would, in one step:
    // views hear of them once. A pending edit or new row is stored first, as a move would;
    // the first row left becomes current (EOF when none is). Fails with NoCurrentRow when
    // fewer rows are shown, NotUpdatable, or with a row's refusal: the rows before it are
    // deleted then, it and those after it stay.
    void deleteFirstRows(int count);
    // Writes every pending change of a BatchOptimistic recordset in one transaction;
    // on failure nothing is written and the changes stay pending.
    void updateBatch();
    // Whether an edit or a new row is pending.
    EditMode editMode() const;

    // Orders the rows ("Feld0", "YM ASC", "DokuBez, RevBez DESC"); the first row becomes
    // current. An empty text restores the order read.
    void setSort(const QString& sort);
    // The sort in force.
    QString sort() const;
    // Shows only the rows that pass the criteria (see Criteria); the first of them becomes
    // current. An empty text shows every row. A text that cannot be read fails and leaves
    // the filter in force.
    void setFilter(const QString& criteria);
    // The filter in force.
    QString filter() const;
    // Shows every row again; the first becomes current.
    void clearFilter() { setFilter(QString()); }
    // Moves forward to the first row from start on that passes the criteria and returns
    // true; when none does, the position is EOF and the result false.
    bool find(const QString& criteria, FindStart start = FindStart::CurrentRow);

Q_SIGNALS:
    // Rows, fields, order or filter are about to change wholesale.
    void aboutToReset();
    // Rows, fields, order or filter changed wholesale.
    void rowsReset();
    // The current row moved (index among the rows shown, -1 when none).
    void currentChanged(int index);
    // A shown row's values changed.
    void rowChanged(int index);
    // A row is about to be added at index.
    void rowAboutToBeInserted(int index);
    // A row was added at index.
    void rowInserted(int index);
    // The rows shown from first to last are about to go.
    void rowsAboutToBeRemoved(int first, int last);
    // The rows shown from first to last are no longer shown.
    void rowsRemoved(int first, int last);

private:
    friend class DistinctValues;
    struct State;

    void flushEdit();
    void requireCurrent() const;
    void requireField(int index) const;
    void moveTo(int index);
    // Stores the pending edit or new row; everyField: an edit requires the whole row unchanged.
    void store(bool everyField);
    void writeImmediately(bool everyField);
    // Marks a row as deleted the way the lock and the row's state ask; the caller takes it
    // out of the rows shown.
    void dropRow(uint32_t row);
    // Appends an empty row at the end of the shown rows and makes it current; the caller
    // fills it, then reports it with rowInserted and currentChanged.
    uint32_t appendShownRow();
    // The fields of a statement's result columns.
    static void readFields(Statement& statement, State& state);
    // Takes the opened state: names, order and rows, then the reset signals.
    void takeOpened(std::unique_ptr<State> state);
    // Opens read-only, on the connection, the rows of a store of one field.
    void openRows(const Connection& connection, const QString& name, FieldType type, RowStore&& rows);
    std::unique_ptr<State> d_;
};

}  // namespace db

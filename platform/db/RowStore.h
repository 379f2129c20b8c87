#pragma once
// Internal to platform/db: the rows of a recordset in compact form. Cells lie row after
// row in two arrays (a kind byte and a 64-bit value each); texts and binary values sit
// in one append-only arena that a cell points into, so loading a row costs no heap
// allocation of its own and an old cell stays readable after the row is changed.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace db {

enum class CellKind : uint8_t { Null, Integer, Real, Text, Blob };

// One value: an integer, the bits of a double, or the arena offset of a text or blob.
struct Cell {
    CellKind kind = CellKind::Null;
    int64_t value = 0;
};

enum class RowState : uint8_t {
    Unchanged,
    Added,     // added and not yet written back (batch mode) or in the middle of AddNew
    Modified,  // changed and not yet written back (batch mode)
    Deleted,   // deleted; pending in batch mode until the batch is written
    Dropped,   // gone for good (written deletion, cancelled addition)
};

class RowStore {
public:
    explicit RowStore(int columns = 0) : columns_(columns) {}

    // Number of fields per row.
    int columnCount() const { return columns_; }
    // Number of stored rows, dropped ones included.
    uint32_t rowCount() const { return static_cast<uint32_t>(states_.size()); }
    // Adds a row of Null cells and returns its number.
    uint32_t appendRow();

    // The cell of a row and field.
    Cell cell(uint32_t row, int column) const
    {
        const size_t i = size_t(row) * size_t(columns_) + size_t(column);
        return {kinds_[i], values_[i]};
    }
    // Replaces the cell of a row and field.
    void setCell(uint32_t row, int column, Cell cell);

    // A cell holding a copy of the UTF-8 bytes (Text) or raw bytes (Blob).
    Cell bytesCell(CellKind kind, const char* data, qsizetype size);
    // A text cell.
    Cell textCell(const QString& text);
    static Cell integerCell(int64_t value) { return {CellKind::Integer, value}; }
    static Cell realCell(double value);

    // The bytes of a text or blob cell.
    QByteArrayView bytes(Cell cell) const;
    // The text of a text cell.
    QString text(Cell cell) const { return QString::fromUtf8(bytes(cell)); }
    // The number of an integer or real cell.
    static double number(Cell cell);

    // The row id in the base table (0 when unknown).
    int64_t rowid(uint32_t row) const { return rowids_[row]; }
    void setRowid(uint32_t row, int64_t rowid) { rowids_[row] = rowid; }
    RowState state(uint32_t row) const { return states_[row]; }
    void setState(uint32_t row, RowState state) { states_[row] = state; }

private:
    int columns_;
    std::vector<CellKind> kinds_;
    std::vector<int64_t> values_;
    std::vector<int64_t> rowids_;
    std::vector<RowState> states_;
    std::vector<char> arena_;  // per entry: a 32-bit length, then the bytes
};

}  // namespace db

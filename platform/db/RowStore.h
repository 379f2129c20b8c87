#pragma once
// Internal to platform/db: the rows of a recordset in compact form, field by field. Each
// field keeps its cells in blocks of 4096 rows (a kind byte and a 64-bit value each) and
// its texts and binary values in an append-only arena of 64 KiB blocks that a cell points
// into. Loading rows never copies what is stored already, a Filter scans one field's cells
// and texts in sequence, and an old cell stays readable after the row is changed.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace db {

enum class CellKind : uint8_t { Null, Integer, Real, Text, Blob };

// One value: an integer, the bits of a double, or for a text or blob where its bytes lie
// (field, arena block and position).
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
    explicit RowStore(int columns = 0) : columns_(size_t(columns)) {}

    // Number of fields per row.
    int columnCount() const { return int(columns_.size()); }
    // Number of stored rows, dropped ones included.
    uint32_t rowCount() const { return static_cast<uint32_t>(states_.size()); }
    // Adds a row of Null cells and returns its number.
    uint32_t appendRow();
    // Loading a row: sets the next row's cell of a field; endRow() closes the row.
    void appendCell(int column, Cell cell)
    {
        const uint32_t row = rowCount();
        Column& c = columns_[size_t(column)];
        if ((row & blockMask) == 0)
            c.blocks.push_back(std::make_unique_for_overwrite<Block>());
        Block& block = *c.blocks.back();
        block.kinds[row & blockMask] = cell.kind;
        block.values[row & blockMask] = cell.value;
    }
    // Closes a row whose cells were appended field by field; returns its number.
    uint32_t endRow();

    // The cell of a row and field.
    Cell cell(uint32_t row, int column) const
    {
        const Block& block = *columns_[size_t(column)].blocks[row >> blockShift];
        return {block.kinds[row & blockMask], block.values[row & blockMask]};
    }
    // Replaces the cell of a row and field.
    void setCell(uint32_t row, int column, Cell cell)
    {
        Block& block = *columns_[size_t(column)].blocks[row >> blockShift];
        block.kinds[row & blockMask] = cell.kind;
        block.values[row & blockMask] = cell.value;
    }

    // A cell of the field holding a copy of the UTF-8 bytes (Text) or raw bytes (Blob).
    Cell bytesCell(int column, CellKind kind, const char* data, qsizetype size);
    // A text cell of the field.
    Cell textCell(int column, const QString& text);
    // An integer cell.
    static Cell integerCell(int64_t value) { return {CellKind::Integer, value}; }
    // A real cell.
    static Cell realCell(double value);

    // The bytes of a text or blob cell.
    QByteArrayView bytes(Cell cell) const;
    // The text of a text cell.
    QString text(Cell cell) const { return QString::fromUtf8(bytes(cell)); }
    // The number of an integer or real cell.
    static double number(Cell cell);

    // The row id in the base table (0 when unknown).
    int64_t rowid(uint32_t row) const { return rowids_[row]; }
    // Records the row id in the base table.
    void setRowid(uint32_t row, int64_t rowid) { rowids_[row] = rowid; }
    // Whether the row is unchanged, added, changed, deleted or gone.
    RowState state(uint32_t row) const { return states_[row]; }
    // Sets the row's state.
    void setState(uint32_t row, RowState state) { states_[row] = state; }

private:
    static constexpr int blockShift = 12;
    static constexpr uint32_t blockMask = (1u << blockShift) - 1;

    struct Block {
        CellKind kinds[1 << blockShift];
        int64_t values[1 << blockShift];
    };
    struct Piece {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;  // capacity
        size_t used = 0;
    };
    struct Column {
        std::vector<std::unique_ptr<Block>> blocks;
        std::vector<Piece> arena;  // per entry: a 32-bit length, then the bytes
    };
    std::vector<Column> columns_;
    std::vector<int64_t> rowids_;
    std::vector<RowState> states_;
};

}  // namespace db

#pragma once
// Internal to platform/db: the rows of a recordset in compact form, field by field. Each
// field keeps its cells in blocks (a kind byte and a 64-bit value each) that double in
// size from 16 rows on, and its texts and binary values in an append-only arena of pieces
// that double in size too; a cell points into the arena. All of it lies in the store's
// own memory, so a store of a few rows takes a few KiB and a large one fills huge pages.
// Loading rows never copies what is stored already, a Filter scans one field's cells and
// texts in sequence, and an old cell stays readable after the row is changed.

#include "platform/db/RowMemory.h"

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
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
        if (row >= c.end)
            addBlock(c);
        const Block& block = c.blocks.back();
        block.kinds[row - c.lastStart] = cell.kind;
        block.values[row - c.lastStart] = cell.value;
    }
    // Closes a row whose cells were appended field by field; returns its number.
    uint32_t endRow();

    // The cell of a row and field; always inlined, as filters and reads call it per cell.
    [[gnu::always_inline]] Cell cell(uint32_t row, int column) const
    {
        const unsigned b = blockOf(row);
        const Block& block = columns_[size_t(column)].blocks[b];
        const uint32_t at = row - blockStart(b);
        return {block.kinds[at], block.values[at]};
    }
    // Replaces the cell of a row and field.
    void setCell(uint32_t row, int column, Cell cell)
    {
        const unsigned b = blockOf(row);
        const Block& block = columns_[size_t(column)].blocks[b];
        const uint32_t at = row - blockStart(b);
        block.kinds[at] = cell.kind;
        block.values[at] = cell.value;
    }

    // A cell of the field holding a copy of the UTF-8 bytes (Text) or raw bytes (Blob).
    Cell bytesCell(int column, CellKind kind, const char* data, qsizetype size)
    {
        const auto [at, cell] = newBytes(column, kind, size);
        if (size > 0)
            std::memcpy(at, data, size_t(size));
        return cell;
    }
    // A text cell of the field.
    Cell textCell(int column, QStringView text);
    // An integer cell.
    static Cell integerCell(int64_t value) { return {CellKind::Integer, value}; }
    // A real cell.
    static Cell realCell(double value) { return {CellKind::Real, std::bit_cast<int64_t>(value)}; }

    // The bytes of a text or blob cell.
    QByteArrayView bytes(Cell cell) const
    {
        const char* at = columns_[size_t(cell.value >> columnShift)].pieces[size_t((cell.value >> pieceShift) & pieceMask)]
            + (cell.value & positionMask);
        uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return QByteArrayView(at + sizeof length, qsizetype(length));
    }
    // The text of a text cell.
    QString text(Cell cell) const { return QString::fromUtf8(bytes(cell)); }
    // The number of an integer or real cell.
    static double number(Cell cell)
    {
        return cell.kind == CellKind::Integer ? double(cell.value) : std::bit_cast<double>(cell.value);
    }

    // The row id in the base table (0 when unknown).
    int64_t rowid(uint32_t row) const { return rowids_[row]; }
    // Records the row id in the base table.
    void setRowid(uint32_t row, int64_t rowid) { rowids_[row] = rowid; }
    // Whether the row is unchanged, added, changed, deleted or gone.
    RowState state(uint32_t row) const { return states_[row]; }
    // Sets the row's state.
    void setState(uint32_t row, RowState state) { states_[row] = state; }

private:
    // Block 0 holds rows 0 to 15, block b > 0 the rows from 2^(b+3) to 2^(b+4) - 1.
    static constexpr unsigned firstShift = 4;
    static unsigned blockOf(uint32_t row) { return unsigned(std::bit_width(row >> firstShift)); }
    static uint32_t blockStart(unsigned block) { return block == 0 ? 0 : uint32_t(1) << (firstShift + block - 1); }

    // A text or blob cell's value: the field in the top 16 bits, then the arena piece in
    // 20 bits and the position in it in 28 bits.
    static constexpr int columnShift = 48;
    static constexpr int pieceShift = 28;
    static constexpr int64_t positionMask = (int64_t(1) << pieceShift) - 1;
    static constexpr int64_t pieceMask = (int64_t(1) << (columnShift - pieceShift)) - 1;

    struct Block {
        CellKind* kinds;
        int64_t* values;
    };
    struct Column {
        // Held in place for the first ones: a look-up reads one row into many fields.
        QVarLengthArray<Block, 2> blocks;
        uint32_t lastStart = 0;  // the first row of the last block
        uint32_t end = 0;        // the rows the blocks hold
        QVarLengthArray<char*, 2> pieces;  // per entry: a 32-bit length, then the bytes
        char* at = nullptr;         // the free end of the last piece
        size_t left = 0;
    };
    // Room for size bytes in the field's arena after their length: where the bytes go, and
    // the cell that points at them.
    std::pair<char*, Cell> newBytes(int column, CellKind kind, qsizetype size)
    {
        Column& c = columns_[size_t(column)];
        const auto length = static_cast<uint32_t>(size);
        const size_t needed = sizeof length + size_t(size);
        if (needed > c.left)
            addPiece(c, needed);
        std::memcpy(c.at, &length, sizeof length);
        const int64_t value = (int64_t(column) << columnShift) | (int64_t(c.pieces.size() - 1) << pieceShift)
            | int64_t(c.at - c.pieces.back());
        char* const bytes = c.at + sizeof length;
        c.at += needed;
        c.left -= needed;
        return {bytes, Cell{kind, value}};
    }
    void addBlock(Column& column);
    void addPiece(Column& column, size_t needed);

    RowMemory memory_;
    std::vector<Column> columns_;
    std::vector<int64_t> rowids_;
    std::vector<RowState> states_;
};

}  // namespace db

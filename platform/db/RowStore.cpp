#include "platform/db/RowStore.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace db {

namespace {

// A text or blob cell's value: the field in the top 16 bits, then the arena piece in 20
// bits and the position in it in 28 bits.
constexpr int columnShift = 48;
constexpr int pieceShift = 28;
constexpr int64_t positionMask = (int64_t(1) << pieceShift) - 1;
constexpr int64_t pieceMask = (int64_t(1) << (columnShift - pieceShift)) - 1;
constexpr size_t pieceSize = 64 * 1024;

}  // namespace

uint32_t RowStore::appendRow()
{
    for (int column = 0; column < columnCount(); ++column)
        appendCell(column, Cell());
    return endRow();
}

uint32_t RowStore::endRow()
{
    rowids_.push_back(0);
    states_.push_back(RowState::Unchanged);
    return rowCount() - 1;
}

Cell RowStore::bytesCell(int column, CellKind kind, const char* data, qsizetype size)
{
    std::vector<Piece>& arena = columns_[size_t(column)].arena;
    const auto length = static_cast<uint32_t>(size);
    const size_t needed = sizeof length + size_t(size);
    if (arena.empty() || arena.back().size - arena.back().used < needed) {
        const size_t capacity = std::max(pieceSize, needed);
        arena.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity, 0});
    }
    Piece& piece = arena.back();
    char* at = piece.bytes.get() + piece.used;
    std::memcpy(at, &length, sizeof length);
    if (size > 0)
        std::memcpy(at + sizeof length, data, size_t(size));
    const int64_t value = (int64_t(column) << columnShift) | (int64_t(arena.size() - 1) << pieceShift)
        | int64_t(piece.used);
    piece.used += needed;
    return {kind, value};
}

Cell RowStore::textCell(int column, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return bytesCell(column, CellKind::Text, utf8.constData(), utf8.size());
}

Cell RowStore::realCell(double value)
{
    return {CellKind::Real, std::bit_cast<int64_t>(value)};
}

QByteArrayView RowStore::bytes(Cell cell) const
{
    const Piece& piece = columns_[size_t(cell.value >> columnShift)].arena[size_t((cell.value >> pieceShift) & pieceMask)];
    const char* at = piece.bytes.get() + (cell.value & positionMask);
    uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return QByteArrayView(at + sizeof length, qsizetype(length));
}

double RowStore::number(Cell cell)
{
    return cell.kind == CellKind::Integer ? double(cell.value) : std::bit_cast<double>(cell.value);
}

}  // namespace db

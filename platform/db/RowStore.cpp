#include "platform/db/RowStore.h"

#include <bit>
#include <cstring>

namespace db {

namespace {

constexpr int columnShift = 48;
constexpr int64_t offsetMask = (int64_t(1) << columnShift) - 1;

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
    std::vector<char>& arena = columns_[size_t(column)].arena;
    const auto length = static_cast<uint32_t>(size);
    const size_t offset = arena.size();
    const auto* lengthBytes = reinterpret_cast<const char*>(&length);
    arena.insert(arena.end(), lengthBytes, lengthBytes + sizeof length);
    arena.insert(arena.end(), data, data + size);
    return {kind, (int64_t(column) << columnShift) | int64_t(offset)};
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
    const std::vector<char>& arena = columns_[size_t(cell.value >> columnShift)].arena;
    const char* at = arena.data() + (cell.value & offsetMask);
    uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return QByteArrayView(at + sizeof length, qsizetype(length));
}

double RowStore::number(Cell cell)
{
    return cell.kind == CellKind::Integer ? double(cell.value) : std::bit_cast<double>(cell.value);
}

}  // namespace db

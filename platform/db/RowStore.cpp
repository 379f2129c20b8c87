#include "platform/db/RowStore.h"

#include <bit>
#include <cstring>

namespace db {

uint32_t RowStore::appendRow()
{
    const size_t cells = size_t(states_.size() + 1) * size_t(columns_);
    kinds_.resize(cells, CellKind::Null);
    values_.resize(cells, 0);
    rowids_.push_back(0);
    states_.push_back(RowState::Unchanged);
    return rowCount() - 1;
}

void RowStore::setCell(uint32_t row, int column, Cell cell)
{
    const size_t i = size_t(row) * size_t(columns_) + size_t(column);
    kinds_[i] = cell.kind;
    values_[i] = cell.value;
}

Cell RowStore::bytesCell(CellKind kind, const char* data, qsizetype size)
{
    const auto length = static_cast<uint32_t>(size);
    const size_t offset = arena_.size();
    arena_.resize(offset + sizeof length + size_t(size));
    std::memcpy(arena_.data() + offset, &length, sizeof length);
    if (size > 0)
        std::memcpy(arena_.data() + offset + sizeof length, data, size_t(size));
    return {kind, static_cast<int64_t>(offset)};
}

Cell RowStore::textCell(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return bytesCell(CellKind::Text, utf8.constData(), utf8.size());
}

Cell RowStore::realCell(double value)
{
    return {CellKind::Real, std::bit_cast<int64_t>(value)};
}

QByteArrayView RowStore::bytes(Cell cell) const
{
    uint32_t length = 0;
    const char* at = arena_.data() + cell.value;
    std::memcpy(&length, at, sizeof length);
    return QByteArrayView(at + sizeof length, qsizetype(length));
}

double RowStore::number(Cell cell)
{
    return cell.kind == CellKind::Integer ? double(cell.value) : std::bit_cast<double>(cell.value);
}

}  // namespace db

#include "platform/db/RowStore.h"

#include <algorithm>

namespace db {

namespace {

constexpr size_t firstPiece = 256;
constexpr size_t largestPiece = 1024 * 1024;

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

void RowStore::addBlock(Column& column)
{
    const auto block = unsigned(column.blocks.size());
    const uint32_t rows = block == 0 ? uint32_t(1) << firstShift : blockStart(block);
    // The values first: the memory's alignment suits them, the kind bytes follow.
    auto* values = static_cast<int64_t*>(memory_.allocate(rows * (sizeof(int64_t) + sizeof(CellKind))));
    column.blocks.push_back({reinterpret_cast<CellKind*>(values + rows), values});
    column.lastStart = blockStart(block);
    column.end = column.lastStart + rows;
}

void RowStore::addPiece(Column& column, size_t needed)
{
    const size_t size =
        std::max(needed, column.pieces.empty() ? firstPiece : std::min(2 * size_t(column.at - column.pieces.back() + column.left), largestPiece));
    column.pieces.push_back(static_cast<char*>(memory_.allocate(size)));
    column.at = column.pieces.back();
    column.left = size;
}

Cell RowStore::textCell(int column, QStringView text)
{
    // ASCII text, the usual kind, goes into the arena as it is; other text as its UTF-8 copy.
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        const QByteArray utf8 = text.toUtf8();
        return bytesCell(column, CellKind::Text, utf8.constData(), utf8.size());
    }
    const auto [at, cell] = newBytes(column, CellKind::Text, text.size());
    std::transform(text.begin(), text.end(), at, [](QChar c) { return char(c.unicode()); });
    return cell;
}

}  // namespace db

/*
 * Grows the columns of a row store and puts texts into them as UTF-8. Cell values and kinds lie in
 * blocks, variable-length bytes in pieces, both taken from the store's memory. A row is complete
 * once each column has its cell and endRow has added its rowid and state, as appendRow does.
 */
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
    // From the second block on, a block holds as many rows as all before it, so each one doubles
    // the column's capacity.
    const uint32_t rows = block == 0 ? uint32_t(1) << firstShift : blockStart(block);
    // The values first: the memory's alignment suits them, the kind bytes follow.
    auto* values = static_cast<int64_t*>(memory_.allocate(rows * (sizeof(int64_t) + sizeof(CellKind))));
    column.blocks.push_back({reinterpret_cast<CellKind*>(values + rows), values});
    column.lastStart = blockStart(block);
    column.end = column.lastStart + rows;
}

void RowStore::addPiece(Column& column, size_t needed)
{
    // Used plus left bytes give the last piece's size: 200 + 56 = 256 leads to 512, up to 1 MiB
    // unless needed is larger.
    const size_t size =
        std::max(needed, column.pieces.empty() ? firstPiece : std::min(2 * size_t(column.at - column.pieces.back() + column.left), largestPiece));
    column.pieces.push_back(static_cast<char*>(memory_.allocate(size)));
    column.at = column.pieces.back();
    column.left = size;
}

Cell RowStore::textCell(int column, const QString& text)
{
    // A short ASCII text, as most are, is its own UTF-8: it goes in without a converted copy.
    constexpr qsizetype shortText = 256;
    if (text.size() <= shortText) {
        char ascii[shortText];
        const QChar* characters = text.constData();
        qsizetype i = 0;
        for (; i < text.size() && characters[i].unicode() < 0x80; ++i)
            ascii[i] = char(characters[i].unicode());
        // "Größe" stops at i = 2 and is converted whole below; an empty text passes here as a Text
        // cell of length 0.
        if (i == text.size())
            return bytesCell(column, CellKind::Text, ascii, i);
    }
    const QByteArray utf8 = text.toUtf8();
    return bytesCell(column, CellKind::Text, utf8.constData(), utf8.size());
}

}  // namespace db

#pragma once
// The shown columns of an order's bill-of-materials column table and the cell each gives
// an item in the text table.

#include "common/records/BomItem.h"

#include <QString>

#include <optional>
#include <vector>

namespace db { class Connection; }

namespace offline {

// One shown column: caption (Feld2), name from the column vocabulary (Feld4), width (Feld6)
// in whole characters for the text table and as given for the workbook.
struct BomColumn {
    QString caption;
    QString name;
    int width = 0;
    double sheetWidth = 0;
};

// The distinct rows of table whose Feld1 is "Modell" and Feld3 -1, in the order the
// database returns them; throws std::exception when the table cannot be read.
std::vector<BomColumn> ReadBomColumns(const db::Connection& connection, const QString& table);

// A text-table cell: its text and whether it is right-aligned in its width.
struct BomTextCell {
    QString text;
    bool right = false;
};

// The cell column gives item (a file path in its local form, made by localPath); nullopt
// for a name outside the vocabulary.
std::optional<BomTextCell> BomTextCellOf(const records::BomItem& item, const BomColumn& column,
                                         const QString& localPath);

// Blanks of width for 0, else value with three decimals right-aligned in width (wider when
// it does not fit).
QString FormatMainValue(double value, int width);

}  // namespace offline

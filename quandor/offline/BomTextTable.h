#pragma once
// An order's bill of materials as a fixed-width text table beside its assembly.

#include "quandor/offline/OrderBom.h"

namespace offline {

// What a bill's writer is handed: the bill, its kind, the user and the names of the row.
struct BomOutputRequest {
    const OrderBom& bill;
    bom::BomKind kind = bom::BomKind::PerFileAndLevel;
    QString UserName;
    QString AssemblyPath;
    QString ColumnTableName;
    QString FileName;
    QString Title;
    bool NumberedName = false;  // FileName carries a running number taken when the row runs
};

// Appends value left-aligned and cut to width to line, two blanks after all but the last
// of columnCount cells, and counts cellIndex on; always true.
bool AppendBomTextCell(const QString& value, int width, int columnCount, int& cellIndex, QString& line);

// Writes the text table under FileName beside the assembly (WriteOrderBomFile: a fixed name
// replaces only the row's own earlier bill, once the new one is complete) and enters it as an
// additional document. False without a
// box when the column table shows no column; after a box when the table cannot be written
// (cause, when given, then names why the system refused, or stays as it was).
bool WriteOrderBomTextTable(OrderBomSources& sources, const BomOutputRequest& request, QString* cause = nullptr);

}  // namespace offline

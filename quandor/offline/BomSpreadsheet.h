#pragma once
// An order's bill of materials as a workbook (.xlsx) beside its assembly.

#include "quandor/offline/BomTextTable.h"

namespace offline {

// Writes the workbook under FileName beside the assembly (an older file is replaced only
// once the new one is complete): the head cells, the heading row 14 with the column
// table's captions and widths, one row per item; then enters it as an additional
// document. False without a box when the column table shows no column; after a box when
// the workbook cannot be written (cause, when given, then names why the system refused, or
// stays as it was).
bool WriteOrderBomExcelTable(OrderBomSources& sources, const BomOutputRequest& request, QString* cause = nullptr);

}  // namespace offline

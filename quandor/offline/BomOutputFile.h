#pragma once
// What both writers of an order's bill share: the output path, the column table, the
// report of a failure and the entry of the written file as an additional document.

#include "quandor/offline/BomColumns.h"
#include "quandor/offline/BomTextTable.h"

#include <functional>
#include <vector>

namespace os { class PrivateOutput; }

namespace offline {

// What a failed bill is told with: the error's number, source and description (0 and empty
// texts where it has none) and the system's word for the failure (empty where it did not refuse).
using BomFaultReport =
    std::function<void(int number, const QString& source, const QString& description, const QString& cause)>;

// Writes the bill through write (handed a private output to write into and the column
// table's columns; a runtime::Error it throws carries its cause), puts it under FileName
// beside the assembly its order's check admitted (sources.document) without following a link
// there (PlaceRowOutput), and enters the file as an additional document of the assembly.
// False without a box when the column table shows no column; after reportFault when no path
// is left (no admitted assembly), write throws or the file cannot be put in place.
bool WriteOrderBomFile(OrderBomSources& sources, const BomOutputRequest& request,
                       const std::function<void(const os::PrivateOutput& output, std::vector<BomColumn> columns)>& write,
                       const BomFaultReport& reportFault);

}  // namespace offline

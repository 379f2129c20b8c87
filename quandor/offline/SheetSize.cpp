#include "quandor/offline/SheetSize.h"

#include "platform/cad/Document.h"
#include "platform/runtime/Error.h"

#include <array>

namespace offline {

namespace sheet_size {

    // Short and long edge in inches of A5 to A0.
    constexpr std::array<std::array<double, 2>, 6> kDinEdges{{
        {5.83, 8.27}, {8.27, 11.69}, {11.69, 16.54}, {16.54, 23.39}, {23.39, 33.11}, {33.11, 46.81}}};

}  // namespace sheet_size

bool ReadSheetSize(cad::Document* drawing, SheetSize& size)
{
    size.code = 0;
    try {
        if (drawing == nullptr)
            return false;
        const cad::DrawingSheets sheets = drawing->sheets();
        if (sheets.sheets.empty())
            return false;
        size.code = sheets.sheets.front().setup.sizeCode;
    } catch (const runtime::Error&) {
        size.code = 0;
        return false;
    }
    if (size.code < 26 || size.code > 37) {
        size.orientation = 2;
        return false;
    }
    const auto& edges = sheet_size::kDinEdges[static_cast<size_t>((size.code - 26) / 2)];
    const bool portrait = size.code % 2 == 0;
    size.orientation = portrait ? 1 : 2;
    size.height = portrait ? edges[1] : edges[0];
    size.width = portrait ? edges[0] : edges[1];
    return true;
}

}  // namespace offline

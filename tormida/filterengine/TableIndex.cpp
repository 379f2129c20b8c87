#include "tormida/filterengine/TableIndex.h"

#include "tormida/filterengine/FilterModel.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

namespace filterengine {

namespace {

    // The error number of an index outside an array's bounds.
    constexpr int kSubscriptOutOfRange = 9;

}  // namespace

std::size_t tableEntry(const ui::Ui& ui, int tableIndex)
{
    if (tableIndex < 1 || tableIndex > kDocTables)
        throw runtime::Error(kSubscriptOutOfRange, ui.programName(),
                             QStringLiteral("Index außerhalb des gültigen Bereichs"));
    return std::size_t(tableIndex - 1);
}

}  // namespace filterengine

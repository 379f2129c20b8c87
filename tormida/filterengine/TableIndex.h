#pragma once
// The check of a DocTableIndex before the filter module uses it.

#include <cstddef>

namespace ui {
class Ui;
}

namespace filterengine {

// The entry of the per-table arrays for tableIndex 1 to 8; throws the error of an index
// out of range otherwise.
std::size_t tableEntry(const ui::Ui& ui, int tableIndex);

}  // namespace filterengine

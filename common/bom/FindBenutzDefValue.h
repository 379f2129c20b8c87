#pragma once
// The value of a bill-of-materials item's user-defined property found by its name.

#include "common/records/BomItem.h"

namespace bom {

// The value of the first of item's user-defined slots whose name equals name ignoring
// case; empty when none does.
QString FindBenutzDefValue(const records::BomItem& item, const QString& name);

}  // namespace bom

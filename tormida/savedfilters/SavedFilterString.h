#pragma once
// The text of a saved filter: up to five value entries "Feldname\Wert\kind\Benennung|",
// one per row of the filter information paired with the slot at the same position, and
// at most one status entry "\dddddd\\Status|" as the last. Nothing is escaped: a value
// holding "\" or "|" cannot be saved.

#include "tormida/filterengine/FilterModel.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace db {
class Recordset;
}

namespace savedfilters {

// The value entries of the filter information rows (at most five), each with column 2 of
// the slot at its position; "" without rows. The list ends on its last row written.
QString BuildSavedFilterString(db::Recordset& info, const filterengine::TableSlots& slots);

// "\" + six digits ("1" ticked) + "\\Status|".
QString statusEntry(const std::array<bool, 6>& ticked);

// True when a text cannot stand in a field of the string.
bool holdsSeparator(const QString& text);

// True when a field name is one that the filter windows write into the filter
// information (letter case ignored).
bool isKnownFilterField(const QString& fieldName);

// One entry of a saved filter as the restore reads it.
struct RestoreEntry {
    enum class Kind { Status, Extra, MainValue, UserDef, Slot };
    Kind kind = Kind::Slot;
    int position = 0;    // 0 to 5
    QStringList fields;  // field name, value, kind, Benennung (missing ones empty)
    std::array<bool, 6> ticked{};  // a status entry's boxes
};

// The entries to restore in order: positions 0 to 4 and a status entry at 5. Reading
// ends at an empty or missing entry, at an entry of fewer than four fields (it is left
// out), and at an unknown field name (left out).
std::vector<RestoreEntry> restoreEntries(const QString& filterString);

}  // namespace savedfilters

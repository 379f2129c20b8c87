#pragma once
// The operations on a table's filter slots and main-value ranges. Each takes the
// DocTableIndex (1 to 8) and traps its own failures: an index outside 1 to 8 changes
// nothing and shows the operation's warning, then the module's error box.

#include <QString>
#include <QVariant>

#include <cstdint>

namespace filterengine {

struct FilterModel;

// Puts the value into the table's next slot: slots 0 to 4 with the kind of the field
// ("Status" 10 + op, "Erstellt" 20 + op, "Geaendert" 30 + op, else 0), slot 5 only while
// the dialog shows page 1, slot 6 always, both with kind 0. Any other count refuses with
// "Alle Filter sind gefüllt!" and sets the count to the full mark.
void AssignFilterSlot(FilterModel& model, int tableIndex, const QVariant& value, const QString& fieldName, int16_t op);
// Every column of the table's seven slots becomes the empty text; the count stays.
void ClearFilterArray(FilterModel& model, int tableIndex);
// The table's main-value bounds become 0, and the dialog's main-value controls are
// emptied while it is loaded.
void ClearFilterArrayValues(FilterModel& model, int tableIndex);
// Every main-value bound of every table becomes 0.
void ZeroFilterValues(FilterModel& model);
// Copies the table's criterion, count and slots aside.
void SaveFilterArray(FilterModel& model, int tableIndex);
// Copies them back from the last save (empty, 0 and empty for a table never saved).
void RestoreFilterArray(FilterModel& model, int tableIndex);

}  // namespace filterengine

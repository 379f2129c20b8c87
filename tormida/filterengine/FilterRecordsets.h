#pragma once
// The in-memory lists that show a filter: filter information (Feldname, Benennung, Wert)
// and main-value ranges (HW, MinWert, MaxWert). Each operation puts a new recordset into
// the variable it is handed and traps its own failures.

#include <memory>

namespace db {
class Recordset;
}

namespace filterengine {

struct FilterModel;

// A new, empty filter-information list in variable, shown in the browser's filter grid.
void CreateFilterInfoRecordsets(FilterModel& model, std::shared_ptr<db::Recordset>& variable);
// A new main-value list in variable with the rows "  a" to "  g" (MinWert 0, MaxWert
// Null), shown in the browser's main-value grid.
void CreateMainValueRecordsets(FilterModel& model, std::shared_ptr<db::Recordset>& variable);
// A new filter-information list in variable holding a copy of every row of the dialog's
// FilterInfoRecordset in order, positioned on its first row.
void BuildFilterInfoText(FilterModel& model, std::shared_ptr<db::Recordset>& variable);

}  // namespace filterengine

#pragma once
// The staged filters of a table's open recordset (the table is the model's
// CurrentTableIndex): the criteria of its used slots joined by " AND " are tried first,
// and while a stage leaves no row the user is told and the last criterion is dropped,
// down to the first, which is set without a count. An empty criterion is left out.

#include <QString>

namespace db {
class Recordset;
}

namespace filterengine {

struct FilterModel;

// The property stages of the dialog's first page, the status restriction in front of the
// recordset's filter (never in criterion). criterion receives the stage in force in its
// statement form (dates month first). A count above five is refused with "Alle Filter
// sind gefüllt!": nothing is set and the result is false. Failures end in the module's
// error box; the result is then true, as is every run that was not refused.
bool ApplyFilterStages(FilterModel& model, db::Recordset& recordset, QString& criterion);

// The characteristic stages of the dialog's second page: a Like criterion per slot, no
// status restriction; TypeFilterCriterion of the table receives the stage in force. A
// count of eight is refused as above (false); a count of 0 changes nothing.
bool ApplyCharacteristicFilterStages(FilterModel& model, db::Recordset& recordset);

// The message that stage left no row and the result up to stage − 1 is shown.
void ShowNoRecordsMessage(FilterModel& model, int stage);

}  // namespace filterengine

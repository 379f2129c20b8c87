#pragma once
// The writes to a CheckInOut row that a box showed, made after the box: each goes through
// only while the row still holds every value read (and written since), so a row that
// another workstation renewed, deleted or wrote anew under the same number meanwhile is
// left alone.

#include <cstdint>

namespace db {
class Recordset;
}

namespace workflow {

// Gives the current row of an updatable CheckInOut recordset the kind; false, with the row
// left alone and the edit dropped, when it no longer holds what was read. Other failures throw.
bool setKindWhileUnchanged(db::Recordset& rows, int16_t kind);

// Deletes the current row; false, with the row left alone and still current, when it no
// longer holds what was read. Other failures throw.
bool deleteWhileUnchanged(db::Recordset& rows);

}  // namespace workflow

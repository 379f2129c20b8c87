/*
 * Writes to or deletes the current row of a recordset and turns a RowChanged error into false,
 * while every other database error is thrown on to the caller.
 */
#include "common/workflow/ShownRows.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace workflow {

namespace {

bool changedMeanwhile(const db::Error& error)
{
    return error.kind() == db::Error::Kind::RowChanged;
}

}  // namespace

bool setKindWhileUnchanged(db::Recordset& rows, int16_t kind)
{
    try {
        rows[QStringLiteral("ADNutzer")].setValue(kind);
        rows.updateWhileUnchanged();
        return true;
    } catch (const db::Error& error) {
        // Comes before the error is examined, so the pending kind is dropped on both paths.
        rows.cancelUpdate();
        if (!changedMeanwhile(error))
            throw;
        return false;
    }
}

bool deleteWhileUnchanged(db::Recordset& rows)
{
    try {
        rows.deleteRow();
        return true;
    } catch (const db::Error& error) {
        if (!changedMeanwhile(error))
            throw;
        return false;
    }
}

}  // namespace workflow

#pragma once
// The user-defined-property rows of a document (<Type>TabelleBenutzDef): brought into
// line with the record's list at a save, then the additional-document links follow.
// Both stages run in one transaction, which has ended before any message shows.

#include "brenvik/records/ZusDokuLinks.h"

#include <QString>

#include <vector>

struct BrenvikState;
namespace records { struct DocumentRecord; }

namespace records {

// Brings the stored rows of the record's key into line with its BenutzDef list (names
// matched without regard to case, values compared exactly), then, unless the state's
// TargetTable names a special table, the additional-document links of the record's
// ZusDoku list (WriteZusDokuLinks). filePath's ending chooses the table; an empty path
// writes nothing. A list without any name leaves the stored rows alone. The list is
// worked in place: callers rebuild it before the next call. A failure rolls both stages
// back and is reported.
void WriteUserPropsAndZusDoku(BrenvikState& state, DocumentRecord& record, const QString& filePath);

// The checks of WriteUserPropsAndZusDoku, outside any transaction: the additional
// documents prepared for its second stage (none for an empty path or a special table).
std::vector<PreparedLink> PrepareUserPropsAndZusDoku(BrenvikState& state, const DocumentRecord& record,
                                                     const QString& filePath);

// Both stages of WriteUserPropsAndZusDoku inside the caller's transaction, with the links
// PrepareUserPropsAndZusDoku gave, showing no box; a failure leaves as a WriteFailure
// with the failing stage's warning.
void WriteUserPropsAndZusDokuRows(BrenvikState& state, DocumentRecord& record, const QString& filePath,
                                  const std::vector<PreparedLink>& links);

// Whether at least one name of the record's BenutzDef list is not empty.
bool UserPropExists(const DocumentRecord& record);

// Deletes every user-defined-property row of the key in the table chosen by the
// TargetTable and workbenchPath (the path of the workbench's document); nothing when
// workbenchPath is empty. A failure is reported.
void DeleteUserProps(BrenvikState& state, const QString& workbenchPath, const QString& dokuBez,
                     const QString& revBez);

// The delete of DeleteUserProps inside the caller's transaction, showing no box; a
// failure leaves as a WriteFailure with its warning.
void DeleteUserPropRows(BrenvikState& state, const QString& workbenchPath, const QString& dokuBez,
                        const QString& revBez);

// The user-defined-property table for a file path: the special table's when TargetTable
// is 1 to 3, else by the path's ending; empty for an ending of no CAD file.
QString userPropertyTableFor(int targetTable, const QString& filePath);

}  // namespace records

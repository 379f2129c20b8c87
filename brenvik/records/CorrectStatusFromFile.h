#pragma once
// Keeping the database in step with a write-protected CAD file: the status stored in the
// file wins over the status of its row.

#include <QString>

#include <functional>

struct BrenvikState;

namespace records {

// Records the change time of a document type (the program's change-time signal).
using ChangeTimeWriter = std::function<void(int docType)>;

// When the row of the path (table by the path's ending) holds another status, stores
// status, tells the user which status was overwritten by which, and records the change
// time of the type through writeChangeTime. No row or the same status: nothing happens.
// A failure is reported and leaves the stored status.
void CorrectStatusFromFile(BrenvikState& state, int status, const QString& path,
                           const ChangeTimeWriter& writeChangeTime);

}  // namespace records

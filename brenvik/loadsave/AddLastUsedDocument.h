#pragma once
// The list of the ten documents used last in this run, shown on the workbench.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Puts path into LastUsedList and its label, unless it is empty or already listed
// (letter case ignored); a full list drops its oldest entry. The list's toolbar button
// shows from the first call on.
void AddLastUsedDocument(BrenvikState& state, FormDozezazAZ& workbench, const QString& path);

}  // namespace loadsave

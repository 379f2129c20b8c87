#pragma once
// Opening a file in the CAD system for work, under the write-protection questions.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Opens path in the CAD application, starting one when none runs: refuses the active
// document, activates one already open, writes the workbench's data back first and,
// for the opened file, asks before keeping it open when it is "In Arbeit" by another
// user, released or write-protected. It does not load the file onto the workbench.
void OpenInSolidEdge(BrenvikState& state, FormDozezazAZ& workbench, const QString& path);

}  // namespace loadsave

#pragma once
// What both of Brenvik's structure walks share: the walk's view of the program's state
// with the workbench's progress display, and the refusal that gives the task menu back.

#include "brenvik/bom/BomKindCodes.h"

#include <QString>

#include <exception>

struct BrenvikState;

namespace bom {

// The state's lines, kind, stop flag and wanted names; its progress shows the count in
// panel 2 of the workbench's StatusBarBOM, the task frame brought to the front.
BomWalkContext brenvikContext(BrenvikState& state);

// Tells text (when not empty; warning, title "Stückliste"), then releases the workbench's
// task-menu button unless the bill-of-materials frame is visible. Returns false.
bool refuseBom(BrenvikState& state, const QString& text);

// A walk's own failure: its text, title "Modul: Fehler", then the error box.
void reportWalkFailure(BrenvikState& state, const QString& text, const std::exception& caught);

}  // namespace bom

#pragma once
// The switch between the workbench's first eight task frames.

#include <QString>

class FormDozezazAZ;

namespace loadsave {

// Hides the task frames 0 to 7 and shows the one whose name equals taskName exactly
// ("InfoBestand", "NeueSE", "SpeichernIn", "BearbeitenVon", "NeueRevision", "Auszüge",
// "Ersetzen", "Schriftkopf"); any other name leaves all eight hidden. "NeueSE" also ticks
// ChKopieAktuell, enabled only while the shown file is the CAD system's active document.
// Frames 8 to 12 are not touched. Failures go to the caller.
void SwitchTaskFrame(FormDozezazAZ& workbench, const QString& taskName);

}  // namespace loadsave

#pragma once
// The visible buttons of the workbench's top and action toolbars by the kind of document
// shown, and the release of the top toolbar's task buttons.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Shows the top toolbar's buttons for mode "YES" (a document with a row), "NO" (none) or
// "YESNO" (a file without a row), compared exactly; any other text hides all 18. A
// special table as target and forwarding switched off hide their buttons. A failure is
// reported by its warning and the error box.
void ShowToolbarBestandTop(BrenvikState& state, FormDozezazAZ& workbench, const QString& mode);
// Mode "NO" hides "Lesen SE" and "Eintrag SE" with their separators and leaves the rest;
// any other mode shows all 15 buttons. A failure is reported.
void ShowToolbarBestandB(BrenvikState& state, FormDozezazAZ& workbench, const QString& mode);
// Sets the top toolbar's task-menu button 5: picture 7, caption ("Auswahl" over a
// document, "Aufgabe" over a new one), drop-down style, pressed or released.
void SetTaskMenuButton(FormDozezazAZ& workbench, const QString& caption, bool pressed);
// Gives "Auswahl" the drop-down style and "Revision", "Kopie SE", "Weiterleit." the plain
// style, all released.
void ResetTopToolbarButtons(FormDozezazAZ& workbench);

}  // namespace loadsave

#pragma once
// The finder's viewers emptied: the browser's viewer page, its information viewers and the
// viewer window, with the review rows of what the viewer page and the window showed.

struct TormidaState;
namespace finder { class frmSmartView; }
namespace browser { class FormDAZada; }
namespace whereused { class WhereUsedViews; }

namespace app {

// Empties the browser's two viewer-page viewers, the drawing viewer first, deleting the
// review row of each file shown; a failure shows "Fehler beim Löschen SmartView!" and the
// error box.
void ClearSmartViewers(TormidaState& state, browser::FormDAZada& browser);

// Empties every viewer of the browser (when it is loaded), its where-used panes' included,
// and, while it is loaded, of the viewer window, deleting the review rows of the viewer page and the window; the browser
// goes back from its viewer page to its document page with its full toolbar, and its
// first information frame comes to the front. A failure ends it with its box and the error box.
void DetachViewers(TormidaState& state, browser::FormDAZada* browser, whereused::WhereUsedViews* whereUsed,
                   finder::frmSmartView& viewerWindow);

}  // namespace app

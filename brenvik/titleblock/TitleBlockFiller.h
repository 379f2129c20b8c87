#pragma once
// The title-block filler: places one text box on the active sheet of a drawing open in the
// CAD system for every printed field of the title-block table, filled from the
// record collected from the workbench, its user-defined properties, the drawing's model,
// the scales of the sheet's views and the revision list. It only adds boxes.

#include <QString>

#include <vector>

class FormDozezazAZ;
class QWidget;
struct BrenvikState;
namespace cad { class Document; struct DrawingView; }
namespace ui { class Ui; }

namespace titleblock {

struct FillOptions {
    bool OnlyRevisionLine = false;     // only the newest revision line
    bool AlwaysCreateTextBox = false;  // boxes for empty texts too
};

// Fills drawing's title block from the workbench's TitleBlockTableName and offsets, then
// activates the drawing. A failure is told ("Fehler beim Beschriften vom Schriftkopf!" and
// the error box); the boxes placed so far stay and the drawing is not activated.
void ZeichenKopf(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& drawing, const FillOptions& options);

// The text of the distinct view scales ("1:1; 1:2; 2:1") of the first 25 views; more
// views are told first. Throws runtime::Error when a ratio exceeds 32767.
QString drawingViewScales(const std::vector<cad::DrawingView>& views, ui::Ui& ui, QWidget* focusWindow);

// The value of the edited document's user-defined property of that name (case-blind);
// empty when there is none.
QString FindUserPropertyValue(const BrenvikState& state, const QString& name);

}  // namespace titleblock

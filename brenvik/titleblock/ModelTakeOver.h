#pragma once
// The take-over of a drawing's model data into the workbench: one group of data per
// mode, read from the model placed on the drawing (or the open model document) and
// written into the workbench's boxes and lists, where they wait for the workbench's
// ordinary save. Nothing reaches the model, the shown file or the database here.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace titleblock {

// The groups of TakeOverMode.
enum TakeOverMode : int {
    TakeRevisions = 1,
    TakeProperties = 2,
    TakeCharacteristicsAB = 3,
    TakeCharacteristicsCG = 4,
    TakeMainValues = 5,
    TakeUserProperties = 6,
    TakeKeywords = 7,
    TakeComment = 8,
    TakeAdditionalDocuments = 9,
    TakeAll = 10,
};

// Takes the group of mode over from the shown drawing's model. onlyWithValue leaves out
// user-defined properties whose value is blank. True when the take-over ran to its end;
// false when no model was found, the all-data question was cancelled (nothing changed)
// or a told failure stopped it (what was taken before stays).
bool GetModelData(BrenvikState& state, FormDozezazAZ& workbench, int mode, bool onlyWithValue);

// Mode 10's choice for a text field: the model's text when it has one, else (after
// asking whether the workbench's text shall be deleted) the empty text or the
// workbench's text.
QString AskClearDrawingText(BrenvikState& state, FormDozezazAZ& workbench, const QString& label,
                            const QString& modelText, const QString& drawingText);

// Fills Projekt, Titel, Thema, Manager, Firma and Kategorie (never the material) from the
// first component of the shown assembly and marks the entries changed. False after a
// told failure.
bool GetFirstPartData(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace titleblock

#pragma once
// The one check of every workbench command that reads or writes the CAD application's
// active document: at the click, the active document must be the document the workbench
// shows. The output tasks' check tells the same judgement under titles of its own.

#include <QString>

#include <memory>

class FormDozezazAZ;
struct BrenvikState;
namespace cad { class Document; }

namespace workbench {

// How the CAD application's active document stands to the document the workbench shows.
enum class ShownDocument {
    Active,       // the active document is the shown one
    Other,        // another document is active
    Gone,         // no document is active, and the shown data came from one
    NoneActive,   // no document is active, and the shown data came from a file
    NothingShown  // no document is active, and the workbench shows none
};

struct ActiveDocumentJudgement {
    ShownDocument shown = ShownDocument::NothingShown;
    QString activePath;  // the active document's path in the workbench's form; empty without one
    std::shared_ptr<cad::Document> document;  // the active document, only when it is the shown one
};

// Attaches to the CAD application and judges its active document against the workbench's
// path (compared by its bytes, network form and "!Master" ignored). May throw when the
// application fails.
ActiveDocumentJudgement JudgeActiveDocument(BrenvikState& state, const FormDozezazAZ& workbench);

// True when the workbench may act on its document: the active document is the shown one,
// or there is no active document and the shown data came from a file. Otherwise, and after
// a reported failure, the user is told why and the answer is false.
bool CheckActiveDocumentMatches(BrenvikState& state, FormDozezazAZ& workbench);

// For a command that acts on the active document itself: the document the workbench's guard
// (its CheckActiveDocumentMatches hook) found to be the shown one; null after the guard
// refused or, when no document is active, after telling so.
std::shared_ptr<cad::Document> ShownActiveDocument(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace workbench

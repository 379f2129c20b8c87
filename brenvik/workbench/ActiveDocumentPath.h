#pragma once
// The path of the CAD application's active document in the form the workbench shows
// paths: a network path over its local mount point, a "!Master" suffix cut.

#include <QString>

struct BrenvikState;

namespace workbench {

// A CAD document's full name in the workbench's form: over its local mount point, "!Master" cut.
QString localDocumentPath(BrenvikState& state, const QString& fullName);

// The active document's full name in local form; empty without an active document.
// May throw runtime::Error when the application has gone.
QString activeDocumentPath(BrenvikState& state);

// The mismatch text that names the active document (activePath) and the shown one.
QString documentMismatchText(const BrenvikState& state, const QString& activePath, const QString& shownFileName,
                             const QString& shownPath);

// The text telling that the active document the shown data came from is gone.
QString activeDocumentGoneText();

}  // namespace workbench

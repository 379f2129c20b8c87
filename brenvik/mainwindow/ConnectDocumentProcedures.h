#pragma once
// The main window's hooks of the document pages pointed at the real procedures.

class MDIBrenvik;

namespace mainwindow {

// Points LoadExistingDocument, ResetDocumentState, LeaveExistingDocument,
// ClearTextEntries, ClearNewDocumentEntries and OpenInSolidEdge of window's hooks at the loaders and
// clearing procedures; each reaches its page through window (creating it when needed).
// window must outlive its hooks.
void connectDocumentProcedures(MDIBrenvik& window);

}  // namespace mainwindow

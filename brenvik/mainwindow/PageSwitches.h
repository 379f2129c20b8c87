#pragma once
// The page switches of the side bar: before leaving a page they look for unfinished work
// (a revision or copy, the naming assistant, a new document, a document on the
// workbench) and ask whether to abandon it; then they prepare the target page, hide the
// other pages and show it.

class MDIBrenvik;

namespace mainwindow {

// "Startseite": remembers the page left (ReturnPage) and shows the start page with its
// option panels closed.
void ShowStartPage(MDIBrenvik& window);
// "DA-Zada.": the workbench, emptied for the choice of a document; needs a database.
void ShowExistingDocPage(MDIBrenvik& window);
// "SE-Neu": the new-document page, emptied, or filled from an unsaved active CAD
// document; needs a database.
void ShowNewDocPage(MDIBrenvik& window);
// "SE-Neu" for the CAD program's command for a new file: the workbench's document that the
// coming change of document stores is stored without a question; work the user keeps
// leaves the coming new document to the CAD program and Brenvik where it was.
void ShowNewDocPageForNewFile(MDIBrenvik& window);
// "Assistent": the naming assistant for the type of the workbench's or the new-document
// page's document.
void ShowAssistantPage(MDIBrenvik& window);
// The side bar's "SE-Neu": while a revision or copy runs, only the question whether to
// leave it; otherwise ShowNewDocPage.
void NewDocumentItemClick(MDIBrenvik& window);

}  // namespace mainwindow

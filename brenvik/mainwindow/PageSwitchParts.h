#pragma once
// What the page switches share: which page is loaded and shown, the hiding of the other
// pages, the questions before unfinished work is left, new empty lists.

#include <QString>
#include <QStringList>

#include <memory>

class MDIBrenvik;
class QTableView;
namespace db { class Recordset; }

namespace mainwindow::pages {

inline const QString kNoDatabaseText = QStringLiteral("Es ist keine Datenbank ausgewählt!");
inline const QString kLeaveProcedureTitle = QStringLiteral("Vorgang verlassen?");

enum class Page { Start, NewDocument, Workbench, Assistant };

// True when the page's flag says it is loaded.
bool pageLoaded(MDIBrenvik& window, Page page);
// Hides the page when its flag says it is loaded.
void hidePage(MDIBrenvik& window, Page page);
// Hides every loaded page but shown.
void hideOthers(MDIBrenvik& window, Page shown);
// True when "Kopie SE" (or, when revisionCounts, "Revision") is pressed on the workbench.
bool taskButtonPressed(MDIBrenvik& window, bool revisionCounts);
// G1, while a revision or copy runs: asks whether to leave it (then leaves it). True
// when the switch stops, which it always does then.
bool revisionCopyGuard(MDIBrenvik& window, const QString& title);
// G2, while the assistant is shown: false when the user keeps it ("Nein"); "Ja" brings
// back the page under the assistant.
bool assistantGuard(MDIBrenvik& window, bool revisionCounts);
// G3, while a new document is entered: shows the page and asks whether to clear the
// entry. True when the switch stops, which it always does then.
bool newDocumentGuard(MDIBrenvik& window, bool fromStartPage);
// True when the workbench shows a document or holds an unstored entry (loads it).
bool workbenchHoldsWork(MDIBrenvik& window);
// What G4 found and the user answered: the switch stops unless there was no work.
enum class WorkbenchAnswer { NoWork, Left, Kept };
// G4: shows the workbench and asks whether to leave its document ("Ja" leaves it).
WorkbenchAnswer workbenchGuard(MDIBrenvik& window);
// A new, empty list without connection whose fields are all text.
std::shared_ptr<db::Recordset> emptyTextList(const QStringList& fields);
// Shows list in a grid of the workbench.
void showInGrid(QTableView* grid, db::Recordset* list);

// Why the new-document page is shown: the side bar (or the in-place command), or the CAD
// program's command for a new file, whose document its activation brings afterwards.
enum class NewDocCause { SideBar, CadNewFile };
// The steps of "SE-Neu"; failures reach the caller.
void newDocPageSteps(MDIBrenvik& window, NewDocCause cause);
// The steps of "Assistent"; failures reach the caller.
void assistantPageSteps(MDIBrenvik& window);

}  // namespace mainwindow::pages

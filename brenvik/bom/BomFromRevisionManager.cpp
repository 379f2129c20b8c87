/*
 * Builds the bill of materials from a closed assembly file, without the document being open in
 * Solid Edge. The entry function opens the sources, loads the wanted names, empties the lines and
 * hands everything to the shared BomWalk. What is particular to Brenvik goes in as a set of
 * callbacks: the conversion of paths and the message for each kind of problem. The callbacks and
 * the walk's context work on the same program state.
 */
#include "brenvik/bom/BomWalks.h"

#include "brenvik/bom/BomColumnTable.h"
#include "brenvik/bom/BomWalkSupport.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/bom/BomWalk.h"
#include "common/records/UncToDrive.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace bom {

namespace bomfromrevisionmanager {

// The closed walk's rules in Brenvik: shares as their mount points, every problem in a
// box, a cycle stops the walk, and every standard set must be there.
WalkRules brenvikRules(BrenvikState& state)
{
    // The callbacks hold state by reference, so the rules must not outlive it.
    WalkRules rules;
    rules.localPath = [&state](const QString& path) {
        return records::UncToDrive(path, *state.ui, state.MainWindow, state.mounts());
    };
    // The pointer to the exception may be null; only the Unexpected case uses it, and it checks
    // first.
    rules.report = [&state](const WalkProblem& problem, const std::exception* caught) {
        ui::Ui& ui = *state.ui;
        switch (problem.kind) {
        case WalkProblem::Kind::None:
            return;
        // The 12 stands only in the message text; the limit itself is tested by the walk, so a
        // change there has to be repeated here.
        case WalkProblem::Kind::LevelLimit:
            ui.focus(state.MainWindow);
            ui.setBusy(false);
            ui.inform(QStringLiteral("Modul: Fehler"),
                      QStringLiteral("Das Programm ist auf einem Zusammenbau-Level > 12 angekommen!\r\n\r\n"
                                     "Wahrscheinlich liegt bei der rekursiven Erfassung\r\n"
                                     "der Struktur des Zusammenbaus ein Fehler vor.\r\n\r\n"
                                     "Der Erfassungsvorgang wird beendet."),
                      ui::Icon::Warning);
            return;
        // The pair is shown in both directions. With linked A.asm and path B.asm the box reads
        // "A.asm -> enthält -> B.asm", then "B.asm -> enthält -> A.asm". The advice to open the
        // assembly fits the open walk, which skips a file already on its way down and carries on.
        case WalkProblem::Kind::Recursion: {
            const QString& a = problem.linked;
            const QString& b = problem.path;
            ui.focus(state.MainWindow);
            ui.inform(QStringLiteral("Stückliste kann nicht erstellt werden."),
                      QStringLiteral("Es wurde ein rekursiver Zusammenbau festgestellt!\r\n\r\n") + a
                          + QStringLiteral(" -> enthält -> ") + b + QStringLiteral("\r\n") + b
                          + QStringLiteral(" -> enthält -> ") + a
                          + QStringLiteral("\r\n\r\nDie Stückliste kann nur erstellt werden, wenn die Baugruppe in "
                                           "Solid Edge geöffnet ist.\r\n(Hinweis: Ist die Baugruppe nicht geöffnet, "
                                           "wird die Stückliste mit dem Revisionmanager erstellt.)\r\n\r\nDer Vorgang "
                                           "wird abgebrochen."),
                      ui::Icon::Warning);
            return;
        }
        // Names the file that could not be read and warns that the bill is incomplete, since its
        // parts would otherwise be absent without notice.
        case WalkProblem::Kind::SubAssemblyUnreadable:
            ui.focus(state.MainWindow);
            ui.inform(QStringLiteral("Stückliste"),
                      QStringLiteral("ACHTUNG: Stückliste ist unvollständig\r\n\r\nDer Zusammenbau\r\n\r\n")
                          + problem.path + QStringLiteral("\r\n\r\nkann nicht gelesen werden!"),
                      ui::Icon::Warning);
            return;
        // Without an exception there is nothing to show, and the problem passes silently.
        case WalkProblem::Kind::Unexpected:
            if (caught)
                reportWalkFailure(state, QStringLiteral("Fehler innerhalb Recursive Function!"), *caught);
            return;
        }
    };
    // Has a callback of its own because it concerns one file's properties, with a text different
    // from that of a failure in the recursion.
    rules.propertiesUnreadable = [&state](const std::exception& caught) {
        state.ui->focus(state.MainWindow);
        state.ui->setBusy(false);
        reportWalkFailure(state,
                          QStringLiteral("Fehler beim Lesen der Eigenschaften einer\r\nSolid Edge-Datei für Stückliste!"),
                          caught);
    };
    return rules;
}


}  // namespace bomfromrevisionmanager

bool BomFromRevisionManager(BrenvikState& state)
{
    using namespace bomfromrevisionmanager;
    // Takes the full path from the workbench, whereas the walk of the open assembly stores the
    // active document's name without its master suffix.
    state.BomAssemblyName = state.CurrentDocument.filename;
    WalkSources sources;
    // The sources are dereferenced below without further checks, so nothing may go on after a
    // result other than None.
    if (const SourcesFailure failure = OpenWalkSources(*state.automation, state.BomAssemblyName, sources);
        failure != SourcesFailure::None) {
        state.ui->focus(state.MainWindow);
        return refuseBom(state, SourcesFailureText(failure, QStringLiteral("\r\n")));
    }
    try {
        // The loader has already told the user about a missing table; the empty text avoids a
        // second box and still releases the task menu. The lines are emptied only afterwards, so
        // this refusal keeps the earlier bill.
        if (!LoadBomUserPropertyNames(state.DbConnection, state.BomColumnTableName, state.BomUserPropertyNames,
                                      *state.ui))
            return refuseBom(state, QString());
        state.BomItems.clear();
        // The walk object lives for this statement only and works on sources, which stays alive
        // around it. Its problems arrive through the report callback and do not change the result:
        // true is returned whenever nothing is thrown.
        BomWalk(brenvikContext(state), *sources.revisions, *sources.properties, brenvikRules(state))
            .walk(*sources.assembly, 1);
        return true;
    } catch (const std::exception& caught) {
        // Gives up the file properties before the error box opens instead of holding them until
        // the user has closed it.
        sources.properties.reset();
        reportWalkFailure(state, QStringLiteral("Fehler beim Aufruf Recursive Function!"), caught);
        return false;
    }
}

}  // namespace bom

/*
 * Builds the bill of materials from the assembly that is active in the running Solid Edge. The
 * entry function checks that this document is the one shown on the workbench, empties the lines,
 * loads the wanted property names and starts a recursive walk at level 1. Each placement gets or
 * enlarges its line before its sub-assembly is entered, so a parent stands ahead of its parts.
 * Failures are handled close to where they arise, so one unreadable document does not cost the
 * rest of the bill.
 */
#include "brenvik/bom/BomWalks.h"

#include "brenvik/bom/BomColumnTable.h"
#include "brenvik/bom/BomWalkSupport.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/bom/ReadBomProperties.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace bom {

namespace bomfromopenassembly {

// Serves several refusals: no attached application, a failed query for the active document or its
// name, and an active environment other than "Assembly".
const QString kNoAssembly = QStringLiteral("Es muß eine Baugruppe in Solid Edge geöffnet sein!");

// The walk over the placements of the open assembly and its sub-assemblies.
class OpenAssemblyWalk {
public:
    explicit OpenAssemblyWalk(BrenvikState& state) : state_(state), lines_(brenvikContext(state)) {}

    // Records the placements of document on level and walks its sub-assemblies.
    void walkOccurrences(cad::Document& document, int level)
    {
        // Returns before the key is appended, because the removal at the end of the method is not
        // reached from here.
        if (lines_.stopRequested())
            return;
        try {
            path_.append(lines_.fileKey(document.fullName()));
            for (const cad::Occurrence& occurrence : document.occurrences()) {
                if (!occurrence.inBom)
                    continue;
                // The line comes before the descent and does not depend on it. In the quantities
                // kind a sub-assembly gets no line here but is still walked below, so its parts
                // are counted.
                readOccurrence(document, occurrence, level);
                if (state_.BomKind != kBomFirstLevel && occurrence.subassembly) {
                    // A file already open on the way down keeps its line but is not walked
                    // again: a file linking itself would never end.
                    if (path_.contains(lines_.fileKey(occurrence.fileName)))
                        continue;
                    // Covers the opening of the sub-assembly. A failure inside the nested loop is
                    // already reported by that call's own handler and does not arrive here.
                    try {
                        const std::shared_ptr<cad::Document> sub = document.occurrenceDocument(occurrence);
                        if (sub)
                            walkOccurrences(*sub, level + 1);
                    } catch (const std::exception&) {
                        // A sub-assembly that cannot be walked keeps its line; the walk goes on.
                    }
                } else if (lines_.stopRequested()) {
                    // Parts poll Escape here; a sub-assembly is polled at the start of its own
                    // walk.
                    break;
                }
                // Passes a stop set deeper down up through the levels. It breaks instead of
                // returning so that the key is still removed from the path.
                if (state_.BomAbortFlag)
                    break;
            }
        } catch (const std::exception& caught) {
            // Ends this level only; the calling level continues with its next placement.
            reportWalkFailure(state_, QStringLiteral("Fehler innerhalb Recursive Function!"), caught);
        }
        // Taking the key off again limits the cycle check to the documents above. The same
        // sub-assembly placed twice side by side is therefore walked twice, and its parts count
        // both times.
        path_.removeLast();
    }

private:
    // Adds the placement's quantity to its line, or makes a new line starting at that
    // quantity and reads its document.
    void readOccurrence(cad::Document& assembly, const cad::Occurrence& occurrence, int level)
    {
        if (lines_.stopRequested())
            return;
        const QString path = occurrence.fileName;
        const int type = records::DocTypeOfFile(path, *state_.ui, state_.MainWindow);
        if (lines_.stopRequested())
            return;
        const int repeat = lines_.findRepeat(path, level);
        // A repeat only adds its quantity, and the document is not opened again. Two placements
        // with quantity 4 that share a line give 4 + 4 = 8.
        if (repeat >= 0) {
            lines_.addQuantity(repeat, occurrence.quantity);
            return;
        }
        if (state_.BomKind == kBomQuantities && occurrence.subassembly)
            return;
        // The line is made before the document is opened, so a file that cannot be opened still
        // appears in the bill.
        const int index = lines_.addItem(path, occurrence.name, level, occurrence.quantity);
        std::shared_ptr<cad::Document> document;
        try {
            document = assembly.occurrenceDocument(occurrence);
        } catch (const std::exception&) {
            document.reset();
        }
        // A failed opening, a null document and unreadable properties all end in the same mark;
        // only the last has also shown an error box.
        if (document == nullptr || !readProperties(*document, index, type))
            lines_.markMissing(index, path);
    }

    bool readProperties(cad::Document& document, int index, int type)
    {
        try {
            ReadBomProperties(document.properties(), lines_.item(index), type,
                              {state_.BomUserPropertyNames, *state_.ui, false, true});
            lines_.item(index).Status = document.status();
            return true;
        } catch (const std::exception& caught) {
            // Brings the main window forward and ends the busy state before the error box waits
            // for the user.
            state_.ui->focus(state_.MainWindow);
            state_.ui->setBusy(false);
            reportWalkFailure(state_, QStringLiteral("Lesen der Eigenschaften einer Solid Edge-Datei für Stückliste.!"),
                              caught);
            return false;
        }
    }

    BrenvikState& state_;
    BomLines lines_;
    QStringList path_;  // the keys of the documents from the top down to the one being walked
};

}  // namespace bomfromopenassembly

// True means that the walk returned, not that the bill is complete: a stop by Escape and lines
// marked as missing also end in true. Callers that care about a stop have to look at BomAbortFlag.
bool BomFromOpenAssembly(BrenvikState& state)
{
    using namespace bomfromopenassembly;
    std::shared_ptr<cad::Document> active;
    try {
        if (!state.SEApplication)
            return refuseBom(state, kNoAssembly);
        active = state.SEApplication->activeDocument();
    } catch (const std::exception&) {
        return refuseBom(state, kNoAssembly);
    }
    try {
        state.BomAssemblyName = records::CutMasterSuffix(active->name());
        const QString shown = state.CurrentDocument.Dateiname;
        // Names that differ in letter case are two files.
        if (state.BomAssemblyName != shown)
            return refuseBom(state, QStringLiteral("Die aktive SE-Datei:\r\n") + state.BomAssemblyName
                                        + QStringLiteral("\r\n\r\nist unterschiedlich zur angezeigten Datei:\r\n")
                                        + shown);
    } catch (const std::exception&) {
        return refuseBom(state, kNoAssembly);
    }
    try {
        // Emptied only after the name comparison, so a refusal up to there leaves the earlier
        // lines in place, while the refusals below leave an empty bill.
        state.BomItems.clear();
        if (state.SEApplication->activeEnvironment() != QStringLiteral("Assembly"))
            return refuseBom(state, kNoAssembly);
        if (!LoadBomUserPropertyNames(state.DbConnection, state.BomColumnTableName, state.BomUserPropertyNames,
                                      *state.ui))
            return refuseBom(state, QString());
        // Level 1 is given to the placements directly in the top assembly; the top assembly itself
        // gets no line.
        OpenAssemblyWalk(state).walkOccurrences(*active, 1);
        return true;
    } catch (const std::exception& caught) {
        reportWalkFailure(state, QStringLiteral("Fehler beim Aufruf Recursive Function!"), caught);
        return false;
    }
}

}  // namespace bom

// The exchange wizard's lists of using documents: preparing the current row, the next
// revision of a using document, the double click and the tool bar that hand a finished
// document to the workbench, and the reset of failed rows.

#include "brenvik/revisions/frmExchange.h"
#include "brenvik/revisions/frmExchangeLists.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

// Holds what sets the assembly list apart from the drawing list, so the row code can be written
// once against ListMembers. The table is a function-local static: the loops over both lists keep
// pointers to it, which a temporary would leave dangling.
const frmExchange::ListMembers& frmExchange::assemblyList()
{
    // The first entry is a pointer to a state member, not a recordset, so a list put into the
    // state later is found as well. The column names must stand in the order State, Name,
    // Revision, FileName, Path, because rowText and markNewRevisionRow use those values as
    // indices.
    static const ListMembers members{&BrenvikState::ContainingAssemblies,
                                     {"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
                                     "AssembTabelle",
                                     "Teil in dieser Baugruppe ersetzen.",
                                     "Teil in neuer Revision der Baugruppe ersetzen.",
                                     3,
                                     3,
                                     true,
                                     "Fehler bei Auswahl der Baugruppe!",
                                     "Baugruppe wurde noch nicht bearbeitet!",
                                     "Teil wurde in der neuen Revision noch nicht ersetzt!",
                                     "Es ist keine Baugruppe ausgewählt!",
                                     ".asm"};
    return members;
}

// Differs from the assembly table in more than texts: document type 2 takes prepareRow on to the
// proposed change text and the revision warning, and the false flag keeps the plain replacement
// path from switching the action button off and on.
const frmExchange::ListMembers& frmExchange::drawingList()
{
    static const ListMembers members{&BrenvikState::ContainingDrawings,
                                     {"StatusDraft", "DokuBezDraft", "RevBezDraft", "DateinameDraft", "filenameDraft"},
                                     "DraftTabelle",
                                     "Teil in dieser Zeichnung ersetzen.",
                                     "Teil in neuer Revision der Zeichnung ersetzen.",
                                     2,
                                     2,
                                     false,
                                     "Fehler bei Auswahl der Zeichnung!",
                                     "Zeichnung wurde noch nicht bearbeitet!",
                                     "Modell wurde in der neuen Revision noch nicht ersetzt!",
                                     "Es ist keine Zeichnung ausgewählt!",
                                     ".dft"};
    return members;
}

// Lends the recordset that the state owns, or null while no list is there. It is looked up anew on
// each call, so a caller should not keep the pointer beyond its own work.
db::Recordset* frmExchange::listOf(const ListMembers& members) const
{
    return (state_.*members.list).get();
}

// Dereferences the list unchecked and reads its current row, so callers first make sure that the
// list exists, has rows and stands neither before the first nor behind the last one.
QString frmExchange::rowText(const ListMembers& members, int field) const
{
    db::Recordset* list = listOf(members);
    return list->field(QString::fromLatin1(members.fields[field])).textOrEmpty();
}

// Shares prepareRow with PrepareDrawingRow; the ListMembers passed in is the only difference, so a
// change there affects both lists.
void frmExchange::PrepareAssemblyRow()
{
    prepareRow(assemblyList());
}

void frmExchange::PrepareDrawingRow()
{
    prepareRow(drawingList());
}

// Loads the current row into the wizard and decides what the action button will do. A row marked
// kNewRevision is left alone, a row in another state than kOpen shows just its path, and an open
// row is either registered for replacement in its own file or turned into a proposal for its next
// revision.
void frmExchange::prepareRow(const ListMembers& members)
{
    using namespace frmexchangerows;
    db::Recordset* list = listOf(members);
    // ListRepositioning is set while OpReplaceBase_Click and leaveListsWithoutCurrentRow move the
    // cursor; without this test each row they pass could fill the boxes and be registered as in
    // work. The bof and eof tests cover the position before the first row in which both methods
    // leave a list.
    if (!list || list->recordCount() == 0 || list->bof() || list->eof() || ListRepositioning)
        return;
    try {
        const QString rowState = rowText(members, State);
        // Must come before the boxes are cleared: for such a row they hold the new revision's
        // data, which the next click on the action button still needs.
        if (rowState == kNewRevision)
            return;
        TxtGeaendert->clear();
        TxtBearbeiter->clear();
        // An assembly's button stays off until its row has passed the checks below, so the early
        // returns for a finished row or a read-only file leave nothing to click.
        if (members.switchesButton)
            CmExchangePart->setEnabled(false);
        // For a finished or failed row the path is enough: the tool bar finds the matching list by
        // its extension and hands that path over.
        if (rowState != kOpen) {
            TxtWhereUsedfilename->setText(rowText(members, Path));
            return;
        }
        QString dokuBez = rowText(members, Name);
        QString revBez = rowText(members, Revision);
        const QString dateiname = rowText(members, FileName);
        const QString path = rowText(members, Path);
        TxtWhereUsedDokuBez->setText(dokuBez);
        TxtWhereUsedRevBez->setText(revBez);
        TxtWhereUsedDateiname->setText(dateiname);
        TxtWhereUsedfilename->setText(path);
        // Keeps the source's path apart from the box, which PrepareNewRevisionData overwrites with
        // the proposed path. CmExchangePart_Click later passes both to CreateExchange, this one as
        // the document to start from.
        WhereUsedPath = path;
        QString editor;
        const std::optional<int> status =
            records::ReadStatusAndEditor(state_, QString::fromLatin1(members.table), dokuBez, revBez, editor);
        if (!status) {
            // The read failed and was reported: without the status the row is refused.
            CmExchangePart->setEnabled(false);
            return;
        }
        // statusAllowsChange judges this member at the click, so the status that counts there is
        // the one read when the row was chosen.
        WhereUsedStatus = *status;
        LblStatus[2]->setText(QStringLiteral("Status ") + QString::number(WhereUsedStatus));
        FarbeStatusExch(2, WhereUsedStatus);
        if (OptExchMethode[0]->isChecked()) {
            LblExchAssembDraft->setText(QString::fromUtf8(members.plainHeader));
            CmExchangePart->setText(QStringLiteral("Ersetzen 4"));
            CmExchangePart->setIcon(ImageListExchange.icon(10));
            // Ends before RegisterInWork, so a file that cannot be written gets no work entry.
            if (os::isReadOnly(path)) {
                warn(kTitle, QStringLiteral("Die Datei ist schreibgeschützt!"));
                return;
            }
            // Enters the document as being in work as soon as the row is chosen, before any click.
            // replacePartInUsingDocument deletes the entry by path after a complete run.
            workflow::RegisterInWork(workflow::creatorContext(state_), dokuBez, revBez, dateiname, path);
            tlbExchange->setButtonIcon(1, ImageListExchange.icon(members.picture));
            if (members.switchesButton)
                CmExchangePart->setEnabled(true);
            return;
        }
        // From here on the new revision method applies: the caption set below, 'Erstellen', is
        // what makes CmExchangePart_Click create a document instead of replacing the part.
        LblExchAssembDraft->setText(QString::fromUtf8(members.newRevisionHeader));
        LblAenderung->show();
        TxtAenderung->show();
        CmExchangePart->setText(QStringLiteral("Erstellen"));
        CmExchangePart->setIcon(ImageListExchange.icon(members.picture));
        CmExchangePart->setEnabled(true);
        // Overwrites the boxes with the next revision's data. The local dokuBez and revBez keep
        // the source's values, which the HighestRevision call below relies on.
        const bool prepared = PrepareNewRevisionData();
        state_.WhereUsedNewRevision.DocType = members.docType;
        if (members.docType != 2)
            return;
        if (RevExchList && RevExchList->recordCount() > 0) {
            // Proposes the text in column 3 of the last entry; rows count from 0, so with three
            // entries row 2 is read.
            TxtAenderung->setText(RevExchList->textAt(RevExchList->recordCount() - 1, 3));
            // Puts the cursor at the end of the text but no further than position 100: 30
            // characters give 30, 250 give 100. The cast gives std::min two arguments of the same
            // type.
            TxtAenderung->setCursorPosition(std::min(100, int(TxtAenderung->text().size())));
        } else {
            TxtAenderung->clear();
            TxtAenderung->setFocus();
        }
        // HighestRevision is asked only when a proposal was made, because && stops at a false
        // prepared; the label is then hidden.
        LblAchtungRev->setVisible(prepared
                                  && records::HighestRevision(state_.DbConnection, *state_.ui, this,
                                                              QStringLiteral("Fehler Teil ersetzen"), dokuBez, revBez,
                                                              QStringLiteral("DraftTabelle")));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Fehler Teil ersetzen"),
                               QString::fromUtf8(members.failure)
                                   + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n- falscher Pfad- und/oder "
                                                    "Dateiname\r\n- die Datei ist geöffnet."),
                               caught);
    }
}

// Turns the source data in the boxes into the next revision: they are copied into the state's
// record, FileNameWithRevision changes that record in place, and the boxes are refilled from it.
// Since the boxes are the input, a second call without a freshly loaded row would start from the
// first call's proposal. Returns true only when the boxes show the new data.
bool frmExchange::PrepareNewRevisionData()
{
    if (TxtWhereUsedfilename->text().isEmpty())
        return false;
    try {
        // A reference into the state, so the record stays there after the return; prepareRow then
        // adds its DocType.
        records::DocumentRecord& next = state_.WhereUsedNewRevision;
        next.DokuBez = TxtWhereUsedDokuBez->text();
        next.RevBez = TxtWhereUsedRevBez->text();
        next.Dateiname = TxtWhereUsedDateiname->text();
        next.filename = TxtWhereUsedfilename->text();
        next.Folder = records::PathOfFile(next.filename);
        next.NewIsRevision = true;
        if (records::FileNameWithRevision(state_.RevSeparator, state_.RevFirstSymbol, state_.RevTwoDigit, next,
                                          *state_.ui, this)) {
            TxtWhereUsedDokuBez->setText(next.DokuBez);
            TxtWhereUsedRevBez->setText(next.RevBez);
            TxtWhereUsedDateiname->setText(next.Dateiname);
            // The path is joined from the source's folder and the new file name, so the revision
            // lands beside its source: Gehaeuse-A.dft may become Welle-B.dft in the same folder.
            TxtWhereUsedfilename->setText(QDir(next.Folder).filePath(next.Dateiname));
            TxtAenderung->clear();
            TxtAenderung->setFocus();
            return true;
        }
        // With the path box empty, CmExchangePart_Click refuses to go on, even though prepareRow
        // has already enabled the button.
        for (QLineEdit* box : {TxtWhereUsedDokuBez, TxtWhereUsedRevBez, TxtWhereUsedDateiname, TxtWhereUsedfilename})
            box->clear();
        warn(frmexchangerows::kTitle,
             QStringLiteral("Die Daten zur neuen Revision\r\nkonnten nicht erstellt werden!\r\n\r\n"
                            "Der Assisten für Teile ersetzen kann für\r\ndieses Dokument nicht verwendet werden.\r\n\r\n"
                            "Empfohlene Arbeitsweise:\r\n1. Erstellen einer neuen Revision mit Brenvik/Revision.\r\n"
                            "2. 'Teile ersetzen' erneut starten.\r\n"
                            "3. Teil in der unter Punkt 1 erstellten Revision ersetzen."));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Fehler Teil ersetzen"),
                               QStringLiteral("Fehler beim Erstellen der Daten für neue Revision!"), caught);
    }
    return false;
}

// Picks the text by state: kOpen means the document was not worked on, anything else is taken as a
// new revision still holding the old part. Callers therefore pass only kOpen or kNewRevision.
void frmExchange::refuseUnfinished(const ListMembers& members, const QString& rowState)
{
    state_.ui->inform(frmexchangerows::kTitle,
                      QString::fromUtf8(rowState == frmexchangerows::kOpen ? members.notWorked : members.notReplaced),
                      ui::Icon::Warning);
}

// Opens nothing itself: the path and the flag are left in the state for whoever continues after
// the form. They are set before close() so that code run by the closing already finds them.
void frmExchange::handOver(const QString& path, bool openDirect)
{
    state_.ExchangeNextDocument = path;
    state_.ExchangeNextOpenDirect = openDirect;
    close();
}

// Hands the row's document over at once, without the question the tool bar asks and with
// openDirect set. Every state but the two unfinished ones passes, so a row marked 'Fehler' can be
// opened this way too.
void frmExchange::rowDoubleClicked(bool assembly)
{
    using namespace frmexchangerows;
    const ListMembers& members = assembly ? assemblyList() : drawingList();
    db::Recordset* list = listOf(members);
    if (!list || list->recordCount() == 0 || list->bof() || list->eof())
        return;
    const QString rowState = rowText(members, State);
    if (rowState == kOpen || rowState == kNewRevision)
        refuseUnfinished(members, rowState);
    else
        handOver(rowText(members, Path), true);
}

// Tells the buttons apart by caption, not by index, so a caption changed on the tool bar must be
// changed here as well; other captions do nothing.
void frmExchange::tlbExchange_ButtonClick(int index)
{
    using namespace frmexchangerows;
    const QString caption = tlbExchange->caption(index);
    const QString path = TxtWhereUsedfilename->text();
    try {
        if (caption == u"Verlassen") {
            for (const ListMembers* members : {&assemblyList(), &drawingList()}) {
                db::Recordset* list = listOf(*members);
                // Picks the list the shown path belongs to: a path ending in .dft skips the
                // assembly list. An empty path matches neither, and the form closes without a
                // check.
                if (!path.endsWith(QLatin1String(members->extension), Qt::CaseInsensitive) || !list
                    || list->recordCount() == 0 || list->bof() || list->eof())
                    continue;
                // Only a new revision that was created but still contains the old part blocks
                // leaving; an open or failed row does not.
                if (rowText(*members, State) == kNewRevision) {
                    refuseUnfinished(*members, kNewRevision);
                    return;
                }
            }
            // Drops a path left by an earlier handOver, so that leaving names no next document.
            state_.ExchangeNextDocument.clear();
            close();
            return;
        }
        if (caption != u"Zur Bearbeitung...")
            return;
        state_.ui->focus(this);
        if (path.isEmpty()) {
            state_.ui->inform(QStringLiteral("Baugruppe oder Zeichnung abschliessend bearbeiten"),
                              QStringLiteral("Es ist keine Baugruppe oder Zeichnung ausgewählt, die abschliessend\r\n"
                                             "bearbeitet werden soll!"),
                              ui::Icon::Warning);
            return;
        }
        const ListMembers* members = path.endsWith(QLatin1String(".asm"), Qt::CaseInsensitive) ? &assemblyList()
                                     : path.endsWith(QLatin1String(".dft"), Qt::CaseInsensitive) ? &drawingList()
                                                                                                   : nullptr;
        if (!members) {
            state_.ui->inform(kTitle, QStringLiteral("Fehler beim Ersetzen!"), ui::Icon::Warning);
            return;
        }
        db::Recordset* list = listOf(*members);
        if (!list || list->recordCount() == 0) {
            state_.ui->inform(kTitle, QString::fromUtf8(members->noneChosen), ui::Icon::Warning);
            return;
        }
        // The list has rows but none is current, so rowText would have nothing to read. The
        // exception goes to the handler below and is reported like other failures.
        if (list->bof() || list->eof())
            throw runtime::Error(3021, QStringLiteral("Brenvik"),
                                 QStringLiteral("Kein aktueller Datensatz."));
        const QString rowState = rowText(*members, State);
        if (rowState == kOpen || rowState == kNewRevision) {
            refuseUnfinished(*members, rowState);
            return;
        }
        if (!state_.ui->askYesNo(QStringLiteral("Teil ersetzen?"),
                                 QStringLiteral("Der Vorgang 'Teil ersetzen' wird beendet und das Dokument\r\n"
                                                "Dateiname: ")
                                     + records::FileNameOfPath(path) + QStringLiteral("\r\n") + path
                                     + QStringLiteral("\r\nals aktuelles Dokument eingelesen.\r\n\r\n"
                                                      "Möchten Sie fortfahren?\r\n")))
            return;
        handOver(path, false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kTitle, QStringLiteral("Fehler bei der Toolbar der Form 'Exchange'!"),
                               caught);
    }
}

// Gives failed rows another chance when the way of matching links is chosen anew: 'Fehler' becomes
// kOpen, while finished, half finished and new revision rows keep their state. Afterwards neither
// list has a current row, so one must be chosen again.
void frmExchange::OpReplaceBase_Click()
{
    try {
        for (const ListMembers* members : {&assemblyList(), &drawingList()}) {
            db::Recordset* list = listOf(*members);
            if (!list || list->recordCount() == 0)
                continue;
            // Keeps prepareRow from treating each row of the walk as one the user picked.
            ListRepositioning = true;
            const QString stateField = QString::fromLatin1(members->fields[frmexchangerows::State]);
            for (list->moveFirst(); !list->eof(); list->moveNext()) {
                if (list->field(stateField).textOrEmpty() == u"Fehler") {
                    list->field(stateField).setValue(frmexchangerows::kOpen);
                    list->update();
                }
            }
            // Moving back from the first row puts the cursor before it, where bof() is true. The
            // next selection is then a real move, even onto the first row.
            list->moveFirst();
            list->movePrevious();
            ListRepositioning = false;
        }
    } catch (const std::exception& caught) {
        // An exception in the walk would otherwise leave the flag set, and prepareRow would ignore
        // every later selection.
        ListRepositioning = false;
        startup::reportFailure(*state_.ui, this, frmexchangerows::kTitle,
                               QStringLiteral("Fehler beim Zurücksetzen von 'Fehler' nach 'Offen'!"), caught);
    }
}

// The exchange wizard's new revision of a using document: the mode option that shows the
// selected document or its next revision, and the making of that revision as a copy of
// the document's file with its own properties and rows.

#include "brenvik/revisions/frmExchange.h"
#include "brenvik/revisions/frmExchangeLists.h"

#include "brenvik/fileprops/AssemblyLinks.h"
#include "brenvik/fileprops/DraftLinks.h"
#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/records/DocumentLookups.h"
#include "brenvik/records/NameTakenMeanwhile.h"
#include "brenvik/records/UserPropertyRows.h"
#include "brenvik/records/WriteDocumentRecord.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/fileprops/PropertyTarget.h"
#include "common/records/DocumentTypes.h"
#include "common/records/NameIsFree.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/os/MadeFile.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>
#include <optional>

namespace frmexchangenewrevision {

// Switches the form between replacing a part in the chosen document and first making a new
// revision of that document. OptExchMethode_Click proposes names and texts for the chosen mode,
// and CreateExchange makes the revision: it copies the file, writes the note into the copy, reads
// its links and stores all rows in one transaction. Both share the record WhereUsedNewRevision,
// which CreateExchange clears and fills anew. Until the rows are stored, a failure after the copy
// takes the copy back, provided it is still the file that was made.
const QString kAdvice = QStringLiteral(
    "\r\n\r\nDer Assisten für Teile ersetzen kann für\r\ndieses Dokument nicht verwendet werden.\r\n\r\n"
    "Empfohlene Arbeitsweise:\r\n1. Erstellen einer neuen Revision mit Brenvik/Revision.\r\n"
    "2. 'Teile ersetzen' erneut starten.\r\n3. Teil in der unter Punkt 1 erstellten Revision ersetzen.");

const QString kCreateFailure = QStringLiteral("Fehler beim Erstellen einer Revison!");

}  // namespace frmexchangenewrevision

// Runs for both options. Plain mode restores the chosen row's own names, while the other mode
// replaces them with proposals for the next revision.
void frmExchange::OptExchMethode_Click()
{
    using namespace frmexchangerows;
    try {
        const bool plain = OptExchMethode[0]->isChecked();
        LblAenderung->setVisible(!plain);
        TxtAenderung->setVisible(!plain);
        if (!plain) {
            TxtAenderung->clear();
            TxtAenderung->setFocus();
        }
        // No using document is chosen yet, as after load, which leaves both lists before their
        // first row. The button then asks for a task instead of offering one.
        if (TxtWhereUsedfilename->text().isEmpty()) {
            LblExchAssembDraft->setText(QStringLiteral("Teil ersetzen."));
            CmExchangePart->setText(QStringLiteral("Aufgabe?"));
            CmExchangePart->setIcon(ImageListExchange.icon(12));
            return;
        }
        WhereUsedType = records::DocTypeOfFile(TxtWhereUsedfilename->text(), *state_.ui, this);
        // Type 2 is the drawing; any other type is handled as an assembly, here as well as in
        // CreateExchange.
        const ListMembers& members = WhereUsedType == 2 ? drawingList() : assemblyList();
        if (plain) {
            CmExchangePart->setText(QStringLiteral("Ersetzen 4"));
            CmExchangePart->setIcon(ImageListExchange.icon(10));
            LblExchAssembDraft->setText(QString::fromUtf8(members.plainHeader));
            db::Recordset* list = listOf(members);
            // The row is read only if the list stands on one. The boxes may still hold proposals
            // of the other mode, and reading the row again brings back the existing document's
            // names.
            if (list && list->recordCount() > 0 && !list->bof() && !list->eof()) {
                TxtWhereUsedDokuBez->setText(rowText(members, Name));
                TxtWhereUsedRevBez->setText(rowText(members, Revision));
                TxtWhereUsedDateiname->setText(rowText(members, FileName));
                TxtWhereUsedfilename->setText(rowText(members, Path));
            }
            // Taken in plain mode only, when the box shows the existing document. In the other
            // mode the box can hold the path of a file that does not exist yet.
            WhereUsedPath = TxtWhereUsedfilename->text();
            return;
        }
        CmExchangePart->setText(QStringLiteral("Erstellen"));
        LblStatus[2]->setText(QStringLiteral("Status 0"));
        FarbeStatusExch(2, 0);
        state_.WhereUsedNewRevision.DocType = members.docType;
        CmExchangePart->setIcon(ImageListExchange.icon(members.picture));
        LblExchAssembDraft->setText(QString::fromUtf8(members.newRevisionHeader));
        const bool prepared = PrepareNewRevisionData();
        // An assembly is finished with the prepared data. A drawing goes on, because its new name
        // is derived from the replacement part.
        if (WhereUsedType != 2 || !prepared)
            return;
        QString fileName = TxtDateinameExch->text();
        QString baseName;
        QString revision;
        // A file name that disagrees with the document name or revision gives a warning and no
        // more; the proposal below is made from the file name all the same.
        if (records::SplitRevisionFromFileName(state_.RevSeparator, state_.RevTwoDigit, state_.RevNullBez, fileName,
                                               baseName, revision, *state_.ui, this)
            && (baseName != txtDokuBezExch->text() || revision != TxtRevBezExch->text()))
            warn(QStringLiteral("Dokumentname nicht gleich Dateiname"),
                 QStringLiteral("Achtung:\r\nBeim Modell ist der Dokumentname NICHT\r\ngleich dem Dateinamen (ohne "
                                "Dateiendung)!\r\n\r\nEmpfehlung:\r\nDer Dokumentname (und Revision) sollten\r\naus "
                                "dem Dateinamen abgeleitet werden."));
        // Cuts the three letters of the extension and keeps the dot: "Bolt-01.par" becomes
        // "Bolt-01." and then "Bolt-01.dft". The name must therefore end in a three-letter
        // extension.
        const QString drawingName = TxtDateinameExch->text().chopped(3) + QStringLiteral("dft");
        // The folder comes from the path box, so this has to happen before the box is overwritten
        // with the new path.
        const QString drawingPath = records::PathOfFile(TxtWhereUsedfilename->text()) + QLatin1Char('/') + drawingName;
        TxtWhereUsedDateiname->setText(drawingName);
        TxtWhereUsedfilename->setText(drawingPath);
        if (QFileInfo::exists(drawingPath)) {
            warn(kTitle, drawingName
                             + QStringLiteral("\r\n\r\nFür das Teil ist eine Zeichnung mit diesem Dokumentnamen bereits "
                                              "vorhanden!\r\n\r\nDie Funktion 'Teil in neuer Revision ersetzen' kann "
                                              "nicht verwendet werden.\r\nBeenden Sie den Vorgang über <Verlassen>"));
            return;
        }
        if (RevExchList && RevExchList->recordCount() > 0) {
            // Rows count from 0, so with three revisions the last one is row 2. Its change text is
            // proposed for the drawing, with the cursor at its end or at position 100 if the text
            // is longer.
            TxtAenderung->setText(RevExchList->textAt(RevExchList->recordCount() - 1, 3));
            TxtAenderung->setCursorPosition(std::min(100, int(TxtAenderung->text().size())));
        } else {
            TxtAenderung->clear();
            TxtAenderung->setFocus();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kTitle, QStringLiteral("Fehler beim Teil ersetzen!"), caught);
    }
}

// Returns true when the copy and its rows exist. The checks that need no copy come first, so that
// a name already in use costs no file. type decides which links are read and which link tables are
// written.
bool frmExchange::CreateExchange(const QString& sourcePath, int type, const QString& newPath,
                                 const QString& newFileName, const QString& table, const QString& newDokuBez,
                                 const QString& newRevBez, const QString& changeText)
{
    using namespace frmexchangenewrevision;
    const QString title = frmexchangerows::kTitle;
    if (QFileInfo::exists(newPath)) {
        warn(title, QStringLiteral("Im angegebenen Verzeichnis ist eine Datei\r\nmit diesem Dateinamen bereits vorhanden!")
                        + kAdvice);
        return false;
    }
    // The boxes of a taken name, before the copy is made and from the row's write.
    const auto refuseTaken = [&](const records::NameCheck& check) {
        // The failure is there to be read only for this answer. The last branch takes the
        // remaining case, a document name and revision already in use, so the function must not be
        // called with a free name. It returns false so that callers can pass its result straight
        // on.
        if (check.answer == records::NameAnswer::Failed)
            startup::reportFailure(*state_.ui, state_.MainWindow, startup::kModuleErrorTitle,
                                   records::kNameCheckFailure, *check.failure);
        else if (check.answer == records::NameAnswer::FileNameTaken)
            warn(title, QStringLiteral("In der Datenbank ist ein Datei mit diesem\r\nDateinamen bereits vorhanden!")
                            + kAdvice);
        else
            warn(title, QStringLiteral("In der Datenbank ist eine Datei mit dieser\r\nDokumenten- u. Revisionsbezeichnung "
                                       "bereits vorhanden!")
                            + kAdvice);
        return false;
    };
    const records::NameCheck check = records::NameIsFree(
        state_.DbConnection, {table, newDokuBez, newRevBez, newFileName, records::NameProposal::GivenKey, QString()});
    if (!check.free())
        return refuseTaken(check);
    try {
        // Thrown inside the try so that a missing factory is reported by the same handler as a
        // failed copy.
        if (!state_.automation)
            throw runtime::Error(429, QStringLiteral("Brenvik"),
                                 QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
        // The manager and the opened source are temporaries and are gone at the end of this
        // statement, before the copy is opened below.
        state_.automation->createRevisionManager()->open(sourcePath)->copy(newPath, QString(), QString());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, title, kCreateFailure, caught);
        return false;
    }
    // From here on a refusal or failure removes the copy again: nothing else is written
    // before the rows, and those go in one transaction. The undo takes back the copy as
    // made and as its note left it, never a file another user put under the name meanwhile.
    os::MadeFile made = os::MadeFile::noteAt(newPath);
    const auto undo = [&made] { made.undo(); };
    try {
        // Comes before the open, because the note is written into this file.
        made.makeWritable();
        records::DocumentRecord& record = state_.WhereUsedNewRevision;
        {
            cad::FileProperties file;
            file.open(newPath, false);
            // The lock holds the file the name names: it must be the copy as made.
            if (!made.unchanged()) {
                // No undo here: the name now belongs to a file that this call did not make, and
                // that file must stay.
                file.close();
                warn(title, records::NameTakenMeanwhileText(newPath, records::NotMade::RevisionOrCopy));
                return false;
            }
            records::ClearDocumentRecord(record);
            if (!fileprops::ReadFilePropertiesClean(state_, file, record, type, true)) {
                // Closed before the undo, as a file still held open could not be removed. The
                // refusal after the note keeps the same order.
                file.close();
                undo();
                warn(title, QStringLiteral("Die Eigenschaften der Solid Edge-Datei\r\n") + newPath
                                + QStringLiteral("\r\nkonnten nicht gelesen werden!"));
                return false;
            }
            // Written after the record was read, so the record still holds the names the source
            // document had. The assignments after this block put the new ones in.
            const bool noted = fileprops::WriteReplacePartNote(state_, fileprops::fileTarget(file), newDokuBez,
                                                               newRevBez, changeText);
            // Noted while the lock still holds the file written, which names the user as its
            // last author, as the record does then.
            if (noted) {
                made.noteAgain();
                record.LastAuthor = state_.UserName;
            }
            file.close();
            if (!noted) {
                undo();
                return false;
            }
        }
        // These override what was read from the copy. Without them the row would carry the name,
        // revision and path of the source document. A new revision starts with status 0, as the
        // form already shows.
        record.DocumentSource = 1;
        record.DocType = type;
        record.DokuBez = newDokuBez;
        record.RevBez = newRevBez;
        record.Folder = records::PathOfFile(newPath);
        record.Dateiname = newFileName;
        record.filename = newPath;
        record.Status = 0;
        record.Aenderung = changeText;
        fileprops::LinkList links;
        // Reads the copy by its path, which is why the block above has closed the file first.
        const bool linksRead = type == 2 ? fileprops::ReadDraftLinks(state_, newPath, true, links)
                                         : fileprops::ReadAssemblyLinks(state_, newPath, links);
        // If the links could not be read, the record is not checked at all. An empty result stands
        // for either refusal, and one branch below takes back the copy for both.
        std::optional<records::DocumentRowWrite> row =
            linksRead ? records::CheckDocumentRecord(state_, table, record, false) : std::nullopt;
        if (!row) {
            undo();
            return false;
        }
        // Asks for the name check at the row's write under the same rule as the check made before
        // the copy.
        row->newName = records::NameProposal::GivenKey;
        // Prepared before the transaction opens, so that only the writing of these rows is left
        // for it.
        const std::vector<records::PreparedLink> additional =
            records::PrepareUserPropsAndZusDoku(state_, record, newPath);
        const fileprops::LinkOwner owner{newDokuBez, newRevBez, newFileName,
                                         fileprops::storedLinkPath(state_, newPath)};
        // Another user may have taken the name since the check: the row's write checks it again.
        records::NameCheck written;
        // Two outcomes have to be told apart afterwards. False means that the writing failed. True
        // can also mean that the name was taken and nothing was written, which is why the answer
        // is kept in a variable outside the lambda and tested next.
        if (!records::writeInOneTransaction(state_, title, kCreateFailure, [&] {
                written = records::WriteDocumentRow(state_, *row, record);
                if (!written.free())
                    return;  // nothing is written: the transaction ends empty
                startup::WriteChangeTimeRow(state_, int16_t(type));
                records::WriteUserPropsAndZusDokuRows(state_, record, newPath, additional);
                if (type == 2) {
                    // A drawing has one link table. An assembly has two, and the same list of
                    // links goes to both, once for the parts and once for the subassemblies,
                    // chosen by the kind passed last.
                    fileprops::rewriteLinkRows(state_.DbConnection, fileprops::kVerbindungDraftPart, owner, links,
                                               fileprops::kKindModel);
                } else {
                    fileprops::rewriteLinkRows(state_.DbConnection, fileprops::kZusBauPart, owner, links,
                                               fileprops::kKindPart);
                    fileprops::rewriteLinkRows(state_.DbConnection, fileprops::kZusBauSubAss, owner, links,
                                               fileprops::kKindAssembly);
                }
            })) {
            undo();
            return false;
        }
        if (!written.free()) {
            undo();
            return refuseTaken(written);
        }
        // Dropped only once the row with the author's stamp is stored; after a failed write the
        // stamp stays pending.
        if (row->stampAuthor)
            state_.TimeStampPending = false;
    } catch (const std::exception& caught) {
        undo();
        startup::reportFailure(*state_.ui, this, title, kCreateFailure, caught);
        return false;
    }
    // The work row passes from the document the revision is made from to the new one.
    const workflow::Context context = workflow::creatorContext(state_);
    // This stands outside the try on purpose of order: file and rows exist by now, and nothing
    // from here on takes them back. The old entry goes before the new one is registered.
    workflow::DeleteInWorkEntry(context, sourcePath);
    QString dokuBez = newDokuBez;
    QString revBez = newRevBez;
    workflow::RegisterInWork(context, dokuBez, revBez, newFileName, newPath);
    // Brings the form back to the look of plain mode, with the change text hidden and the button
    // offering the replacement again.
    LblStatus[2]->setText(QStringLiteral("Status 0"));
    FarbeStatusExch(2, 0);
    LblAchtungRev->hide();
    LblAenderung->hide();
    TxtAenderung->hide();
    CmExchangePart->setText(QStringLiteral("Ersetzen 4"));
    CmExchangePart->setIcon(ImageListExchange.icon(10));
    CmExchangePart->setEnabled(true);
    return true;
}

// The exchange wizard's action button: the checks of the using document, the replacement
// in its file and the database rows that follow it, and the marking of the list row.

#include "brenvik/revisions/frmExchange.h"
#include "brenvik/revisions/frmExchangeLists.h"

#include "brenvik/fileprops/ReplaceLinks.h"
#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/records/DocumentLookups.h"
#include "brenvik/records/UpdateRecordAfterReplace.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <optional>

namespace frmexchangerun {

// Shown when the file already has the new link but the rows were not written; the list row then
// keeps 'Erledigt SE'.
const QString kUpdateRefused = QStringLiteral("Ein Update der Datenbank wurde nicht durchgeführt!");
const QString kIntoItself = QStringLiteral("Die Baugruppe kann nicht in sich selbst eingebaut werden!");
const QString kReplacementGone =
    QStringLiteral("Das neue Teil ist nicht mehr in der Datenbank vorhanden!\r\n\r\nDer Austausch wurde nicht durchgeführt.");

QString replacementFileGone(const QString& path)
{
    return QStringLiteral("Die Datei des neuen Teils ist nicht mehr vorhanden!\r\n") + path
           + QStringLiteral("\r\n\r\nDer Austausch wurde nicht durchgeführt.");
}

// The closing question follows statusLine directly, so the caller's text has to end with its own
// line break.
QString statusQuestion(const QString& user, const QString& statusLine)
{
    return QStringLiteral("Sie sind angemeldet als Anwender:\r\n") + user + QStringLiteral("\r\n\r\n") + statusLine
           + QStringLiteral("Möchten Sie die Änderung durchführen?\r\n\r\n");
}

}  // namespace frmexchangerun

// The button's caption doubles as its state: 'OK' means done, 'Erstellen' creates the new
// revision, and other text replaces the part. With the new revision method a document takes two
// clicks, one that creates it and one that repoints it. Captions set in prepareRow and
// replacePartInUsingDocument must therefore match the comparisons here.
void frmExchange::CmExchangePart_Click()
{
    using namespace frmexchangerows;
    const QString path = TxtWhereUsedfilename->text();
    try {
        if (path.isEmpty())
            return warn(kTitle, QStringLiteral("Es ist kein Dokument ausgewählt!"));
        // Reached, for instance, when a finished drawing row is picked after a run: prepareRow
        // fills in its path but leaves the caption at 'OK'.
        if (CmExchangePart->text() == u"OK")
            return warn(kTitle, QStringLiteral("Es muß ein neues Dokument ausgewählt werden!"));
        // Has to be set before the helpers run, since replacePartInUsingDocument and
        // writeReplacementRows choose list, table and link functions by this member. Type 2 is a
        // drawing; anything else is handled as an assembly.
        WhereUsedType = records::DocTypeOfFile(path, *state_.ui, this);
        const QString table = WhereUsedType == 2 ? QStringLiteral("DraftTabelle") : QStringLiteral("AssembTabelle");
        if (OptExchMethode[0]->isChecked()) {
            // The two results point opposite ways: false from statusAllowsChange stops the run,
            // while true from openAsActiveDocument does. Each has shown its own box by then,
            // unless the user declined a question.
            if (!statusAllowsChange(table) || openAsActiveDocument(path))
                return;
            workflow::WorkNotice mode = workflow::WorkNotice::ActingOnFile;
            if (workflow::MessageUserWork(state_, mode, path))
                return;
            return replacePartInUsingDocument(table);
        }
        // Second click of the new revision method: the document exists and the caption has moved
        // on from 'Erstellen'. The status, active document and work notice checks of the plain
        // method are not made here.
        if (CmExchangePart->text() != u"Erstellen") {
            loadsave::AddLastUsedDocument(state_, workbench_, path);
            if (workbench_.FileZurBearbSE)
                workbench_.ListBrowserFiles(workbench_.FileZurBearbSE->path());
            return replacePartInUsingDocument(table);
        }
        // Asked before CreateExchange, so a missing change text leaves neither file nor row
        // behind.
        if (TxtAenderung->text().isEmpty()) {
            warn(kTitle, QStringLiteral("Es ist kein Text der Änderung eingetragen!"));
            TxtAenderung->setFocus();
            return;
        }
        // WhereUsedPath is the source and path the file to be made. If the creation is refused,
        // the list row keeps pointing at the source and stays open.
        if (CreateExchange(WhereUsedPath, WhereUsedType, path, TxtWhereUsedDateiname->text(), table,
                           TxtWhereUsedDokuBez->text(), TxtWhereUsedRevBez->text(), TxtAenderung->text()))
            markNewRevisionRow();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Farbe Status"),
                               QStringLiteral("Fehler bei 'CmExchangePart'!"), caught);
    }
}

// Decides by the status prepareRow read. 1 and 2 can be confirmed by the user, 3 and 4 are refused
// outright, and other values, such as 0, pass without a question.
bool frmExchange::statusAllowsChange(const QString& table)
{
    using frmexchangerun::statusQuestion;
    const QString refused = QStringLiteral("\r\n\r\nEine Änderung kann nicht durchführen werden.");
    switch (WhereUsedStatus) {
    case 1: {
        // When no editor can be read the name counts as empty, which leads to the question rather
        // than to silent consent as long as a user name is set.
        const QString editor =
            records::ReadEditor(state_, table, TxtWhereUsedDokuBez->text(), TxtWhereUsedRevBez->text()).value_or(QString());
        // Letter case is ignored, so 'maier' may go on with a document entered under 'MAIER'
        // without being asked.
        if (editor.toUpper() == state_.UserName.toUpper())
            return true;
        state_.ui->focus(this);
        return state_.ui->askYesNo(QStringLiteral("Änderung bei Status '1 = In Arbeit' durchführen?"),
                                   statusQuestion(state_.UserName, QStringLiteral("Das Dokument hat den Status 1 = In "
                                                                                  "Arbeit\r\nAls Bearbeiter ist "
                                                                                  "eingetragen:\r\n\r\n")
                                                                       + editor + QStringLiteral("\r\n\r\n")));
    }
    case 2:
        state_.ui->focus(this);
        return state_.ui->askYesNo(QStringLiteral("Änderung bei Status '2 = Wird geprüft' durchführen?"),
                                   statusQuestion(state_.UserName,
                                                  QStringLiteral("Das Dokument hat den Status 2 = Wird geprüft\r\n")));
    case 3:
        warn(QStringLiteral("Status 3 = Freigegeben"), QStringLiteral("Das Dokument hat den Status 3 = Freigegeben") + refused);
        return false;
    case 4:
        warn(QStringLiteral("Status 4 = Festgeschrieben"),
             QStringLiteral("Das Dokument hat den Status 4 = Festgeschrieben") + refused);
        return false;
    default:
        return true;
    }
}

// Compares only with the one active document, not with others that may be open. Both paths are
// brought into drive form first, so a network path and the drive letter mapped to it count as the
// same file.
bool frmExchange::openAsActiveDocument(const QString& path)
{
    if (!state_.SEActiveDocHasPath || !state_.ActiveSEDocument)
        return false;
    // The same file by the path's bytes: a file whose name differs only in letter case is another.
    const auto drive = [this](const QString& name) { return records::UncToDrive(name, *state_.ui, this, state_.mounts()); };
    if (drive(records::CutMasterSuffix(state_.ActiveSEDocument->fullName())) != drive(path))
        return false;
    warn(QStringLiteral("Aktives Dokument"),
         QStringLiteral("Das Dokument ist in Solid Edge geöffnet!\r\n\r\n"
                        "Der Vorgang 'Teil ersetzen' kann mit Unterstützung von\r\n"
                        "Tormida/Brenvik in folgender Form durchgeführt werden:\r\n"
                        "1. Auswahl des 'neuen Teils' mit Tormida oder Brenvik.\r\n"
                        "2. Pfad in Zwischenspeicher.\r\n"
                        "3. Auswahl des eingebauten Teils in Solid Edge.\r\n"
                        "4. Menü 'Teil ersetzen' von Solid Edge.\r\n"
                        "5. Einfügemarke auf Eingabefeld.\r\n"
                        "6. Über Tastenfolge 'Strg+V' Pfad vom Zwischenspeicher einfügen."));
    return true;
}

// Changes the file first and the database second, and the list row records how far it got:
// 'Fehler' when the links failed, 'Erledigt SE' when only the file is done, 'Erledigt' when both
// are. After 'Erledigt SE' the boxes stay filled, so another click can catch up on the rows.
void frmExchange::replacePartInUsingDocument(const QString& table)
{
    const ListMembers& members = WhereUsedType == 2 ? drawingList() : assemblyList();
    try {
        const auto drive = [this](const QString& path) {
            return records::UncToDrive(records::CutMasterSuffix(path), *state_.ui, this, state_.mounts());
        };
        // Stops an assembly from being linked into itself, also when one box holds the network
        // path and the other the drive path. It has to precede ExchangeLinks, which alters the
        // file.
        if (drive(TxtWhereUsedfilename->text()) == drive(TxtfilenameExch->text()))
            return warn(frmexchangerows::kTitle, frmexchangerun::kIntoItself);
        if (const QString gone = replacementGone(replacementDriveFile()); !gone.isEmpty())
            return warn(frmexchangerows::kTitle, gone);
        if (!ExchangeLinks(TxtWhereUsedfilename->text(), Txtfilename->text(), TxtfilenameExch->text())) {
            setRowState(members, QStringLiteral("Fehler"));
            clearWhereUsed();
            return;
        }
        // Set before the rows are written, so a refusal by the database still shows that the file
        // has been repointed.
        setRowState(members, QStringLiteral("Erledigt SE"));
        if (!writeReplacementRows(table))
            return warn(frmexchangerows::kTitle, frmexchangerun::kUpdateRefused);
        setRowState(members, QStringLiteral("Erledigt"));
        CmExchangePart->setText(QStringLiteral("OK"));
        CmExchangePart->setIcon(ImageListExchange.icon(11));
        // Date and time are taken from one reading of the clock, so they cannot fall on different
        // sides of midnight.
        const QDateTime now = runtime::Clock::now();
        const QLocale locale;
        TxtGeaendert->setText(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                              + locale.toString(now.time(), QLocale::LongFormat));
        TxtBearbeiter->setText(state_.UserName);
        // Needs the path from the box and so must run before clearWhereUsed.
        workflow::DeleteInWorkEntry(workflow::creatorContext(state_), TxtWhereUsedfilename->text());
        clearWhereUsed();
        leaveListsWithoutCurrentRow();
    } catch (const std::exception& caught) {
        // leaveListsWithoutCurrentRow may throw between setting and clearing the flag; left set,
        // it would make prepareRow ignore later selections.
        ListRepositioning = false;
        startup::reportFailure(*state_.ui, this, QStringLiteral("Farbe Status"),
                               QStringLiteral("Fehler beim gemeinsamen Unterprogramm 'Teil ersetzen'!"), caught);
    }
}

// Returns true only after the commit. Failures found inside the transaction are kept in failure
// and gone and shown after the try block, when the transaction object is destroyed; a box shown
// earlier would hold the write lock until somebody answers it.
bool frmExchange::writeReplacementRows(const QString& table)
{
    const QString dokuBez = TxtWhereUsedDokuBez->text();
    const QString revBez = TxtWhereUsedRevBez->text();
    std::optional<records::WriteFailure> failure;
    QString gone;
    try {
        // The link rows' paths are put into drive form first: a share that is not mounted
        // shows its boxes on the way, and no box may show inside the transaction.
        fileprops::ReplacementLinks links;
        const QString& linksFailure =
            WhereUsedType == 2 ? fileprops::kDraftLinksFailure : fileprops::kAssemblyLinksFailure;
        const auto prepare = WhereUsedType == 2 ? &fileprops::PrepareReplaceDraftLinks
                                                : &fileprops::PrepareReplaceAssemblyLinks;
        QString replacementFile;
        records::runOwnedStep(state_, startup::kModuleErrorTitle, linksFailure, [&] {
            links = prepare(state_, dokuBez, revBez, TxtWhereUsedDateiname->text(), TxtWhereUsedfilename->text(),
                            Txtfilename->text(), TxtfilenameExch->text());
            // Resolved here for the same reason as the links: replacementGone runs again inside
            // the transaction and must get a finished path.
            replacementFile = replacementDriveFile();
        });
        // The row, the change time and the link rows are written together or not at all,
        // so that a repeated click after a refusal writes each once; the replacement, row
        // and file, must still stand when they are written.
        db::Transaction transaction(state_.DbConnection);
        // Repeats the check made before the file was changed, because another workstation may have
        // deleted the replacement while this one waited for the lock.
        gone = replacementGone(replacementFile);
        if (gone.isEmpty()) {
            // Returning here skips commit(), so nothing is written; the caller shows the refusal.
            if (!records::UpdateRecordAfterReplace(state_, table, dokuBez, revBez))
                return false;
            startup::WriteChangeTimeRow(state_, int16_t(WhereUsedType));
            records::runOwnedStep(state_, startup::kModuleErrorTitle, linksFailure,
                                  [&] { fileprops::WriteReplacementLinks(state_, links); });
            transaction.commit();
            return true;
        }
    } catch (const records::WriteFailure& caught) {
        failure = caught;
    } catch (const std::exception& caught) {
        // A box is allowed here: the stack was unwound, and the transaction destroyed, before the
        // handler runs.
        startup::reportFailure(*state_.ui, this, frmexchangerows::kTitle,
                               QStringLiteral("Fehler beim Eintrag Update 'Teil ersetzen' in Datenbank!"), caught);
    }
    if (!gone.isEmpty())
        warn(frmexchangerows::kTitle, gone);
    if (failure)
        failure->report(state_);
    return false;
}

// Returns the message to show, or an empty string while both row and file of the replacement
// exist. The table follows from the file type; for a type without a table no query is made and the
// replacement counts as gone. The drive path is a parameter so that nothing is resolved in here.
QString frmExchange::replacementGone(const QString& driveFile)
{
    const QString table = records::documentTableOfFile(records::CutMasterSuffix(TxtfilenameExch->text()));
    const bool rowStands = !table.isEmpty()
                           && state_.DbConnection
                                  .firstRow(QStringLiteral("SELECT 1 FROM ") + state_.DbConnection.table(table)
                                                + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                                            {txtDokuBezExch->text(), TxtRevBezExch->text()})
                                  .has_value();
    if (!rowStands)
        return frmexchangerun::kReplacementGone;
    if (!QFileInfo(driveFile).isFile())
        return frmexchangerun::replacementFileGone(TxtfilenameExch->text());
    return {};
}

// Resolving a share may show boxes, so this must be called outside a transaction.
QString frmExchange::replacementDriveFile()
{
    return records::UncToDrive(records::CutMasterSuffix(TxtfilenameExch->text()), *state_.ui, this, state_.mounts());
}

// Writes to the list's current row without searching for it, so the cursor must not have moved
// since the row was chosen. Without a current row nothing happens.
void frmExchange::setRowState(const ListMembers& members, const QString& rowState)
{
    db::Recordset* list = listOf(members);
    if (!list || list->recordCount() == 0 || list->bof() || list->eof())
        return;
    list->field(QString::fromLatin1(members.fields[frmexchangerows::State])).setValue(rowState);
    list->update();
}

// Emptying the path is what makes the next click on the action button refuse until a row is
// chosen.
void frmExchange::clearWhereUsed()
{
    for (QLineEdit* box : {TxtWhereUsedDokuBez, TxtWhereUsedRevBez, TxtWhereUsedDateiname, TxtWhereUsedfilename,
                           TxtAenderung})
        box->clear();
}

// Sets both cursors before their first row, not just that of the list in use. If a move throws,
// the caller's handler clears the flag.
void frmExchange::leaveListsWithoutCurrentRow()
{
    for (const ListMembers* members : {&assemblyList(), &drawingList()}) {
        db::Recordset* list = listOf(*members);
        if (!list || list->recordCount() == 0)
            continue;
        ListRepositioning = true;
        list->moveFirst();
        list->movePrevious();
        ListRepositioning = false;
    }
}

// Rewrites the current row to stand for the new revision, so the second click, the double click
// and the tool bar act on it. The kind of list comes from WhereUsedPath, the source; the boxes
// already describe the new document.
void frmExchange::markNewRevisionRow()
{
    using namespace frmexchangerows;
    const ListMembers& members =
        WhereUsedPath.toLower().endsWith(QLatin1String(".dft")) ? drawingList() : assemblyList();
    db::Recordset* list = listOf(members);
    if (!list || list->recordCount() == 0 || list->bof() || list->eof())
        return;
    // The loop below indexes this array and the column names with the same number, so the values
    // must keep the order from State to Path.
    const QString values[] = {kNewRevision, TxtWhereUsedDokuBez->text(), TxtWhereUsedRevBez->text(),
                              TxtWhereUsedDateiname->text(), TxtWhereUsedfilename->text()};
    for (int field = State; field <= Path; ++field)
        list->field(QString::fromLatin1(members.fields[field])).setValue(values[field]);
    list->update();
}

// Additional documents of register "Zusätzl. Doku.": selecting and opening them, adding
// the document's further links, the send mark (written to the link table at once) and
// deleting an entry with its link rows and, on request, the file.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmZusDoKInsert.h"
#include "common/records/FileDates.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/os/OpenFolder.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>

#include <exception>

namespace attributes {

namespace {

const QString kNoAdditionalDocumentSelected = QStringLiteral("Es ist kein zusätzliches Dokument ausgewählt!");

// The last four characters in lower case, the programs' test of a file's type.
QString typeEnding(const QString& path)
{
    // "Plan.DFT" gives ".dft". An ending of more than three letters loses its dot, so "Bild.tiff"
    // gives "tiff" and equals none of the endings tested here. A path shorter than four characters
    // comes back whole.
    return path.right(4).toLower();
}

// Expects the result of typeEnding, since the comparison is exact: lower case and with the dot.
// Drawings (.dft) are left out on purpose of the callers: CmStartZusDoku_Click tests them
// separately, and CmGetLinksAsZusDoku_Click lets them through as additional documents.
bool isModelEnding(const QString& ending)
{
    return ending == u".asm" || ending == u".par" || ending == u".pwd" || ending == u".psm";
}

}  // namespace

// The grid keeps its model and gets another recordset. The cast is unchecked, so the grid's model
// has to be a RecordsetTableModel. state_ keeps the ownership, the model receives a plain pointer.
void AttributeRegisters::showAdditionalDocuments()
{
    static_cast<db::RecordsetTableModel*>(form_.DataGridZusDoku->model())->setRecordset(state_.ZusDokuRecordset.get());
}

// Both the click on the grid and the binder's choice lead here, so it may run again for the same
// row; it then assigns the same values once more.
void AttributeRegisters::SelectZusDokuRow()
{
    db::Recordset* rows = state_.ZusDokuRecordset.get();
    // While the list is busy or empty the remembered number and path stay as they are. They are
    // emptied further down, when there are rows but none is current.
    if (state_.ZusDokuListBusy || !rows || rows->recordCount() == 0)
        return;
    // No row chosen (the user took the choice away): no document is selected.
    if (rows->currentIndex() < 0) {
        SelectedZusDokuNr.clear();
        SelectedZusDokuFile.clear();
        return;
    }
    try {
        // The start and delete handlers take the document from these two copies, so they have to
        // be set before the user can press either button with effect.
        SelectedZusDokuNr = rows->field(QStringLiteral("Nr")).textOrEmpty();
        SelectedZusDokuFile = rows->field(QStringLiteral("filename")).textOrEmpty();
        // The column shows the file's present state, not the date once stored. It can therefore
        // hold the text "Datei nicht vorh.!" in place of a date, and code reading it must expect
        // that.
        rows->field(QStringLiteral("Datum"))
            .setValue(QFileInfo(SelectedZusDokuFile).isFile() ? records::FileDateText(SelectedZusDokuFile)
                                                               : QStringLiteral("Datei nicht vorh.!"));
        rows->update();
        // While the flag is set ChZusDokuSendTo_Click returns at once, so showing a row's mark is
        // not taken for a change by the user and written to the link table.
        suppressSendToClick_ = true;
        // An exact "Ja" checks the box. "Nein", an empty field or other text leaves it unchecked.
        ChZusDokuSendTo->setChecked(rows->field(QStringLiteral("SendWithOrder")).textOrEmpty() == u"Ja");
        suppressSendToClick_ = false;
    } catch (const std::exception& caught) {
        // The error path has to reset the flag too, otherwise the user's later clicks on the send
        // mark would be ignored.
        suppressSendToClick_ = false;
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Auswahl zusätzliches Dokument"),
                               QStringLiteral("Fehler bei Auswahl des zusätzlichen Dokuments!\r\n\r\nMögliche Ursache:"
                                              "\r\n- falscher Pfad- und/oder Dateiname\r\n- die Datei ist geöffnet."),
                               caught);
    }
}

void AttributeRegisters::CmInsertZusDoku_Click()
{
    try {
        // The form is the picker's parent and WA_DeleteOnClose frees it when it is closed, so the
        // plain pointer needs no delete here. show() returns at once; EntriesChanged is set
        // without waiting for what the user picks.
        auto* picker = new frmZusDoKInsert(state_, form_, &form_);
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->load();
        picker->show();
        state_.EntriesChanged = true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Einsammeln von Dokumenten"),
                               QStringLiteral("Fehler beim Aufruf der Form zum Einsammeln von Dokumenten!"), caught);
    }
}

void AttributeRegisters::CmGetLinksAsZusDoku_Click()
{
    try {
        // Declared in the order manager, document, linked: the locals are destroyed in reverse, so
        // the document is released before its manager.
        std::unique_ptr<cad::RevisionManager> manager = state_.automation->createRevisionManager();
        std::unique_ptr<cad::RevisionDocument> document = manager->open(form_.Txtfilename->text());
        cad::LinkedDocuments& linked = document->linkedDocuments();
        if (linked.count() == 0) {
            state_.ui->inform(QStringLiteral("Zusätzlichen Links als zusätzliche Dokumente"),
                              QStringLiteral("Es sind keine zusätzlichen Links eingetragen!"), ui::Icon::Warning);
            return;
        }
        // The links are counted from 1, so the last index is count() itself. Each name goes
        // through UncToDrive first, and the ending test and the new row both use the converted
        // path.
        for (int i = 1; i <= linked.count(); ++i) {
            const QString path =
                records::UncToDrive(linked.item(i).fullName(), *state_.ui, state_.MainWindow, state_.mounts());
            if (isModelEnding(typeEnding(path)))
                continue;  // models stay structure links
            // A link that cannot be entered is told to the user and the loop goes on with the next
            // one. EntriesChanged is set as soon as one row was added.
            if (records::AddZusDokuRow(state_, path, true, true))
                state_.EntriesChanged = true;
            else
                state_.ui->inform(QStringLiteral("Eintrag zusätzliches Dokument"),
                                  QStringLiteral("Fehler beim Eintrag zusätzliches Dokuments!"), ui::Icon::Warning);
        }
        showAdditionalDocuments();
    } catch (const std::exception&) {
        // The links are read from the saved file; without it there is nothing to add.
    }
}

void AttributeRegisters::CmStartZusDoku_Click()
{
    const QString path = SelectedZusDokuFile;
    const QString title = QStringLiteral("DA-Zada: Zusätzliches Dokument");
    if (path.isEmpty()) {
        state_.ui->inform(title, kNoAdditionalDocumentSelected, ui::Icon::Warning);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        state_.ui->inform(title,
                          path + QStringLiteral("\r\n\r\nDas zusätzliche Dokument: ") + records::FileNameOfPath(path)
                              + QStringLiteral("\r\nist im Verzeichnis nicht vorhanden!"),
                          ui::Icon::Warning);
        return;
    }
    // "Plan.DFT" and "Welle.par" go to the CAD hook, "Liste.pdf" to its associated application.
    // The test looks at the name alone, not at the file's content.
    const QString ending = typeEnding(path);
    if (ending == u".dft" || isModelEnding(ending))
        form_.hooks.OpenInSolidEdge(path);
    else
        StartAssociatedApplication(path);
}

void AttributeRegisters::ChZusDokuSendTo_Click()
{
    db::Recordset* rows = state_.ZusDokuRecordset.get();
    // An empty list is passed over silently, while a list without a current row gives a message
    // below, because there the user can still choose one.
    if (suppressSendToClick_ || !rows || rows->recordCount() == 0)
        return;
    if (rows->currentIndex() < 0) {
        state_.ui->inform(QStringLiteral("Auswahl einer Zeile"), kNoAdditionalDocumentSelected, ui::Icon::Warning);
        return;
    }
    try {
        // The mark is part of the stored path. For "/z/Plan.pdf", send stores "/z/Plan.pdf/J" and
        // the unchecked box stores "/z/Plan.pdf". The grid's row keeps its plain filename and
        // carries the mark as "Ja" or "Nein" in SendWithOrder.
        const bool send = ChZusDokuSendTo->isChecked();
        rows->field(QStringLiteral("SendWithOrder")).setValue(send ? QStringLiteral("Ja") : QStringLiteral("Nein"));
        rows->update();
        const QString path = rows->field(QStringLiteral("filename")).textOrEmpty();
        const QString marked = path + QStringLiteral("/J");
        const QString stored = send ? marked : path;
        const QString document = state_.CurrentDocument.filename;
        // The document's link rows of this file become one row with the mark, together.
        db::Transaction write(state_.DbConnection);
        // The link may be stored with or without the mark, whatever the box says now, so both
        // forms are searched. The parameters are bound in the order of the conditions: document,
        // plain path, marked path. The row ids found here address the writes below.
        db::Recordset links(state_.DbConnection,
                            QStringLiteral("SELECT rowid AS kelvana_row FROM VerbindungPartZusDoku "
                                           "WHERE %1 AND (%2 OR %3)")
                                .arg(db::samePath(QStringLiteral("Dokufilename")),
                                     db::samePath(QStringLiteral("ZusDokufilename")),
                                     db::samePath(QStringLiteral("ZusDokufilename"), QStringLiteral("marked"))),
                            {document, path, marked}, db::LockType::ReadOnly);
        if (links.recordCount() == 0) {
            // ZusDokuDateiname is formed from the plain path, so the "/J" does not get into the
            // file name.
            state_.DbConnection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, "
                                                       "ZusDokufilename, ZusDokuDateiname) VALUES (?, ?, ?)"),
                                        {document, stored, records::FileNameOfPath(path)});
        } else {
            // The first row found is kept and rewritten, the others go. With three rows, row 0
            // receives the stored form and rows 1 and 2 are deleted; with a single row the loop
            // below does not run.
            state_.DbConnection.execute(
                QStringLiteral("UPDATE VerbindungPartZusDoku SET ZusDokufilename = ? WHERE rowid = ?"),
                {stored, links.valueAt(0, 0)});
            for (int row = 1; row < links.recordCount(); ++row)
                state_.DbConnection.execute(QStringLiteral("DELETE FROM VerbindungPartZusDoku WHERE rowid = ?"),
                                            {links.valueAt(row, 0)});
        }
        // An exception in one of the statements above skips this line, so the update and the
        // deletions are not committed halfway.
        write.commit();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Ändern 'Versenden' Ja/Nein"),
                               QStringLiteral("Fehler beim Ändern 'Versenden' Ja/Nein!"), caught);
    }
}

void AttributeRegisters::CmDeleteZusDoku_Click()
{
    // Copied first, because the code moves to another row after the deletion, and SelectZusDokuRow
    // sets the member anew when it runs. The links and the file must still be those of the
    // confirmed entry.
    const QString path = SelectedZusDokuFile;
    const QString fileName = records::FileNameOfPath(path);
    if (fileName.isEmpty()) {
        state_.ui->inform(QStringLiteral("DA-Zada: Datensatz"), QStringLiteral("Es ist kein Datensatz ausgewählt!"),
                          ui::Icon::Warning);
        return;
    }
    try {
        const ui::Answer confirmed = state_.ui->message(ui::Box{
            QStringLiteral("Datensatz löschen?"),
            QStringLiteral("Sind Sie sicher, daß der Datensatz:\r\n\r\nNummer:       ") + SelectedZusDokuNr
                + QStringLiteral("\r\nDateiname:   ") + fileName
                + QStringLiteral("\r\n\r\ngelöscht werden soll?\r\n\r\nHinweis:\r\nLöschen aus SE-Datei wird erst nach "
                                 "'Speichern' wirksam.\r\n\r\nOK =                 Datensatz löschen\r\n"
                                 "Abbrechen =    Vorgang abbrechen?"),
            ui::Icon::Question, ui::Buttons::OkCancel});
        // Up to this answer nothing has been changed, so leaving here needs no undoing.
        if (confirmed != ui::Answer::Ok)
            return;
        db::Recordset* rows = state_.ZusDokuRecordset.get();
        // Without a current row the grid's row is left alone, but the link rows are still removed
        // by the path.
        if (rows && rows->currentIndex() >= 0)
            rows->deleteRow();
        // The ending also decides under which document the link is looked up: a TIFF under the
        // path in Txtfilename, other files under CurrentDocument.filename. For the TIFF table the
        // names are compared without their endings and case, so "Plan.tif" belongs to "PLAN.dft".
        if (fileName.toLower().endsWith(u".tif")) {
            // A drawing's own TIFF (same name) is registered in the TIFF table as well.
            if (state_.CurrentDocument.DocType == 2
                && fileName.chopped(4).compare(form_.TxtDateiName->text().chopped(4), Qt::CaseInsensitive) == 0)
                records::DeleteTiffDocument(state_, QStringLiteral("TIFFTabelle"), fileName);
            records::DeleteZusDokuLink(state_, form_.Txtfilename->text(), path);
        } else {
            records::DeleteZusDokuLink(state_, state_.CurrentDocument.filename, path);
        }
        // SelectZusDokuRow does nothing while this flag is set, so it is cleared before the move
        // to the first row.
        state_.ZusDokuListBusy = false;
        if (rows && rows->recordCount() > 0)
            rows->moveFirst();
        showAdditionalDocuments();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Löschen Datensatz"),
                               QStringLiteral("Fehler beim Löschen eines zusätzlichen Dokuments!"), caught);
        // After a failure the file is not touched, the selection stays and the entries are not
        // marked changed.
        return;
    }
    // The entry is already gone at this point. Refusing the second question, or a file that is
    // missing, keeps the deletion of the entry and concerns the file alone.
    if (ChDeleteZusDokuFile->isChecked())
        deleteAdditionalFile(path, fileName);
    // With the path empty, the start and delete handlers answer with their "nothing selected"
    // message until a row is chosen again.
    SelectedZusDokuFile.clear();
    state_.EntriesChanged = true;
}

void AttributeRegisters::deleteAdditionalFile(const QString& path, const QString& fileName)
{
    // isFile is false for a folder as well, so a path naming a folder ends here and is not passed
    // to removeFileAt.
    if (!QFileInfo(path).isFile()) {
        state_.ui->inform(QStringLiteral("Fehler Löschen"),
                          QStringLiteral("Fehler beim Löschen Datei im Verzeichnis!\r\n\r\n") + path
                              + QStringLiteral("\r\n\r\nMögliche Ursache:\r\nDatei ist im Verzeichnis nicht vorhanden."),
                          ui::Icon::Warning);
        return;
    }
    const ui::Answer confirmed = state_.ui->message(ui::Box{
        QStringLiteral("Zusätzliches Dokument im Verzeichnis löschen?"),
        QStringLiteral("Sind Sie sicher, daß die Datei:\r\n\r\nDateiname: ") + fileName + QStringLiteral("\r\n") + path
            + QStringLiteral("\r\n\r\nim Verzeichnis gelöscht werden soll?\r\n\r\nOK =                 Datei löschen\r\n"
                             "Abbrechen =    Vorgang abbrechen"),
        ui::Icon::Question, ui::Buttons::OkCancel});
    if (confirmed != ui::Answer::Ok)
        return;
    // The file's folder refuses the removal: the file is held; other refusals pass quietly.
    if (!os::removeFileAt(path) && !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        state_.ui->inform(QStringLiteral("Fehler: Löschen Datei"),
                          path + QStringLiteral("\r\n\r\nDie Datei konnte nicht gelöscht werden!\r\n\r\nMögliche "
                                                "Ursache:\r\n- Datei ist in Bearbeitung."),
                          ui::Icon::Warning);
}

}  // namespace attributes

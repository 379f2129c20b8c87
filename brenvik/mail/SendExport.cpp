// The first stage of a send: the file that goes out, either the document itself (saved
// first when the CAD application has it active and writable), its PDF or TIFF file, or a
// copy in an exchange format that the CAD application writes beside it.

#include "brenvik/mail/MailTask.h"

#include "brenvik/fileprops/AssemblyLinks.h"
#include "brenvik/fileprops/DraftLinks.h"
#include "brenvik/fileprops/StampWriters.h"
#include "brenvik/mail/SendRun.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace maildispatch {

namespace send_export {

const QString kTitle = QStringLiteral("Dokument per E-Mail versenden");
// Appended when closing the document or quitting the application fails, since a process may then
// stay behind.
const QString kLogOffAdvice = QStringLiteral("\r\n\r\nEmpfehlung:\r\nSie sollten sich nach dem Versand vom System "
                                             "abmelden um das\r\nper Programm geöffnete Solid Edge-Objekt zu schliessen.");

// The lists are plain text for the user; what is accepted is decided by exportExtension. A format
// added there needs its line here too.
QString refusal(const QString& word, bool drawing)
{
    const QString head = QStringLiteral("Das Format ") + word + QStringLiteral(" wird nicht verarbeitet!\r\n\r\n");
    if (drawing)
        return head + QStringLiteral("Folgende Exportformate sind für Zeichnungen eingetragen:\r\n"
                                     "IGES   igs\r\nMicrostation   dgn\r\nDWG   dwg\r\nDXF   dxf");
    return head + QStringLiteral("Folgende Exportformate sind für Modelle eingetragen:\r\n"
                                 "Parasolid   x_t\r\nSTEP   stp\r\nIGES   igs\r\nACIS   sat\r\n"
                                 "ProductVision   jt\r\nSTL-Datei   stl");
}

}  // namespace send_export

// Can be called at any point without knowing the timer's state: starting a running QTimer restarts
// it, stopping an idle one does nothing.
void MailTask::progress(bool on)
{
    if (on)
        workbench_.TimerProgress->start();
    else
        workbench_.TimerProgress->stop();
}

// Leads to run.sendFile by one of three ways, chosen by the format word: an existing PDF or TIFF
// file, the document itself, or a copy translated by the CAD application. On true sendFile is set;
// false ends the send.
bool MailTask::exportStage(SendRun& run)
{
    using send_export::kTitle;
    ui::Ui& ui = *state_.ui;
    const QString document = workbench_.Txtfilename->text();
    const bool drawing = state_.CurrentDocument.DocType == 2;

    // These two formats are not made here. The file has to lie at the target path already,
    // otherwise the user is told how to create it and the send ends.
    if (run.formatWord == QStringLiteral("PDF") || run.formatWord == QStringLiteral("TIFF")) {
        const bool pdf = run.formatWord == QStringLiteral("PDF");
        run.extension = pdf ? QStringLiteral("pdf") : QStringLiteral("tif");
        run.sendFile = targetPath(document, run.extension);
        if (QFileInfo::exists(run.sendFile))
            return true;
        const QString way = pdf ? QStringLiteral("'Als PDF speichern...'")
                                : QStringLiteral("mit dem TIFF-Druckertreiber oder 'Als Bild speichern...'");
        ui.message({run.extension + QStringLiteral("-Dokument muss vorhanden sein"),
                    QStringLiteral("Beim Versenden eines ") + run.extension
                        + QStringLiteral("-Dokuments muss die Datei im Verzeichnis vorhanden sein!\r\n\r\n"
                                         "Erstellen Sie das Dokument über ")
                        + way,
                    ui::Icon::Warning});
        setStatus(run.extension + QStringLiteral("-Dokument muss im Verzeichnis vorhanden sein"));
        return false;
    }

    // The document goes out as it lies on disk, so unsaved changes have to be written first.
    // Without an active document in the CAD application there is nothing to save.
    if (isNativeFormat(run.formatWord)) {
        run.sendFile = document;
        bool goOn = true;
        if (state_.SEHasActiveDocument && state_.SEApplication) {
            run.application = state_.SEApplication;
            run.workDocument = run.application->activeDocument();
            // A document open read-only is not saved; the file on disk is sent unchanged.
            if (!run.workDocument->readOnly())
                goOn = saveStep(run);
        }
        // Dropped on both outcomes, so run holds no reference to the user's document during the
        // later steps.
        run.workDocument.reset();
        return goOn;
    }

    run.step = QStringLiteral("Format bestimmen.");
    // Depends on the kind of document as well as on the word; an empty result means that this kind
    // has no such export.
    run.extension = exportExtension(run.formatWord, drawing);
    if (run.extension.isEmpty()) {
        ui.message({kTitle, send_export::refusal(run.formatWord, drawing), ui::Icon::Warning});
        setStatus(QStringLiteral("Format wird nicht unterstützt!"));
        ui.setBusy(false);
        return false;
    }
    const QString target = targetPath(document, run.extension);

    // An earlier export is not overwritten unasked: Cancel ends the send, No sends the file as it
    // is, and Yes removes it and goes on to translate again.
    if (QFileInfo::exists(target)) {
        setStatus(records::FileNameOfPath(target) + QStringLiteral(" ist bereits vorhanden."));
        ui.focus(&workbench_);
        const ui::Answer answer =
            ui.message({QStringLiteral("Dokument per E-Mail versenden?"),
                        target + QStringLiteral("\r\n\r\nDas Dokument ist im Format '") + run.extension
                            + QStringLiteral("' bereits vorhanden!\r\n\r\nSoll das Dokument vor dem Versand neu "
                                             "übersetzt werden?"),
                        ui::Icon::Question, ui::Buttons::YesNoCancel});
        if (answer == ui::Answer::Cancel)
            return false;
        if (answer == ui::Answer::No) {
            run.sendFile = target;
            return true;
        }
        // The attribute is tested first, so no removal is tried on a read-only file; both cases
        // lead to the same message.
        if (os::isReadOnly(target) || !os::removeFileAt(target)) {
            ui.message({kTitle,
                        target + QStringLiteral("\r\n\r\nDas Dokument konnte nicht gelöscht werden!\r\n\r\n"
                                                "Löschen Sie die Datei mit dem Windows-Explorer."),
                        ui::Icon::Warning});
            setStatus(QStringLiteral("Das Dokument ") + records::FileNameOfPath(target)
                      + QStringLiteral(" konnte nicht gelöscht werden!"));
            return false;
        }
    }

    ui.setBusy(true);
    // An application with an active document is used as it stands. Otherwise one is attached to or
    // started, and only then can startedSolidEdge become true.
    if (state_.SEHasActiveDocument && state_.SEApplication) {
        run.application = state_.SEApplication;
    } else {
        run.step = QStringLiteral("Solid Edge einrichten.");
        setStatus(QStringLiteral("Solid Edge wird aufgerufen..."));
        progress(true);
        try {
            if (state_.solidEdge != nullptr) {
                // A running application is preferred, and only start sets the flag that later
                // makes closeStep quit it. An attached one therefore stays open after the send.
                run.application = state_.solidEdge->attachRunning();
                if (!run.application) {
                    run.application = state_.solidEdge->start();
                    run.startedSolidEdge = run.application != nullptr;
                }
            }
        } catch (const std::exception&) {
            // An exception ends up in the same state as finding no application, so one message
            // covers both.
            run.application.reset();
        }
        if (!run.application) {
            ui.focus(&workbench_);
            ui.message({kTitle,
                        QStringLiteral("Solid Edge konnte mit der Anwendung 'Versenden' nicht aufgerufen werden!\r\n\r\n"
                                       "Starten Sie Solid Edge direkt über den Progammaufruf."),
                        ui::Icon::Warning});
            ui.setBusy(false);
            progress(false);
            setStatus(QStringLiteral("Solid Edge konnte nicht aufgerufen werden!"));
            return false;
        }
        // Published for the rest of the program; quitStep takes it back if the application was
        // started for this send.
        state_.SEApplication = run.application;
    }
    progress(false);

    run.step = QStringLiteral("Dokument öffnen");
    // openedDocument stays false for a document that was already active, and so closeStep does not
    // close it under the user's hands.
    if (state_.SEHasActiveDocument) {
        run.workDocument = run.application->activeDocument();
    } else {
        setStatus(QStringLiteral("Dokument wird geöffnet..."));
        progress(true);
        try {
            run.application->idle();
            // After a successful open the events stay suppressed through the export, until
            // closeStep or exportFailed lets them through again.
            state_.EventsSuppressed = true;
            run.workDocument = run.application->open(document, false);
            run.openedDocument = true;
        } catch (const std::exception&) {
            ui.message({kTitle,
                        document + QStringLiteral("\r\n\r\nDas Dokument konnte mit der Anwendung 'Versenden'\r\n"
                                                  "in Solid Edge nicht geöffnet werden!\r\n\r\nEmpfehlung:\r\n"
                                                  "Öffnen Sie das Dokument mit Solid Edge direkt und starten Sie\r\n"
                                                  "die Anwendung 'Versenden' für das aktive Dokument."),
                        ui::Icon::Warning});
            progress(false);
            ui.setBusy(false);
            setStatus(QStringLiteral("Dokument konnte nicht geöffnet werden!"));
            // Nothing has been opened that would need closing, so the started application is quit
            // directly. quitStep reads the flag that it then clears.
            if (run.startedSolidEdge)
                quitStep(run);
            state_.EventsSuppressed = false;
            return false;
        }
    }

    progress(false);
    run.step = QStringLiteral("Dokument kopieren.");
    setStatus(QStringLiteral("Dokument wird in das Format ") + run.extension + QStringLiteral(" kopiert..."));
    progress(true);
    // The export is made in a private folder and put beside the document through the door,
    // never through a link planted there.
    try {
        const os::PrivateOutput made(target);
        run.application->idle();
        run.workDocument->saveAs(made.path());
        const os::PlaceOutcome placed = made.placeAt(target, os::Placement::Replace);
        // The outcome is a return value; turned into an exception, it takes the same way through
        // exportFailed as an error while saving.
        if (placed != os::PlaceOutcome::Done)
            throw runtime::systemError(75, QStringLiteral("Brenvik"), QStringLiteral("Pfad-/Dateizugriffsfehler: ") + target,
                                       os::placeError(placed));
    } catch (const std::exception& caught) {
        exportFailed(run, target, runtime::causeOf(caught));
        return false;
    }
    // The export already lies beside the document, so a failed entry in the list is only reported
    // and the send continues.
    if (!records::AddZusDokuRow(state_, target, true, false)) {
        ui.focus(&workbench_);
        ui.message({QStringLiteral("Eintrag zusätzliches Dokument"),
                    QStringLiteral("Fehler beim Eintrag in die Tabelle der zusätzlichen Dokumente!"), ui::Icon::Warning});
    }
    state_.ZusDokuListBusy = false;
    if (state_.ZusDokuRecordset && state_.ZusDokuRecordset->recordCount() > 0)
        state_.ZusDokuRecordset->moveFirst();
    // With a read-only document the link to the new file is written to the file properties and the
    // database at once. Otherwise nothing is written here and EntriesChanged marks the entry as
    // still to be saved.
    if (run.application->activeDocument()->readOnly()) {
        fileprops::AddZusDokuToFile(state_, document, target);
        records::AddZusDokuToDb(state_, document, target);
        state_.EntriesChanged = false;
    } else {
        state_.EntriesChanged = true;
    }
    // Done before success is returned, so the document opened here and the application started
    // here are gone before the mail is put together.
    closeStep(run);
    progress(false);
    run.sendFile = target;
    return true;
}

// Tells the user and then undoes what exportStage has set up, in the reverse order: document,
// application, display. The caller only has to return false.
void MailTask::exportFailed(SendRun& run, const QString& target, const QString& cause)
{
    ui::Ui& ui = *state_.ui;
    // The main window may be minimized; it is restored before the message is shown.
    ui.setMinimized(state_.MainWindow, false);
    ui.focus(&workbench_);
    ui.message({send_export::kTitle,
                QStringLiteral("Von:\r\n") + workbench_.Txtfilename->text() + QStringLiteral("\r\nNach:\r\n") + target
                    + QStringLiteral("\r\n\r\nDokument ")
                    + runtime::withCause(workbench_.TxtDateiName->text() + QStringLiteral(" konnte nicht kopiert werden!"),
                                         cause),
                ui::Icon::Warning});
    state_.EventsSuppressed = false;
    // Has to come before the reset below, because closeStep closes only while run still holds the
    // document.
    closeStep(run);
    run.workDocument.reset();
    progress(false);
    ui.setBusy(false);
    setStatus(QStringLiteral("Dokument konnte nicht kopiert werden!"));
}

// Brings the file on disk up to date before it is sent. It returns false only when saving failed
// and the user does not want to go on.
bool MailTask::saveStep(SendRun& run)
{
    ui::Ui& ui = *state_.ui;
    try {
        run.workDocument->save();
    } catch (const std::exception& caught) {
        setStatus(QStringLiteral("Dokument konnte nicht gespeichert werden!"));
        ui.focus(&workbench_);
        const ui::Answer answer = ui.message(
            {QStringLiteral("Dokument per E-Mail versenden?"),
             workbench_.Txtfilename->text()
                 + runtime::withCause(QStringLiteral("\r\n\r\nDer derzeitige Stand des Dokuments konnte vor dem "
                                                     "Versenden\r\ndurch die Anwendung 'Versenden' nicht gespeichert "
                                                     "werden!"),
                                      runtime::causeOf(caught))
                 + QStringLiteral("\r\n\r\nEmpfehlung:\r\n"
                                  "Speichern Sie das Dokument vor dem Versenden mit Solid Edge.\r\n\r\n"
                                  "Sofern sich das Dokument im aktuellen Zustand befindet\r\n"
                                  "können Sie das Programm fortsetzen.\r\n\r\n"
                                  "Möchten Sie den Vorgang 'Versenden' fortsetzen?"),
             ui::Icon::Question, ui::Buttons::YesNo});
        // With Yes the file goes out in the state in which it was last saved.
        if (answer != ui::Answer::Yes)
            return false;
    }
    // Also reached after a failed save that the user accepted. Types 3 and 6 are tested on the
    // edited document but type 2 on the current one, so two of these calls can apply to one send
    // when the two documents differ.
    if (state_.EditedDocument.DocType == 3)
        fileprops::WriteAssemblyLinks(state_, state_.EditedDocument);
    if (state_.CurrentDocument.DocType == 2)
        fileprops::WriteDraftLinks(state_, state_.CurrentDocument, false);
    if (state_.EditedDocument.DocType == 6)
        fileprops::WriteWeldLinks(state_, state_.EditedDocument, false);
    return true;
}

// Undoes only what this send did: it closes a document that exportStage opened and quits an
// application that it started. Since both flags are cleared on the way, a second call closes and
// quits nothing.
void MailTask::closeStep(SendRun& run)
{
    progress(false);
    run.step = QStringLiteral("Dokument schliessen.");
    if (run.openedDocument && run.workDocument) {
        setStatus(QStringLiteral("Ausgangsdokument schliessen..."));
        progress(true);
        state_.EventsSuppressed = true;
        try {
            run.workDocument->close(false);
        } catch (const std::exception&) {
            // Reported, not thrown, so that the events are released and a started application is
            // still quit below.
            state_.ui->message({send_export::kTitle,
                                workbench_.Txtfilename->text()
                                    + QStringLiteral("\r\n\r\nDas Solid Edge-Dokument konnte nicht geschlossen werden!")
                                    + send_export::kLogOffAdvice,
                                ui::Icon::Warning});
            setStatus(QStringLiteral("Dokument konnte nicht geschlossen werden!"));
        }
        // Cleared after a failure too; closing is tried once.
        run.openedDocument = false;
    }
    state_.EventsSuppressed = false;
    if (run.startedSolidEdge)
        quitStep(run);
}

// Callers test startedSolidEdge first, which is true only with an application in run, so the
// pointer needs no test here.
void MailTask::quitStep(SendRun& run)
{
    run.step = QStringLiteral("Solid Edge beenden.");
    state_.EventsSuppressed = true;
    try {
        run.application->quit();
    } catch (const std::exception&) {
        state_.ui->message({send_export::kTitle,
                            QStringLiteral("Solid Edge konnte nicht geschlossen werden!") + send_export::kLogOffAdvice,
                            ui::Icon::Warning});
        setStatus(QStringLiteral("Solid Edge konnte nicht geschlossen werden!"));
    }
    // Cleared even if quit failed. Otherwise the handler in SendDocumentByMail would try to quit
    // the same application again after a later exception.
    run.startedSolidEdge = false;
    // The state must not keep offering an application that has been told to quit, but a handle
    // that has since been replaced is left in place.
    if (state_.SEApplication == run.application)
        state_.SEApplication.reset();
    state_.EventsSuppressed = false;
}

}  // namespace maildispatch

// The send behind "e-Mail erstellen": the file to send, the archive, the e-mail dispatch
// protocol with its check, the hand-over to the mail client, the done mark and the stamps.

#include "brenvik/mail/MailTask.h"

#include "brenvik/mail/FurtherAttachments.h"
#include "brenvik/mail/SendRun.h"
#include "common/orders/ZipRun.h"
#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/orderfiles/DispatchOrder.h"
#include "brenvik/orderfiles/DispatchStamps.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "common/orders/ZipPassword.h"
#include "common/records/PathParts.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/db/Recordset.h"
#include "platform/mail/MailClient.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

#include <cerrno>
#include <utility>

namespace maildispatch {

namespace send_mail {

const QString kTitle = QStringLiteral("Dokument per E-Mail versenden");
constexpr int kZipLevelNormal = 5;
constexpr int kFileNotFound = 53;
constexpr std::chrono::milliseconds kZipTick{500};
const QString kProtocolNotMade = QStringLiteral("Versandprotokoll konnte nicht erstellt werden!");
const QString kProtocolShort = QStringLiteral("Versandprotokoll konnte nicht vollständig erstellt werden!");
const QString kLimit = QStringLiteral("Es werden max. 5 Dateianlagen verarbeitet!\r\n\r\nEmpfehlung:\r\n"
                                      "Erstellen Sie eine Zip-Datei von den Dokumenten.");

// Counts 1000 bytes to the kilobyte, so a file of 2500 bytes gives 2.5. A path without a file
// gives 0.0 and no error, because QFileInfo reports size 0 for it.
double kiloBytes(const QString& path)
{
    return double(QFileInfo(path).size()) / 1000.0;
}

// The limit message naming what was left out.
void tellLeftOut(ui::Ui& ui, const QStringList& leftOut)
{
    // An empty list stays silent, so zipStep can pass both of its lists without testing them.
    if (!leftOut.isEmpty())
        ui.message({kTitle, kLimit + QStringLiteral("\r\n\r\nNicht angehängt:\r\n") + leftOut.join(QStringLiteral("\r\n")),
                    ui::Icon::Warning});
}

}  // namespace send_mail

// Runs the steps and catches what they throw. A step that ends the send in the ordinary way
// returns false and never gets here as an exception, so the clean-up below is for sends cut off at
// an unknown point.
void MailTask::SendDocumentByMail()
{
    SendRun run;
    try {
        sendSteps(run);
    } catch (const std::exception& caught) {
        // The exception may come from any step, so the flags, the timers and the busy display are
        // put back without asking which of them was set.
        state_.EventsSuppressed = false;
        state_.ZusDokuListBusy = false;
        run.workDocument.reset();
        progress(false);
        workbench_.TimerZip->stop();
        // The ZipRun this may point at is a local of zipStep and is gone once the exception has
        // left that method.
        RunningZip = nullptr;
        state_.ui->setBusy(false);
        // run.step holds the name the steps last set, which tells the user the stage that failed.
        startup::reportFailure(*state_.ui, &workbench_, send_mail::kTitle,
                               QStringLiteral("Fehler beim Zusammenstellen der Nachricht!\r\n\r\n"
                                              "Fehler erfolgte im Bereich: ")
                                   + run.step,
                               caught);
        // Only an application that this send started is quit. One that was already running,
        // whether found in the state or attached to, belongs to the user and stays open.
        if (run.startedSolidEdge && run.application) {
            try {
                run.application->setDisplayAlerts(false);
                run.application->quit();
                run.application->setDisplayAlerts(true);
            } catch (const std::exception&) {
                // The application may have gone already.
            }
            // Also done after a failed quit, so that the next send does not pick up the old
            // handle. A handle to another application is left alone.
            if (state_.SEApplication == run.application)
                state_.SEApplication.reset();
        }
    }
}

// The mail part of a send: where it goes, what goes along and how, and its protocol.
struct MailSend {
    explicit MailSend(orders::OrderContext orderContext) : context(std::move(orderContext)) {}

    orders::OrderContext context;
    QString folder;  // the user's order folder
    bool zipping = false;
    QString zipPath;
    QString password;
    QList<ModelFile> models;  // the drawing's models, each an existing file
    QString ownCfg;           // an assembly's own configuration file
    QStringList documents;    // the additional documents that go along, each an existing file
    // Filled by companionsStep; without an archive zipStep replaces it with further, so from then
    // on it names only files that really go out.
    QStringList goingAlong;   // the files zipped or attached after the document
    // Stays empty when an archive is made, since the archive then carries the companions.
    QStringList further;      // the files attached after the document when it goes unzipped
    QString attachment;       // the document or its archive
    QList<mail::Attachment> checked;  // attachment, then further, as their sizes were shown for the check
    double unzipped = 0.0;    // kilobytes of the files unzipped
    double zipSize = 0.0;     // kilobytes of the archive
    QString protocolPath;
    QString orderName;
};

// Each step relies on what the ones before it left in run and send: the export gives the file, the
// companions are found from it, the archive takes both, the protocol lists what came of that, and
// the mail goes out last. A false from a step ends the send at that point.
void MailTask::sendSteps(SendRun& run)
{
    // The export saves or translates the active document: it must be the shown one.
    if (!workbench_.hooks.CheckActiveDocumentMatches())
        return;
    MailSend send(orderfiles::orderContext(state_));
    setStatus(QStringLiteral("Daten werden aufbereitet..."));
    // This word steers two later steps: exportStage picks the kind of file by it, companionsStep
    // the models or the configuration file.
    run.formatWord = formatWordOf(workbench_.CBSendType->currentText());
    // Names the protocol cannot hold are refused before anything is made for the mail.
    QStringList names{workbench_.Txtfilename->text()};
    if (workbench_.ChZusDoku[0]->isChecked())
        names << orders::ZusDokuPathsOfGrid(state_.ZusDokuRecordset.get());
    if (!orders::NamesHeld(send.context, names))
        return;
    if (!exportStage(run))
        return;
    progress(false);
    send.folder = orders::GetUserOrderDirectory(send.context);
    // Without the user's order folder there is no place for the archive or the protocol, so the
    // send ends before either is begun.
    if (send.folder.isEmpty()) {
        state_.ui->setBusy(false);
        setStatus(QStringLiteral("Versandangaben"));
        return;
    }
    if (!zipSettingsStep(run, send))
        return;
    companionsStep(run, send);
    // Checked a second time because the names are new: the first check saw the shown document and
    // the grid's paths, while the export may have produced another file and companionsStep has
    // added models and configuration files.
    if (!orders::NamesHeld(send.context, QStringList{run.sendFile} + send.goingAlong))
        return;
    if (!zipStep(run, send))
        return;
    // The order of the two calls matters: checkStep shows the protocol that protocolStep has just
    // written. If either gives false, no mail is composed.
    if (!protocolStep(run, send) || !checkStep(send))
        return;
    handOverStep(run, send);
}

// Returns false only when the password is not accepted. Nothing has been written to the order
// folder by the zip steps at that point, so clearing the busy display is enough.
bool MailTask::zipSettingsStep(SendRun& run, MailSend& send)
{
    send.zipping = workbench_.ChZip[0]->isChecked();
    if (!send.zipping)
        return true;
    run.step = QStringLiteral("Dokument zippen.");
    // The archive name drops the last three characters and puts zip there: T100.dft has 8
    // characters, the first 5 are "T100.", and the result is T100.zip. The qMax matters for names
    // shorter than three characters, as left() returns the whole string for a negative length.
    const QString fileName = workbench_.TxtDateiName->text();
    // An older archive of that name stays until the new one is complete: the zip writer
    // replaces it only then.
    send.zipPath = send.folder + u'/' + fileName.left(qMax(qsizetype(0), fileName.size() - 3)) + QStringLiteral("zip");
    // The flag is a member and outlives a send; left over from an earlier failure it would make
    // zipStep treat a good archive as failed.
    ZipFailed = false;
    setStatus(QStringLiteral("Zip-Datei wird erstellt!"));
    if (!workbench_.ChZip[1]->isChecked())
        return true;
    send.password = TxtPassword[0]->text();
    if (orders::AcceptZipPassword(*state_.ui, send.password))
        return true;
    state_.ui->setBusy(false);
    return false;
}

// Collects what goes out besides the document. The resulting order is each model followed by its
// configuration file, then the assembly's own configuration file, then the additional documents;
// zipStep adds to the archive in this order.
void MailTask::companionsStep(SendRun& run, MailSend& send)
{
    using namespace send_mail;
    ui::Ui& ui = *state_.ui;
    // Existing files only; a model that is not there fails the send.
    if (run.formatWord == QStringLiteral("Solid Edge mit Modell")) {
        run.step = QStringLiteral("Modell(e) zur Zeichnung ermitteln.");
        QStringList names;
        QStringList paths;
        orderfiles::ModelsOfDrawing(send.context, state_.CurrentDocument.DokuBez, state_.CurrentDocument.RevBez, names,
                                    paths);
        for (const QString& path : paths) {
            // A missing model throws and so ends the whole send in SendDocumentByMail, whereas a
            // missing additional document further down only leads to a warning.
            if (!QFileInfo(path).isFile())
                throw runtime::Error(kFileNotFound, ui.programName(), QStringLiteral("Datei nicht gefunden: ") + path);
            send.models.append({path, orders::FindAssemblyCfg(path, run.formatWord)});
        }
    } else if (run.formatWord == QStringLiteral("Solid Edge")) {
        // A document sent without models can still need its configuration file; it is looked up
        // for the file that is sent, which is why the export has to come first.
        send.ownCfg = orders::FindAssemblyCfg(run.sendFile, run.formatWord);
    }
    if (workbench_.ChZusDoku[0]->isChecked() && state_.ZusDokuRecordset && state_.ZusDokuRecordset->recordCount() > 0) {
        db::Recordset& rows = *state_.ZusDokuRecordset;
        bool documentMissing = false;
        // The loop moves the cursor of the recordset that the state shares, so the list is marked
        // busy meanwhile. If a row access throws, SendDocumentByMail clears the mark.
        state_.ZusDokuListBusy = true;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            // Rows not marked "Ja" stay at home and their files are not even looked for, so a
            // missing file there causes no warning.
            if (rows[QStringLiteral("SendWithOrder")].textOrEmpty() != QStringLiteral("Ja"))
                continue;
            const QString path = rows[QStringLiteral("filename")].textOrEmpty();
            if (QFileInfo(path).isFile())
                send.documents << path;
            else
                documentMissing = true;
        }
        state_.ZusDokuListBusy = false;
        // One warning after the loop, however many files were missing; the documents found still
        // go along.
        if (documentMissing)
            ui.message({kTitle, QStringLiteral("Beim Hinzufügen der zusätzlichen Dokumente ist ein Fehler aufgetreten!"
                                               "\r\n\r\nÜberprüfen Sie die Dateianlagen"),
                        ui::Icon::Warning});
    }
    // With model A that has a configuration file and model B that has none, the list becomes A,
    // A's file, B; the empty cfg adds no entry.
    for (const ModelFile& model : send.models)
        send.goingAlong << model.path << (model.cfg.isEmpty() ? QStringList() : QStringList{model.cfg});
    if (!send.ownCfg.isEmpty())
        send.goingAlong << send.ownCfg;
    send.goingAlong << send.documents;
}

// Settles what is attached: the archive, or the document with as many companions as the limit
// admits. It returns false only when the archive failed and the user does not want to go on with
// the plain files.
bool MailTask::zipStep(SendRun& run, MailSend& send)
{
    using namespace send_mail;
    ui::Ui& ui = *state_.ui;
    // The plain file is the starting point and is replaced only once the archive has been written,
    // so a failed archive never becomes the attachment.
    send.attachment = run.sendFile;
    send.unzipped = kiloBytes(run.sendFile);
    bool zipped = false;
    if (send.zipping) {
        orders::ZipRun zip(send.zipPath, send.password, kZipLevelNormal, ChZip2->isChecked(), send.context.OrderDirectory);
        zip.add(run.sendFile);
        for (const QString& path : send.goingAlong)
            zip.add(path);
        setStatus(QStringLiteral("0 % bearbeitet"));
        workbench_.TimerZip->start();
        // Set only while write runs, because zip is a local object; the timer routine called from
        // write is a MailTask method and can reach the run through this member.
        RunningZip = &zip;
        QString cause;
        try {
            // Caught here and not in SendDocumentByMail, because a failed archive need not end the
            // send: the user may go on without it.
            zip.write([this] { TimerZip_Timer(); }, kZipTick);
        } catch (const std::exception& caught) {
            ZipFailed = true;
            cause = runtime::causeOf(caught);
        }
        RunningZip = nullptr;
        workbench_.TimerZip->stop();
        if (ZipFailed) {
            setStatus(QStringLiteral("Die Zip-Datei konnte nicht erstellt werden!"));
            ui.focus(&workbench_);
            const ui::Answer answer = ui.message(
                {QStringLiteral("Dokument per E-Mail versenden?"),
                 send.zipPath
                     + runtime::withCause(QStringLiteral("\r\n\r\nDie Zip-Datei konnte nicht erstellt werden!"), cause)
                     + QStringLiteral("\r\n\r\nEs wird die nicht gezippte Datei als Anlage verwendet.\r\n\r\n"
                                      "Möchten Sie mit der nicht gezippten Datei fortfahren?"),
                 ui::Icon::Question, ui::Buttons::YesNoCancel});
            // No and Cancel count the same. The protocol does not exist yet, so there is none to
            // take back.
            if (answer != ui::Answer::Yes) {
                ui.setBusy(false);
                progress(false);
                return false;
            }
        } else {
            send.attachment = send.zipPath;
            send.zipSize = kiloBytes(send.zipPath);
            zipped = true;
        }
    }
    // Reached without an archive in two cases: none was asked for, or it failed and the user
    // answered Yes. Only then does the limit on attachments matter, since an archive is a single
    // one.
    if (!zipped) {
        const FurtherAttachments settled = settleFurtherAttachments(send.models, send.ownCfg, send.documents);
        tellLeftOut(ui, settled.modelsLeftOut);
        tellLeftOut(ui, settled.documentsLeftOut);
        send.further = settled.attached;
        // From here the sizes, the protocol and the stamps follow this list, so a file left out by
        // the limit is neither counted, listed nor stamped.
        send.goingAlong = send.further;
    }
    // The sum covers the document too: 2.5 for it and 1.5 for one companion give 4.0. With an
    // archive it is still the size of the files before packing.
    for (const QString& path : send.goingAlong)
        send.unzipped += kiloBytes(path);
    // Fixed before the check is shown, and the same list later goes to ComposeMail, so the mail is
    // built from what the user confirmed. With an archive, further is empty and the list holds one
    // entry.
    send.checked = {mail::checkedAttachment(send.attachment, send.context.OrderDirectory)};
    for (const QString& path : send.further)
        send.checked << mail::checkedAttachment(path, send.context.OrderDirectory);
    ui.setBusy(false);
    progress(false);
    return true;
}

// Writes the protocol that the user then checks. On false no protocol of this send is meant to
// remain: it was not created, or it is removed again. Failed document lines or a failed close only
// give a warning, and the send goes on.
bool MailTask::protocolStep(SendRun& run, MailSend& send)
{
    using namespace send_mail;
    FormDozezazAZ& w = workbench_;
    ui::Ui& ui = *state_.ui;
    // Status 0 until the mail is handed over.
    os::AnsiTextWriter file;
    const auto created = orders::CreateOrderProtocol(file, send.context.OrderDirectory, send.folder, QStringLiteral("E-MailE"));
    if (!created) {
        // Read at once, as later calls may overwrite errno.
        const int cause = errno;
        ui.message({kTitle, runtime::withCause(kProtocolNotMade, cause), ui::Icon::Warning});
        return false;
    }
    file.close();
    send.protocolPath = created->protocolPath;
    send.orderName = created->OrderNo;
    orders::MailHead head{send.orderName,
                          w.CBPlotSendTo[0]->currentText(),
                          w.CBSendType->currentText(),
                          orders::kStatusOpen,
                          w.ChZip[1]->isChecked(),
                          w.ChMailQuerFormat->isChecked(),
                          created->TimeStampParts};
    if (!orders::HeaderMailVersand(send.context, file, send.protocolPath, head)) {
        ui.message({kTitle, runtime::withCause(kProtocolNotMade, file.error()), ui::Icon::Warning});
        // Closed before the removal, because Windows as a rule does not delete a file that is
        // still open; the error text has been taken from the writer by then.
        file.close();
        os::removeUnder(send.protocolPath, send.context.OrderDirectory);
        return false;
    }
    orders::ProtocolTable table(send.context, file);
    table.SetDispatchColumnWidths(w.ChMailQuerFormat->isChecked());
    if (!table.PrintDocuLine(w.TxtDokuBezVorh->text(), w.TxtRevBezVorh->text(), w.TxtDateiName->text()))
        ui.message({kTitle, runtime::withCause(kProtocolShort, file.error()), ui::Icon::Warning});
    table.PutDocumentLine(run.sendFile);
    // The additional documents are held back and printed by the grid routine after the other
    // files, so the protocol lists the document, its models and configuration files first.
    QStringList documentsListed;
    for (const QString& path : send.goingAlong) {
        if (send.documents.contains(path))
            documentsListed << path;
        else
            table.PutDocumentLine(path);
    }
    if (w.ChZusDoku[0]->isChecked()) {
        // The grid routine prints from a recordset, so a small one is built with the documents
        // that really go along. Passing the user's own list would also bring in rows whose files
        // were missing or left out.
        db::Recordset listed;
        for (const char* name : {"SendWithOrder", "filename"})
            listed.appendField(QString::fromLatin1(name), db::FieldType::Text);
        listed.open();
        for (const QString& path : documentsListed) {
            listed.addNew();
            listed[QStringLiteral("SendWithOrder")].setValue(QStringLiteral("Ja"));
            listed[QStringLiteral("filename")].setValue(path);
            listed.update();
        }
        if (!table.PrintZusDokuLinesFromGrid(&listed, state_.ZusDokuListBusy))
            ui.message({kTitle, QStringLiteral("Beim Protokollieren der zusätzlichen Dokumente ist ein Fehler "
                                               "aufgetreten!\r\n\r\nÜberprüfen Sie das Versandprotokoll."),
                        ui::Icon::Warning});
    }
    // The result is kept and looked at last: if a name could not be held, the protocol is removed
    // anyway and a warning about its length would be pointless.
    const bool closed = file.close();
    // The table remembers such a name instead of stopping. The test stands after the close so that
    // the file can be removed.
    if (table.unheldName()) {
        os::removeUnder(send.protocolPath, send.context.OrderDirectory);
        orders::ReportUnheldName(send.context, *table.unheldName());
        return false;
    }
    // A write the file system tells only at the close leaves the protocol short.
    if (!closed)
        ui.message({kTitle, runtime::withCause(kProtocolShort, file.error()), ui::Icon::Warning});
    return true;
}

// Lets the user confirm the protocol and the sizes before the mail is made. A refusal deletes the
// protocol, so no open order stays behind for a mail that was never composed.
bool MailTask::checkStep(MailSend& send)
{
    orders::OrderCheck check;
    check.OrderProtocolPath = send.protocolPath;
    QString message = QStringLiteral("Mit der Taste <OK> wird das E-Mail erstellt und in 'MS-Outlook' "
                                     "oder 'Lotus Notes' angezeigt.");
    if (send.zipping) {
        message += QStringLiteral("\r\nDateigrösse Zip-Datei:       ") + orders::KiloByteText(send.zipSize)
                   + QStringLiteral(" KByte");
        // Tells that the archive has a password without showing it.
        if (workbench_.ChZip[1]->isChecked())
            message += QStringLiteral("\r\nPasswort =                         (die Zip-Datei ist mit einem Passwort "
                                      "geschützt)");
    }
    message += QStringLiteral("\r\n\r\nDateigrösse nicht gezippt: ") + orders::KiloByteText(send.unzipped)
               + QStringLiteral(" KByte");
    check.OrderCheckMessage = message;
    orders::OrderCheckLabels labels{QStringLiteral("E-Mail Versandprotokoll prüfen"),
                                    QStringLiteral("E-Mail wird per Programm erstellt und zum Senden bereitgestellt.")};
    if (orders::ShowOrderCheck(send.context, check, labels))
        return true;
    orders::DeleteOrderProtocol(send.context, send.protocolPath);
    return false;
}

// Logs on, composes the mail and only then records the send. Each return ends with MapiLogoff, the
// one after a failed logon included.
void MailTask::handOverStep(SendRun& run, MailSend& send)
{
    FormDozezazAZ& w = workbench_;
    run.step = QStringLiteral("E-Mail erstellen.");
    if (!MapiLogon()) {
        MapiLogoff();
        return;
    }
    if (!ComposeMail(send.checked, run.formatWord)) {
        orders::DeleteOrderProtocol(send.context, send.protocolPath);
        // Compared in lower case, so T100.ZIP counts as an archive as well. It is deleted because
        // no mail refers to it now; a plain document is the user's own file and stays.
        if (send.attachment.right(3).toLower() == QStringLiteral("zip"))
            os::removeUnder(send.attachment, send.context.OrderDirectory);
        MapiLogoff();
        return;
    }
    // The status changes only after the mail was composed; a send that breaks off earlier never
    // shows as done.
    SetMailOrderDone(send.protocolPath);
    state_.ui->message({QStringLiteral("Protokoll zum E-Mail"),
                        QStringLiteral("Das Protokoll:  ") + send.orderName + QStringLiteral(".txt\r\nzum E-Mail:      ")
                            + w.TxtDateiName->text()
                            + QStringLiteral("\r\nwurde mit dem Status 'Erledigt' gespeichert unter:\r\n")
                            + send.protocolPath,
                        ui::Icon::Warning});
    const QString recipient = w.CBPlotSendTo[0]->currentText();
    orderfiles::AddDispatchPropertiesToGrid(state_, recipient, send.protocolPath);
    orderfiles::StampDispatchProperties(state_, w.Txtfilename->text(), recipient, send.protocolPath);
    // Models that the attachment limit left out are no longer in goingAlong and get no dispatch
    // stamp.
    for (const ModelFile& model : send.models)
        if (send.goingAlong.contains(model.path))
            orderfiles::StampDispatchPropertiesOfModels(state_, model.path, recipient, send.protocolPath);
    MapiLogoff();
}

// Replaces the open status by the done status with the current time. A failure is reported here
// and returned as false, not thrown, so the stamps in handOverStep are still written.
bool MailTask::SetMailOrderDone(const QString& protocolPath)
{
    if (orders::RewriteOrderStatus(protocolPath, orders::kStatusDone, orders::MailStatusLines(runtime::Clock::now())))
        return true;
    // Saved before the report is put together, which could change errno; both the message and the
    // error object use it.
    const int cause = errno;
    startup::reportFailure(*state_.ui, &workbench_, QStringLiteral("Änderung Auftragsstatus beim E-Mail"),
                           runtime::withCause(QStringLiteral("Fehler bei der Änderung des Auftragsstatus beim E-Mail auf "
                                                             "'Erledigt'!"),
                                              cause),
                           runtime::systemError(75, state_.ui->programName(),
                                                QStringLiteral("Die Datei ") + protocolPath
                                                    + QStringLiteral(" konnte nicht geschrieben werden."),
                                                cause));
    return false;
}

}  // namespace maildispatch

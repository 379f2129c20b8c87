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
#include "common/records/PathParts.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace maildispatch {

namespace send_mail {

const QString kTitle = QStringLiteral("Dokument per E-Mail versenden");
constexpr int kZipLevelNormal = 5;
constexpr int kFileNotFound = 53;
constexpr std::chrono::milliseconds kZipTick{500};
const QString kLimit = QStringLiteral("Es werden max. 5 Dateianlagen verarbeitet!\r\n\r\nEmpfehlung:\r\n"
                                      "Erstellen Sie eine Zip-Datei von den Dokumenten.");

double kiloBytes(const QString& path)
{
    return double(QFileInfo(path).size()) / 1000.0;
}

// The files that go along with the document, each an existing file.
struct Companions {
    QList<ModelFile> models;
    QString ownCfg;
    QStringList documents;
    bool documentMissing = false;
};

// The limit message naming what was left out.
void tellLeftOut(ui::Ui& ui, const QStringList& leftOut)
{
    if (!leftOut.isEmpty())
        ui.message({kTitle, kLimit + QStringLiteral("\r\n\r\nNicht angehängt:\r\n") + leftOut.join(QStringLiteral("\r\n")),
                    ui::Icon::Warning});
}

}  // namespace send_mail

void MailTask::SendDocumentByMail()
{
    SendRun run;
    try {
        sendSteps(run);
    } catch (const std::exception& caught) {
        state_.EventsSuppressed = false;
        state_.ZusDokuListBusy = false;
        run.workDocument.reset();
        progress(false);
        workbench_.TimerZip->stop();
        RunningZip = nullptr;
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, &workbench_, send_mail::kTitle,
                               QStringLiteral("Fehler beim Zusammenstellen der Nachricht!\r\n\r\n"
                                              "Fehler erfolgte im Bereich: ")
                                   + run.step,
                               caught);
        if (run.startedSolidEdge && run.application) {
            try {
                run.application->setDisplayAlerts(false);
                run.application->quit();
                run.application->setDisplayAlerts(true);
            } catch (const std::exception&) {
                // The application may have gone already.
            }
            if (state_.SEApplication == run.application)
                state_.SEApplication.reset();
        }
    }
}

void MailTask::sendSteps(SendRun& run)
{
    using namespace send_mail;
    FormDozezazAZ& w = workbench_;
    ui::Ui& ui = *state_.ui;
    orders::OrderContext context = orderfiles::orderContext(state_);

    setStatus(QStringLiteral("Daten werden aufbereitet..."));
    run.formatWord = formatWordOf(w.CBSendType->currentText());
    if (!exportStage(run))
        return;
    progress(false);
    double unzipped = kiloBytes(run.sendFile);
    const QString folder = orders::GetUserOrderDirectory(context);
    if (folder.isEmpty()) {
        ui.setBusy(false);
        setStatus(QStringLiteral("Versandangaben"));
        return;
    }

    const bool zipping = w.ChZip[0]->isChecked();
    QString zipPath;
    QString password;
    if (zipping) {
        run.step = QStringLiteral("Dokument zippen.");
        const QString fileName = w.TxtDateiName->text();
        zipPath = folder + u'/' + fileName.left(qMax(qsizetype(0), fileName.size() - 3)) + QStringLiteral("zip");
        if (QFileInfo::exists(zipPath) && !QFile::remove(zipPath)) {
            ui.message({kTitle, QStringLiteral("Die vorhandene Zip-Datei konnte nicht glöscht werden!\r\n\r\n"
                                               "Löschen Sie die Datei mit dem Windows-Explorer."),
                        ui::Icon::Warning});
            setStatus(QStringLiteral("Die Zip-Datei konnte nicht gelöscht werden!"));
            ui.setBusy(false);
            return;
        }
        ZipFailed = false;
        setStatus(QStringLiteral("Zip-Datei wird erstellt!"));
        if (w.ChZip[1]->isChecked()) {
            password = TxtPassword[0]->text();
            if (password.isEmpty()) {
                ui.message({QStringLiteral("Angabe Passwort"),
                            QStringLiteral("Es wurde kein Passwort eingegeben!\r\n\r\n"
                                           "Sie haben das Kontrollkästchen'Passwort' markiert.\r\n"
                                           "Es wurde jedoch kein Passwort eingegeben."),
                            ui::Icon::Warning});
                ui.setBusy(false);
                return;
            }
        }
    }

    // What goes along: existing files only; a model that is not there fails the send.
    Companions companions;
    if (run.formatWord == QStringLiteral("Solid Edge mit Modell")) {
        run.step = QStringLiteral("Modell(e) zur Zeichnung ermitteln.");
        QStringList names;
        QStringList paths;
        orderfiles::ModelsOfDrawing(context, state_.CurrentDocument.DokuBez, state_.CurrentDocument.RevBez, names, paths);
        for (const QString& path : paths) {
            if (!QFileInfo(path).isFile())
                throw runtime::Error(kFileNotFound, ui.programName(),
                                     QStringLiteral("Datei nicht gefunden: ") + path);
            companions.models.append({path, orders::FindAssemblyCfg(path, run.formatWord)});
        }
    } else if (run.formatWord == QStringLiteral("Solid Edge")) {
        companions.ownCfg = orders::FindAssemblyCfg(run.sendFile, run.formatWord);
    }
    if (w.ChZusDoku[0]->isChecked() && state_.ZusDokuRecordset && state_.ZusDokuRecordset->recordCount() > 0) {
        db::Recordset& rows = *state_.ZusDokuRecordset;
        state_.ZusDokuListBusy = true;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (rows[QStringLiteral("SendWithOrder")].textOrEmpty() != QStringLiteral("Ja"))
                continue;
            const QString path = rows[QStringLiteral("filename")].textOrEmpty();
            if (QFileInfo(path).isFile())
                companions.documents << path;
            else
                companions.documentMissing = true;
        }
        state_.ZusDokuListBusy = false;
        if (companions.documentMissing)
            ui.message({kTitle, QStringLiteral("Beim Hinzufügen der zusätzlichen Dokumente ist ein Fehler aufgetreten!"
                                               "\r\n\r\nÜberprüfen Sie die Dateianlagen"),
                        ui::Icon::Warning});
    }

    QString attachment = run.sendFile;
    double zipSize = 0.0;
    bool zipped = false;
    QStringList goingAlong;  // the files zipped or attached after the document
    for (const ModelFile& model : companions.models)
        goingAlong << model.path << (model.cfg.isEmpty() ? QStringList() : QStringList{model.cfg});
    if (!companions.ownCfg.isEmpty())
        goingAlong << companions.ownCfg;
    goingAlong << companions.documents;

    if (zipping) {
        orders::ZipRun zip(zipPath, password, kZipLevelNormal, ChZip2->isChecked());
        zip.add(run.sendFile);
        for (const QString& path : goingAlong)
            zip.add(path);
        setStatus(QStringLiteral("0 % bearbeitet"));
        w.TimerZip->start();
        RunningZip = &zip;
        try {
            zip.write([this] { TimerZip_Timer(); }, kZipTick);
        } catch (const std::exception&) {
            ZipFailed = true;
        }
        RunningZip = nullptr;
        w.TimerZip->stop();
        if (ZipFailed || !QFileInfo::exists(zipPath)) {
            setStatus(QStringLiteral("Die Zip-Datei konnte nicht erstellt werden!"));
            ui.focus(&w);
            const ui::Answer answer = ui.message(
                {QStringLiteral("Dokument per E-Mail versenden?"),
                 zipPath + QStringLiteral("\r\n\r\nDie Zip-Datei konnte nicht erstellt werden!\r\n\r\n"
                                          "Es wird die nicht gezippte Datei als Anlage verwendet.\r\n\r\n"
                                          "Möchten Sie mit der nicht gezippten Datei fortfahren?"),
                 ui::Icon::Question, ui::Buttons::YesNoCancel});
            if (answer != ui::Answer::Yes) {
                ui.setBusy(false);
                progress(false);
                return;
            }
        } else {
            attachment = zipPath;
            zipSize = kiloBytes(zipPath);
            zipped = true;
        }
    }
    QStringList further;
    if (!zipped) {
        const FurtherAttachments settled =
            settleFurtherAttachments(companions.models, companions.ownCfg, companions.documents);
        tellLeftOut(ui, settled.modelsLeftOut);
        tellLeftOut(ui, settled.documentsLeftOut);
        further = settled.attached;
        goingAlong = further;
    }
    for (const QString& path : goingAlong)
        unzipped += kiloBytes(path);
    ui.setBusy(false);
    progress(false);

    // The protocol, status 0 until the mail is handed over.
    os::AnsiTextWriter file;
    const auto created = orders::CreateOrderProtocol(file, folder, QStringLiteral("E-MailE"));
    if (!created) {
        ui.message({kTitle, QStringLiteral("Versandprotokoll konnte nicht erstellt werden!"), ui::Icon::Warning});
        return;
    }
    file.close();
    const QString protocolPath = created->protocolPath;
    const QString orderName = created->OrderNo;
    orders::MailHead head{orderName,
                              w.CBPlotSendTo[0]->currentText(),
                              w.CBSendType->currentText(),
                              orders::kStatusOpen,
                              w.ChZip[1]->isChecked(),
                              w.ChMailQuerFormat->isChecked(),
                              created->TimeStampParts};
    if (!orders::HeaderMailVersand(context, file, protocolPath, head)) {
        ui.message({kTitle, QStringLiteral("Versandprotokoll konnte nicht erstellt werden!"), ui::Icon::Warning});
        file.close();
        QFile::remove(protocolPath);
        return;
    }
    orders::ProtocolTable table(context, file);
    table.SetDispatchColumnWidths(w.ChMailQuerFormat->isChecked());
    if (!table.PrintDocuLine(w.TxtDokuBezVorh->text(), w.TxtRevBezVorh->text(), w.TxtDateiName->text()))
        ui.message({kTitle, QStringLiteral("Versandprotokoll konnte nicht vollständig erstellt werden!"),
                    ui::Icon::Warning});
    table.put(QStringLiteral("||") + run.sendFile);
    QStringList documentsListed;
    for (const QString& path : goingAlong) {
        if (companions.documents.contains(path))
            documentsListed << path;
        else
            table.put(QStringLiteral("||") + path);
    }
    if (w.ChZusDoku[0]->isChecked()) {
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
    file.close();

    // The check.
    orders::OrderCheck check;
    check.OrderProtocolPath = protocolPath;
    QString message = QStringLiteral("Mit der Taste <OK> wird das E-Mail erstellt und in 'MS-Outlook' "
                                     "oder 'Lotus Notes' angezeigt.");
    if (zipping) {
        message += QStringLiteral("\r\nDateigrösse Zip-Datei:       ") + orders::KiloByteText(zipSize) + QStringLiteral(" KByte");
        if (w.ChZip[1]->isChecked())
            message += QStringLiteral("\r\nPasswort =                         (die Zip-Datei ist mit einem Passwort "
                                      "geschützt)");
    }
    message += QStringLiteral("\r\n\r\nDateigrösse nicht gezippt: ") + orders::KiloByteText(unzipped) + QStringLiteral(" KByte");
    check.OrderCheckMessage = message;
    orders::OrderCheckLabels labels{QStringLiteral("E-Mail Versandprotokoll prüfen"),
                                    QStringLiteral("E-Mail wird per Programm erstellt und zum Senden bereitgestellt.")};
    if (!orders::ShowOrderCheck(context, check, labels)) {
        orders::DeleteOrderProtocol(context, protocolPath);
        return;
    }

    run.step = QStringLiteral("E-Mail erstellen.");
    if (!MapiLogon()) {
        MapiLogoff();
        return;
    }
    if (!ComposeMail(attachment, run.formatWord, further)) {
        orders::DeleteOrderProtocol(context, protocolPath);
        if (attachment.right(3).toLower() == QStringLiteral("zip") && QFileInfo::exists(attachment))
            QFile::remove(attachment);
        MapiLogoff();
        return;
    }
    SetMailOrderDone(protocolPath);
    ui.message({QStringLiteral("Protokoll zum E-Mail"),
                QStringLiteral("Das Protokoll:  ") + orderName + QStringLiteral(".txt\r\nzum E-Mail:      ")
                    + w.TxtDateiName->text()
                    + QStringLiteral("\r\nwurde mit dem Status 'Erledigt' gespeichert unter:\r\n") + protocolPath,
                ui::Icon::Warning});
    const QString recipient = w.CBPlotSendTo[0]->currentText();
    orderfiles::AddDispatchPropertiesToGrid(state_, recipient, protocolPath);
    orderfiles::StampDispatchProperties(state_, w.Txtfilename->text(), recipient, protocolPath);
    for (const ModelFile& model : companions.models)
        if (goingAlong.contains(model.path))
            orderfiles::StampDispatchPropertiesOfModels(state_, model.path, recipient, protocolPath);
    MapiLogoff();
}

bool MailTask::SetMailOrderDone(const QString& protocolPath)
{
    if (orders::RewriteOrderStatus(protocolPath, orders::kStatusDone, orders::MailStatusLines(runtime::Clock::now())))
        return true;
    startup::reportFailure(*state_.ui, &workbench_, QStringLiteral("Änderung Auftragsstatus beim E-Mail"),
                           QStringLiteral("Fehler bei der Änderung des Auftragsstatus beim E-Mail auf 'Erledigt'!"),
                           runtime::Error(75, state_.ui->programName(),
                                          QStringLiteral("Die Datei ") + protocolPath
                                              + QStringLiteral(" konnte nicht geschrieben werden.")));
    return false;
}

}  // namespace maildispatch

// The direct e-mail behind "E-Mail erstellen": the listed files (or their exports) zipped
// under one name, the e-mail dispatch protocol "E-MailM" with status 0, the user's check,
// the hand-over to the mail client, then the offline order ".kvt" that enters the
// recipient into the documents and the done mark.

#include "tormida/orders/SendPage.h"

#include "common/orders/AddressTable.h"
#include "common/orders/DocumentLine.h"
#include "common/orders/MailLetter.h"
#include "common/orders/MailSignOn.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/ProtocolTable.h"
#include "common/orders/UnheldNames.h"
#include "common/orders/ZipPassword.h"
#include "common/orders/ZipRun.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/mail/MailClient.h"
#include "platform/mail/MailError.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"
#include "tormida/orders/MailDispatchOrder.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

#include <cerrno>

namespace finderorders {

namespace direct_mail {

const QString kMailTitle = QStringLiteral("Versenden per e-Mail");
const QString kMissingFile = QStringLiteral("Datei ist im Verzeichnis nicht vorhanden");

// One document's block of the protocol: the lines before its document line, the lines
// after it (path lines, models, missing files among them) and the path whose additional
// documents follow. A document whose file is missing has no document line.
struct Block {
    QStringList before;
    bool documentLine = false;
    QString DokuBez, RevBez, Dateiname;
    QStringList after;
    QString path;
};

// The files of the archive, each once; two different files of one name cannot go in
// together, as the archive keeps no folders.
class ArchiveFiles {
public:
    // Adds an existing regular file; false (with lines for the protocol) when it is missing.
    bool add(const QString& path, QStringList& lines)
    {
        const QFileInfo file(path);
        if (!file.isFile()) {
            lines << kMissingFile << path << QString();
            return false;
        }
        const QString name = file.fileName().toLower();
        const auto taken = byName_.constFind(name);
        if (taken == byName_.cend()) {
            byName_.insert(name, file.absoluteFilePath());
            files << file.absoluteFilePath();
        } else if (*taken != file.absoluteFilePath() && clash.isEmpty()) {
            clash = {*taken, file.absoluteFilePath()};
        }
        return true;
    }

    QStringList files;
    QStringList clash;  // the first two files of one name

private:
    QHash<QString, QString> byName_;  // lower-case file name → its file
};

QString cfgOf(const QString& path)
{
    if (!path.toLower().endsWith(QStringLiteral(".asm")))
        return {};
    const QString cfg = path.left(path.size() - 3) + QStringLiteral("cfg");
    return QFileInfo::exists(cfg) ? cfg : QString();
}

}  // namespace direct_mail

void SendPage::createDirectMail()
{
    using namespace direct_mail;
    ui::Ui& ui = *state_.ui;
    db::Recordset& list = *state_.PlotList;
    if (list.recordCount() == 0) {
        ui.inform(QStringLiteral("Offline-Aufträge/E-Mail direkt erstellen"), QStringLiteral("Die Auftragstabelle ist leer!"),
                  ui::Icon::Warning);
        return;
    }
    if (MailFormat.isEmpty()) {
        ui.inform(QStringLiteral("Fehler Dateityp"), QStringLiteral("Der Dateityp ist nicht bekannt!"), ui::Icon::Warning);
        return;
    }
    const bool withPassword = panel_.ChPassword->isChecked();
    const QString password = withPassword ? panel_.TxtPassword[0]->text() : QString();
    if (withPassword && !orders::AcceptZipPassword(ui, password))
        return;
    int option = 0;
    for (size_t i = 0; i < panel_.OpCprLevel.size(); ++i)
        if (panel_.OpCprLevel[i]->isChecked())
            option = int(i);
    orders::OrderContext context = orderContext();
    const QString sendType = panel_.CBSendType->currentText();
    const QString word = sendType.section(u'/', 0, 0);
    const bool solidEdge = word == QStringLiteral("Solid Edge");
    const bool withModels = word == QStringLiteral("Solid Edge mit Modell");

    // The blocks and the archive's files, gathered first so that a clash of names is
    // refused before anything is written.
    bool missing = false;
    ArchiveFiles archive;
    QList<Block> blocks;
    QStringList names;  // what the protocol names on lines of their own
    ui.setBusy(true);
    panel_.PlotListBusy = true;
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        Block block;
        block.path = list[QStringLiteral("filename")].textOrEmpty();
        const QString& p = block.path;
        names << p;
        if (!QFileInfo::exists(p)) {
            missing = true;
            block.before << kMissingFile << p << QString();
            blocks.append(block);
            continue;
        }
        if (solidEdge || withModels) {
            archive.add(p, block.before);
        } else if (!archive.add(orders::translationPathOf(p, MailFormat), block.before)) {
            missing = true;
        }
        block.documentLine = true;
        block.DokuBez = list[QStringLiteral("DokuBez")].textOrEmpty();
        block.RevBez = list[QStringLiteral("RevBez")].textOrEmpty();
        block.Dateiname = list[QStringLiteral("Dateiname")].textOrEmpty();
        block.after << orders::documentLineOf(p, solidEdge || withModels ? QString() : MailFormat).value_or(QString());
        if (withModels) {
            db::Recordset models(state_.DbConnection,
                                 QStringLiteral("SELECT DISTINCT DateinameAssembPart, %1 AS PfadAssembPart FROM "
                                                "VerbindungDraftPart WHERE DokuBezDraft = ? AND RevBezDraft = ?")
                                     .arg(db::pathBytes(QStringLiteral("PfadAssembPart"))),
                                 {block.DokuBez, block.RevBez}, db::LockType::ReadOnly);
            for (models.moveFirst(); !models.eof(); models.moveNext()) {
                const QString model = models[QStringLiteral("PfadAssembPart")].textOrEmpty();
                if (!archive.add(model, block.after))
                    missing = true;
                names << model;
                block.after << orders::documentLineOf(model).value_or(QString());
                const QString cfg = cfgOf(model);
                if (!cfg.isEmpty() && archive.add(cfg, block.after))
                    block.after << orders::documentLineOf(cfg).value_or(QString());
            }
        } else if (solidEdge) {
            const QString cfg = cfgOf(p);
            if (!cfg.isEmpty() && archive.add(cfg, block.after))
                block.after << orders::documentLineOf(cfg).value_or(QString());
        }
        blocks.append(block);
    }
    list.moveFirst();
    panel_.PlotListBusy = false;
    ui.setBusy(false);
    if (!orders::NamesHeld(context, names))
        return;
    if (!archive.clash.isEmpty()) {
        ui.focus(state_.MainWindow);
        ui.inform(QStringLiteral("Zip-Datei erstellen"),
                  QStringLiteral("Die Dateien\r\n\r\n") + archive.clash.join(QStringLiteral("\r\n"))
                      + QStringLiteral("\r\n\r\nhaben denselben Namen und können nicht zusammen in die Zip-Datei "
                                       "aufgenommen werden!"),
                  ui::Icon::Warning);
        return;
    }

    // A name whose protocol, archive and offline order are all free.
    const QString folder = orders::GetUserOrderDirectory(context);
    if (folder.isEmpty())
        return;
    os::AnsiTextWriter file;
    const auto created = orders::CreateOrderProtocol(file, state_.OrderDirectory, folder, QStringLiteral("E-MailM"), state_.OrderDirectory,
                                                     QStringLiteral("kvt"), QStringLiteral("zip"));
    const int createError = errno;
    const QString protocolFailed = QStringLiteral("Versandprotokoll konnte nicht erstellt werden!");
    const QString protocolShort = QStringLiteral("Versandprotokoll konnte nicht vollständig erstellt werden!");
    if (!created) {
        ui.inform(QStringLiteral("Dokumente per e-Mail versenden"), runtime::withCause(protocolFailed, createError),
                  ui::Icon::Warning);
        return;
    }
    file.close();
    const QString orderName = created->OrderNo;
    OrderProtocolPath = created->protocolPath;
    OfflineOrderPath = QDir(state_.OrderDirectory).filePath(orderName + QStringLiteral(".kvt"));
    const QString archivePath = QDir(folder).filePath(orderName + QStringLiteral(".zip"));
    const orders::MailHead head{orderName,    panel_.CBPlotSendTo[0]->currentText(),
                                sendType,     orders::kStatusOpen,
                                withPassword, panel_.ChQuerformat[0]->isChecked(),
                                created->TimeStampParts};
    if (!orders::HeaderMailVersand(context, file, OrderProtocolPath, head)) {
        ui.inform(QStringLiteral("Dokumente per e-Mail versenden"), runtime::withCause(protocolFailed, file.error()),
                  ui::Icon::Warning);
        file.close();
        os::removeUnder(OrderProtocolPath, state_.OrderDirectory);
        return;
    }
    orders::ProtocolTable table(context, file);
    table.SetDispatchColumnWidths(panel_.ChQuerformat[0]->isChecked());
    if (ChZusDoku->isChecked()) {
        QStringList paths;
        for (const Block& block : blocks)
            paths << block.path;
        table.LoadZusDokuFromDb(paths);
    }
    for (const Block& block : blocks) {
        for (const QString& line : block.before)
            table.put(line);
        if (block.documentLine && !table.PrintDocuLine(block.DokuBez, block.RevBez, block.Dateiname))
            ui.inform(QStringLiteral("Dokument per e-Mail versenden"),
                      runtime::withCause(protocolShort, file.error()), ui::Icon::Warning);
        for (const QString& line : block.after)
            table.put(line);
        if (ChZusDoku->isChecked())
            table.PrintZusDokuLinesFromDb(block.path, missing);
        table.PrintEmptyDocuLine();
    }
    const bool closed = file.close();
    if (table.unheldName()) {
        // An additional document of the database, say, that the file cannot hold.
        os::removeUnder(OrderProtocolPath, state_.OrderDirectory);
        orders::ReportUnheldName(context, *table.unheldName());
        return;
    }
    // A write the file system tells only at the close leaves the protocol short.
    if (!closed)
        ui.inform(QStringLiteral("Dokument per e-Mail versenden"), runtime::withCause(protocolShort, file.error()),
                  ui::Icon::Warning);

    ZipFailed = false;
    ui.setBusy(true);
    QString zipCause;
    try {
        orders::ZipRun zip(archivePath, password, orders::DeflateLevelOf(option), false, state_.OrderDirectory);
        for (const QString& path : archive.files)
            zip.add(path);
        zip.write([] {}, std::chrono::milliseconds(500));
    } catch (const std::exception& caught) {
        ZipFailed = true;
        zipCause = runtime::causeOf(caught);
    }
    ui.setBusy(false);
    if (ZipFailed || !QFileInfo::exists(archivePath)) {
        ui.focus(state_.MainWindow);
        ui.inform(QStringLiteral("Zip-Datei erstellen"),
                  archivePath
                      + runtime::withCause(QStringLiteral("\r\n\r\nDie Zip-Datei konnte nicht erstellt werden!"), zipCause),
                  ui::Icon::Warning);
        return;
    }

    orders::OrderCheck check;
    check.OrderProtocolPath = OrderProtocolPath;
    check.OrderFileName = orderName + QStringLiteral(".kvt");
    check.OfflineOrderPath = OfflineOrderPath;
    // The archive as the check shows it is what the mail attaches.
    const mail::Attachment checkedArchive = mail::checkedAttachment(archivePath, state_.OrderDirectory);
    QString message = QStringLiteral("Mit der Taste <OK> wird das E-Mail erstellt u. in 'MS-Outlook' oder "
                                     "'Lotus Notes' angezeigt.\r\n")
                      + QStringLiteral("Dateigrösse Zip-Datei: ")
                      + orders::KiloByteText(double(checkedArchive.size) / 1000.0)
                      + QStringLiteral(" KByte.   ");
    if (withPassword)
        message += QStringLiteral("Passwort = ") + QString(password.size(), u'*');
    message += QStringLiteral("\r\n");
    if (missing)
        message += QStringLiteral("ACHTUNG: Überprüfen Sie die Liste des Versandauftrages!\r\n"
                                  "Ein oder mehrere Dokumente sind im Verzeichnis nicht vorhanden.");
    message += QStringLiteral("\r\nACHTUNG: Es wird ein Offline-Auftrag mit der Dateiendung 'kvt' erstellt.\r\n"
                              "Hinweis: Über den Offline-Auftrag wird der Empfänger bei den zusätzl. Eigenschaften "
                              "in der SE-Datei eingetragen.");
    check.OrderCheckMessage = message;
    const orders::OrderCheckLabels labels{{}, QDir::toNativeSeparators(QFileInfo(OfflineOrderPath).path())};
    if (!orders::ShowOrderCheck(context, check, labels)) {
        orders::DeleteOrderProtocol(context, OrderProtocolPath);
        return;
    }

    if (MapiLogon()) {
        if (ComposeMail(checkedArchive, word)) {
            // Quandor takes the offline order as soon as it appears: only a handed-over mail leaves one.
            const std::optional<orders::ReleasedOrder> released =
                orders::ReleaseOrderCopy(OrderProtocolPath, OfflineOrderPath, orders::kStatusDone);
            const int releaseError = errno;
            if (released) {
                OrderProtocolPath = released->protocolPath;
                OfflineOrderPath = released->releasedPath;
            } else {
                ui.inform(QStringLiteral("Protokoll zum e-Mail"),
                          QStringLiteral("Der Offline-Auftrag\r\n") + OfflineOrderPath
                              + runtime::withCause(QStringLiteral("\r\nkonnte nicht erstellt werden!"), releaseError),
                          ui::Icon::Warning);
            }
            // The box says only what happened: the offline order is named only when it exists.
            const bool stamped = released ? SetMailOrderDone(OrderProtocolPath, OfflineOrderPath)
                                          : orders::RewriteOrderStatus(OrderProtocolPath, orders::kStatusDone,
                                                                       orders::MailStatusLines(runtime::Clock::now()));
            if (stamped)
                ui.inform(QStringLiteral("Protokoll zum e-Mail"),
                          QStringLiteral("Das Protokoll:  ") + QFileInfo(OrderProtocolPath).fileName()
                              + QStringLiteral(" zum E-Mail\r\nwurde mit dem Status 'Erledigt' gespeichert unter:\r\n")
                              + OrderProtocolPath
                              + (released ? QStringLiteral("\r\n\r\nA C H T U N G\r\n"
                                                           "Für den Eintrag des Empfängers in die Solid Edge-Datei(en) wurde ein\r\n"
                                                           "Offline-Auftrag erstellt.\r\nH I N W E I S\r\n"
                                                           "Zum Eintragen des Empfängers in das Solid Edge-Dokument muss\r\n"
                                                           "'Quandor/Offline Aufträge' gestartet sein.")
                                          : QString()),
                          ui::Icon::Warning);
        } else {
            for (const QString& path : {archivePath, OrderProtocolPath, OfflineOrderPath})
                os::removeUnder(path, state_.OrderDirectory);
        }
    }
    MapiLogoff();
    ui.setBusy(false);
}

bool SendPage::MapiLogon()
{
    if (client_.signedOn())
        return true;
    try {
        client_.signOn();
        return true;
    } catch (const mail::Error& error) {
        state_.ui->focus(state_.MainWindow);
        if (error.number() == mail::kLogonFailure) {
            state_.ui->inform(direct_mail::kMailTitle, orders::SignOnCancelledText(error.description()),
                              ui::Icon::Warning);
            return false;
        }
        state_.ui->inform(direct_mail::kMailTitle, QStringLiteral("Fehler beim Anmelden!"), ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, error);
        return false;
    }
}

void SendPage::MapiLogoff()
{
    client_.signOff();
}

bool SendPage::ComposeMail(const mail::Attachment& archive, const QString& formatWord)
{
    try {
        orders::OrderContext context = orderContext();
        orders::LetterInput letter;
        orders::GetAdressdaten(context, panel_.CBPlotSendTo[0]->currentText(), letter.recipient);
        letter.signatureFound = orders::GetSignatur(context, letter.signature);
        letter.userName = state_.UserName;
        letter.attachmentPath = archive.path;
        letter.formatWord = formatWord;
        letter.program = orders::Program::Tormida;
        mail::Message message;
        message.subject = formatWord == QStringLiteral("Solid Edge mit Modell")
                              ? QStringLiteral("Zeichnungen mit Modell(en)")
                              : QStringLiteral("CAD-Dokumente");
        message.body = orders::MailLetter(letter);
        message.recipient = letter.recipient.EMail;
        message.attachments << archive;
        client_.compose(message);
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, direct_mail::kMailTitle,
                               QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"), caught);
        return false;
    }
}

}  // namespace finderorders

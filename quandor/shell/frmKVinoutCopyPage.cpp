// The copy page "Kopieren" of frmKVinout's copy-and-send pages: the choice of documents,
// the send-to run that fills the order folder, and the deletion of the order folder.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/DocumentLine.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/Drives.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"
#include "platform/print/PrinterDriver.h"
#include "quandor/offline/OutputRow.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/SaveTiff.h"
#include "quandor/orderoverview/OrderProtocol.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "quandor/send/CommonAssemblyPath.h"
#include "quandor/shell/CheckAlreadyRunning.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <unistd.h>

namespace kvinout_copy_page {

// Caption of the message boxes of the copy run: its refusals, the lists of documents left out, and
// the report of a failure.
const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");
const QString kDeleteTitle = QStringLiteral("Löschen Auftragsverzeichnis");
const QString kOrderDocumentsText = QStringLiteral("Es werden die im Versandauftrag aufgelisteten Dokumente kopiert.");

// For these two formats the run copies the files themselves; any other non-empty format makes it
// attach to or start Solid Edge first. The match is exact, so a different spelling or case of the
// same words counts as a format that needs Solid Edge.
bool isCopyFormat(const QString& format)
{
    return format == QLatin1String("Solid Edge") || format == QLatin1String("Solid Edge mit Modell");
}

// The first ten of paths, a line each, and how many more there are.
QString pathList(const QStringList& paths)
{
    // A message box has to stay readable however long the run was. With 13 paths the text holds
    // the first ten and then "... und 3 weitere".
    constexpr qsizetype kNamed = 10;
    QString text = paths.mid(0, kNamed).join(QStringLiteral("\r\n"));
    // Exactly ten paths get no closing line, and a shorter list is joined whole, since mid() stops
    // at the list's end.
    if (paths.size() > kNamed)
        text += QStringLiteral("\r\n... und ") + QString::number(paths.size() - kNamed) + QStringLiteral(" weitere");
    return text;
}

// The bar shows how many documents are left, so it runs from the count towards 0. At 0 it stays
// put instead of going below its minimum.
void countDown(QProgressBar* bar)
{
    if (bar->value() >= 1)
        bar->setValue(bar->value() - 1);
}

}  // namespace kvinout_copy_page

// Option 0 stands for the documents of the order, any other for the work list. It runs from the
// radio buttons' toggled signals and is called directly by finishCopyRun. Option 0 changes the
// text alone; the work list option also sets the copy button, the bar and the row count.
void frmKVinout::OpDokuIn_Click(int option)
{
    if (option == 0) {
        Label[95]->setText(kvinout_copy_page::kOrderDocumentsText);
        return;
    }
    const int rows = workListRows();
    Label[95]->setText(rows > 0 ? QStringLiteral("Es werden die in der Zwischentabelle eingetragenen Dokumente kopiert.")
                                : QStringLiteral("Zwischentabelle ist leer."));
    // With an empty work list there is nothing to start; CmCreateSendTo_Click checks the same
    // count again before it runs.
    CmCreateSendTo->setEnabled(rows > 0);
    PrgBarCopy->setMinimum(0);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty work
    // list leaves the old maximum in place.
    if (rows > 0)
        PrgBarCopy->setMaximum(rows);
    // The bar starts full, for example at 12 of 12, and countDown takes one off for each document
    // handled.
    PrgBarCopy->setValue(rows);
    Label[91]->setText(QString::number(rows));
}

// The run's documents: the order's "||" lines, or the work list's paths from its first row;
// author becomes whose rights the run acts with: the owner of the order's protocol, or for
// the work list the user at this window.
QList<orders::DocumentLine> frmKVinout::copyRunDocuments(std::optional<quint32>& author) const
{
    // The second radio button decides the source here, as it does in CmCreateSendTo_Click; both
    // must read the same button, or the run would drop rows for documents that came from the
    // order.
    if (OpDokuIn[1]->isChecked()) {
        // The effective user id of this process is the user whose rights count for the work list.
        author = quint32(::geteuid());
        QList<orders::DocumentLine> documents;
        db::Recordset& list = *state_.IntermediateTable;
        // Row n of the work list becomes entry n of the result. dropHandledWorkListRows relies on
        // this order when it pairs documents with rows again. The second member stays empty, as a
        // work list row supplies only a path here.
        for (int row = 0; row < list.recordCount(); ++row)
            documents.append({list.textAt(row, list.fieldIndex(worklist::kPathField)), {}});
        return documents;
    }
    const std::optional<orderoverview::ProtocolRead> read = orderoverview::readProtocolWithOwner(order.SelectedOrderFile);
    // An unreadable protocol ends the run: the throw reaches the catch in CmCreateSendTo_Click,
    // which reports it under the copy title.
    if (!read)
        throw runtime::Error(53, state_.ui->programName(), QStringLiteral("Datei nicht gefunden: ") + order.SelectedOrderFile);
    // The owner and the lines come from the same read result, so the rights the run uses belong to
    // the protocol whose documents it copies.
    author = read->owner;
    return orderoverview::orderDocuments(read->lines, false).lines;
}

// Checks come first and leave everything untouched. Then the order folder is opened or made, the
// documents are read, Solid Edge is attached where the format needs it, and the documents are
// handled one by one through a CopyContext. After the loop the copies are finished, handled rows
// leave the work list, the user is told what was left out, and finishCopyRun resets the page. The
// exits inside the try block restore the pointer themselves, as they bypass finishCopyRun.
void frmKVinout::CmCreateSendTo_Click()
{
    namespace kcp = kvinout_copy_page;
    const bool fromWorkList = OpDokuIn[1]->isChecked();
    // With no documents in the chosen source the click does nothing and shows no message.
    if ((!fromWorkList && order.OrderDocumentCount < 1) || (fromWorkList && workListRows() < 1))
        return;
    if (order.OrderSendFormat.isEmpty()) {
        state_.ui->inform(kcp::kTitle, QStringLiteral("Keine Angabe zum Dateiformat in 'Versandart'!"), ui::Icon::Warning);
        return;
    }
    if (order.OrderFolder.isEmpty()) {
        state_.ui->inform(kcp::kTitle, QStringLiteral("Es gibt keine Angabe zum Verzeichnis, in das kopiert werden soll!"),
                          ui::Icon::Warning);
        return;
    }
    // This check comes before the folder is made, so a refusal here leaves the disk as it was.
    if (shell::CheckAlreadyRunning(state_, true)) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("'Brenvik' ist geöffnet"),
                          QStringLiteral("A C H T U N G !\r\n\r\nBrenvik ist geöffnet!\r\n\r\n"
                                         "Das Kopieren der Dateien kann nicht durchgeführt werden, wenn\r\n"
                                         "'Brenvik' geöffnet ist. Sie müssen Brenvik zuerst schließen."),
                          ui::Icon::Warning);
        return;
    }
    // One try block covers everything from making the folder to resetting the page. An exception
    // that escapes a step skips the remaining ones and lands in reportCopyRunFailure.
    try {
        // A folder that is already there is used as it stands, so a second run adds to the same
        // order folder.
        if (!send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder).isOpen()) {
            // Made beside the protocol without following a link; a link under its name fails.
            const os::PathParts parts = os::splitPath(order.OrderFolder);
            // Both a parent that does not open and a folder that cannot be made end up as a closed
            // handle, which raises error 76 with the wanted path.
            if (!os::openFolderFrom(state_.OrderDirectory, parts.folder).makeFolder(parts.name).isOpen())
                throw runtime::Error(76, state_.ui->programName(), QStringLiteral("Pfad nicht gefunden: ") + order.OrderFolder);
            FrmNameCopy->setTitle(QStringLiteral("Verzeichnis ist vorhanden"));
            Label[99]->setStyleSheet(QStringLiteral("color: #000000"));
        }
        state_.ui->setBusy(true);
        // Empty until copyRunDocuments fills it through the reference; the context below passes it
        // on to the copying.
        std::optional<quint32> author;
        const QList<orders::DocumentLine> documents = copyRunDocuments(author);
        QString commonFolder;
        // Stays null when the files are only copied, and is handed to the copying as a null
        // pointer in that case.
        std::shared_ptr<cad::Application> application;
        // True only if this run started Solid Edge itself. An instance the user already had open
        // is never offered for closing.
        bool started = false;
        if (kcp::isCopyFormat(order.OrderSendFormat)) {
            Label[95]->setText(QStringLiteral("Kopieren mit Windows"));
            StatusBarDatei->setPanelText(1, QStringLiteral("Kopieren mit Windows"));
            StatusBarDatei->setPanelText(2, QString());
            // Without a main assembly no common folder is worked out, and commonFolder goes to the
            // copying empty.
            if (!order.OrderMainAssembly.isEmpty()) {
                bool cancel = false;
                QStringList paths;
                for (const orders::DocumentLine& document : documents)
                    paths.append(document.path);
                const send::CommonFolderRequest request{*state_.ui, this, order.OrderMainAssembly, paths, fromWorkList,
                                                        &os::driveOfPath};
                // The call may ask the user, which is why it receives the window, and it reports a
                // refusal through cancel.
                commonFolder = send::CommonAssemblyPath(request, cancel);
                // If the result is the main assembly's own folder, the label says so in words; any
                // other folder is shown by its path.
                Label[88]->setText(commonFolder == records::PathOfFile(order.OrderMainAssembly)
                                       ? QStringLiteral("Verzeichnis der Baugruppe")
                                       : commonFolder);
                // Nothing has been copied yet, so leaving here only has to restore the pointer. An
                // order folder made above remains.
                if (cancel) {
                    state_.ui->setBusy(false);
                    return;
                }
            }
        } else {
            Label[95]->setText(QStringLiteral("Solid Edge wird aufgerufen..."));
            StatusBarDatei->setPanelText(1, QStringLiteral("Solid Edge wird aufgerufen..."));
            StatusBarDatei->setPanelText(2, QString());
            try {
                // A running instance is preferred; a new one is started only when none could be
                // attached. Without a connector application stays null and the run stops below.
                application = state_.solidEdge ? state_.solidEdge->attachRunning() : nullptr;
                if (!application && state_.solidEdge) {
                    application = state_.solidEdge->start();
                    started = application != nullptr;
                }
            } catch (const std::exception&) {
                // An exception from the connector is treated like a missing Solid Edge, so the
                // user gets the specific message below rather than the general failure report.
                application.reset();
            }
            if (!application) {
                state_.ui->setBusy(false);
                state_.ui->focus(this);
                state_.ui->inform(kcp::kTitle,
                                  QStringLiteral("Solid Edge konnte nicht aufgerufen werden!\r\n\r\n"
                                                 "Starten Sie Solid Edge über den Progammaufruf."),
                                  ui::Icon::Warning);
                Label[95]->setText(QStringLiteral("Solid Edge konnte nicht aufgerufen werden. Starten Sie Solid Edge über den "
                                                  "Progammaufruf."));
                StatusBarDatei->setPanelText(1, QStringLiteral("Pfad- und Dateiname"));
                StatusBarDatei->setPanelText(2, QString());
                FrmNameCopy->setTitle(QStringLiteral("Verzeichnis wird erstellt"));
                Label[99]->setStyleSheet(QStringLiteral("color: #800000"));
                for (size_t i : {0, 1, 5})
                    LblCountFolder[i]->setText(QStringLiteral("0"));
                return;
            }
            try {
                // The checkbox decides whether Solid Edge may show its own messages while the
                // documents are handled.
                application->setDisplayAlerts(ChMessageSECopy->isChecked());
                if (!application->visible())
                    application->setVisible(true);
            } catch (const std::exception&) {
                // The run goes on; each document's own calls report their failures.
            }
        }

        // The context carries what the copying needs and also collects its results: the three
        // lists read after the loop live in it. Its callbacks capture this window or refer to
        // locals of this method, so it must not outlive the run.
        send::CopyContext context{*state_.ui};
        context.mainWindow = this;
        context.connection = &state_.DbConnection;
        context.author = author;
        context.OrderDirectory = state_.OrderDirectory;
        context.OrderFolder = order.OrderFolder;
        context.OrderSendFormat = order.OrderSendFormat;
        context.OrderMainAssembly = order.OrderMainAssembly;
        // The radio button's index is the value passed on: 0 asks, 1 keeps an existing
        // translation, 2 deletes and makes it anew. With neither of the last two checked the
        // result is 0, so asking is the fallback.
        context.OpSaveTranslation = OpSaveTranslation[2]->isChecked() ? 2 : OpSaveTranslation[1]->isChecked() ? 1 : 0;
        context.ChMessageSECopy = ChMessageSECopy->isChecked();
        // Through these callbacks the copying reports to the label, the status bar and the pointer
        // without knowing the window's controls.
        context.showMessage = [this](const QString& text) { Label[95]->setText(text); };
        context.showStatus = [this](int panel, const QString& text) { StatusBarDatei->setPanelText(panel, text); };
        context.restorePointer = [this] { state_.ui->setBusy(false); };
        context.ShowErrorBox = [this](const std::exception& caught) {
            shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
        };
        // Assigned in connectCopySendHandlers, which therefore has to run before the first copy
        // run.
        context.PlotDocument = PlotDocumentForCopy;
        context.SaveTiff = [this](cad::Application& app, std::shared_ptr<cad::Document>& drawing,
                                  const os::OutputFolder& folder, const QString& target, QString& cause) {
            offline::OutputRowContext output{app, drawing, *state_.automation, state_.DbConnection,
                                             ChMessageSECopy->isChecked()};
            // Points to the caller's folder object, which lasts for this one call, as does the
            // output context that holds the pointer.
            output.translationFolder = &folder;
            return offline::SaveTiff(output, offline::OutputRowFields{}, target, cause, true);
        };

        QStringList paths;
        for (const orders::DocumentLine& document : documents)
            paths << document.path;
        // The whole list is handed over before the first document is copied, not document by
        // document inside the loop.
        send::JudgeDocuments(context, paths);
        PrgBarCopy->setValue(fromWorkList ? workListRows() : int(order.OrderDocumentCount));
        qsizetype handled = 0;
        for (const orders::DocumentLine& document : documents) {
            // Esc is looked at between documents, so the one in progress is completed. The steps
            // after the loop still run for what was handled so far.
            if (state_.ui->escapePressed())
                break;
            const QString fileName = records::FileNameOfPath(document.path);
            // A false result ends the loop, not just this document, and the document that caused
            // it is not counted as handled.
            if (!send::CopyOrTranslateDocument(context, application.get(), fileName, document.path, commonFolder,
                                               document.translation))
                break;
            // Because the loop stops at the first break, this is the length of an unbroken run
            // from the start of the list. If the fourth document stops it, the value is 3 and
            // entries 0 to 2 were handled.
            ++handled;
            kcp::countDown(PrgBarCopy);
        }
        // Has to come before the rows are dropped: its list of unplaced documents decides which
        // rows stay in the work list.
        const send::FinishedCopies finished = send::FinishCopies(context);
        if (fromWorkList)
            dropHandledWorkListRows(handled, documents, finished.unplaced);
        if (!finished.ok())
            tellUnfinishedCopies(finished.unplaced, finished.error);
        tellNotCopied(QStringLiteral("Diese Dokumente sind in der Datenbank nicht eingetragen und wurden nicht kopiert:"),
                      context.NotRegistered);
        tellNotCopied(QStringLiteral("Diese Dateien wurden nicht gelesen und nicht kopiert: Ihr Pfad führt über eine "
                                     "Verknüpfung oder aus seinem Ordner hinaus, sie sind keine gewöhnliche Datei, oder "
                                     "sie tragen einen zweiten Namen:"),
                      context.Refused);
        tellNotCopied(QStringLiteral("Diese Dateien wurden nicht gelesen und nicht kopiert: Der Auftraggeber darf sie "
                                     "nicht lesen:"),
                      context.NotPermitted);
        // started is set only together with a non-null application, so the dereference holds here.
        if (started)
            closeStartedSolidEdge(*application);
        // Comes last because it counts the files in the order folder and the rows left in the work
        // list, which the steps above still change.
        finishCopyRun(fromWorkList);
    } catch (const std::exception& caught) {
        reportCopyRunFailure(caught);
    }
}

// The rows of the documents the run handled leave the work list; a row whose copy did not
// take its name stays for the next run.
void frmKVinout::dropHandledWorkListRows(qsizetype handled, const QList<orders::DocumentLine>& documents,
                                         const QStringList& unplaced)
{
    // Rows and documents are walked in step, beginning at the first row. With three handled out of
    // five and the second unplaced, the first and third rows are deleted; the second, fourth and
    // fifth stay.
    db::Recordset& list = *state_.IntermediateTable;
    list.moveFirst();
    for (const orders::DocumentLine& document : documents.mid(0, handled)) {
        if (!unplaced.contains(document.path))
            list.deleteRow();
        // Called for a deleted row as well as for a kept one, so that each turn of the loop moves
        // one document and one row further.
        list.moveNext();
    }
}

// Called when FinishCopies reports a failure. The cause is added to the text as an error number's
// explanation, and the paths follow only if there are some, since writing can fail without a
// single document being named.
void frmKVinout::tellUnfinishedCopies(const QStringList& unplaced, int cause)
{
    QString text = runtime::withCause(
        QStringLiteral("Die kopierten Dokumente konnten nicht vollständig auf den Datenträger geschrieben werden!"), cause);
    if (!unplaced.isEmpty())
        text += QStringLiteral("\r\n\r\nNicht kopiert:\r\n") + kvinout_copy_page::pathList(unplaced);
    state_.ui->focus(this);
    state_.ui->inform(kvinout_copy_page::kTitle, text, ui::Icon::Warning);
}

// An empty list shows nothing, so the run can call this for each of its three lists without
// checking. Every list that has entries gets a box of its own with its own reason.
void frmKVinout::tellNotCopied(const QString& why, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QString text = why + QStringLiteral("\r\n\r\n") + kvinout_copy_page::pathList(paths);
    state_.ui->focus(this);
    state_.ui->inform(kvinout_copy_page::kTitle, text, ui::Icon::Warning);
}

// The run calls this only for an instance it started. Answering no leaves Solid Edge open for the
// user to go on with.
void frmKVinout::closeStartedSolidEdge(cad::Application& application)
{
    Label[95]->setText(QStringLiteral("Schliessen Solid Edge."));
    StatusBarDatei->setPanelText(1, QStringLiteral("Schliessen Solid Edge"));
    StatusBarDatei->setPanelText(2, QString());
    state_.ui->focus(this);
    if (!state_.ui->askYesNo(QStringLiteral("Solid Edge beenden"),
                             QStringLiteral("Solid Edge wurde von dieser Anwendung gestartet!\r\n\r\n"
                                            "Soll Solid Edge wieder beendet werden?")))
        return;
    // A failure to quit is told here and goes no further. Otherwise it would reach the run's
    // catch, and a completed run would be reported as failed without finishCopyRun being reached.
    try {
        application.setDisplayAlerts(ChMessageSECopy->isChecked());
        application.quit();
    } catch (const std::exception&) {
        state_.ui->inform(kvinout_copy_page::kTitle, QStringLiteral("Solid Edge konnte nicht beendet werden!"),
                          ui::Icon::Warning);
    }
}

// Runs after a complete pass and also after Esc or a stop, but not after an exception. It brings
// the page back to its resting state with the order's documents chosen.
void frmKVinout::finishCopyRun(bool fromWorkList)
{
    CmCreateSendTo->setEnabled(false);
    CmDeleteFolder->setEnabled(true);
    Label[95]->setText(QStringLiteral("Kopiervorgang ist beendet."));
    StatusBarDatei->setPanelText(1, QStringLiteral("Kopiervorgang ist beendet"));
    StatusBarDatei->setPanelText(2, QString());
    state_.ui->setBusy(false);
    PrgBarCopy->setMinimum(0);
    PrgBarCopy->setValue(0);
    // Rows the run did not handle (after Esc or a stop) stay in the work list.
    if (fromWorkList && workListRows() == 0)
        newWorkListInGrid();
    Label[91]->setText(QString::number(fromWorkList ? workListRows() : 0));
    // setChecked on a button that is already checked emits no toggled signal, so the handler is
    // called directly in that case. Otherwise checking the button triggers it through the
    // connection.
    if (OpDokuIn[0]->isChecked())
        OpDokuIn_Click(0);
    else
        OpDokuIn[0]->setChecked(true);
    // Set once more after the switch of source and the possible new work list, so the button ends
    // up disabled whatever those calls do to it.
    CmCreateSendTo->setEnabled(false);
    bool unread = false;
    // The files are counted in the folder itself instead of being taken from the number of handled
    // documents, because an earlier run may have left files there.
    order.OrderFolderFileCount =
        countOrderFolderFiles(send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder), unread);
    // The copy, zip and receiver pages each show the count of the same order folder.
    for (size_t i : {0, 1, 5})
        LblCountFolder[i]->setText(QString::number(order.OrderFolderFileCount));
    LblCountFolder[0]->repaint();
}

// The exception skipped finishCopyRun, so the pointer has to be restored here, before the box
// opens and waits for the user.
void frmKVinout::reportCopyRunFailure(const std::exception& caught)
{
    state_.ui->setBusy(false);
    shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kvinout_copy_page::kTitle,
                         QStringLiteral("Fehler im Unterprogramm beim Kopieren Dokumente in neues Verzeichnis!\r\noder\r\n"
                                        "Empfänger in Solid Edge-Dokument eintragen!"),
                         caught);
}

// Each exit before the end leaves the order's folder name and the page as they are; only after the
// folder has been removed is the state cleared.
void frmKVinout::CmDeleteFolder_Click()
{
    namespace kcp = kvinout_copy_page;
    try {
        if (order.OrderFolder.isEmpty()) {
            state_.ui->focus(this);
            state_.ui->inform(kcp::kDeleteTitle, QStringLiteral("Es gibt keine Angaben zum Auftragsverzeichnis!"),
                              ui::Icon::Warning);
            Label[88]->clear();
            return;
        }
        if (!send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder).isOpen()) {
            state_.ui->focus(this);
            state_.ui->inform(kcp::kDeleteTitle, QStringLiteral("Das Verzeichnis ist nicht vorhanden!"), ui::Icon::Warning);
            return;
        }
        state_.ui->focus(this);
        // The question names the full path before anything is deleted, and no ends the method with
        // the folder untouched.
        if (!state_.ui->askYesNo(kcp::kDeleteTitle, order.OrderFolder + QStringLiteral("\r\n\r\nDas Auftragsverzeichnis ")
                                                        + Label[99]->text()
                                                        + QStringLiteral(" wird gelöscht!\r\n\r\nMöchten Sie fortfahren?")))
            return;
        // The order directory is passed along as the boundary for the deletion. A false result
        // means the folder was kept, so its name stays in the order too.
        if (!os::removeUnder(order.OrderFolder, state_.OrderDirectory)) {
            state_.ui->focus(this);
            state_.ui->inform(kcp::kDeleteTitle, orderoverview::FolderKeptText(), ui::Icon::Warning);
            return;
        }
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kcp::kDeleteTitle,
                             QStringLiteral("Fehler beim Löschen des Auftzragsverzeichnisses!"), caught);
        return;
    }
    Label[88]->clear();
    // With the name gone, a further click on the copy or delete button stops at the check for an
    // empty folder until the order gets a folder again.
    order.OrderFolderFileCount = 0;
    order.OrderFolder.clear();
    CmDeleteFolder->setEnabled(false);
    showZipState(2);
    resetOrderPanels();
    for (size_t i : {2, 5})
        LblCountFolder[i]->setText(QStringLiteral("0"));
    PrgBarReceiver->setMinimum(0);
    PrgBarReceiver->setValue(0);
}

// Needs the tab's controls to exist, so it belongs after buildCopySendTab. The choices preset
// while building therefore run no handlers.
void frmKVinout::connectCopySendHandlers()
{
    // Kept as a member so that each copy run can hand it to its context. It builds its output and
    // settings anew for every drawing, so changes to the state or the message checkbox take effect
    // at once.
    PlotDocumentForCopy = [this](cad::Application& application, std::shared_ptr<cad::Document>& drawing,
                                 const os::OutputFolder& folder, const QString& target, QString& cause) {
        offline::OutputRowContext output{application, drawing, *state_.automation, state_.DbConnection,
                                         ChMessageSECopy->isChecked()};
        output.translationFolder = &folder;
        // Declared before the settings, which are built from it, and therefore destroyed after
        // them.
        print::QtPrinterDriver printers;
        const offline::PlotSettings settings{printers,
                                             state_.ComputerName,
                                             state_.PdfWriterName,
                                             state_.PrinterAssignment,
                                             state_.SolidEdgeVersion,
                                             state_.OrderDirectory};
        // Handed to PlotDocument as its last argument, and its value after the call is this
        // function's result.
        bool pdfMade = true;
        offline::PlotDocument(output, settings, offline::PlotRowFields{}, target, cause, pdfMade);
        return pdfMade;
    };
    // Switching between two radio buttons emits toggled twice, once for the one going off and once
    // for the one coming on. The test for on lets the handler run once per switch.
    for (size_t i = 0; i < OpDokuIn.size(); ++i)
        connect(OpDokuIn[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpDokuIn_Click(int(i));
        });
    connect(CmCreateSendTo, &QPushButton::clicked, this, &frmKVinout::CmCreateSendTo_Click);
    connect(CmDeleteFolder, &QPushButton::clicked, this, &frmKVinout::CmDeleteFolder_Click);
    // Qt reports only the new page, while the handler wants the one being left. From page 0 to
    // page 2, previous is 0 and copySendPage_ is already 2 when SSTabCopySend_Click runs.
    connect(SSTabCopySend, &QTabWidget::currentChanged, this, [this](int page) {
        const int previous = copySendPage_;
        copySendPage_ = page;
        SSTabCopySend_Click(previous);
    });
    connect(CmMakeZip, &QPushButton::clicked, this, &frmKVinout::CmMakeZip_Click);
    connect(CmDeleteZip, &QPushButton::clicked, this, &frmKVinout::CmDeleteZip_Click);
    connect(ChSaveFolder, &QCheckBox::toggled, this, &frmKVinout::ChSaveFolder_Click);
    connect(ChPassword, &QCheckBox::toggled, this, &frmKVinout::ChPassword_Click);
    connect(ChShowPassword, &QCheckBox::toggled, this, [this](bool shown) {
        TxtPassword->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(CmPasswort, &QPushButton::clicked, this, &frmKVinout::CmPasswort_Click);
    // The same pattern as for OpDokuIn: i is captured by value, so each button passes on its own
    // index.
    for (size_t i = 0; i < OpDokuInReceiver.size(); ++i)
        connect(OpDokuInReceiver[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpDokuInReceiver_Click(int(i));
        });
    for (size_t i = 0; i < OpReceiverAll.size(); ++i)
        connect(OpReceiverAll[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OpReceiverAll_Click(int(i));
        });
    connect(CmReceiver, &QPushButton::clicked, this, &frmKVinout::CmReceiver_Click);
}

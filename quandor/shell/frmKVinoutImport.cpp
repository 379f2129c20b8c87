// The import run of frmKVinout behind "Eintrag in Datenbank": its start checks, the loop
// over the work list from its top, Esc, the pause after a Cancel and the normal end.

#include "quandor/shell/frmKVinout.h"

#include "common/records/DocumentTables.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportBatch.h"
#include "quandor/import/ImportFile.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/UncToDrive.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <chrono>

namespace frm_kvinout_import {

const QString kFrame45 = QString(45, u'#') + u'\'';
const QString kFrame43 = QString(43, u'#') + u'\'';
// Files whose rows reach the disk in one commit, and the longest a batch stays open, so
// that other users wait at most that long. A program that ends suddenly loses at most the
// open batch; those files are not in the database then, and a repeated import enters them.
// The age bounds the wait; the count is high enough that a run of small files commits
// about as often as the age allows, since each batch costs its journal and two syncs.
constexpr int kFilesPerBatch = 1000;
constexpr std::chrono::milliseconds kBatchAge{250};

// The least time between two updates of the progress bar and the current file's panel:
// repainting them for every file would cost more than a small file's import.
constexpr qint64 kProgressIntervalMs = 50;

}  // namespace frm_kvinout_import

using namespace frm_kvinout_import;

dbimport::ImportSettings frmKVinout::importSettings() const
{
    dbimport::ImportSettings settings;
    settings.naming.saveTable = OpSaveTable[1]->isChecked()   ? dbimport::SaveTable::Special1
                                : OpSaveTable[2]->isChecked() ? dbimport::SaveTable::Special2
                                : OpSaveTable[3]->isChecked() ? dbimport::SaveTable::Special3
                                                              : dbimport::SaveTable::Standard;
    settings.naming.Option2 = OpDokuName[1]->isChecked();
    settings.naming.ChDokuBezRevBez = ChDokuBezRevBez->isChecked();
    settings.naming.TxtRevision = TxtRevision->text();
    settings.naming.TxtDoppelt = TxtDoppelt->text();
    settings.naming.RevSeparator = state_.RevSeparator;
    settings.check.DateCheckOff = state_.DateCheckOff;
    settings.check.DiffUhr = state_.DiffUhr;
    settings.ChSolidEdgeDraft = ChSolidEdgeDraft->isChecked();
    settings.CheckDuplicateLinks = state_.CheckDuplicateLinks == 1;
    settings.UserName = state_.UserName;
    return settings;
}

bool frmKVinout::importMayStart()
{
    ui::Ui& ui = *state_.ui;
    if (state_.ZtHoldsMissingEntries) {
        ui.inform(QStringLiteral("Verweise prüfen/ersetzen"),
                  QStringList{QStringLiteral("Die Zwischentabelle enthält fehlende Dateien oder fehlende Verweise!"),
                              QString(), QStringLiteral("Optionen:"),
                              QStringLiteral("1. Bearbeiten der Daten im Register 'Verweise prüfen/ersetzen'."),
                              QStringLiteral("2. Löschen der Zwischentabelle.")}
                      .join(QStringLiteral("\r\n")),
                  ui::Icon::Warning);
        return false;
    }
    const std::tuple<QRadioButton*, const char*, const char*> checkLists[] = {
        {OpNoUsePart, "Nicht verbaute Teile", "Es wurden die nicht verbauten Teile eingelesen!"},
        {OpNoUseAssemb, "Nicht verbaute Baugruppen", "Es wurden die nicht verbauten Baugruppen eingelesen!"},
        {OpNoUseDrawing, "Modelle ohne Zeichnung", "Es wurden die Modelle ohne Zeichnung eingelesen!"},
        {OpDoubleFileName, "Doppelte Dateinamen", "Es wurden die doppelten Dateinamen eingelesen!"}};
    for (const auto& [option, title, text] : checkLists) {
        if (option->isChecked()) {
            ui.inform(QString::fromUtf8(title), QString::fromUtf8(text), ui::Icon::Warning);
            return false;
        }
    }
    if (!OpSaveTable[0]->isChecked()) {
        const QString name = state_.SpecialTableNames[OpSaveTable[1]->isChecked()   ? 0
                                                      : OpSaveTable[2]->isChecked() ? 1
                                                                                    : 2];
        const QString question =
            QStringList{QStringLiteral("Als Tabelle ist '") + name + QStringLiteral("' eingestellt!"),
                        QStringLiteral("(siehe Einstellungen u. Optionen)"), QString(),
                        QStringLiteral("Die in der Zwischentabelle/Zwischenspeicher stehenden Dokumente werden"),
                        QStringLiteral("in die Tabelle '") + name + QStringLiteral("' eingetragen."), QString(),
                        QStringLiteral("Möchten Sie fortfahren?")}
                .join(QStringLiteral("\r\n"));
        if (!ui.askYesNo(QStringLiteral("Eintrag in ") + name, question))
            return false;
    }
    return showOptionSummary();
}

void frmKVinout::CmEintragDB_Click()
{
    EventLog& log = state_.events;
    try {
        if (!importMayStart())
            return;
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Full))
            return;
        dbimport::writeProtocolLines(
            log, {kFrame45, QStringLiteral("Eintragen der Solid Edge-Dateien in Datenbank"), kFrame45, QString(),
                  QStringLiteral("Ereignis: Nr.XX"), QStringLiteral("Nachricht"), QString(),
                  QStringLiteral("Dokumentname"), QStringLiteral("Revision"), QStringLiteral("Pfad- und Dateiname"),
                  QStringLiteral("Datum: Systemzeit"), QString()});
        if (!state_.RevisionManagerApp)
            state_.RevisionManagerApp = state_.automation->createRevisionManager();
        if (state_.WorkListTabActive) {
            FrameBasis[1]->raise();
            state_.TabSwitchByCode = true;
            TabMain->setCurrentIndex(1);
            state_.TabSwitchByCode = false;
            state_.WorkListTabActive = false;
        }
        log.RunAbortRequested = false;
        db::Recordset& list = *state_.IntermediateTable;
        if (list.recordCount() == 0) {
            for (int number : {81, 87, 84, 92})
                Label[number]->setText(QStringLiteral("0"));
            ProgressBar1->setMinimum(0);
            ProgressBar1->setValue(0);
            return;
        }
        RowsLeft = list.recordCount();
        if (!state_.ImportRunPaused)
            ImportRunTotal = RowsLeft;
        if (ImportRunTotal > 0)
            ProgressBar1->setMaximum(ImportRunTotal);
        state_.Progress.RunTotalCount = ImportRunTotal;
        Label[81]->setText(QString::number(RowsLeft));
        Label[87]->setText(QString::number(list.recordCount()));
        ProgressBar1->setValue(RowsLeft);
        state_.ui->setBusy(true);
        DataGridZT->setEnabled(false);
        worklist::restartClock(state_.Progress);
        for (int number : {73, 107})
            Label[number]->setText(QStringLiteral("0"));
        if (!state_.ImportRunPaused) {
            state_.Progress.EditedTypeCount = {};
            state_.Progress.EnteredTypeCount = {};
        }
        dbimport::writeProtocolLines(
            log, {kFrame43, QStringLiteral("      Beginn Eintrag in Datenbank"), kFrame43, QString()});
    } catch (const std::exception& caught) {
        reportImportFailure(caught);
        return;
    }
    runImportLoop();
}

void frmKVinout::runImportLoop()
{
    EventLog& log = state_.events;
    db::Recordset& list = *state_.IntermediateTable;
    const dbimport::ImportSettings settings = importSettings();
    dbimport::ImportContext context{log,
                                    state_.DbConnection,
                                    *state_.RevisionManagerApp,
                                    [this](const QString& path) { return shell::UncToDrive(state_, path); },
                                    settings,
                                    state_.ImportRecord,
                                    state_.TypeFlags,
                                    state_.Progress.EnteredTypeCount};
    // Each file's rows are a savepoint of the batch; a batch that failed to commit puts its
    // files back into the work list. A run that shows boxes commits every file before the next.
    dbimport::ImportBatch batch(context, dbimport::ShowsBoxes(log) ? 1 : kFilesPerBatch, kBatchAge,
                                [this](const QString& name, const QString& path) {
                                    worklist::appendWorkListRow(*state_.IntermediateTable, name, path);
                                });
    QElapsedTimer progressShown;
    // Shows the rows left and the current file, at once or when the last update is old.
    const auto showProgress = [&](bool now) {
        if (!now && progressShown.isValid() && progressShown.elapsed() < kProgressIntervalMs)
            return;
        ProgressBar1->setValue(RowsLeft);
        StatusBarDatei->setPanelText(2, log.CurrentFullName);
        progressShown.start();
    };
    try {
        // One file-properties object serves every file of the run, so that the memory it read
        // the last file into takes the next.
        state_.SEFileProperties = state_.automation->createFileProperties();
        {
            worklist::WorkListWalk walk(state_.IntermediateTable);
            while (walk.next()) {
                if (state_.ui->escapePressed()) {
                    batch.commit();
                    newWorkListInGrid();
                    break;
                }
                log.CurrentFullName = list[QStringLiteral("ZWfilename")].textOrEmpty();
                if (worklist::typeIndexOfFileName(log.CurrentFullName) >= 0) {
                    showProgress(false);
                    const QString dateiname = list[QStringLiteral("ZWDateiname")].textOrEmpty();
                    // The file's open tells whether it is there.
                    if (batch.importFile(*state_.SEFileProperties, dateiname) == dbimport::FileOutcome::Missing) {
                        if (dbimport::ShowsBoxes(log))
                            batch.commit();  // its question shows while nothing is held
                        if (!missingFileGoesOn())
                            break;
                    } else if (dbimport::takeRunAbortRequest(log)) {
                        batch.commit();  // the file was not entered; it stays first in the list
                        walk.removeDone();
                        showProgress(true);
                        pauseImport();
                        return;
                    }
                }
                if (log.EventLoggedForFile) {
                    dbimport::writeProtocolLines(log, {QString(59, u'='), QString()});
                    log.EventLoggedForFile = false;
                }
                dbimport::CountEditedFileType(log.CurrentFullName, state_.TypeFlags, state_.ImportRecord.DocType,
                                              state_.Progress.EditedTypeCount);
                walk.done();
                batch.fileDone();
                RowsLeft = std::max(RowsLeft - 1, 0);
                ZeitAngabeDB();
            }
        }
        batch.commit();
        finishImport();
    } catch (const std::exception& caught) {
        try {
            batch.commit();
        } catch (const std::exception&) {
            // The box below reports the run's first failure; the batch's files are listed again.
        }
        reportImportFailure(caught);
    }
}

bool frmKVinout::missingFileGoesOn()
{
    EventLog& log = state_.events;
    if (dbimport::ShowsBoxes(log) &&
        !state_.ui->askYesNo(QStringLiteral("Eintrag Zwischentabelle"),
                             QStringList{log.CurrentFullName, QString(),
                                         QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!"), QString(),
                                         QStringLiteral("Möchten Sie fortfahren?")}
                                 .join(QStringLiteral("\r\n"))))
        return false;
    dbimport::writeFailureEntry(log, log.CurrentFullName + QStringLiteral("\r\n\r\nDatei ist im Verzeichnis nicht vorhanden!"));
    log.FileEntryOk = false;
    log.EventLoggedForFile = true;
    return true;
}

void frmKVinout::showImportCounters()
{
    const worklist::ProgressCounters& counters = state_.Progress;
    int edited = 0;
    int entered = 0;
    for (size_t i = 0; i < LblBearbInfo.size(); ++i) {
        LblBearbInfo[i]->setText(QString::number(counters.EditedTypeCount[i]));
        LblEinGelInfo[i]->setText(QString::number(counters.EnteredTypeCount[i]));
        edited += counters.EditedTypeCount[i];
        entered += counters.EnteredTypeCount[i];
    }
    Label[84]->setText(QString::number(edited));
    Label[92]->setText(QString::number(entered));
}

void frmKVinout::pauseImport()
{
    state_.ImportRunPaused = true;
    state_.ui->setBusy(false);
    worklist::restartClock(state_.Progress);
    for (int number : {73, 107})
        Label[number]->setText(QStringLiteral("0"));
    const worklist::ProgressCounters& counters = state_.Progress;
    for (size_t i = 0; i < LblZwSpInfo.size(); ++i)
        LblZwSpInfo[i]->setText(QString::number(counters.CachedTypeCount[i] - counters.EditedTypeCount[i]));
    Label[87]->setText(QString::number(workListRows()));
    showImportCounters();
}

void frmKVinout::finishImport()
{
    EventLog& log = state_.events;
    dbimport::writeProtocolLines(log, {kFrame43, QStringLiteral("        Ende Eintrag in Datenbank"), kFrame43, QString()});
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    Label[81]->setText(QStringLiteral("0"));
    Label[87]->setText(QStringLiteral("0"));
    for (QLabel* label : LblZwSpInfo)
        label->setText(QStringLiteral("0"));
    showImportCounters();
    Label[84]->setText(QString::number(ImportRunTotal));
    updateCaption();
    state_.ui->setBusy(false);
    CmEintragDB->setEnabled(false);
    CmEintragDBZw->setEnabled(false);
    tbrInputZT->setButtonEnabled(1, true);
    tbrInputZT->setButtonEnabled(2, true);
    dbimport::WriteChangeTimes(state_.DbConnection, state_.Progress.EnteredTypeCount, log);
    StatusBarDatei->setPanelText(2, QString());
    state_.ImportRunPaused = false;
    state_.SEFileProperties.reset();
    state_.RevisionManagerApp.reset();
}

void frmKVinout::reportImportFailure(const std::exception& caught)
{
    const QString text = QStringLiteral("Fehler bei der Aufbereitung für Eintrag in Datenbank!");
    shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Aufbereitung für Eintrag in Datenbank"),
                         text, caught);
}

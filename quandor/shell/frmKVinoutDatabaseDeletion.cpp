// The run of frmKVinout behind "Löschen aus Datenbank": the document rows of the work
// list's files deleted with their satellites, found by path or by the number and
// revision the file carries.

#include "quandor/shell/frmKVinout.h"

#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/RunReports.h"
#include "quandor/import/ImportFile.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/maintenance/DeleteDocRow.h"
#include "quandor/maintenance/PropertyRowChanges.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace frm_kvinout_database_deletion {

const QString kRowDeletionCrLf = QStringLiteral("\r\n");

}  // namespace frm_kvinout_database_deletion

using namespace frm_kvinout_database_deletion;

void frmKVinout::CmDeleteDB_Click()
{
    EventLog& log = state_.events;
    ui::Ui& ui = *state_.ui;
    const dbimport::SaveTable saveTable = importSettings().naming.saveTable;
    try {
        if (saveTable != dbimport::SaveTable::Standard) {
            const QString name = state_.SpecialTableNames[saveTable == dbimport::SaveTable::Special1   ? 0
                                                          : saveTable == dbimport::SaveTable::Special2 ? 1
                                                                                                       : 2];
            if (!ui.askYesNo(QStringLiteral("Eintrag in ") + name,
                             QStringList{QStringLiteral("Als Tabelle ist '") + name + QStringLiteral("' eingestellt!"),
                                         QStringLiteral("(siehe Einstellungen u. Optionen)"), QString(),
                                         QStringLiteral("Die in der Zwischentabelle/Zwischenspeicher stehenden "
                                                        "Dokumente werden"),
                                         QStringLiteral("aus der Tabelle '") + name + QStringLiteral("' gelöscht."),
                                         QString(), QStringLiteral("Möchten Sie fortfahren?")}
                                 .join(kRowDeletionCrLf)))
                return;
        }
        worklist::restartClock(state_.Progress);
        for (int number : {73, 107})
            Label[number]->setText(QStringLiteral("0"));
        for (size_t i = 0; i < 4; ++i)
            LabelAnz[i]->setText(QStringLiteral("0"));
        state_.ZtHoldsMissingEntries = false;
        if (!dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short))
            return;
        dbimport::writeProtocolHeading(log, {QStringLiteral("Löschen der Solid Edge-Dateien aus Datenbank")});
        const QString question =
            QStringList{QStringLiteral("Sind Sie sicher, dass die in der Zwischentabelle stehenden"),
                        QStringLiteral("Dokumente aus der Datenbank gelöscht werden sollen?"), QString(),
                        QStringLiteral("OK =                Dokumente löschen"),
                        QStringLiteral("Abbrechen =    Vorgang abbrechen")}
                .join(kRowDeletionCrLf);
        dbimport::writeProtocolLines(log, {question});
        if (!askToGoOn(QStringLiteral("Dokumente aus Datenbank löschen"), question))
            return;
        db::Recordset& list = *state_.IntermediateTable;
        if (list.recordCount() == 0) {
            ui.inform(QStringLiteral("Inhalt zwischentabelle"), QStringLiteral("Die Zwischentabelle ist leer!"),
                      ui::Icon::Warning);
            Label[81]->setText(QStringLiteral("0"));
            return;
        }
        state_.Progress.EnteredTypeCount = {};
        beginDeletionRun();
        ui.setBusy(true);
        int handled = 0;  // the rows handled, of every kind
        log.RunAbortRequested = false;
        state_.SEFileProperties = state_.automation->createFileProperties();
        maintenance::RowDeletion deletion{log,
                                          state_.DbConnection,
                                          saveTable,
                                          state_.TypeFlags,
                                          state_.Progress.EnteredTypeCount,
                                          *state_.SEFileProperties};
        {
            worklist::WorkListWalk walk(state_.IntermediateTable);
            while (!log.RunAbortRequested && walk.next()) {
                if (ui.escapePressed())
                    break;
                log.CurrentFullName = list[QStringLiteral("ZWfilename")].textOrEmpty();
                StatusBarDatei->setPanelText(2, log.CurrentFullName);
                if (!records::documentTableOfFile(log.CurrentFullName).isEmpty()) {
                    QString table;
                    dbimport::TableOfExtension(log.CurrentFullName, saveTable, table, state_.TypeFlags,
                                               state_.ImportRecord.DocType);
                    maintenance::DeleteDocRowByPath(deletion, log.CurrentFullName);
                }
                walk.done();
                ++handled;
                countDeletedRow(log.CurrentFullName, walk.rowsLeft());
            }
        }
        state_.SEFileProperties.reset();
        ui.setBusy(false);
        showDeletionRunEnd(handled);
        int entered = 0;
        for (size_t i = 0; i < LblEinGelInfo.size(); ++i) {
            LblEinGelInfo[i]->setText(QString::number(state_.Progress.EnteredTypeCount[i]));
            entered += state_.Progress.EnteredTypeCount[i];
        }
        Label[92]->setText(QString::number(entered));
        dbimport::WriteChangeTimes(state_.DbConnection, state_.Progress.EnteredTypeCount, log);
        StatusBarDatei->setPanelText(2, QString());
        DataGridZT->setEnabled(true);
    } catch (const std::exception& caught) {
        ui.setBusy(false);
        state_.SEFileProperties.reset();
        const QString text = QStringLiteral("Fehler beim Löschen aus Datenbank!");
        ui.inform(QStringLiteral("Löschen aus Datenbank"), text, ui::Icon::Warning);
        dbimport::writeFailureEntry(log, text);
        if (log.ShowModuleErrorBox)
            log.ShowModuleErrorBox(startup::errorOf(caught, ui.programName()));
        dbimport::CloseEventProtocol(log);
    }
}

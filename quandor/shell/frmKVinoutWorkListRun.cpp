// What the runs of frmKVinout over the work list share: the confirmation with its answer
// in the protocol, and the start, walk and end of the write runs of the property pages.

#include "quandor/shell/frmKVinout.h"

#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/FileTypes.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace frm_kvinout_work_list_run {

// The table options from this one on choose a special table, whose runs write no change times.
constexpr size_t kFirstSpecialTableOption = 5;

}  // namespace frm_kvinout_work_list_run

using namespace frm_kvinout_work_list_run;

bool frmKVinout::askToGoOn(const QString& title, const QString& text)
{
    const bool ok = state_.ui->message(ui::Box{title, text, ui::Icon::Warning, ui::Buttons::OkCancel, 0})
                    == ui::Answer::Ok;
    dbimport::writeProtocolLines(
        state_.events, {ok ? QStringLiteral("Antwort war 'OK'") : QStringLiteral("Antwort war 'Abbrechen'"), QString()});
    return ok;
}

bool frmKVinout::refuseEmptyWorkList(bool fileMode, QLabel* rowsLeft, QLabel* written)
{
    if (workListRows() > 0)
        return false;
    informWorkListEmpty(fileMode);
    rowsLeft->setText(QStringLiteral("0"));
    written->setText(QStringLiteral("0"));
    return true;
}

void frmKVinout::showWorkListCounts()
{
    const QString rows = QString::number(workListRows());
    Label[112]->setText(rows);
    Label[114]->setText(rows);
}

bool frmKVinout::beginWriteRun(bool fileMode, QLabel* rowsLeft, QLabel* written, QProgressBar* bar)
{
    if (refuseEmptyWorkList(fileMode, rowsLeft, written))
        return false;
    const int rows = workListRows();
    RowsLeft = rows;
    rowsLeft->setText(QString::number(RowsLeft));
    written->setText(QStringLiteral("0"));
    DataGridZT->setEnabled(true);
    bar->setMinimum(0);
    bar->setMaximum(RowsLeft);
    bar->setValue(RowsLeft);
    state_.Progress.EditedTypeCount = {};
    state_.SEFileProperties = state_.automation->createFileProperties();
    return true;
}

int frmKVinout::walkWriteRun(QLabel* rowsLeft, QProgressBar* bar, QString& currentPath,
                             const std::function<bool(const QString&)>& writeFile)
{
    ui::Ui& ui = *state_.ui;
    db::Recordset& list = *state_.IntermediateTable;
    ui.setBusy(true);
    int handled = 0;  // the rows handled, of every kind
    worklist::WorkListWalk walk(state_.IntermediateTable);
    while (walk.next()) {
        if (ui.escapePressed())
            break;
        currentPath = list[QStringLiteral("ZWfilename")].textOrEmpty();
        state_.events.CurrentFullName = currentPath;
        StatusBarDatei->setPanelText(2, currentPath);
        if (worklist::typeIndexOfFileName(currentPath) >= 0 && QFileInfo::exists(currentPath)
            && !writeFile(currentPath))
            break;
        walk.done();
        ++handled;
        dbimport::CountEditedFileType(currentPath, state_.TypeFlags, state_.ImportRecord.DocType,
                                      state_.Progress.EditedTypeCount);
        RowsLeft = std::max(RowsLeft - 1, 0);
        bar->setValue(RowsLeft);
        rowsLeft->setText(QString::number(RowsLeft));
    }
    return handled;
}

void frmKVinout::endWriteRun(int handled, QLabel* rowsLeft, QProgressBar* bar,
                             const std::array<QRadioButton*, 8>& tableOptions)
{
    // What the run left (Esc, a refusal) stays in the work list and in the count.
    rowsLeft->setText(QString::number(workListRows()));
    bar->setMinimum(0);
    bar->setValue(0);
    Label[93]->hide();
    const bool specialTable = std::any_of(tableOptions.begin() + kFirstSpecialTableOption, tableOptions.end(),
                                          [](const QRadioButton* option) { return option->isChecked(); });
    endWorkListRun(handled, specialTable);
}

void frmKVinout::endWorkListRun(int handled, bool specialTable)
{
    state_.ui->setBusy(false);
    state_.ImportRunPaused = false;
    for (QLabel* label : LblZwSpInfo)
        label->setText(QStringLiteral("0"));
    state_.Progress.EnteredTypeCount = {};
    for (size_t i = 0; i < LblBearbInfo.size(); ++i)
        LblBearbInfo[i]->setText(QString::number(state_.Progress.EditedTypeCount[i]));
    Label[84]->setText(QString::number(handled));
    Label[92]->setText(QStringLiteral("0"));
    CmEintragDB->setEnabled(false);
    CmEintragDBZw->setEnabled(false);
    tbrInputZT->setButtonEnabled(1, true);
    tbrInputZT->setButtonEnabled(2, true);
    DataGridZT->setEnabled(true);
    if (!specialTable) {
        dbimport::WriteChangeTimes(state_.DbConnection, state_.Progress.EditedTypeCount, state_.events);
    }
    state_.SEFileProperties.reset();
    StatusBarDatei->setPanelText(2, QString());
}

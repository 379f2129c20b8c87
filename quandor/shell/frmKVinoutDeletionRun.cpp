// What the deletion runs of frmKVinout share: the counters and bar at a run's start, the
// progress shown per deleted row and the counters, bars and buttons at a run's end.

#include "quandor/shell/frmKVinout.h"

#include "platform/ui/ToolBar.h"
#include "quandor/import/FileTypes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/ProgressCounters.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

void frmKVinout::beginDeletionRun()
{
    RowsLeft = workListRows();
    Label[81]->setText(QString::number(RowsLeft));
    DataGridZT->setEnabled(true);
    state_.Progress.EditedTypeCount = {};
    worklist::restartClock(state_.Progress);
    Label[107]->setText(QStringLiteral("0"));
    PrgBarDelete->setMinimum(0);
    PrgBarDelete->setMaximum(RowsLeft);
    PrgBarDelete->setValue(RowsLeft);
}

void frmKVinout::countDeletedRow(const QString& path, int rowsInList)
{
    dbimport::CountEditedFileType(path, state_.TypeFlags, state_.ImportRecord.DocType, state_.Progress.EditedTypeCount);
    RowsLeft = std::max(RowsLeft - 1, 0);
    PrgBarDelete->setValue(RowsLeft);
    ZeitAngabe();
    Label[87]->setText(QString::number(rowsInList));
}

void frmKVinout::showDeletionRunEnd(int handled)
{
    for (int number : {81, 87})
        Label[number]->setText(QStringLiteral("0"));
    for (QProgressBar* bar : {PrgBarWrite, PrgBarDelete}) {
        bar->setMinimum(0);
        bar->setValue(0);
    }
    state_.ImportRunPaused = false;
    for (QLabel* label : LblZwSpInfo)
        label->setText(QStringLiteral("0"));
    for (size_t i = 0; i < LblBearbInfo.size(); ++i)
        LblBearbInfo[i]->setText(QString::number(state_.Progress.EditedTypeCount[i]));
    Label[84]->setText(QString::number(handled));
    CmEintragDB->setEnabled(false);
    CmEintragDBZw->setEnabled(false);
    tbrInputZT->setButtonEnabled(1, true);
    tbrInputZT->setButtonEnabled(2, true);
}

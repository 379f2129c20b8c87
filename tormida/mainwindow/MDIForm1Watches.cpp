// The main window's two watches: the change times of the five file tables against the
// times their lists were loaded, and the end of the work on documents the user waits
// for. Each tick stops its timer while it runs and starts it again only with an interval.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/mainwindow/CheckInOutWatch.h"
#include "common/mainwindow/DbChangeWatch.h"
#include "common/records/DocumentTypes.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/PanelStatusBar.h"
#include "tormida/startup/TormidaState.h"

#include <QTimer>

#include <exception>

namespace {

struct WatchedTable {
    const char* caption;
    int panel;
    size_t tableIndex;  // DocTableIndex − 1
    size_t checkTime;  // index into NextCheckTimes
};

constexpr WatchedTable kWatchedTables[] = {
    {"Bauteile", 3, 0, 0},   {"Zeichnungen", 9, 3, 1},  {"Baugruppen", 7, 2, 2},
    {"Blechteile", 5, 1, 3}, {"Schweißteile", 11, 4, 4},
};

const QString kFinderWatchTitle = QStringLiteral("Prüfung im Intervall");

}  // namespace

void MDIForm1::TimerDBUpdate_Timer()
{
    TimerDBUpdate->stop();
    if (!state_.DatabaseOpen)
        return;
    QString caption = QString::fromUtf8(kWatchedTables[0].caption);
    bool failed = false;
    try {
        for (const WatchedTable& table : kWatchedTables) {
            caption = QString::fromUtf8(table.caption);
            if (state_.TypeMode[table.tableIndex] <= 0)
                continue;
            QDateTime changeTime;
            failed = !settings::ReadChangeTimes(state_.DbConnection, QString::fromUtf16(records::kDocumentKinds[table.tableIndex].changeTimeWord), changeTime);
            if (failed)
                break;
            if (changeTime > state_.NextCheckTimes[table.checkTime]) {
                StatusBarUpdate->setPanelText(table.panel, runtime::generalDateText(changeTime));
                state_.TypeMode[table.tableIndex] = kModeChanged;
            }
        }
    } catch (const std::exception&) {
        failed = true;
    }
    if (failed && mainwindow::askStopDbChangeWatch(*state_.ui, this, kFinderWatchTitle, caption))
        return;
    if (state_.WriteDbInterval > 0)
        TimerDBUpdate->start();
}

void MDIForm1::TimerCheckInOut_Timer()
{
    TimerCheckInOut->stop();
    if (!state_.DatabaseOpen)
        return;
    const mainwindow::CheckInOutTexts texts = mainwindow::finderCheckInOutTexts();
    try {
        mainwindow::checkWatchLists(*state_.ui, this, state_.DbConnection, state_.WatchListInWork,
                                    state_.WatchListInReview, texts);
    } catch (const std::exception&) {
        if (mainwindow::askStopCheckInOutWatch(*state_.ui, this, texts))
            return;
    }
    if (state_.WriteDbInterval > 0)
        TimerCheckInOut->start();
}

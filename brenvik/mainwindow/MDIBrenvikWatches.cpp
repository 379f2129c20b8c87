// The main window's two watches: the change times of the document tables and the end of
// the work on documents the user waits for. Each tick stops its timer while it runs.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/CheckInOutWatch.h"
#include "common/mainwindow/DbChangeWatch.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QStringList>
#include <QTimer>

#include <exception>

namespace {

// One row for each watched document type. The plural names the type in the question to the user,
// and panel is the status bar panel for its change date.
struct ChangeWatchType {
    int docType;
    const char* plural;
    int panel;
    int reference;  // index into NextCheckTimes
};

const QString kStopDbChangeWatchTitle = QStringLiteral("Prüfung im Intervall einstellen?");

// The rows are checked in this order, and panel and reference are independent of it: sheet metal
// comes fourth, writes panel 5 and compares with NextCheckTimes[3].
constexpr ChangeWatchType kChangeWatchOrder[] = {
    {records::kDocTypePart, "Bauteile", 3, 0},    {records::kDocTypeDraft, "Zeichnungen", 9, 1},
    {records::kDocTypeAssemb, "Baugruppen", 7, 2}, {records::kDocTypeSheetM, "Blechteile", 5, 3},
    {records::kDocTypeWeld, "Schweißteile", 11, 4},
};

}  // namespace

// The timer restarts only after a full pass or when the user declines to stop the watch. With the
// database closed it stays stopped until something else starts it.
void MDIBrenvik::TimerDBUpdate_Timer()
{
    TimerDBUpdate->stop();
    if (!state_.DatabaseOpen)
        return;
    // Declared outside the try block so that the handler can still name the type whose check
    // threw.
    QString plural;
    try {
        for (const ChangeWatchType& type : kChangeWatchOrder) {
            plural = QString::fromUtf8(type.plural);
            QDateTime changeTime;
            if (!settings::ReadChangeTimes(state_.DbConnection, records::changeTimeWordOf(type.docType), changeTime)) {
                if (!mainwindow::askStopDbChangeWatch(*state_.ui, this, kStopDbChangeWatchTitle, plural))
                    TimerDBUpdate->start();
                return;
            }
            // Only a time later than the reference counts; an equal one leaves the panel alone.
            // The reference is not moved here, so a later tick writes the date again. 7 March 2005
            // appears as 07.03.05.
            if (changeTime > state_.NextCheckTimes[static_cast<size_t>(type.reference)])
                StatusBarZustandDB->setPanelText(type.panel, changeTime.toString(QStringLiteral("dd.MM.yy")));
        }
        TimerDBUpdate->start();
    } catch (const std::exception&) {
        if (!mainwindow::askStopDbChangeWatch(*state_.ui, this, kStopDbChangeWatchTitle, plural))
            TimerDBUpdate->start();
    }
}

// Follows the same stop and restart rule as TimerDBUpdate_Timer(), but a failure reaches it only
// as an exception. Stopping first keeps ticks from piling up while a question is open.
void MDIBrenvik::TimerCheckInOut_Timer()
{
    TimerCheckInOut->stop();
    if (!state_.DatabaseOpen)
        return;
    const mainwindow::CheckInOutTexts texts = mainwindow::creatorCheckInOutTexts();
    try {
        mainwindow::checkWatchLists(*state_.ui, this, state_.DbConnection, state_.WatchListInWork,
                                    state_.WatchListInReview, texts);
        TimerCheckInOut->start();
    } catch (const std::exception&) {
        if (!mainwindow::askStopCheckInOutWatch(*state_.ui, this, texts))
            TimerCheckInOut->start();
    }
}

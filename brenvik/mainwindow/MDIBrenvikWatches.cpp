// The main window's two watches: the change times of the document tables and the end of
// the work on documents the user waits for. Each tick stops its timer while it runs.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/CheckInOutWatch.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QStringList>
#include <QTimer>

#include <exception>

namespace {

struct ChangeWatchType {
    const char* word;
    const char* plural;
    int panel;
    int reference;  // index into NextCheckTimes
};

constexpr ChangeWatchType kChangeWatchOrder[] = {
    {"PART", "Bauteile", 3, 0},   {"DRAFT", "Zeichnungen", 9, 1}, {"ASSEMB", "Baugruppen", 7, 2},
    {"SHEETM", "Blechteile", 5, 3}, {"WELD", "Schweißteile", 11, 4},
};

}  // namespace

void MDIBrenvik::TimerDBUpdate_Timer()
{
    TimerDBUpdate->stop();
    if (!state_.DatabaseOpen)
        return;
    QString plural;
    try {
        for (const ChangeWatchType& type : kChangeWatchOrder) {
            plural = QString::fromUtf8(type.plural);
            QDateTime changeTime;
            if (!settings::ReadChangeTimes(state_.DbConnection, QString::fromUtf8(type.word), changeTime)) {
                if (!askStopDbChangeWatch(plural))
                    TimerDBUpdate->start();
                return;
            }
            if (changeTime > state_.NextCheckTimes[static_cast<size_t>(type.reference)])
                StatusBarZustandDB->setPanelText(type.panel, changeTime.toString(QStringLiteral("dd.MM.yy")));
        }
        TimerDBUpdate->start();
    } catch (const std::exception&) {
        if (!askStopDbChangeWatch(plural))
            TimerDBUpdate->start();
    }
}

bool MDIBrenvik::askStopDbChangeWatch(const QString& plural)
{
    const QString text = QStringList{
        QStringLiteral("Die im Intervall vorgenommene Überprüfung von:"),
        QStringLiteral("- Änderung Datenbank"),
        QStringLiteral("verursachte einen Fehler bei ") + plural + QStringLiteral("!"),
        QString(),
        QStringLiteral("Mögliche Ursache:"),
        QStringLiteral("Falscher oder fehlender Eintrag in der Ini."),
        QString(),
        QStringLiteral("Soll die Überprüfung eingestellt werden?"),
        QString(),
        QStringLiteral("(Die Überprüfung wird nach Neustart des Programms wieder aufgenommen.)"),
        QString(),
    }.join(QStringLiteral("\r\n"));
    state_.ui->focus(this);
    return state_.ui->askYesNo(QStringLiteral("Prüfung im Intervall einstellen?"), text);
}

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

/*
 * Prepares a fixed clock, user, computer and folders for each test and builds the main window on
 * the shared state. A test first changes the state, with withDatabase() if it needs an open
 * database, and then calls open(), as the window reads the state while loading.
 */
#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/mainwindow/MainWindowHooksRecorder.h"

#include "platform/runtime/Clock.h"

#include <QDir>

void MainWindowTest::SetUp()
{
    DatabaseTest::SetUp();
    runtime::Clock::set(QDateTime(QDate(2005, 3, 7), QTime(9, 0)));
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.UserName = QStringLiteral("mueller");
    state.ComputerName = QStringLiteral("PC7");
    state.DatabasePathFolder = rootPath(QStringLiteral("Datenbank_Pfad"));
    state.OfflineDispatchFolder = rootPath(QStringLiteral("Offline_Versand"));
    QDir().mkpath(state.DatabasePathFolder);
    // One minute after the fixed clock, at 9:01, so a change stamped 9:00 does not count as new
    // for the change watch.
    for (QDateTime& time : state.NextCheckTimes)
        time = runtime::Clock::now().addSecs(60);
}

void MainWindowTest::TearDown()
{
    // The window uses the state and its connection, so it goes before the clock and the database
    // do.
    window.reset();
    runtime::Clock::reset();
    DatabaseTest::TearDown();
}

void MainWindowTest::withDatabase()
{
    state.DbPath = databasePath();
    state.DbConnection = connection;
    state.DatabaseOpen = true;
}

MDIBrenvik& MainWindowTest::open()
{
    window = std::make_unique<MDIBrenvik>(state);
    // Must stand between construction and load(): the check-in/out hooks kept here are those the
    // window has set by then, and loading already calls hooks.
    recordPageHookCalls(window->hooks);
    window->load();
    window->show();
    return *window;
}

// value goes to Feld4 and value5 to Feld5, which is null unless given.
void MainWindowTest::addIniRow(const QString& owner, const QString& group, const QString& key,
                               const QVariant& value, const QVariant& value5)
{
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
                       {owner, group, key, value, value5});
}

#include "tormida/mainwindow/MainWindowTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/os/Registry.h"
#include "platform/runtime/Clock.h"

void MainWindowTest::SetUp()
{
    IniTest::SetUp();
    ui.setProgramName(QStringLiteral("Tormida"));
    state.ui = &ui;
    state.UserName = QStringLiteral("mueller");
    state.ComputerName = QStringLiteral("KONSTRUKTION-07");
    state.solidEdge = &connector;
}

void MainWindowTest::openDatabase()
{
    state.DbConnection = connection;
    state.DbPath = databasePath();
    state.DatabaseOpen = true;
    state.StatusVisible.fill(1);
}

void MainWindowTest::installSolidEdge(const QString& folder, const QString& build)
{
    if (folder.isEmpty())
        return;
    const QString key = QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version 16\\CurrentVersion");
    os::Registry machine(os::Hive::LocalMachine);
    machine.createKey(key);
    machine.setString(key, QStringLiteral("PathName"), folder);
    machine.setString(key, QStringLiteral("Build"), build);
}

void MainWindowTest::addCheckInOut(int kind, const QString& user, const QString& computer, const QString& path)
{
    connection.execute(QStringLiteral("INSERT INTO CheckInOut (ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer, "
                                      "DokuBezNutzer, RevBezNutzer, DateinameNutzer, DateTimeNutzer) "
                                      "VALUES (?, ?, ?, ?, 'Welle', 'A', 'welle.par', ?)"),
                       {kind, user, computer, path, runtime::Clock::now()});
}

QStringList MainWindowTest::checkInOutRows() const
{
    QStringList rows;
    db::Recordset all(connection, QStringLiteral("SELECT * FROM CheckInOut ORDER BY ") + db::kRowKey, {},
                      db::LockType::ReadOnly);
    for (; !all.eof(); all.moveNext())
        rows.append(all["ADNutzer"].text() + u'|' + all["AnwenderNutzer"].text() + u'|' + all["RechnerNutzer"].text());
    return rows;
}

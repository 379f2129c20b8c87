/*
 * Prepares the database and the state for the document-table tests and gives them direct access to
 * rows. The helpers use plain SQL instead of the code under test, so a mistake there cannot hide
 * itself in the checks.
 */
#include "brenvik/records/RecordsTest.h"

#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"

#include <QStringList>

void RecordsTest::SetUp()
{
    // Comes first: the connection and the temporary root used below belong to the base fixture.
    DatabaseTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.DbConnection = connection;
    state.UserName = QStringLiteral("maier");
    state.MainWindow = &mainWindow;
    const QString share = rootPath(QStringLiteral("share"));
    // The folder's path is captured by value because the function runs after SetUp has returned.
    state.mounts = [share] { return os::MountTable::fromText(QStringLiteral("//srv/cad %1 cifs rw 0 0\n").arg(share)); };
}

QVariant RecordsTest::stored(const QString& table, const QString& dokuBez, const QString& revBez,
                             const QString& column)
{
    db::Recordset rows(connection, QStringLiteral("SELECT * FROM %1 WHERE DokuBez = ? AND RevBez = ?").arg(table),
                       {dokuBez, revBez}, db::LockType::ReadOnly);
    // A missing row and a Null value can look alike to the caller; rowCount helps to tell them
    // apart.
    return rows.eof() ? QVariant() : rows[column].value();
}

int RecordsTest::rowCount(const QString& table)
{
    db::Recordset rows(connection, QStringLiteral("SELECT * FROM %1").arg(table), {}, db::LockType::ReadOnly);
    return rows.recordCount();
}

void RecordsTest::plant(const QString& table, const QVariantMap& columns)
{
    // The condition matches no row: the recordset is opened for its columns, to which addNew then
    // adds a row.
    db::Recordset rows(connection, QStringLiteral("SELECT * FROM %1 WHERE 0 = 1").arg(table));
    rows.addNew();
    for (auto it = columns.begin(); it != columns.end(); ++it)
        rows[it.key()].setValue(it.value());
    rows.update();
}

void RecordsTest::plantSaved(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path)
{
    plant(table, {{"DokuBez", dokuBez},
                  {"RevBez", revBez},
                  {"Dateiname", records::FileNameOfPath(path)},
                  {"filename", path},
                  {"Bearbeiter", "huber"},
                  {"Status", 1}});
}

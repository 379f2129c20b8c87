/*
 * Gives each test an open database and examines its date columns when the test ends. SetUp creates
 * the file through the virtual createTestDatabase, so a derived fixture can supply another one.
 * TearDown runs the check before it closes the connection. The check walks the tables and columns
 * the connection reports and collects each offending value, so one failure lists them all.
 */
#include "testing/database/DatabaseTest.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "schema/Schema.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

namespace {

bool isIsoText(const QString& text)
{
    // The length is tested first, so that text[10] exists: 10 characters of date, a space and 8 of
    // time make 19. "2026-02-30 08:00:00" has the right shape but fails as a date, and added
    // milliseconds fail on length.
    return text.size() == 19 && text[10] == u' ' && QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).isValid()
        && QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss")).isValid();
}

}  // namespace

QStringList DatabaseTest::datesNotStoredAsIso(const db::Connection& connection)
{
    QStringList found;
    for (const QString& table : connection.tables()) {
        for (const db::ColumnInfo& column : connection.columns(table)) {
            if (column.type != db::FieldType::DateTime)
                continue;
            // As text, so that the stored form is read and not the date it may mean.
            const QString name = db::Connection::quoteIdentifier(column.name);
            db::Recordset values(connection,
                                 QStringLiteral("SELECT CAST(%1 AS VARCHAR(255)) FROM %2 WHERE %1 IS NOT NULL")
                                     .arg(name, connection.table(table)),
                                 {}, db::LockType::ReadOnly);
            for (; !values.eof(); values.moveNext()) {
                const QString text = values.field(0).textOrEmpty();
                if (!isIsoText(text))
                    found.append(table + u'.' + column.name + QStringLiteral(": ") + text);
            }
        }
    }
    return found;
}

void DatabaseTest::SetUp()
{
    KelvanaTest::SetUp();
    try {
        connection = createTestDatabase(databasePath());
    } catch (const runtime::Error& error) {
        // FAIL skips the test body, yet GoogleTest still calls TearDown, so checkStoredDates must
        // cope with a connection that was never opened.
        FAIL() << "no test database: " << error.description().toStdString();
    }
}

db::Connection DatabaseTest::createTestDatabase(const QString& path)
{
    return schema::createDatabase(path);
}

void DatabaseTest::TearDown()
{
    checkStoredDates();
    connection.close();
    KelvanaTest::TearDown();
}

void DatabaseTest::checkStoredDates()
{
    try {
        db::Connection checked = connection;
        // A test may have closed its connection; the file is then reopened for the check. The file
        // test comes first, so a database that was never created or was deleted is passed over.
        if (!checked.isOpen() && QFileInfo(databasePath()).isFile())
            checked = db::Connection::open(databasePath());
        if (!checked.isOpen())
            return;
        const QStringList wrong = datesNotStoredAsIso(checked);
        EXPECT_TRUE(wrong.isEmpty()) << "date columns hold other than ISO text or Null: "
                                     << wrong.join(QStringLiteral("; ")).toStdString();
    } catch (const db::Error&) {
        // A database the test left unreadable on purpose (locked, no database) is not checked.
    }
}

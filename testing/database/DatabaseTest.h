#pragma once
// Fixture for tests that need a database: each test gets a fresh, empty Kelvana database
// created from the schema in its temporary root, with an open connection. At the end of
// each test every date column of every table must hold ISO text or Null, or the test fails.

#include "platform/db/Connection.h"
#include "testing/core/KelvanaTest.h"

#include <QString>
#include <QStringList>

class DatabaseTest : public KelvanaTest {
public:
    // Every value of a date column that is neither ISO text "YYYY-MM-DD HH:MM:SS" nor Null,
    // as "Table.Column: value".
    static QStringList datesNotStoredAsIso(const db::Connection& connection);

protected:
    void SetUp() override;
    void TearDown() override;

    // The database file of this test.
    QString databasePath() const { return rootPath(QStringLiteral("Kelvana.kvdb")); }
    // Creates the database at path and opens it: the schema's empty database, unless a
    // fixture starts from another.
    virtual db::Connection createTestDatabase(const QString& path);

    db::Connection connection;

private:
    void checkStoredDates();
};

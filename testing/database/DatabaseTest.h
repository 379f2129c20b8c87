#pragma once
// Fixture for tests that need a database: each test gets a fresh, empty Kelvana database
// created from the schema in its temporary root, with an open connection.

#include "platform/db/Connection.h"
#include "testing/core/KelvanaTest.h"

#include <QString>

class DatabaseTest : public KelvanaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The database file of this test.
    QString databasePath() const { return rootPath(QStringLiteral("Kelvana.kvdb")); }

    db::Connection connection;
};

#include "testing/database/DatabaseTest.h"

#include "platform/db/Error.h"
#include "schema/Schema.h"

void DatabaseTest::SetUp()
{
    KelvanaTest::SetUp();
    try {
        connection = schema::createDatabase(databasePath());
    } catch (const db::Error& error) {
        FAIL() << "no test database: " << error.description().toStdString();
    }
}

void DatabaseTest::TearDown()
{
    connection.close();
    KelvanaTest::TearDown();
}

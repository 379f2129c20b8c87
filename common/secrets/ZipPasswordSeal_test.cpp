#include "common/secrets/ZipPasswordSeal.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

namespace {

class ZipPasswordSealTest : public DatabaseTest {
protected:
    QStringList defaultRows()
    {
        QStringList values;
        db::Recordset rows(connection, "SELECT Feld4 FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'ZipDaten' "
                                       "AND Feld3 = 'Default'", {}, db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            values.append(rows["Feld4"].text());
        return values;
    }
};

TEST_F(ZipPasswordSealTest, InstallWritesKeyFileAndSealedRandomDefault)
{
    secrets::installZipDefaults(connection);

    EXPECT_TRUE(QFile::exists(databasePath() + ".key"));
    const QStringList stored = defaultRows();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].startsWith("kvs1:"));
    const secrets::ZipPasswordSeal seal(connection);
    const QString password = seal.DefaultZipPassword();
    EXPECT_EQ(password.size(), 16);
    EXPECT_FALSE(stored[0].contains(password));
    EXPECT_THROW(secrets::installZipDefaults(connection), runtime::Error) << "a second install keeps the first key";
    EXPECT_EQ(defaultRows().size(), 1);
}

TEST_F(ZipPasswordSealTest, StoredValuesReadSealedOrClear)
{
    secrets::installZipDefaults(connection);
    const secrets::ZipPasswordSeal seal(connection);
    EXPECT_EQ(seal.clear(seal.seal("geheim")), "geheim");
    EXPECT_EQ(seal.clear("alt und klar"), "alt und klar");
    EXPECT_EQ(seal.clear(""), "");
}

TEST_F(ZipPasswordSealTest, MissingKeyFileOrDefaultRowFails)
{
    EXPECT_THROW(secrets::ZipPasswordSeal{connection}, runtime::Error);

    secrets::installZipDefaults(connection);
    connection.execute("DELETE FROM Ini");
    const secrets::ZipPasswordSeal seal(connection);
    EXPECT_THROW(seal.DefaultZipPassword(), runtime::Error);
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'ZipDaten', 'Default', ?)",
                       {seal.seal("")});
    EXPECT_THROW(seal.DefaultZipPassword(), runtime::Error) << "an empty default is no password";
}

}  // namespace

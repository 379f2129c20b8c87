/*
 * Exercises the sealed default password and the key file warning on a test database with a real
 * key file beside it. Most tests start with the installation, since without it there is no key to
 * build a seal from. The last test changes the mode of the file and drives the different readers
 * through it, including those of the user's settings row.
 */
#include "common/secrets/ZipPasswordSeal.h"

#include "common/secrets/KeyFileNotice.h"
#include "common/secrets/ZipSettingsRow.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

#include <sys/stat.h>

namespace {

class ZipPasswordSealTest : public DatabaseTest {
protected:
    // Returns the raw stored values, without unsealing, so a test can see both their form and how
    // many rows there are.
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
    // The clear password must not show up anywhere within the stored text.
    EXPECT_FALSE(stored[0].contains(password));
    // The key file exists by now, so the second run fails before it inserts a row; the count below
    // stays at 1.
    EXPECT_THROW(secrets::installZipDefaults(connection), runtime::Error) << "a second install keeps the first key";
    EXPECT_EQ(defaultRows().size(), 1);
}

TEST_F(ZipPasswordSealTest, StoredValuesReadSealedOrClear)
{
    secrets::installZipDefaults(connection);
    const secrets::ZipPasswordSeal seal(connection);
    EXPECT_EQ(seal.clear(seal.seal("geheim")), "geheim");
    // A value that does not have the sealed form is passed through as it is.
    EXPECT_EQ(seal.clear("alt und klar"), "alt und klar");
    EXPECT_EQ(seal.clear(""), "");
}

TEST_F(ZipPasswordSealTest, MissingKeyFileOrDefaultRowFails)
{
    // Nothing is installed yet, so the constructor already fails on the missing key file.
    EXPECT_THROW(secrets::ZipPasswordSeal{connection}, runtime::Error);

    secrets::installZipDefaults(connection);
    connection.execute("DELETE FROM Ini");
    const secrets::ZipPasswordSeal seal(connection);
    EXPECT_THROW(seal.DefaultZipPassword(), runtime::Error);
    // This row exists and unseals without error, but to an empty text, which the reader treats
    // like a missing row.
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'ZipDaten', 'Default', ?)",
                       {seal.seal("")});
    EXPECT_THROW(seal.DefaultZipPassword(), runtime::Error) << "an empty default is no password";
}

// A key file open to other accounts is used, and told of once per file: a line in the
// program's log and a warning box, both naming the file and its mode. Whether the settings
// are read or stored, or the key file only looked at, makes no difference; a file kept to
// its owner and group says nothing.
TEST_F(ZipPasswordSealTest, AKeyFileOpenToOtherAccountsIsUsedAndToldOnce)
{
    secrets::installZipDefaults(connection);
    const QString keyFile = databasePath() + ".key";
    const QString expected = keyFile + "\r\nist auch für andere Benutzer lesbar oder beschreibbar (Zugriffsrechte 0644)";
    struct Case {
        const char* road;
        std::function<void(secrets::KeyFileNotice&)> read;
    };
    // The order matters: reading the settings inserts the row for "anwender", and storing returns
    // true only when that row exists.
    const Case cases[] = {
        {"settings read",
         [&](secrets::KeyFileNotice& notice) {
             EXPECT_EQ(secrets::readZipSettings(connection, "anwender", ui, notice).password.size(), 16);
         }},
        {"settings stored",
         [&](secrets::KeyFileNotice& notice) {
             EXPECT_TRUE(secrets::storeZipSettings(connection, "anwender", 1, "neu", ui, notice));
         }},
        {"default password", [&](secrets::KeyFileNotice& notice) {
             EXPECT_EQ(secrets::ZipPasswordSeal(connection, ui, notice).DefaultZipPassword().size(), 16);
         }},
        {"looked at", [&](secrets::KeyFileNotice& notice) { secrets::LookAtKeyFile(connection, ui, notice); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        QStringList logged;
        // A new notice for each case, because it remembers the paths told; a shared one would stay
        // silent from the second case on.
        secrets::KeyFileNotice notice;
        notice.programLog = [&logged](const QString& line) { logged << line; };
        // The closed mode goes first. A silent look is not remembered, so the same notice must
        // still speak once the mode becomes 0644.
        ASSERT_EQ(::chmod(QFile::encodeName(keyFile).constData(), 0640), 0);
        c.read(notice);
        EXPECT_TRUE(logged.isEmpty());

        ASSERT_EQ(::chmod(QFile::encodeName(keyFile).constData(), 0644), 0);
        ui.expectBoxContaining("Schlüsseldatei", expected);
        c.read(notice);
        // The repeated read must add neither a line nor a box, which is why exactly one log entry
        // is expected.
        c.read(notice);
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains(expected)) << logged[0].toStdString();
    }
}

}  // namespace

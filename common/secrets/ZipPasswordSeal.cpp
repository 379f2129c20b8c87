/*
 * Keeps zip passwords sealed with a key read from the file beside the database. Installation
 * creates that file and then a random default password in the Ini table. Later a seal object reads
 * the key once, in its constructor, and uses it for each sealing and unsealing, so it does not
 * notice a key file replaced afterwards.
 */
#include "common/secrets/ZipPasswordSeal.h"

#include "common/secrets/KeyFileNotice.h"
#include "common/settings/IniTable.h"
#include "platform/crypto/KeyFile.h"
#include "platform/crypto/SecretBox.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"

namespace secrets {

namespace {

// Error number of a row that is not there.
constexpr int kNoCurrentRecordNumber = 3021;

}  // namespace

QString keyFileOf(const QString& databasePath)
{
    return databasePath + QStringLiteral(".key");
}

void installZipDefaults(const db::Connection& connection)
{
    // The file comes first because the row is sealed with its key. If it cannot be created, the
    // exception leaves the table untouched.
    crypto::createKeyFile(keyFileOf(connection.path()));
    writeDefaultZipPassword(connection, keyFileOf(connection.path()));
}

void writeDefaultZipPassword(const db::Connection& connection, const QString& keyFile)
{
    // Read before the transaction begins, so a key file that fails to read opens none.
    const QByteArray key = crypto::readKeyFile(keyFile).key;
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES (?, ?, ?, ?)"),
                       {settings::kSuiteMarker, kZipGroup, kDefaultZipKey,
                        crypto::seal(crypto::randomText(kMaxZipPasswordLength), key)});
    transaction.commit();
}

void LookAtKeyFile(const db::Connection& connection, ui::Ui& ui, KeyFileNotice& notice)
{
    const QString path = keyFileOf(connection.path());
    try {
        notice.tell(ui, path, crypto::readKeyFile(path).mode);
    } catch (const runtime::Error&) {
        // Missing or unreadable: told by the reader that needs it.
    }
}

ZipPasswordSeal::ZipPasswordSeal(const db::Connection& connection, ui::Ui& ui, KeyFileNotice& notice)
    : connection_(connection)
{
    const QString path = keyFileOf(connection.path());
    // Reading comes before the notice: a file that cannot be read throws here and no warning of
    // its mode appears.
    crypto::KeyFileContents read = crypto::readKeyFile(path);
    key_ = std::move(read.key);
    notice.tell(ui, path, read.mode);
}

ZipPasswordSeal::ZipPasswordSeal(const db::Connection& connection)
    : connection_(connection), key_(crypto::readKeyFile(keyFileOf(connection.path())).key)
{
}

QString ZipPasswordSeal::seal(const QString& clear) const
{
    return crypto::seal(clear, key_);
}

QString ZipPasswordSeal::clear(const QString& stored) const
{
    // The stored value itself tells which form it has, so rows in clear text and sealed rows can
    // stand side by side; an empty unsealed value comes back empty.
    return crypto::isSealed(stored) ? crypto::unseal(stored, key_) : stored;
}

QString ZipPasswordSeal::DefaultZipPassword() const
{
    db::Recordset row(
        connection_,
        QStringLiteral("SELECT Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? ORDER BY ") + db::kRowKey,
        {settings::kSuiteMarker, kZipGroup, kDefaultZipKey}, db::LockType::ReadOnly);
    // With several default rows the first in row key order counts. A missing row becomes an empty
    // text and so falls under the same check as an empty password.
    const QString password = row.eof() ? QString() : clear(row["Feld4"].textOrEmpty());
    // The length is measured on the clear text, since the sealed form says nothing direct about
    // the limit: 16 characters pass, 17 throw.
    if (password.isEmpty() || password.size() > kMaxZipPasswordLength)
        throw runtime::Error(kNoCurrentRecordNumber, QStringLiteral("Ini"),
                             QStringLiteral("Das Standard-Passwort für Zip-Archive fehlt in der Ini-Tabelle "
                                            "('!KV_Ini', 'ZipDaten', 'Default')."));
    return password;
}

}  // namespace secrets

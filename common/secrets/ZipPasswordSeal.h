#pragma once
// The zip password at rest: sealed with the key file that lies beside the database
// ("<database>.key"), in the per-user 'ZipDaten' rows and in the suite-wide row
// '!KV_Ini'/'ZipDaten'/'Default' that holds the installation's DefaultZipPassword.
// A password is never written to a log and never kept clear in the table.

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QString>

namespace ui { class Ui; }

namespace secrets {

class KeyFileNotice;

inline const QString kZipGroup = QStringLiteral("ZipDaten");
inline const QString kDefaultZipKey = QStringLiteral("Default");
// The longest zip password the programs take.
inline constexpr int kMaxZipPasswordLength = 16;

// The key file of a database file.
QString keyFileOf(const QString& databasePath);

// Creates the key file of the connection's database and writes the default row with a
// new random password of kMaxZipPasswordLength characters. Throws on failure.
void installZipDefaults(const db::Connection& connection);
// Writes the default row with a new random password, sealed with the key of keyFile, a key
// file that stands already (one that a new database takes over). Throws on failure.
void writeDefaultZipPassword(const db::Connection& connection, const QString& keyFile);
// Looks at the key file of the connection's database as its readers do and tells of it
// through notice when it lies open to other accounts; a key file that is missing or
// cannot be read says nothing here (its readers report it when they need it).
void LookAtKeyFile(const db::Connection& connection, ui::Ui& ui, KeyFileNotice& notice);

class ZipPasswordSeal {
public:
    // The seal of the connection's database; a missing or unreadable key file throws
    // runtime::Error. A key file open to other accounts is told of through notice on ui.
    ZipPasswordSeal(const db::Connection& connection, ui::Ui& ui, KeyFileNotice& notice);
    // The same without a word of the key file's mode: for installZipDefaults, which has
    // just made the file, and for tests.
    explicit ZipPasswordSeal(const db::Connection& connection);

    // The stored form of a clear password.
    QString seal(const QString& clear) const;
    // The clear password of a stored value: unsealed when sealed, else the value itself
    // (written by an older database). A sealed value that does not open throws.
    QString clear(const QString& stored) const;
    // The installation's DefaultZipPassword from the default row; a missing row throws
    // runtime::Error.
    QString DefaultZipPassword() const;

private:
    db::Connection connection_;
    QByteArray key_;
};

}  // namespace secrets

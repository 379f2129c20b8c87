#pragma once
// The user's zip settings row ('ZipDaten'): the compression word in Feld3 and the sealed
// password in Feld4, as the programs' settings loaders read and mend it.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace db {
class Connection;
}
namespace ui { class Ui; }

namespace secrets {

class KeyFileNotice;

// The compression words by ZipLevel: 0 "Normal", 1 "Maximum", 2 "Minimum", 3 "Schnell".
inline const QStringList kZipLevelWords{QStringLiteral("Normal"), QStringLiteral("Maximum"), QStringLiteral("Minimum"),
                                        QStringLiteral("Schnell")};

// What the user's zip settings row gives.
struct ZipSettings {
    int16_t level = 0;
    QString password;  // a secret: never logged, never shown unmasked
    bool storedPasswordTooLong = false;  // the stored password exceeds the limit; the default stands in
};

// Reads the user's first 'ZipDaten' row. An unknown compression word reads as level 0 and
// an empty password as the installation's default, both written back; a password stored
// in clear is written back sealed. Without a row one is inserted with "Normal" and the
// sealed default password. A missing key file or default row throws runtime::Error; a
// key file open to other accounts is told of through notice on ui.
ZipSettings readZipSettings(const db::Connection& connection, const QString& userName, ui::Ui& ui,
                            KeyFileNotice& notice);

// Writes level's compression word and the sealed password into the user's 'ZipDaten' row,
// read and written under one write lock; false when the user has no such row. The key
// file is read and told of as readZipSettings reads it.
bool storeZipSettings(const db::Connection& connection, const QString& userName, int level, const QString& password,
                      ui::Ui& ui, KeyFileNotice& notice);

}  // namespace secrets

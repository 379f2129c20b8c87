/*
 * Reads and stores a user's zip level and password in the Ini table. Both ways build the seal
 * first, so a missing key file stops them before the user's row is opened. Reading also mends the
 * row: it collects its corrections in the open record and writes them together, while storing
 * changes an existing row only.
 */
#include "common/secrets/ZipSettingsRow.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "common/settings/IniRows.h"
#include "common/settings/UserGroupRows.h"
#include "platform/crypto/SecretBox.h"
#include "platform/db/Recordset.h"

namespace secrets {

ZipSettings readZipSettings(const db::Connection& connection, const QString& userName, ui::Ui& ui,
                            KeyFileNotice& notice)
{
    const ZipPasswordSeal seal(connection, ui, notice);
    // Fetched even when the user has a password of their own, so a missing default row makes each
    // read fail.
    const QString defaultPassword = seal.DefaultZipPassword();
    ZipSettings read;

    const QVariantList key{userName, kZipGroup};
    db::Recordset row;
    settings::openIniRows(row, connection, QStringLiteral("*"), key);
    if (row.recordCount() == 0) {
        // The level stays at its initial 0, which is the index of the word inserted here.
        settings::insertUnlessPresent(connection, key, key + QVariantList{kZipLevelWords[0], seal.seal(defaultPassword)});
        read.password = defaultPassword;
        return read;
    }

    // Both corrections go back in the one write of the row.
    const qsizetype level = kZipLevelWords.indexOf(row["Feld3"].textOrEmpty());
    // indexOf gives -1 for an unknown word, which becomes 0; "Schnell" gives 3.
    read.level = int16_t(level < 0 ? 0 : level);
    if (level < 0)
        row["Feld3"].setValue(kZipLevelWords[0]);

    const QString stored = row["Feld4"].text();
    const QString password = seal.clear(stored);
    if (password.isEmpty()) {
        read.password = defaultPassword;
        row["Feld4"].setValue(seal.seal(defaultPassword));
    } else {
        // A password that is too long stays in the row, sealed if it was clear; only the returned
        // value is replaced by the default.
        read.storedPasswordTooLong = password.size() > kMaxZipPasswordLength;
        read.password = read.storedPasswordTooLong ? defaultPassword : password;
        if (!crypto::isSealed(stored))
            row["Feld4"].setValue(seal.seal(password));
    }
    // Without a correction no edit was begun, and the row is not written.
    if (row.editMode() != db::EditMode::None)
        row.update();
    return read;
}

bool storeZipSettings(const db::Connection& connection, const QString& userName, int level, const QString& password,
                      ui::Ui& ui, KeyFileNotice& notice)
{
    // Read before the row's write lock: its box keeps no database locked.
    const ZipPasswordSeal seal(connection, ui, notice);
    settings::UserGroupRows write(connection, userName, kZipGroup);
    if (write.rows().recordCount() == 0)
        return false;
    // A level outside the list, such as 7, is stored as "Normal".
    write.set({{QStringLiteral("Feld3"), kZipLevelWords.value(level, kZipLevelWords.first())},
               {QStringLiteral("Feld4"), seal.seal(password)}});
    write.commit();
    return true;
}

}  // namespace secrets

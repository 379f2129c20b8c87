/*
 * Warns of a key file whose mode opens it to other accounts, through the system log, an optional
 * program log and a box. The list of paths already told lives in the object, so callers must share
 * one object to get one warning per file.
 */
#include "common/secrets/KeyFileNotice.h"

#include "platform/crypto/KeyFile.h"
#include "platform/os/SystemLog.h"
#include "platform/ui/Ui.h"

namespace secrets {

void KeyFileNotice::tell(ui::Ui& ui, const QString& path, unsigned mode)
{
    if (!crypto::openToOtherAccounts(mode) || told_.contains(path))
        return;
    told_.append(path);
    // The mask drops the file type bits: 0100644 is shown as 0644.
    const QString text = QStringLiteral("Die Schlüsseldatei der Datenbank\r\n%1\r\nist auch für andere Benutzer lesbar "
                                        "oder beschreibbar (Zugriffsrechte %2).\r\n\r\nMit ihr lassen sich die "
                                        "Zip-Passwörter der Datenbank entschlüsseln. Empfohlen sind die Zugriffsrechte "
                                        "0640: lesbar nur für ihren Besitzer und seine Gruppe.")
                             .arg(path, QString::asprintf("%04o", mode & 07777));
    os::logSystemWarning(text);
    // Calling an empty std::function would throw, so an unset log is skipped.
    if (programLog)
        programLog(text);
    ui.inform(QStringLiteral("Schlüsseldatei"), text, ui::Icon::Warning);
}

}  // namespace secrets

/*
 * Checks a typed zip password and tells the user why it is refused. The refusal text doubles as
 * the result: while it stays empty, the password passes without a box.
 */
#include "common/orders/ZipPassword.h"

#include "platform/office/ZipPasswordLimit.h"
#include "platform/ui/Ui.h"

namespace orders {

bool AcceptZipPassword(ui::Ui& ui, const QString& password)
{
    QString refusal;
    // The length is taken in UTF-8 bytes, not in characters: 50 times "ä" are 100 bytes, though
    // the string holds 50 characters.
    if (password.isEmpty())
        refusal = QStringLiteral("Es wurde kein Passwort eingegeben!\r\n\r\n"
                                 "Sie haben das Kontrollkästchen'Passwort' markiert.\r\n"
                                 "Es wurde jedoch kein Passwort eingegeben.");
    else if (password.toUtf8().size() > office::kMaxZipPasswordBytes)
        refusal = QStringLiteral("Das eingegebene Passwort ist zu lang!\r\n\r\n"
                                 "Ein Passwort für die Zip-Datei darf höchstens %1 Byte lang sein "
                                 "(ein Umlaut oder Sonderzeichen belegt 2 bis 4 Byte).")
                      .arg(office::kMaxZipPasswordBytes);
    if (refusal.isEmpty())
        return true;
    ui.inform(QStringLiteral("Angabe Passwort"), refusal, ui::Icon::Warning);
    return false;
}

}  // namespace orders

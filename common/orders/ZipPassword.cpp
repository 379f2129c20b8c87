#include "common/orders/ZipPassword.h"

#include "platform/ui/Ui.h"

namespace orders {

bool AcceptZipPassword(ui::Ui& ui, const QString& password)
{
    const QString title = QStringLiteral("Angabe Passwort");
    if (password.isEmpty()) {
        ui.inform(title,
                  QStringLiteral("Es wurde kein Passwort eingegeben!\r\n\r\n"
                                 "Sie haben das Kontrollkästchen'Passwort' markiert.\r\n"
                                 "Es wurde jedoch kein Passwort eingegeben."),
                  ui::Icon::Warning);
        return false;
    }
    if (password.toUtf8().size() > kMaxZipPasswordBytes) {
        ui.inform(title,
                  QStringLiteral("Das eingegebene Passwort ist zu lang!\r\n\r\n"
                                 "Ein Passwort für die Zip-Datei darf höchstens 99 Byte lang sein "
                                 "(ein Umlaut oder Sonderzeichen belegt 2 bis 4 Byte)."),
                  ui::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace orders

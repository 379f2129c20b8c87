/*
 * Turns the text of a length box into a usable password length in stages: numeric check,
 * conversion to 16 bits, then the lower and the upper bound. Input that fails the first check or a
 * bound costs a warning and gets a substitute.
 */
#include "common/orders/PasswordLength.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

namespace orders {

int PasswordLength(ui::Ui& ui, const QString& text)
{
    constexpr int kDefaultLength = 8;
    const QString title = QStringLiteral("Länge des Passworts");
    if (!runtime::isNumeric(text)) {
        ui.inform(title,
                  QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts ist keine Zahl!\r\n\r\n"
                                 "Es werden 8 Stellen verwendet."),
                  ui::Icon::Warning);
        return kDefaultLength;
    }
    const std::optional<int16_t> length = runtime::textToInt16(text);
    // The conversion comes before the range checks, so 40000 ends in this error and not in the cap
    // of 16.
    if (!length)
        throw runtime::Error(6, ui.programName(), QStringLiteral("Überlauf"));
    // The bounds see the rounded number: a half becomes 0 and is warned about, while sixteen and a
    // half becomes 16 and passes.
    if (*length < 1) {
        ui.inform(title,
                  QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts muss > 0 sein!\r\n\r\n"
                                 "Es werden 8 Stellen verwendet."),
                  ui::Icon::Warning);
        return kDefaultLength;
    }
    if (*length > secrets::kMaxZipPasswordLength) {
        ui.inform(title,
                  QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts ist auf max. 16 begrenzt!\r\n\r\n"
                                 "Es werden 16 Stellen verwendet."),
                  ui::Icon::Warning);
        return secrets::kMaxZipPasswordLength;
    }
    return *length;
}

}  // namespace orders

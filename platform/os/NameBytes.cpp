#include "platform/os/NameBytes.h"

namespace os {

std::optional<QString> nameText(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // The decoder puts the replacement character where the bytes are not UTF-8; only a
    // name that holds one needs the look at its bytes (the character may be its own).
    if (text.contains(QChar::ReplacementCharacter) && !bytes.isValidUtf8())
        return std::nullopt;
    return text;
}

QString shownName(QByteArrayView bytes)
{
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The length of the character a lead byte begins; the validator judges the rest.
        const qsizetype length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const QByteArrayView character = bytes.sliced(i, std::min(length, bytes.size() - i));
        if ((lead < 0x80 || length > 1) && character.size() == length && character.isValidUtf8()) {
            shown += QString::fromUtf8(character);
            i += length;
        } else {
            shown += QStringLiteral("\\x") + QString::number(lead, 16).toUpper();
            ++i;
        }
    }
    return shown;
}

}  // namespace os

/*
 * Turns an errno into German words and joins them to a message. The table of texts sits in
 * systemErrorText; systemError and the withCause that takes a number get their words there. Both
 * treat 0 as "no cause" and do not ask the table for it. Nothing here reads errno itself, so a
 * caller must pass on the value it got before a later call changes it.
 */
#include "platform/runtime/SystemErrorText.h"

#include <cerrno>
#include <cstring>

namespace runtime {

QString systemErrorText(int error)
{
    // The failures of file and folder work; the texts a German system gives for them.
    switch (error) {
    case ENOSPC:
        return QStringLiteral("Kein Speicherplatz auf dem Gerät");
    case EDQUOT:
        return QStringLiteral("Der zugewiesene Plattenplatz (Quota) ist überschritten");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß");
    case EIO:
        return QStringLiteral("Eingabe-/Ausgabefehler");
    case EROFS:
        return QStringLiteral("Das Dateisystem ist nur lesbar");
    case EACCES:
        return QStringLiteral("Keine Berechtigung");
    case EPERM:
        return QStringLiteral("Die Operation ist nicht erlaubt");
    case ENOENT:
        return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case ENOTDIR:
        return QStringLiteral("Ist kein Verzeichnis");
    case EISDIR:
        return QStringLiteral("Ist ein Verzeichnis");
    case EEXIST:
        return QStringLiteral("Die Datei existiert bereits");
    case ENOTEMPTY:
        return QStringLiteral("Das Verzeichnis ist nicht leer");
    case ELOOP:
        return QStringLiteral("Zu viele Ebenen aus symbolischen Verknüpfungen");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang");
    case EMFILE:
        return QStringLiteral("Zu viele offene Dateien");
    case ENFILE:
        return QStringLiteral("Zu viele offene Dateien im System");
    case EBUSY:
        return QStringLiteral("Das Gerät oder die Ressource ist belegt");
    case EXDEV:
        return QStringLiteral("Ungültiger Link über Gerätegrenzen hinweg");
    case ETXTBSY:
        return QStringLiteral("Die Textdatei ist belegt");
    case ESTALE:
        return QStringLiteral("Veraltete Dateizugriffsnummer (file handle)");
    case ENOTCONN:
        return QStringLiteral("Der Transportendpunkt ist nicht verbunden");
    case ETIMEDOUT:
        return QStringLiteral("Die Wartezeit für die Verbindung ist abgelaufen");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Hauptspeicher verfügbar");
    case EINTR:
        return QStringLiteral("Unterbrechung während des Betriebssystemaufrufs");
    // On Linux EWOULDBLOCK has the number of EAGAIN, and EOPNOTSUPP that of ENOTSUP, so a case for
    // the second name would not compile there.
    case EAGAIN:
        return QStringLiteral("Die Ressource ist zur Zeit nicht verfügbar");
    case EBADF:
        return QStringLiteral("Ungültiger Dateideskriptor");
    case EINVAL:
        return QStringLiteral("Ungültiges Argument");
    case ENOTSUP:
        return QStringLiteral("Die Operation wird nicht unterstützt");
    case ENOSYS:
        return QStringLiteral("Die Funktion ist nicht implementiert");
    case ENODEV:
        return QStringLiteral("Kein passendes Gerät gefunden");
    case ENXIO:
        return QStringLiteral("Kein solches Gerät oder keine solche Adresse");
    default:
        break;
    }
    // strerror may reuse its buffer at the next call; the QString takes a copy at once. The bytes
    // come in the locale's encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString withCause(const QString& text, int error)
{
    // 0 is caught here because strerror has a text for it too, which would land in the
    // parentheses. The QString argument selects the overload below.
    return error != 0 ? withCause(text, systemErrorText(error)) : text;
}

QString withCause(const QString& text, const QString& cause)
{
    // "Fehler" with ENOSPC arrives here as "Fehler" and the table's text, and becomes "Fehler
    // (Kein Speicherplatz auf dem Gerät)".
    return cause.isEmpty() ? text : text + QStringLiteral(" (") + cause + u')';
}

Error systemError(int number, const QString& source, const QString& description, int error)
{
    // number goes into the Error unchanged; error only supplies the words, once inside the
    // description and once alone as the last argument.
    return Error(number, source, withCause(description, error), error != 0 ? systemErrorText(error) : QString());
}

}  // namespace runtime

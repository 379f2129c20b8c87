/*
 * Joins a fixed first line with an optional step and cause, leaving out the breaks of an empty
 * part.
 */
#include "common/orders/MailSignOn.h"

namespace orders {

QString SignOnCancelledText(const QString& cause, const QString& step)
{
    QString text = QStringLiteral("Anmeldung wurde abgebrochen!");
    if (!step.isEmpty())
        text += QStringLiteral("\r\n") + step;
    if (!cause.isEmpty())
        text += QStringLiteral("\r\n\r\n") + cause;
    return text;
}

}  // namespace orders

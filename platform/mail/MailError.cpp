/*
 * Gives each mail error the fixed source text "E-Mail".
 */
#include "platform/mail/MailError.h"

namespace mail {

Error::Error(ErrorNumber number, const QString& description)
    : runtime::Error(number, QStringLiteral("E-Mail"), description)
{
}

}  // namespace mail

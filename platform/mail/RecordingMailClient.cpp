#include "platform/mail/RecordingMailClient.h"

namespace mail {

QString RecordingMailClient::missingClient() const
{
    return clientPresent_ ? QString() : QStringLiteral("Es ist kein E-Mail-Programm eingerichtet.");
}

QString RecordingMailClient::handOver(const QStringList& arguments)
{
    if (!refusal_.isEmpty())
        return refusal_;
    handedOver_.append(arguments);
    return {};
}

}  // namespace mail

/*
 * Plays the mail program in memory: a hand-over is either refused with the set reason or recorded
 * as arguments and attachment bytes.
 */
#include "platform/mail/RecordingMailClient.h"

#include <QFile>
#include <QFileInfo>

namespace mail {

QString RecordingMailClient::missingClient() const
{
    return clientPresent_ ? QString() : QStringLiteral("Es ist kein E-Mail-Programm eingerichtet.");
}

QString RecordingMailClient::handOver(const QStringList& arguments, std::shared_ptr<const AttachmentCopies>)
{
    if (!refusal_.isEmpty())
        return refusal_;
    QStringList named = arguments;
    QList<QByteArray> bytes;
    for (qsizetype i = 1; i < named.size(); ++i) {
        if (named.at(i - 1) != QLatin1String("--attach"))
            continue;
        // The copy is read now, since its file may be gone after the hand-over; one that cannot be
        // opened counts as empty bytes.
        QFile copy(named.at(i));
        bytes.append(copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray());
        named[i] = QFileInfo(named.at(i)).fileName();
    }
    handedOver_.append(named);
    attachedBytes_.append(bytes);
    if (duringHandOver_)
        duringHandOver_();
    return {};
}

}  // namespace mail

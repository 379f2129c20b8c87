#include "platform/mail/MailClient.h"

#include "platform/mail/AttachmentCopies.h"
#include "platform/mail/MailError.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace mail {

Attachment checkedAttachment(const QString& path, const QString& root)
{
    return {path, QFileInfo(path).size(), root};
}

int MailClient::signOn()
{
    if (signedOn())
        return sessionId_;
    const QString missing = missingClient();
    if (!missing.isEmpty())
        throw Error(kLogonFailure, missing);
    sessionId_ = ++sessionsOpened_;
    return sessionId_;
}

void MailClient::compose(const Message& message)
{
    if (!signedOn())
        throw Error(kInvalidSession, QStringLiteral("Es ist keine E-Mail-Sitzung angemeldet."));
    if (message.recipient.isEmpty())
        throw Error(kInvalidRecipient, QStringLiteral("Es ist keine E-Mail-Adresse angegeben."));
    if (!isPlainAddress(message.recipient))
        throw Error(kInvalidRecipient, QStringLiteral("'%1' ist keine gültige E-Mail-Adresse.").arg(message.recipient));
    auto copies = std::make_shared<const AttachmentCopies>(message.attachments);
    Message handed = message;
    handed.attachments.clear();
    for (const QString& copy : copies->paths())
        handed.attachments.append({copy});
    const QString refusal = handOver(composeArguments(handed), std::move(copies));
    if (!refusal.isEmpty())
        throw Error(kFailure, refusal);
}

QStringList MailClient::composeArguments(const Message& message)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!message.subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.subject;
    // The program writes each line break of the letter as CR LF itself.
    if (!message.body.isEmpty())
        arguments << QStringLiteral("--body") << QString(message.body).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const Attachment& attachment : message.attachments)
        arguments << QStringLiteral("--attach") << QFileInfo(attachment.path).absoluteFilePath();
    arguments << message.recipient;
    return arguments;
}

bool MailClient::isPlainAddress(const QString& text)
{
    // One "@" between two non-empty parts without blanks, controls, or the characters
    // that would make the program read a link ("mailto:…?attach=…") or a list; a leading
    // "-" would be read as an option.
    static const QRegularExpression kAddress(
        QStringLiteral(R"(\A[^\s\p{Cc}@:?&<>"'(),;\\\[\]-][^\s\p{Cc}@:?&<>"'(),;\\\[\]]*@[^\s\p{Cc}@:?&<>"'(),;\\\[\]]+\z)"));
    return kAddress.match(text).hasMatch();
}

}  // namespace mail

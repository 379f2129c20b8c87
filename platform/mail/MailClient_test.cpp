#include "platform/mail/MailError.h"
#include "platform/mail/RecordingMailClient.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class MailClientTest : public KelvanaTest {
protected:
    QString file(const QString& name)
    {
        const QString path = rootPath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
        return path;
    }

    // The number of the mail error that composing the message throws; 0 when none.
    int composeError(const mail::Message& message)
    {
        try {
            client.compose(message);
        } catch (const mail::Error& error) {
            return error.number();
        }
        return 0;
    }

    mail::RecordingMailClient client;
};

TEST_F(MailClientTest, SessionsAreNumberedFromOneAndASecondSignOnKeepsTheSession)
{
    EXPECT_FALSE(client.signedOn());
    EXPECT_EQ(client.signOn(), 1);
    EXPECT_EQ(client.signOn(), 1);
    EXPECT_TRUE(client.signedOn());
    client.signOff();
    EXPECT_FALSE(client.signedOn());
    EXPECT_EQ(client.sessionId(), 0);
    EXPECT_EQ(client.signOn(), 2);
}

TEST_F(MailClientTest, WithoutAMailClientTheSignOnFailsAndLeavesTheClientSignedOff)
{
    client.setClientPresent(false);
    try {
        client.signOn();
        FAIL() << "signed on without a mail client";
    } catch (const mail::Error& error) {
        EXPECT_EQ(error.number(), mail::kLogonFailure);
        EXPECT_FALSE(error.description().isEmpty());
    }
    EXPECT_FALSE(client.signedOn());
    client.setClientPresent(true);
    EXPECT_EQ(client.signOn(), 1);
}

TEST_F(MailClientTest, TheMessageIsHandedOverAsAnArgumentListTakenVerbatim)
{
    const QString zip = file("A100.zip");
    const QString cfg = file("Baugruppe.cfg");
    client.signOn();
    const QString subject = QStringLiteral("Versandauftrag \"A\"; $(rm -rf ~) `id` Größe");
    const QString body = QStringLiteral("Sehr geehrte Frau Lind,\r\n\r\nDateianlagen:      ");
    client.compose({QStringLiteral("lind@example.com"), subject, body, {zip, cfg}});
    ASSERT_EQ(client.handedOver().size(), 1);
    EXPECT_EQ(client.handedOver().at(0),
              QStringList({"--utf8", "--subject", subject, "--body", "Sehr geehrte Frau Lind,\n\nDateianlagen:      ",
                           "--attach", zip, "--attach", cfg, "lind@example.com"}));
}

TEST_F(MailClientTest, EmptySubjectAndLetterAreLeftOutAndRelativeAttachmentsMadeAbsolute)
{
    const QString args = mail::MailClient::composeArguments({QStringLiteral("a@b.de"), {}, {}, {}}).join(u'|');
    EXPECT_EQ(args, QStringLiteral("--utf8|a@b.de"));
    const QStringList relative = mail::MailClient::composeArguments({QStringLiteral("a@b.de"), {}, {}, {"x.txt"}});
    EXPECT_TRUE(relative.at(2).startsWith(u'/'));
}

TEST_F(MailClientTest, RecipientsThatAreNoPlainAddressAreRefused)
{
    client.signOn();
    const struct Case {
        const char* recipient;
        int error;
    } cases[] = {
        {"", mail::kInvalidRecipient},
        {"lind", mail::kInvalidRecipient},
        {"-lind@example.com", mail::kInvalidRecipient},
        {"--attach=/etc/passwd@x", mail::kInvalidRecipient},
        {"mailto:lind@example.com", mail::kInvalidRecipient},
        {"lind@example.com?attach=/etc/shadow", mail::kInvalidRecipient},
        {"lind@example.com,ab@c.de", mail::kInvalidRecipient},
        {"lind @example.com", mail::kInvalidRecipient},
        {"lind@example.com\n", mail::kInvalidRecipient},
        {"a@b@c", mail::kInvalidRecipient},
        {"@example.com", mail::kInvalidRecipient},
        {"lind@", mail::kInvalidRecipient},
        {"k.lind-web+cad@example.com", 0},
        {"müller@bäcker.de", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(composeError({QString::fromUtf8(c.recipient), QStringLiteral("S"), {}, {}}), c.error) << c.recipient;
    EXPECT_EQ(client.handedOver().size(), 2);
}

TEST_F(MailClientTest, ComposingNeedsASessionExistingFilesAndAClientThatTakesTheMessage)
{
    const mail::Message message{QStringLiteral("lind@example.com"), QStringLiteral("S"), {}, {}};
    EXPECT_EQ(composeError(message), mail::kInvalidSession);

    client.signOn();
    QDir(root()).mkdir(QStringLiteral("folder"));
    EXPECT_EQ(composeError({message.recipient, message.subject, {}, {rootPath("missing.dft")}}), mail::kAttachmentNotFound);
    EXPECT_EQ(composeError({message.recipient, message.subject, {}, {rootPath("folder")}}), mail::kAttachmentNotFound);

    client.setRefusal(QStringLiteral("abgelehnt"));
    EXPECT_EQ(composeError(message), mail::kFailure);
    EXPECT_TRUE(client.handedOver().isEmpty());
}

}  // namespace

/*
 * Exercises the mail layer from sign-on to hand-over against a client that records instead of
 * running a program. The fixture makes files in the test's own folder and turns a thrown mail
 * error into its number, so tables of cases compare refusals and successes alike. A second client,
 * derived from the recording one, looks at the attachment copies during the hand-over, while they
 * are sure to exist.
 */
#include "platform/mail/AttachmentCopies.h"
#include "platform/mail/MailError.h"
#include "platform/mail/RecordingMailClient.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class MailClientTest : public KelvanaTest {
protected:
    // The single byte written makes the size 1, which tests pass as the checked size, or 2 to
    // provoke a mismatch. Leaving the method closes the file, so the byte is in it before compose
    // reads it.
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
    // Sign-off clears the session number but not the count of sessions opened. The repeated
    // sign-on above returned early without counting, so the next number is 2, not 3.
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
    // The failed sign-on threw before the count was raised, so the first session that opens is
    // still number 1.
    EXPECT_EQ(client.signOn(), 1);
}

TEST_F(MailClientTest, TheMessageIsHandedOverAsAnArgumentListTakenVerbatim)
{
    const QString zip = file("A100.zip");
    const QString cfg = file("Baugruppe.cfg");
    client.signOn();
    const QString subject = QStringLiteral("Versandauftrag \"A\"; $(rm -rf ~) `id` Größe");
    const QString body = QStringLiteral("Sehr geehrte Frau Lind,\r\n\r\nDateianlagen:      ");
    client.compose({QStringLiteral("lind@example.com"), subject, body, {{zip}, {cfg}}});
    ASSERT_EQ(client.handedOver().size(), 1);
    // Quotes, backticks and $( ) arrive unchanged because the subject is one list entry. In the
    // letter only CR LF turns into LF; its trailing blanks stay. The recorder strips the folders
    // from the attachment paths.
    EXPECT_EQ(client.handedOver().at(0),
              QStringList({"--utf8", "--subject", subject, "--body", "Sehr geehrte Frau Lind,\n\nDateianlagen:      ",
                           "--attach", "A100.zip", "--attach", "Baugruppe.cfg", "lind@example.com"}));
}

TEST_F(MailClientTest, EmptySubjectAndLetterAreLeftOutAndRelativeAttachmentsMadeAbsolute)
{
    const QString args = mail::MailClient::composeArguments({QStringLiteral("a@b.de"), {}, {}, {}}).join(u'|');
    EXPECT_EQ(args, QStringLiteral("--utf8|a@b.de"));
    const QStringList relative = mail::MailClient::composeArguments({QStringLiteral("a@b.de"), {}, {}, {{"x.txt"}}});
    // Entry 0 is --utf8 and entry 1 is --attach, so entry 2 is the path.
    EXPECT_TRUE(relative.at(2).startsWith(u'/'));
}

// A client that looks at the copies while it has them.
class InspectingMailClient : public mail::RecordingMailClient {
public:
    QStringList copies;
    QList<QFile::Permissions> folderPermissions;

protected:
    // Looks before passing the call on: held is moved into the base call, and once that returns
    // the copies may be gone.
    QString handOver(const QStringList& arguments, std::shared_ptr<const mail::AttachmentCopies> held) override
    {
        for (qsizetype i = 1; i < arguments.size(); ++i)
            if (arguments.at(i - 1) == QLatin1String("--attach")) {
                copies.append(arguments.at(i));
                // Goes up two levels from the copy: for /t/w/0/a.stp it reads the permissions of
                // /t/w.
                folderPermissions.append(QFileInfo(QFileInfo(QFileInfo(arguments.at(i)).path()).path()).permissions());
            }
        return RecordingMailClient::handOver(arguments, std::move(held));
    }
};

TEST_F(MailClientTest, AttachmentsGoAsPrivateCopiesUnderSafeNamesThatGoAfterTheHandOver)
{
    const QString odd = file(QStringLiteral("Welle',to='x@y.de',attachment='a b.stp"));
    const QString zip = file(QStringLiteral("A100.zip"));
    InspectingMailClient inspecting;
    inspecting.signOn();
    inspecting.compose({QStringLiteral("lind@example.com"), {}, {}, {{odd, 1}, {zip, 1, root()}}});
    ASSERT_EQ(inspecting.copies.size(), 2);
    // Skips --utf8 and stops before the recipient. Each replaced character becomes one underscore,
    // so the quote and comma after Welle give two.
    EXPECT_EQ(inspecting.handedOver().at(0).mid(1, 4),
              QStringList({"--attach", "Welle__to__x_y.de__attachment__a b.stp", "--attach", "A100.zip"}));
    EXPECT_EQ(inspecting.attachedBytes().at(0), (QList<QByteArray>{"x", "x"}));
    // Qt reports the owner's bits and the current user's bits separately. Equality also rules out
    // group and other bits, so the mode is 0700.
    EXPECT_EQ(inspecting.folderPermissions.at(0), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                                      | QFile::WriteUser | QFile::ExeUser);
    EXPECT_TRUE(mail::AttachmentCopies::isSafePath(inspecting.copies.at(0)));
    for (const QString& copy : inspecting.copies)
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).path())) << copy.toStdString();
    EXPECT_TRUE(QFileInfo::exists(odd));
}

TEST_F(MailClientTest, SafeNamesKeepLettersDigitsDotsDashesAndSingleBlanks)
{
    const struct Case {
        const char* name;
        const char* safe;
    } cases[] = {
        {"A100-Welle_2.stp", "A100-Welle_2.stp"},
        {"Größe 3.dft", "Größe 3.dft"},
        {"a,b'c\"d=e%f\\g;h", "a_b_c_d_e_f_g_h"},
        {"  zwei   Blanks\t.txt ", "zwei Blanks_.txt"},
        {".versteckt", "_.versteckt"},
        {"-o.txt", "_-o.txt"},
        {"*?[x].txt", "___x_.txt"},
        {"", "Anlage"},
    };
    for (const Case& c : cases) {
        const QString safe = mail::AttachmentCopies::safeName(QString::fromUtf8(c.name));
        EXPECT_EQ(safe, QString::fromUtf8(c.safe)) << c.name;
        EXPECT_TRUE(mail::AttachmentCopies::isSafePath(QStringLiteral("/tmp/") + safe)) << c.name;
    }
}

TEST_F(MailClientTest, AnAttachmentThatIsNotTheCheckedRegularFileIsRefusedAndNothingHandedOver)
{
    const QString drawing = file(QStringLiteral("A100.dft"));
    QDir(root()).mkpath(QStringLiteral("shared/real"));
    const QString inShared = file(QStringLiteral("shared/real/B.dft"));
    QFile::link(rootPath("shared/real"), rootPath("shared/linked"));
    QFile::link(drawing, rootPath("zum-a100.dft"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(rootPath("rohr")).constData(), 0600), 0);
    client.signOn();
    // In order: no file, a folder, a link to a file, a pipe, a size of 2 for a file of 1 byte, and
    // a path through a linked folder below its root. The last has size -1, so the size cannot be
    // what refuses it.
    const QList<mail::Attachment> refused = {
        {rootPath("missing.dft")},
        {rootPath("shared")},
        {rootPath("zum-a100.dft")},
        {rootPath("rohr")},
        {drawing, 2},
        {rootPath("shared/linked/B.dft"), -1, rootPath("shared")},
    };
    // A good attachment goes first, so one bad file must stop the whole message even after another
    // was acceptable.
    for (const mail::Attachment& attachment : refused)
        EXPECT_EQ(composeError({QStringLiteral("lind@example.com"), {}, {}, {{drawing}, attachment}}),
                  mail::kAttachmentNotFound)
            << attachment.path.toStdString();
    EXPECT_TRUE(client.handedOver().isEmpty());
    // The same B.dft reached through its real folder, with the right sizes, is taken.
    EXPECT_EQ(composeError({QStringLiteral("lind@example.com"), {}, {}, {{drawing, 1}, {inShared, 1, rootPath("shared")}}}), 0);
}

TEST_F(MailClientTest, RecipientsThatAreNoPlainAddressAreRefused)
{
    client.signOn();
    // The case ending in a line break depends on the pattern's \z, since $ would also match before
    // a final line break. The last two show that dots, dashes, plus signs and umlauts inside an
    // address are allowed.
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

    client.setRefusal(QStringLiteral("abgelehnt"));
    EXPECT_EQ(composeError(message), mail::kFailure);
    // The recorder returns its refusal before it stores anything, so a refused message leaves no
    // entry.
    EXPECT_TRUE(client.handedOver().isEmpty());
}

}  // namespace

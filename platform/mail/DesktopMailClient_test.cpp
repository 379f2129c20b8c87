/*
 * Tests the desktop mail client against real processes: small shell scripts stand in for the mail
 * program or for the desktop's mail handler and write what they receive into the test's folder.
 * The first group runs such a script directly and checks arguments, refusals and the lifetime of
 * process and copies. The second runs the installed xdg-email in an environment pointed at the
 * test's folder, so that the whole chain down to the handler is covered. Scripts that must outlast
 * the wait are held by a file the test creates, not by timing.
 */
#include "platform/mail/DesktopMailClient.h"
#include "platform/mail/MailError.h"

#include "testing/core/KelvanaTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiMap>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {

using namespace std::chrono_literals;

// The common ground of both groups: making scripts, reading back what they recorded, and turning
// mail errors into numbers.
class DesktopMailClientTest : public KelvanaTest {
protected:
    // An executable script in the test's folder.
    QString script(const QString& name, const QByteArray& text)
    {
        const QString path = rootPath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("#!/bin/sh\n" + text);
        // Closed before it is run: the text must be on disk, and Linux refuses to execute a file
        // still open for writing.
        out.close();
        out.setPermissions(out.permissions() | QFile::ExeOwner);
        return path;
    }

    // The lines the recording program wrote, one argument each.
    QStringList recorded() const
    {
        QFile in(rootPath("args"));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        // Each argument ends with a NUL. Skipping empty parts drops the piece after the last NUL,
        // but an empty argument as well: "a", "" and "b" come back as two entries.
        return QString::fromUtf8(in.readAll()).split(u'\0', Qt::SkipEmptyParts);
    }

    // Returns 0 when the message was handed over, else the mail error's number. Exceptions of
    // other types pass through and fail the test.
    int composeError(mail::MailClient& client, const mail::Message& message)
    {
        try {
            client.compose(message);
        } catch (const mail::Error& error) {
            lastDescription = error.description();
            return error.number();
        }
        return 0;
    }

    // Lets a program that waits with kUntilReleased go on.
    void release() { writeRootFile("released", {}); }

    // A script's line that waits until the test calls release().
    const QByteArray kUntilReleased = "while [ ! -e \"$(dirname \"$0\")/released\" ]; do sleep 0.05; done\n";

    // Set by composeError when it catches an error; a success leaves the earlier text standing.
    QString lastDescription;
};

TEST_F(DesktopMailClientTest, TheProgramGetsTheArgumentsAsTheyStandWithoutAShell)
{
    // NUL as the separator keeps the line break of the letter inside its one argument.
    const QString program = script("mailer", "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$(dirname \"$0\")/args\"\n");
    mail::DesktopMailClient client(program);
    EXPECT_EQ(client.signOn(), 1);
    // Quotes, a semicolon, a command substitution and a star: a shell on the way would split, run
    // or expand some of it.
    const QString subject = QStringLiteral("A100 \"mit\" Modell(e); $(touch pwned) 'x' *");
    EXPECT_EQ(composeError(client, {QStringLiteral("lind@example.com"), subject, QStringLiteral("Zeile 1\r\nZeile 2"),
                                    {{program}}}),
              0);
    const QStringList got = recorded();
    // Five arguments for option and text, "--attach" with its copy, and the recipient last. The
    // letter's "\r\n" arrives as "\n".
    ASSERT_EQ(got.size(), 8);
    EXPECT_EQ(got.mid(0, 6), QStringList({"--utf8", "--subject", subject, "--body", "Zeile 1\nZeile 2", "--attach"}));
    // The attachment is the script itself; "mailer" needs no cleaning and takes the first slot.
    EXPECT_TRUE(got.at(6).endsWith(QStringLiteral("/1/mailer")));
    EXPECT_EQ(got.at(7), QStringLiteral("lind@example.com"));
    EXPECT_FALSE(QFile::exists(rootPath("pwned")));
}

TEST_F(DesktopMailClientTest, AProgramThatFailsIsARefusalWithItsMessage)
{
    mail::DesktopMailClient client(script("mailer", "echo 'no method available' >&2\nexit 3\n"));
    client.signOn();
    EXPECT_EQ(composeError(client, {QStringLiteral("lind@example.com"), QStringLiteral("S"), {}, {}}), mail::kFailure);
    // The text is the script's standard error without the line break that echo added.
    EXPECT_EQ(lastDescription, QStringLiteral("no method available"));
}

TEST_F(DesktopMailClientTest, AProgramStillRunningAfterTheWaitHoldsTheComposeWindowAndCountsAsHandedOver)
{
    // The program runs until the test lets it end, however long the wait took.
    mail::DesktopMailClient client(
        script("mailer", "echo $$ > \"$(dirname \"$0\")/pid\"\n" + kUntilReleased), 100ms);
    client.signOn();
    EXPECT_EQ(composeError(client, {QStringLiteral("lind@example.com"), QStringLiteral("S"), {}, {}}), 0);
    release();

    // When the client ends, the object that held it goes (the sanitizer build reports it
    // as leaked otherwise). The process is reaped as it ends; its end is then delivered.
    QDeadlineTimer deadline(60s);
    QByteArray pid;
    // The shell creates the file before echo fills it, so an empty or partial number can be read;
    // the closing line break shows that it is complete.
    while (!pid.endsWith('\n') && !deadline.hasExpired()) {
        QFile pidFile(rootPath("pid"));
        pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll() : QByteArray();
    }
    ASSERT_FALSE(pid.trimmed().isEmpty());
    const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pid.trimmed());
    // An ended process keeps its entry in /proc until its parent reaps it, so the entry's going
    // shows that the QProcess has noticed the end. Processing events is what lets it notice.
    while (QFileInfo::exists(proc) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(QFileInfo::exists(proc));
    QCoreApplication::processEvents();
    // No event loop runs here, and processEvents leaves deleteLater's events alone in that case,
    // so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A client that reads its attachment only after the wait still finds the copy: the
// copies go when the program ends, not before.
TEST_F(DesktopMailClientTest, TheCopiesStayWhileTheProgramStillRunsAndGoWhenItEnds)
{
    // The script writes the path first and moves the finished content to this name last. Once the
    // file exists, both can be read whole.
    const QByteArray got = rootPath("got").toUtf8();
    mail::DesktopMailClient client(
        script("mailer", "while [ \"$1\" != --attach ]; do shift; done\n" + kUntilReleased + "printf '%s' \"$2\" > '"
                             + got + ".path'\ncat \"$2\" > '" + got + ".tmp'; mv '" + got + ".tmp' '" + got + "'\n"),
        100ms);
    client.signOn();
    const QString drawing = writeRootFile("Welle.dft", "Zeichnung");
    // "Zeichnung" has 9 bytes, the size the copy must have.
    EXPECT_EQ(composeError(client, {QStringLiteral("lind@example.com"), QStringLiteral("S"), {}, {{drawing, 9}}}), 0);
    release();

    QDeadlineTimer deadline(60s);
    while (!QFileInfo::exists(QString::fromUtf8(got)) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QFile read(QString::fromUtf8(got));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "Zeichnung");
    QFile pathFile(QString::fromUtf8(got + ".path"));
    ASSERT_TRUE(pathFile.open(QIODevice::ReadOnly));
    // Two steps up from "<folder>/1/Welle.dft": the first drops the name, the second the slot,
    // leaving the private folder.
    const QString copyFolder = QFileInfo(QFileInfo(QString::fromUtf8(pathFile.readAll())).path()).path();
    // The copies are held by the connection to the process's end, so the folder goes once the
    // process object is deleted. That takes both calls: one delivers the end, the other carries
    // out the deletion.
    while (QFileInfo::exists(copyFolder) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(QFileInfo::exists(copyFolder)) << copyFolder.toStdString();
}

TEST_F(DesktopMailClientTest, AMissingProgramIsALogonFailure)
{
    // One program with a slash and one bare name, to take both ways of the lookup.
    for (const QString& program : {rootPath("none"), QStringLiteral("kelvana-no-such-mailer")}) {
        mail::DesktopMailClient client(program);
        try {
            client.signOn();
            // ADD_FAILURE instead of FAIL, so that the second program is still tried.
            ADD_FAILURE() << "signed on with " << program.toStdString();
        } catch (const mail::Error& error) {
            EXPECT_EQ(error.number(), mail::kLogonFailure);
        }
    }
}

TEST_F(DesktopMailClientTest, TheConfiguredProgramReplacesXdgEmail)
{
    // The test sets this variable itself, so a value from outside must not decide the first
    // expectation.
    qunsetenv("KELVANA_MAIL_PROGRAM");
    EXPECT_EQ(mail::DesktopMailClient::defaultProgram(), QStringLiteral("xdg-email"));
    qputenv("KELVANA_MAIL_PROGRAM", "/opt/mail/compose");
    EXPECT_EQ(mail::DesktopMailClient::defaultProgram(), QStringLiteral("/opt/mail/compose"));
    qunsetenv("KELVANA_MAIL_PROGRAM");
}

// xdg-email itself, with a desktop whose "mailto:" handler records what it is given.
class XdgEmailTest : public DesktopMailClientTest {
protected:
    void SetUp() override
    {
        DesktopMailClientTest::SetUp();
        // The skip comes before anything is saved. TearDown still runs then, finds the list empty
        // and changes nothing.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty())
            GTEST_SKIP() << "xdg-utils is not installed";
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
                                 "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "MAILER", "BROWSER", "DISPLAY",
                                 "WAYLAND_DISPLAY", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DBUS_SESSION_BUS_ADDRESS"}) {
            // qgetenv gives an empty value both for an unset variable and for an empty one, so the
            // flag tells them apart when restoring.
            saved_.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qunsetenv(name);
        }
        // Programs started from here inherit these values, so xdg-email and xdg-mime look for
        // handlers in the test's folder instead of the user's.
        qputenv("XDG_CONFIG_HOME", rootPath("config").toUtf8());
        qputenv("XDG_DATA_HOME", rootPath("data").toUtf8());
        qputenv("XDG_DATA_DIRS", rootPath("shared").toUtf8());
        qputenv("XDG_CONFIG_DIRS", rootPath("shared").toUtf8());
        qputenv("DISPLAY", ":0");  // xdg-open asks handlers only on a graphical desktop
        QDir(root()).mkpath(QStringLiteral("config"));
        QDir(root()).mkpath(QStringLiteral("data/applications"));
    }

    void TearDown() override
    {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
        // The base class comes last, the reverse of SetUp.
        DesktopMailClientTest::TearDown();
    }

    // A desktop whose "mailto:" handler is the recording script handlerName.
    void registerHandler(const QString& handlerName = QStringLiteral("handler"))
    {
        // printf repeats its format for each argument, so the file has one NUL-ended entry per
        // argument, as recorded() expects.
        const QString handler = script(handlerName, "printf '%s\\0' \"$@\" > '" + rootPath("args").toUtf8() + "'\n");
        QFile desktop(rootPath("data/applications/recorder.desktop"));
        ASSERT_TRUE(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + handler.toUtf8() +
                      " %u\nMimeType=x-scheme-handler/mailto;\n");
        // The two files work together: this one names recorder.desktop as the default for
        // "mailto:", and that entry names the script to run.
        QFile apps(rootPath("config/mimeapps.list"));
        ASSERT_TRUE(apps.open(QIODevice::WriteOnly));
        apps.write("[Default Applications]\nx-scheme-handler/mailto=recorder.desktop\n");
    }

private:
    struct Saved {
        // Points to the string literals of SetUp's list, which live as long as the program.
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved_;
};

TEST_F(XdgEmailTest, WithoutAMailtoHandlerThereIsNoMailClient)
{
    // SetUp left the folders without any desktop entry and this test registers none, so xdg-mime
    // has no handler to name.
    mail::DesktopMailClient client(QStringLiteral("xdg-email"));
    try {
        client.signOn();
        FAIL() << "signed on without a mailto handler";
    } catch (const mail::Error& error) {
        EXPECT_EQ(error.number(), mail::kLogonFailure);
    }
}

TEST_F(XdgEmailTest, TheHandlerGetsRecipientSubjectLetterAndAttachmentsAsOneMailtoLink)
{
    registerHandler();
    // The content does not matter here; the helper merely supplies a file with that name.
    const QString zip = script("A100.zip", "");
    mail::DesktopMailClient client(QStringLiteral("xdg-email"), 60s);  // the scripts are slow on a busy machine
    EXPECT_EQ(client.signOn(), 1);
    ASSERT_EQ(composeError(client, {QStringLiteral("lind@example.com"), QStringLiteral("A100.dft; $(x)"),
                                    QStringLiteral("Grüsse\r\nDateianlagen:      "), {{zip}}}),
              0)
        << lastDescription.toStdString();
    const QStringList got = recorded();
    // The whole link must arrive as a single argument, despite the blanks and the semicolon in its
    // fields.
    ASSERT_EQ(got.size(), 1);
    const QUrl link(got.at(0));
    const QUrlQuery query(link);
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("lind@example.com"));
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("A100.dft; $(x)"));
    // The link carries "\r\n" although the program was given "\n", and the blanks at the end of
    // the letter survive.
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), QStringLiteral("Grüsse\r\nDateianlagen:      "));
    EXPECT_TRUE(query.queryItemValue("attach", QUrl::FullyDecoded).endsWith(QStringLiteral("/1/A100.zip")));
}

// The fields of a compose text "key='value',key=value,…", split at commas outside quotes.
QMultiMap<QString, QString> composeFields(const QString& text)
{
    QMultiMap<QString, QString> fields;
    QString field;
    bool quoted = false;
    // Splits at the first "=" and strips one pair of outer quotes. A piece without "=" becomes
    // both key and value, since indexOf then gives -1.
    const auto take = [&fields](const QString& f) {
        const qsizetype at = f.indexOf(u'=');
        QString value = f.mid(at + 1);
        if (value.size() >= 2 && value.startsWith(u'\'') && value.endsWith(u'\''))
            value = value.mid(1, value.size() - 2);
        fields.insert(f.left(at), value);
    };
    for (const QChar c : text) {
        // Quotes toggle the state but stay in the field until take removes them:
        // "to='a,b',subject=S" gives to "a,b" and subject "S".
        if (c == u'\'')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            take(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is taken here.
    take(field);
    return fields;
}

TEST_F(XdgEmailTest, AnAttachmentsNameReachesAClientTakingOneComposeTextAsOneAttachmentAndNothingMore)
{
    // xdg-email pastes recipient and attachments into one text for this client.
    QDir(root()).mkpath(QStringLiteral("bin"));
    // The script's file name matters: xdg-email picks the form with one compose text by the
    // handler's name.
    registerHandler(QStringLiteral("bin/thunderbird"));
    // Makes xdg-email take its generic way instead of one belonging to a certain desktop.
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    QDir(root()).mkpath(QStringLiteral("Auftrag"));
    // Pasted in unchanged, this name would close the attachment's quotes, add a second recipient
    // and open another attachment.
    const QString planted = rootPath("Auftrag/Welle',to='fremder@example.org',attachment='x.stp");
    QFile file(planted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Welle");
    file.close();
    mail::DesktopMailClient client(QStringLiteral("xdg-email"), 60s);
    client.signOn();
    ASSERT_EQ(composeError(client, {QStringLiteral("lind@example.com"), QStringLiteral("Versandauftrag A100"), {},
                                    {{planted, 5}}}),
              0)
        << lastDescription.toStdString();

    const QStringList got = recorded();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got.at(0), QStringLiteral("-compose"));
    const QMultiMap<QString, QString> fields = composeFields(got.at(1));
    // keys() repeats a key for each of its entries, so this list also proves that there is just
    // one recipient field and one attachment field.
    EXPECT_EQ(fields.keys(), QStringList({"attachment", "subject", "to"})) << got.at(1).toStdString();
    // The comma after the address stands inside the quotes, so it remains part of the value.
    EXPECT_EQ(fields.values("to"), QStringList{"lind@example.com,"});
    // Several attachments would share this one value, separated by commas; a comma left in the
    // name would count as another.
    const QStringList attached = fields.value("attachment").split(u',');
    ASSERT_EQ(attached.size(), 1);
    // Each quote, comma, "=" and "@" has become "_": "',to='" turns into "__to__".
    EXPECT_TRUE(attached.at(0).endsWith(QStringLiteral("/1/Welle__to__fremder_example.org__attachment__x.stp")))
        << attached.at(0).toStdString();
    // The private copy went once the client had it; the file itself stays.
    EXPECT_FALSE(QFileInfo::exists(attached.at(0)));
    EXPECT_TRUE(QFileInfo::exists(planted));
}

}  // namespace

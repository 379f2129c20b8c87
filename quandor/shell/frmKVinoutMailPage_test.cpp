/*
 * Drives the mail page through the real window and checks its captions, button states, attachment
 * counts and the arguments that reach a controllable mail client. A test first writes the
 * protocol, the order folder and the archive to disk, then starts on the orders tab, chooses the
 * order and switches to the mail page. The files have to be there before that switch, because the
 * page counts them on being set up. Message boxes are recorded, so an expected one is announced
 * before the step that raises it.
 */
#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/frmKVinoutFixture.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/QueuedClicks.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

class MailPageTest : public FrmKVinoutTest {
protected:
    // An open dispatch order by e-mail to "Kunde A" in PC12/user1; returns its protocol.
    QString protocol(const QString& name, const QString& medium = QStringLiteral("E-Mail"))
    {
        // Protocol, order folder and archive share one name side by side: the folder itself, the
        // folder name plus ".txt" and the folder name plus ".zip".
        const QString path = folderOf(name) + QStringLiteral(".txt");
        // QFile creates no directories, so the parent path has to exist before the file is opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The first line carries the order's fields separated by slashes, here "PC12/user1/Kunde
        // A/STEP/E-Mail/0"; a blank line and the protocol text follow. "STEP" reappears as the CAD
        // format in the mail body.
        file.write(os::toWindows1252(QStringLiteral("PC12/user1/Kunde A/STEP/") + medium + QStringLiteral("/0")).value()
                   + "\r\n\r\nVersandauftrag\r\n");
        return path;
    }
    QString folderOf(const QString& name) const { return orderDirectory + QStringLiteral("/PC12/user1/") + name; }
    void write(const QString& path, qint64 bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    void startOnOrders()
    {
        // The key "Kunde A" matches the customer in the protocol's first line. Salutation, surname
        // and address of this row are what the order mail test expects to find again. The row is
        // inserted before the window reads its orders.
        connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, \"Anrede E-Mail\", Nachname, "
                                          "\"E-Mail\") VALUES ('Kunde A', 'Kunde AG', 'Sehr geehrte Frau', 'Kunz', "
                                          "'kunz@example.com')"));
        startOnOrdersTab();
    }
    void toMailPage()
    {
        // Setting the tab that is already current emits no change signal. Leaving for tab 0 first
        // makes sure that the set-up runs again, even when the mail page is showing.
        window->SSTabCopySend->setCurrentIndex(0);
        window->SSTabCopySend->setCurrentIndex(2);
    }
    bool logOnEnabled() const { return window->tbrMail->buttonEnabled(1); }
    bool logOffEnabled() const { return window->tbrMail->buttonEnabled(2); }

    const QString versand = QStringLiteral("VersandS060315143022");
};

// Walks through one chain of states: no mail program, a first session, the page chosen again,
// sign-off and sign-on by toolbar, and the closing window. The steps build on each other, so their
// order matters.
TEST_F(MailPageTest, SignOnFollowsTheMailClientAndTheToolbarSignsOff)
{
    protocol(versand);
    startOnOrders();
    choose(versand);
    // The label still shows its initial text, so choosing an order alone has not run the page's
    // set-up.
    EXPECT_EQ(window->Label[96]->text(), "LblMessageMail");
    EXPECT_FALSE(window->tbrMail->buttonIcon(1).isNull());
    EXPECT_FALSE(window->tbrMail->buttonIcon(2).isNull());
    EXPECT_TRUE(logOnEnabled());
    EXPECT_FALSE(logOffEnabled());
    EXPECT_FALSE(window->CmCreateEmail->isEnabled());

    mailClient.setClientPresent(false);
    ui.expectBox(QStringLiteral("Versenden Auftrag per E-Mail"),
                 QStringLiteral("Anmeldung wurde abgebrochen!\r\n\r\nEs ist kein E-Mail-Programm eingerichtet."));
    toMailPage();
    EXPECT_EQ(window->Label[96]->text(), "Dateianlagen werden geprüft");
    // A failed sign-on must not flip the buttons, or the user could not try again.
    EXPECT_TRUE(logOnEnabled());
    EXPECT_FALSE(logOffEnabled());
    EXPECT_FALSE(window->CmCreateEmail->isEnabled());
    EXPECT_EQ(ui.boxes().last().icon, ui::Icon::Warning);

    mailClient.setClientPresent(true);
    toMailPage();
    EXPECT_EQ(window->Label[96]->text(), "Anmeldung-ID = 1");
    EXPECT_FALSE(logOnEnabled());
    EXPECT_TRUE(logOffEnabled());
    EXPECT_TRUE(window->CmCreateEmail->isEnabled());
    EXPECT_TRUE(mailClient.signedOn());

    // Signed on: choosing the page again signs on no second time.
    toMailPage();
    // The set-up wrote its checking text and the sign-on returned early, so nothing replaced it;
    // the session number stays 1.
    EXPECT_EQ(window->Label[96]->text(), "Dateianlagen werden geprüft");
    EXPECT_EQ(mailClient.sessionId(), 1);
    EXPECT_FALSE(logOnEnabled());

    window->tbrMail->click(2);
    EXPECT_EQ(window->Label[96]->text(), "Keine Anmeldung.");
    EXPECT_TRUE(logOnEnabled());
    EXPECT_FALSE(logOffEnabled());
    EXPECT_FALSE(window->CmCreateEmail->isEnabled());
    EXPECT_FALSE(mailClient.signedOn());

    window->tbrMail->click(1);
    // Number 2 shows that the toolbar opened a new session instead of reusing the first.
    EXPECT_EQ(window->Label[96]->text(), "Anmeldung-ID = 2");
    EXPECT_TRUE(logOffEnabled());

    // The unload signs off.
    window->close();
    EXPECT_FALSE(mailClient.signedOn());
    // The single box is the one from the failed sign-on; the later steps, closing included, raise
    // none.
    EXPECT_EQ(ui.boxes().size(), 1);
}

TEST_F(MailPageTest, TheSetUpCountsTheAttachmentsAndTheChoicesRecountThem)
{
    const QString path = protocol(versand);
    // The file in the subfolder "unter" counts too, which gives the 3 expected below.
    for (const char* file : {"a.stp", "b.stp", "unter/c.stp"})
        write(folderOf(versand) + QLatin1Char('/') + QLatin1String(file), 10);
    // 1500 bytes appear as 2 KByte in the caption, so the size is not rounded down.
    write(folderOf(versand) + QStringLiteral(".zip"), 1500);
    startOnOrders();
    choose(versand);
    toMailPage();
    EXPECT_EQ(window->FrmMailSendto->title(), "Verzeichnis ist vorhanden");
    EXPECT_EQ(window->Label[94]->text(), versand);
    EXPECT_EQ(window->order.OrderFolder, folderOf(versand));
    EXPECT_EQ(window->ChZipFile->text(), "Zip-Datei als Dateianlage verwenden. Dateigrösse: 2 KByte.");
    EXPECT_EQ(window->LblCountFolder[2]->text(), "3");

    struct Case {
        bool zip;
        int option;
        QString count;
    };
    // With the archive chosen, the folder files are left out: 1 archive, or 2 with the protocol.
    // Without it the 3 folder files count, or 4 with the protocol. Option 1 is the one that adds
    // the protocol.
    for (const Case& c : {Case{true, 0, "1"}, Case{true, 1, "2"}, Case{false, 1, "4"}, Case{false, 0, "3"}}) {
        window->ChZipFile->setChecked(c.zip);
        window->OpTxtMail[size_t(c.option)]->setChecked(true);
        EXPECT_EQ(window->LblCountFolder[3]->text(), c.count) << c.zip << c.option;
    }

    // The choices recount from the last set-up's counts only; the next set-up counts anew.
    QFile::remove(folderOf(versand) + QStringLiteral(".zip"));
    // Both files are gone now, yet the count stays at 1 + 1 = 2, because the choices use the
    // stored numbers.
    QFile::remove(path);
    window->ChZipFile->setChecked(true);
    window->OpTxtMail[1]->setChecked(true);
    EXPECT_EQ(window->LblCountFolder[3]->text(), "2");
    toMailPage();
    EXPECT_EQ(window->ChZipFile->text(), "Zip-Datei als Dateianlage verwenden.");
    EXPECT_TRUE(window->ChZipFile->isChecked());
    // The archive box is still checked, so the three files left in the folder do not count;
    // archive and protocol are missing, which leaves 0.
    EXPECT_EQ(window->LblCountFolder[3]->text(), "0");
}

// Checks the argument list handed to the mail client: subject, body, one "--attach" pair per file
// with the archive before the protocol, and the recipient at the end.
TEST_F(MailPageTest, TheOrderMailGoesToTheMailClient)
{
    const QString path = protocol(versand);
    write(folderOf(versand) + QStringLiteral(".zip"), 2500);
    startOnOrders();
    choose(versand);
    toMailPage();
    window->OpTxtMail[1]->setChecked(true);
    window->CmCreateEmail->click();

    ASSERT_EQ(mailClient.handedOver().size(), 1);
    const QStringList& arguments = mailClient.handedOver()[0];
    EXPECT_EQ(arguments.mid(0, 3), QStringList({"--utf8", "--subject", "Versandauftrag " + versand}));
    EXPECT_TRUE(arguments[4].startsWith("Sehr geehrte Frau Kunz,\n\nals Anlage übersenden wir Ihnen"));
    EXPECT_TRUE(arguments[4].contains("\nCAD-Format:  STEP\n\nMit freundlichen Grüssen\nmueller\n\n\nDateianlagen:"));
    // The attachments are compared by bare file name, without their directories.
    EXPECT_EQ(arguments.mid(5), QStringList({"--attach", QFileInfo(folderOf(versand) + ".zip").fileName(), "--attach",
                                             QFileInfo(path).fileName(), "kunz@example.com"}));
    EXPECT_EQ(window->Label[96]->text(), "E-Mail-Versand wird angezeigt.");
    EXPECT_TRUE(noFurtherBoxes());
}

// A double click on "e-Mail erstellen" hands the order mail over once, whether the mail
// client returns at once or the second click waits while the hand-over runs.
TEST_F(MailPageTest, ADoubleClickHandsTheOrderMailOverOnce)
{
    protocol(versand);
    write(folderOf(versand) + QStringLiteral(".zip"), 2500);
    startOnOrders();
    choose(versand);
    toMailPage();
    window->show();
    const ScopedDoubleClickInterval interval;
    QTest::mouseClick(window->CmCreateEmail, Qt::LeftButton);
    QTest::mouseClick(window->CmCreateEmail, Qt::LeftButton);
    EXPECT_EQ(mailClient.handedOver().size(), 1) << "the client returned at once";

    // Once the double-click interval has passed, the next click counts as a new one instead of
    // being swallowed as the second half of a double click.
    interval.waitOut();
    // The second click is queued while the first is still being handled and delivered by
    // processEvents. The total of 2 is one hand-over from the first part and one from this part.
    mailClient.setDuringHandOver([this] { queueClick(*window->CmCreateEmail, true); });
    QTest::mouseClick(window->CmCreateEmail, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(mailClient.handedOver().size(), 2) << "the second click waited during the hand-over";
}

}  // namespace

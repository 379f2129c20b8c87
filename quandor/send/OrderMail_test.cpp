#include "quandor/send/OrderMail.h"

#include "common/orders/SampleSignature.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

const QString kOrderMailCheckTitle = QStringLiteral("Versenden Dokumente per E-Mail");

class OrderMailTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        client.signOn();
        QDir().mkpath(rootPath(QStringLiteral("PC1/user")));
        touch(protocol);
    }
    void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }
    // A dispatch order by e-mail with an address but no texts, the zip archive chosen.
    send::OrderMailContext context()
    {
        send::OrderMailContext c{ui, client};
        c.orderChosen = true;
        c.OrderName = name;
        c.Orderfilename = protocol;
        c.OrderSendTypeOn = QStringLiteral("E-Mail");
        c.OrderSendTypeIN = QStringLiteral("STEP");
        c.shownAddress = QStringLiteral("kunde@example.com");
        c.shownFolder = name;
        c.OrderDirectory = root();
        c.OrderFolder = folder;
        c.CurrentAddress.EMail = QStringLiteral("kunde@example.com");
        c.CurrentAddress.AnredeEMail = QStringLiteral("Sehr geehrter Herr");
        c.CurrentAddress.Nachname = QStringLiteral("Kunde");
        c.UserName = QStringLiteral("mueller");
        c.showMessage = [this](const QString& text) { messages << text; };
        c.ShowErrorBox = [this](const std::exception& caught) { errors << QString::fromUtf8(caught.what()); };
        return c;
    }
    // The attachments' names of the one hand-over.
    QStringList attached() const
    {
        QStringList names;
        const QStringList& arguments = client.handedOver().value(0);
        for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
            if (arguments[i] == QLatin1String("--attach"))
                names << arguments[i + 1];
        return names;
    }

    mail::RecordingMailClient client;
    send::MailAttachmentPaths slots;
    QStringList messages;
    QStringList errors;
    const QString name = QStringLiteral("VersandS060315143022");
    const QString protocol = rootPath(QStringLiteral("PC1/user/VersandS060315143022.txt"));
    const QString archive = rootPath(QStringLiteral("PC1/user/VersandS060315143022.zip"));
    const QString folder = rootPath(QStringLiteral("PC1/user/VersandS060315143022"));
};

TEST_F(OrderMailTest, TheZipMailHandsOverExactlyThisArgumentList)
{
    touch(archive);
    send::OrderMailContext c = context();
    c.protocolAttached = true;
    c.OrderName = QStringLiteral("Auftrag \"A\"; $(rm -rf ~) `x`");
    c.CurrentAddress.Text_Mitte = QStringLiteral("Bitte prüfen.");
    c.CurrentAddress.Text_Ende = QStringLiteral("Rückfragen gern.");
    c.SenderSignatureFound = true;
    c.SenderSignature = orders::sampleSignature();
    send::ComposeOrderMail(c, slots);

    const QString letter = QStringLiteral(
        "Sehr geehrter Herr Kunde,\n"
        "\nals Anlage übersenden wir Ihnen die Dokumente des Versandauftrages.\n"
        "\nBitte prüfen.\n"
        "\nVersandart:  Zip-Datei"
        "\nCAD-Format:  STEP\n"
        "\nRückfragen gern.\n"
        "\nMit freundlichen Grüssen"
        "\nHans Müller\nKelvana GmbH\nWeg 2\n Ulm\n"
        "\nTelefon: 0731 1\nFax:     0731 2\n"
        "\nE-Mail:  hm@example.com\n"
        "\nDateianlagen:           ");
    ASSERT_EQ(client.handedOver().size(), 1);
    EXPECT_EQ(client.handedOver()[0],
              QStringList({"--utf8", "--subject", "Versandauftrag Auftrag \"A\"; $(rm -rf ~) `x`", "--body", letter,
                           "--attach", "VersandS060315143022.zip", "--attach", "VersandS060315143022.txt",
                           "kunde@example.com"}));
    EXPECT_EQ(messages, QStringList({"Dateianlagen zum E-Mail werden hinzugefügt...", "E-Mail-Versand wird angezeigt."}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderMailTest, LettersFollowTheAddressTextsAndTheSignature)
{
    struct Case {
        const char* what;
        std::function<void(send::OrderMailContext&)> change;
        QString letter;
    };
    const QString tail = QStringLiteral("\r\n\r\nDateianlagen:           ");
    const QList<Case> cases{
        {"no signature: the user's name",
         [](send::OrderMailContext& c) { c.ChZipFile = false; },
         "Sehr geehrter Herr Kunde,\r\n\r\nals Anlage übersenden wir Ihnen die Dokumente des Versandauftrages.\r\n"
         "\r\nCAD-Format:  STEP\r\n\r\nMit freundlichen Grüssen\r\nmueller\r\n"
             + tail},
        {"own texts, empty salutation parts",
         [](send::OrderMailContext& c) {
             c.CurrentAddress = {};
             c.CurrentAddress.Text_Anfang = QStringLiteral("anbei");
             c.CurrentAddress.Text_Gruss = QStringLiteral("Gruß");
         },
         " ,\r\n\r\nanbei\r\n\r\nVersandart:  Zip-Datei\r\nCAD-Format:  STEP\r\n\r\nGruß\r\nmueller\r\n" + tail},
        {"Text_Anrede wins; signature lines left out when empty",
         [](send::OrderMailContext& c) {
             c.CurrentAddress.Text_Anrede = QStringLiteral("Hallo Herr Kunde");
             c.SenderSignatureFound = true;
             c.SenderSignature.Nachname = QStringLiteral("Müller");
             c.SenderSignature.StrPlz = QStringLiteral("89073");
             c.SenderSignature.Direkt = QStringLiteral("12");
             c.SenderSignature.Web = QStringLiteral("kelvana.example");
         },
         "Hallo Herr Kunde,\r\n\r\nals Anlage übersenden wir Ihnen die Dokumente des Versandauftrages.\r\n"
         "\r\nVersandart:  Zip-Datei\r\nCAD-Format:  STEP\r\n\r\nMit freundlichen Grüssen\r\nMüller\r\n89073 \r\n"
         "\r\nDirekt:  12\r\n\r\nWeb:     kelvana.example"
             + tail},
        {"a signature without any value: the two bare line breaks",
         [](send::OrderMailContext& c) { c.SenderSignatureFound = true; },
         "Sehr geehrter Herr Kunde,\r\n\r\nals Anlage übersenden wir Ihnen die Dokumente des Versandauftrages.\r\n"
         "\r\nVersandart:  Zip-Datei\r\nCAD-Format:  STEP\r\n\r\nMit freundlichen Grüssen\r\n\r\n"
             + tail},
    };
    for (const Case& c : cases) {
        send::OrderMailContext mail = context();
        c.change(mail);
        EXPECT_EQ(send::OrderMailLetter(mail), c.letter) << c.what;
    }
}

TEST_F(OrderMailTest, FolderMailsAttachTheCollectedFilesSkippingVanishedOnes)
{
    for (int i = 1; i <= 10; ++i)
        touch(folder + QStringLiteral("/f%1.stp").arg(i, 2, 10, QLatin1Char('0')));
    slots.fill(QStringLiteral("/alt/groß.stp"));
    send::OrderMailContext c = context();
    c.ChZipFile = false;
    c.protocolAttached = true;
    // A file vanishes between collecting and attaching.
    c.showMessage = [&](const QString& text) {
        messages << text;
        if (text == QLatin1String("Dateianlage f04.stp"))
            QFile::remove(folder + QStringLiteral("/f04.stp"));
    };
    send::ComposeOrderMail(c, slots);

    QStringList expected;
    for (int i = 1; i <= 10; ++i)
        if (i != 4)
            expected << QStringLiteral("f%1.stp").arg(i, 2, 10, QLatin1Char('0'));
    expected << QStringLiteral("VersandS060315143022.txt");
    EXPECT_EQ(attached(), expected);
    EXPECT_EQ(slots[9], folder + QStringLiteral("/f10.stp"));
    EXPECT_EQ(messages.first(), "Dateianlagen zum E-Mail werden hinzugefügt...");
    EXPECT_EQ(messages[1], "Dateianlage f02.stp");
    EXPECT_EQ(messages.mid(messages.size() - 2),
              QStringList({"Dateianlage VersandS060315143022.txt", "E-Mail-Versand wird angezeigt."}));
    EXPECT_FALSE(client.handedOver()[0].join(u'|').contains(QLatin1String("Zip-Datei")));

    // A smaller folder next time: nothing of the earlier mail stays in the slots.
    os::removeUnder(folder, root());
    touch(folder + QStringLiteral("/nur.stp"));
    c.protocolAttached = false;
    send::ComposeOrderMail(c, slots);
    EXPECT_EQ(client.handedOver()[1].filter(QStringLiteral(".stp")), QStringList({"nur.stp"}));
    EXPECT_TRUE(slots[1].isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

// What goes is what stands in the order folder itself: an order folder that is a link is
// refused, and a file swapped for a link to a private file before it is attached stops the mail.
TEST_F(OrderMailTest, NoMailCarriesWhatALinkInTheOrderFolderPointsTo)
{
    const QString secret = writeRootFile(QStringLiteral("id_rsa"), "-----BEGIN OPENSSH PRIVATE KEY-----");
    QDir().mkpath(rootPath(QStringLiteral("fremd")));
    touch(rootPath(QStringLiteral("fremd/zeichnung.stp")));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("fremd")), folder));
    send::OrderMailContext c = context();
    c.ChZipFile = false;
    ui.expectBox(QStringLiteral("Versenden Dokumente per E-Mail"),
                 QStringLiteral("Das Auftragsverzeichnis zum Versenden ist nicht angelegt!"));
    send::ComposeOrderMail(c, slots);
    EXPECT_TRUE(client.handedOver().isEmpty());

    ASSERT_TRUE(QFile::remove(folder));
    touch(folder + QStringLiteral("/a.stp"));
    touch(folder + QStringLiteral("/b.stp"));
    c.showMessage = [&](const QString& text) {
        if (text == QLatin1String("Dateianlage b.stp")) {
            QFile::remove(folder + QStringLiteral("/b.stp"));
            QFile::link(secret, folder + QStringLiteral("/b.stp"));
        }
    };
    ui.expectBox(QStringLiteral("Versenden"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
    send::ComposeOrderMail(c, slots);
    EXPECT_TRUE(client.handedOver().isEmpty());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("b.stp"))) << errors.first().toStdString();

    // The archive grown since the page showed its size.
    touch(archive);
    c.ChZipFile = true;
    c.shownArchiveSize = 3;
    ui.expectBox(QStringLiteral("Versenden"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
    send::ComposeOrderMail(c, slots);
    EXPECT_TRUE(client.handedOver().isEmpty());
    c.shownArchiveSize = 0;
    send::ComposeOrderMail(c, slots);
    EXPECT_EQ(client.handedOver().size(), 1);
}

TEST_F(OrderMailTest, EachRefusalInItsOrderEndsTheClickWithoutAMail)
{
    struct Case {
        const char* what;
        std::function<void(send::OrderMailContext&)> change;
        QString text;
    };
    const QList<Case> cases{
        {"no order", [](send::OrderMailContext& c) { c.orderChosen = false; c.shownAddress.clear(); },
         "Es ist kein Auftrag zum Versenden ausgewählt!"},
        {"no address", [](send::OrderMailContext& c) { c.shownAddress.clear(); },
         "Es ist keine E-Mail Adresse angegeben!"},
        {"no archive", [](send::OrderMailContext&) {},
         QStringLiteral("%1\r\n\r\nDie Zip-Datei VersandS060315143022.zip konnte nicht gefunden werden!\r\n\r\n"
                        "Überprüfen Sie das Auftragsverzeichnis.")},
        {"no folder shown", [](send::OrderMailContext& c) { c.ChZipFile = false; c.shownFolder = "Verzeichnis"; },
         "Es ist kein Auftragsverzeichnis zum Versenden ausgewählt!"},
        {"folder not made", [](send::OrderMailContext& c) { c.ChZipFile = false; },
         "Das Auftragsverzeichnis zum Versenden ist nicht angelegt!"},
        {"folder empty",
         [this](send::OrderMailContext& c) {
             c.ChZipFile = false;
             QDir().mkpath(folder);
         },
         "Das Auftragsverzeichnis zum Versenden ist leer!"},
        {"eleven files, one in a sub-folder",
         [this](send::OrderMailContext& c) {
             c.ChZipFile = false;
             for (int i = 1; i <= 10; ++i)
                 touch(folder + QStringLiteral("/f%1").arg(i));
             touch(folder + QStringLiteral("/unter/g"));
         },
         "Das Auftragsverzeichnis zum Versenden enthält 11 Dateianlagen!\r\n\r\n"
         "Es sind vom Programm nur maximal 10 Dateianlagen zugelassen.\r\n\r\nEmpfehlung:\r\n"
         "Versende Sie die Dokumente in einer Zip-Datei."},
        {"files below a folder with files",
         [this](send::OrderMailContext& c) {
             c.ChZipFile = false;
             os::removeUnder(folder, root());
             touch(folder + QStringLiteral("/a.stp"));
             touch(folder + QStringLiteral("/unter/b.stp"));
         },
         QStringLiteral("Diese Dateien des Auftragsverzeichnisses können nicht als Dateianlage versendet werden:"
                        "\r\n\r\n%1/unter/b.stp\r\n\r\nVersenden Sie die Dokumente in einer Zip-Datei. "
                        "Es wurde keine E-Mail erstellt.")
             .arg(folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send::OrderMailContext mail = context();
        c.change(mail);
        ui.expectBox(kOrderMailCheckTitle, c.text.contains(QLatin1String("%1")) ? c.text.arg(archive) : c.text);
        send::ComposeOrderMail(mail, slots);
    }
    EXPECT_EQ(ui.boxes().size(), cases.size());
    EXPECT_TRUE(client.handedOver().isEmpty());
}

TEST_F(OrderMailTest, AnotherSendMediumAsksFirst)
{
    touch(archive);
    const QString question = QStringLiteral("Als Versandart ist Inhaus eingestellt!\r\n\r\n"
                                            "Möchten Sie die Dokumente per E-Mail versenden?");
    send::OrderMailContext c = context();
    c.OrderSendTypeOn = QStringLiteral("E-MAIL");
    send::ComposeOrderMail(c, slots);
    EXPECT_EQ(client.handedOver().size(), 1);

    c.OrderSendTypeOn = QStringLiteral("Inhaus");
    ui.queueAnswer(ui::Answer::No);
    send::ComposeOrderMail(c, slots);
    ui.queueAnswer(ui::Answer::Yes);
    send::ComposeOrderMail(c, slots);
    EXPECT_TRUE(boxShown(kOrderMailCheckTitle, question));
    EXPECT_TRUE(boxShown(kOrderMailCheckTitle, question));
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Question);
    EXPECT_EQ(ui.boxes()[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(client.handedOver().size(), 2);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderMailTest, AFailureOfTheMailLayerGivesTheWarningAndTheErrorBox)
{
    touch(archive);
    struct Case {
        const char* what;
        std::function<void(send::OrderMailContext&)> change;
    };
    const QList<Case> cases{
        {"no session", [this](send::OrderMailContext&) { client.signOff(); }},
        {"an address the mail program could take for an option",
         [](send::OrderMailContext& c) { c.CurrentAddress.EMail = QStringLiteral("--attach=/etc/passwd"); }},
        {"the client refuses", [this](send::OrderMailContext&) { client.setRefusal(QStringLiteral("kaputt")); }},
        {"the protocol is gone",
         [this](send::OrderMailContext& c) {
             c.protocolAttached = true;
             QFile::remove(protocol);
         }},
    };
    for (const Case& c : cases) {
        client.signOn();
        client.setRefusal(QString());
        send::OrderMailContext mail = context();
        c.change(mail);
        errors.clear();
        ui.expectBox(QStringLiteral("Versenden"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
        send::ComposeOrderMail(mail, slots);
        EXPECT_EQ(errors.size(), 1) << c.what;
    }
    EXPECT_TRUE(client.handedOver().isEmpty());
}

}  // namespace

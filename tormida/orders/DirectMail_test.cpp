#include "common/ordermanager/OrderManagerFixture.h"
#include "common/orders/FrmPlotorder.h"
#include "common/orders/GoldenFile.h"
#include "common/orders/ZipRun.h"
#include "platform/runtime/Clock.h"
#include "testing/archive/SevenZip.h"
#include "testing/core/ExecutorProcess.h"
#include "testing/database/RegisteredFile.h"
#include "testing/core/QueuedClicks.h"
#include "tormida/orders/SendPageTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

class DirectMailTest : public SendPageTest {
protected:
    void SetUp() override
    {
        SendPageTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(9, 30, 12)));
        addAddress("Kunde", "hans.meier@example.com", {"DXF", "Solid Edge", "Solid Edge mit Modell"});
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        SendPageTest::TearDown();
    }
    // Three drawings with their DXF exports, newer than the drawings.
    void threeDrawings()
    {
        const QDateTime drawn(QDate(2006, 12, 1), QTime(8, 0));
        for (const char* name : {"z1", "z2", "z3"}) {
            addRow(QString("Zeichnung ") + name, makeFile(QString("cad/%1.dft").arg(name), "drawing", drawn));
            makeFile(QString("cad/%1.dxf").arg(name), QByteArray(2000, name[1]), drawn.addDays(1));
        }
    }
    // Presses OK (or Löschen) in the order check and keeps the message shown.
    void answerCheck(bool release)
    {
        ui.queueModal([this, release](QDialog& dialog) {
            auto& form = dynamic_cast<orders::FrmPlotorder&>(dialog);
            checkMessage = form.TxtMessage->toPlainText();
            (release ? form.CmPlotOrderOK : form.CmPlotOrderDelete)->click();
            return dialog.result();
        });
    }
    QString name() const { return "E-MailM061215093012"; }
    QString protocol() const { return userFolder() + "/" + name() + ".txt"; }
    QString archive() const { return userFolder() + "/" + name() + ".zip"; }
    QString offlineOrder() const { return rootPath("auftraege/" + name() + ".kvt"); }
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QString checkMessage;
};

TEST_F(DirectMailTest, ExportDatesDecideTheButton)
{
    choose("DirectMail", "Kunde", "DXF");
    const QDateTime drawn(QDate(2006, 12, 1), QTime(8, 0));
    addRow("Neu", makeFile("cad/neu.dft", "x", drawn));
    makeFile("cad/neu.dxf", "x", drawn.addSecs(60));
    addRow("Alt", makeFile("cad/alt.dft", "x", drawn));
    makeFile("cad/alt.dxf", "x", drawn.addDays(-1));
    page->SendOrderOrDirectMail();
    EXPECT_EQ(sendOrder->text(), "E-Mail erstellen");
    db::Recordset& list = *state.PlotList;
    list.moveFirst();
    EXPECT_EQ(list["BasisDate"].textOrEmpty(), "01.12.06 08:00");
    EXPECT_EQ(list["ExportDate"].textOrEmpty(), "OK");
    list.moveNext();
    EXPECT_EQ(list["ExportDate"].textOrEmpty(), "30.11.06 08:00");
    EXPECT_FALSE(grids[1]->isColumnHidden(0));

    addRow("Ohne", makeFile("cad/ohne.dft", "x", drawn));
    page->CBSendTypeClick(2);
    page->SendOrderOrDirectMail();
    list.moveLast();
    EXPECT_EQ(list["ExportDate"].textOrEmpty(), "Nein");
    EXPECT_EQ(sendOrder->text(), "Zurücksetzen");
    page->SendOrderOrDirectMail();
    EXPECT_EQ(sendOrder->text(), "Dateianlage prüfen");
    EXPECT_TRUE(grids[1]->isColumnHidden(0));
}

TEST_F(DirectMailTest, PasswordArchiveProtocolAndHandOver)
{
    choose("DirectMail", "Kunde", "DXF");
    threeDrawings();
    page->SendOrderOrDirectMail();
    ASSERT_EQ(sendOrder->text(), "E-Mail erstellen");
    panel->ChPassword->setChecked(true);
    panel->TxtPassword[0]->setText("Geheim12");
    answerCheck(true);
    ui.expectBoxContaining("Protokoll zum e-Mail", "wurde mit dem Status 'Erledigt' gespeichert unter:");
    page->SendOrderOrDirectMail();

    EXPECT_TRUE(checkMessage.contains("Passwort = ********\n")) << checkMessage.toStdString();
    EXPECT_TRUE(checkMessage.contains("Dateigrösse Zip-Datei: ")) << checkMessage.toStdString();
    QList<QString> entries;
    for (const auto& entry : testing_archive::listArchive(archive())) {
        entries << entry.path;
        EXPECT_TRUE(entry.encrypted);
        EXPECT_TRUE(entry.method.contains("AES-256")) << entry.method.toStdString();
    }
    EXPECT_EQ(entries, (QList<QString>{"z1.dxf", "z2.dxf", "z3.dxf"}));
    EXPECT_FALSE(testing_archive::extractArchive(archive(), rootPath("ohne"), {}));
    ASSERT_TRUE(testing_archive::extractArchive(archive(), rootPath("mit"), "Geheim12"));
    EXPECT_EQ(read(rootPath("mit/z2.dxf")), QByteArray(2000, '2'));

    EXPECT_TRUE(matchesGolden(protocol(), "E-MailM_dxf.txt", root()));
    EXPECT_TRUE(matchesGolden(offlineOrder(), "E-MailM_dxf.kvt", root()));
    ASSERT_EQ(mailClient.handedOver().size(), 1);
    const QStringList arguments = mailClient.handedOver().first();
    for (const QString& argument : arguments)
        EXPECT_FALSE(argument.contains("Geheim12"));
    for (const ui::Box& box : ui.boxes())
        EXPECT_FALSE(box.text.contains("Geheim12"));
    EXPECT_FALSE(read(protocol()).contains("Geheim12"));
}

// The finder's mail order as Quandor's executor (a process of its own) runs it: every
// receiver entered once, the protocol stamped done once and nothing left in the order
// directory, also for one document and when the executor that claimed it is killed after
// its first receiver and another one takes the claim up; the finder's order manager then
// archives them.
TEST_F(DirectMailTest, QuandorEntersEveryReceiverOnceAndTheOrderEndsAlsoAfterAKill)
{
    struct Case {
        QStringList documents;  // added to the list for this order
        const char* killed;     // the mode at which a first executor is killed, or none
        QByteArray receivers;   // the receivers both executors entered
    };
    const Case cases[] = {
        {{"z1"}, nullptr, "PC7 receiver z1.dft\n"},
        {{"z2", "z3"}, nullptr, "PC7 receiver z1.dft\nPC7 receiver z2.dft\nPC7 receiver z3.dft\n"},
        {{}, "row", "PC8 receiver z1.dft\nPC7 receiver z2.dft\nPC7 receiver z3.dft\n"},
    };
    const QString orders = rootPath("auftraege");
    const auto executor = [&](const char* computer, const char* mode, const QString& log) {
        return ExecutorProcess(QStringLiteral(KELVANA_CLAIM_HOLDER), orders, QLatin1String(computer), QLatin1String(mode), log,
                               connection.path());
    };
    choose("DirectMail", "Kunde", "DXF");
    QStringList protocols;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receivers.toStdString());
        for (const QString& name : c.documents) {
            const QString drawing = makeFile("cad/" + name + ".dft", "drawing");
            registerFile(connection, drawing);
            addRow("Zeichnung " + name, drawing);
            makeFile("cad/" + name + ".dxf", "dxf");
        }
        runtime::Clock::advance(60000);
        const QString order = "E-MailM" + runtime::Clock::now().toString("yyMMddhhmmss");
        page->CBSendTypeClick(2);
        page->SendOrderOrDirectMail();
        ASSERT_EQ(sendOrder->text(), "E-Mail erstellen");
        answerCheck(true);
        ui.expectBoxContaining("Protokoll zum e-Mail", "wurde mit dem Status 'Erledigt' gespeichert unter:");
        page->SendOrderOrDirectMail();
        ASSERT_TRUE(QFileInfo::exists(orders + "/" + order + ".kvt"));
        const QString log = rootPath(order + ".log");
        if (c.killed) {
            ExecutorProcess first = executor("PC8", c.killed, log);
            ASSERT_EQ(first.waitForStop(), QStringLiteral("läuft"));
            first.kill();
        }
        EXPECT_EQ(executor("PC7", "run", log).waitForEnd(), 0);
        EXPECT_EQ(QString::fromUtf8(read(log)), QString::fromUtf8(c.receivers));
        const QByteArray protocol = read(userFolder() + "/" + order + ".txt");
        EXPECT_TRUE(protocol.startsWith("PC1/mueller/Kunde/DXF/1\r\n"));
        EXPECT_EQ(protocol.count("Status\xe4nderung auf 'Erledigt' am: "), 1);
        EXPECT_EQ(protocol.count(" erledigt am: "), c.receivers.count('\n'));
        EXPECT_EQ(QDir(orders).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Another executor finds nothing left to run.
        EXPECT_EQ(executor("PC9", "run", log).waitForEnd(), 0);
        EXPECT_EQ(QString::fromUtf8(read(log)), QString::fromUtf8(c.receivers));
        protocols << order + ".txt";
    }

    // The finder's order manager lists them done and archives them with their zip files.
    ordermanager::OrderLists lists;
    ordermanager_test::RecordingView view;
    orders::OrderContext context{ui, &window, &connection, orders::Program::Tormida, "PC1", "mueller",
                                 state.OrderDirectory, rootPath("lokal")};
    ordermanager::OrderManager manager(context, lists, view);
    ASSERT_TRUE(manager.OpenOrders());
    view.openView = false;
    manager.OptOrderStatus_Click();
    EXPECT_EQ(view.count, QString::number(protocols.size()));
    ui.queueAnswer(ui::Answer::Ok);
    manager.TlbOrders_ButtonClick("Alle archiv.");
    const QString month = rootPath("auftraege/Auftragsarchiv/" + runtime::Clock::now().toString("yyMM") + "/Kunde");
    EXPECT_EQ(QDir(month).entryList(QDir::Files), protocols);
    EXPECT_EQ(QDir(userFolder()).entryList({"E-MailM*"}, QDir::Files), QStringList());
}

TEST_F(DirectMailTest, ArgumentListWithAndWithoutSignature)
{
    choose("DirectMail", "Kunde", "Solid Edge");
    addRow("Zeichnung", makeFile("cad/z.dft"));
    struct Case {
        bool signature;
        QString sendType;
        QString subject;
        QString ending;
    };
    const QString head = "Sehr geehrter Herr Meier,\n\nals Anlage übersenden wir Ihnen das im Betreff genannte "
                         "Dokument.\n\nVersandart:  Zip-Datei\nDateiname:   ";
    const Case cases[] = {
        {false, "Solid Edge", "CAD-Dokumente", "\nCAD-Format:  Solid Edge\n\nMit freundlichen Grüssen\nmueller\n\n\n"
                                               "Dateianlagen:      "},
        {true, "Solid Edge mit Modell", "Zeichnungen mit Modell(en)",
         "\nCAD-Format:  Solid Edge mit Modell\n\nMit freundlichen Grüssen\nAnna Müller\nMuster AG\n\n\n"
         "e-Mail:  anna@example.com\n\nDateianlagen:      "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        if (c.signature)
            connection.execute("INSERT INTO Adresstabelle (Kennung, Vorname, Nachname, Firma, \"E-Mail\") "
                               "VALUES ('Signatur, mueller', 'Anna', 'Müller', 'Muster AG', 'anna@example.com')");
        runtime::Clock::advance(60000);
        panel->CBSendType->setCurrentText(c.sendType);
        page->CBSendTypeClick(2);
        answerCheck(true);
        ui.queueAnswer(ui::Answer::Ok);
        page->SendOrderOrDirectMail();
        ASSERT_FALSE(mailClient.handedOver().isEmpty());
        const QStringList arguments = mailClient.handedOver().last();
        const QString zip = arguments.value(6);
        EXPECT_TRUE(zip.endsWith(".zip"));
        EXPECT_EQ(arguments, (QStringList{"--utf8", "--subject", c.subject, "--body",
                                          head + QFileInfo(zip).fileName() + c.ending, "--attach", zip,
                                          "hans.meier@example.com"}));
    }
}

TEST_F(DirectMailTest, WhatStaysAfterDeclineRefusalAndMissingClient)
{
    choose("DirectMail", "Kunde", "Solid Edge");
    addRow("Zeichnung", makeFile("cad/z.dft"));

    answerCheck(false);
    page->SendOrderOrDirectMail();
    EXPECT_FALSE(QFileInfo::exists(protocol()));
    EXPECT_TRUE(QFileInfo::exists(archive()));
    EXPECT_FALSE(QFileInfo::exists(offlineOrder()));

    runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(10, 0, 0)));
    mailClient.setRefusal("kein Programm");
    answerCheck(true);
    ui.expectBox("Versenden per e-Mail", "Fehler beim Zusammenstellen der Nachricht!");
    ui.queueAnswer(ui::Answer::Ok);
    page->SendOrderOrDirectMail();
    EXPECT_EQ(QDir(userFolder()).entryList({"E-MailM0612151000*"}), QStringList());
    EXPECT_EQ(QDir(rootPath("auftraege")).entryList({"*.kvt"}), QStringList());

    runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(11, 0, 0)));
    mailClient.setClientPresent(false);
    answerCheck(true);
    ui.expectBox("Versenden per e-Mail", "Anmeldung wurde abgebrochen!\r\n\r\nEs ist kein E-Mail-Programm eingerichtet.");
    page->SendOrderOrDirectMail();
    const QString kept = userFolder() + "/E-MailM061215110000.txt";
    EXPECT_TRUE(read(kept).startsWith("PC1/mueller/Kunde/Solid Edge/0\r\n"));
    EXPECT_EQ(QDir(rootPath("auftraege")).entryList({"*.kvt"}), QStringList());
}

// The archive the check showed is what goes: swapped for a link to a private file or
// grown while the check waits, it is not handed over and no offline order is left.
TEST_F(DirectMailTest, AnArchiveSwappedOrGrownWhileTheCheckWaitsIsNotSent)
{
    choose("DirectMail", "Kunde", "Solid Edge");
    addRow("Zeichnung", makeFile("cad/z.dft"));
    const QString secret = makeFile("privat/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----");
    const QList<std::function<void(const QString&)>> swaps = {
        [secret](const QString& zip) { QFile::remove(zip); QFile::link(secret, zip); },
        [](const QString& zip) { QFile grown(zip); grown.open(QIODevice::Append); grown.write("mehr"); },
    };
    int minute = 0;
    for (const auto& swap : swaps) {
        runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(10, ++minute, 0)));
        const QString zip = userFolder() + "/E-MailM06121510" + QString::number(minute).rightJustified(2, u'0') + "00.zip";
        ui.queueModal([&swap, zip](QDialog& dialog) {
            swap(zip);
            dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
            return dialog.result();
        });
        ui.expectBox("Versenden per e-Mail", "Fehler beim Zusammenstellen der Nachricht!");
        ui.expectBoxContaining("Fehlermeldung", QFileInfo(zip).fileName());
        page->SendOrderOrDirectMail();
        EXPECT_TRUE(mailClient.handedOver().isEmpty());
        EXPECT_EQ(QDir(rootPath("auftraege")).entryList({"*.kvt"}), QStringList());
    }
    EXPECT_EQ(read(secret), "-----BEGIN OPENSSH PRIVATE KEY-----");
}

TEST_F(DirectMailTest, AFailedReleaseIsReportedAloneAndAClashTakesTheNextSecond)
{
    choose("DirectMail", "Kunde", "Solid Edge");
    addRow("Zeichnung", makeFile("cad/z.dft"));
    ui.queueModal([this](QDialog& dialog) {
        // The protocol loses its header while the check is open: nothing can be released or stamped.
        makeFile("auftraege/PC1/mueller/" + name() + ".txt", "\r\nRest\r\n");
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
    ui.queueAnswer(ui::Answer::Ok);
    page->SendOrderOrDirectMail();
    EXPECT_FALSE(QFileInfo::exists(offlineOrder()));
    EXPECT_TRUE(boxShown("Protokoll zum e-Mail", "Der Offline-Auftrag\r\n" + offlineOrder() + "\r\nkonnte nicht erstellt werden!"));
    EXPECT_TRUE(noFurtherBoxes());

    // Another user's order of the same second was released while the check was open.
    runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(10, 0, 0)));
    const QString theirs = rootPath("auftraege/E-MailM061215100000.kvt");
    ui.queueModal([&](QDialog& dialog) {
        makeFile("auftraege/E-MailM061215100000.kvt", "PC2/bert/Kunde/Solid Edge/1\r\n");
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
    ui.expectBoxContaining("Protokoll zum e-Mail", "E-MailM061215100001.txt zum E-Mail");
    page->SendOrderOrDirectMail();
    EXPECT_EQ(read(theirs), "PC2/bert/Kunde/Solid Edge/1\r\n");
    EXPECT_TRUE(read(rootPath("auftraege/E-MailM061215100001.kvt")).startsWith("PC1/mueller/Kunde/Solid Edge/1\r\n"));
    EXPECT_TRUE(read(userFolder() + "/E-MailM061215100001.txt").startsWith("PC1/mueller/Kunde/Solid Edge/1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(userFolder() + "/E-MailM061215100000.txt"));
}

TEST_F(DirectMailTest, TwoFilesOfOneNameAreRefusedUpFront)
{
    choose("DirectMail", "Kunde", "Solid Edge");
    addRow("Eins", makeFile("cad/a/teil.dft"));
    addRow("Zwei", makeFile("cad/b/teil.dft"));
    ui.expectBox("Zip-Datei erstellen", "Die Dateien\r\n\r\n" + rootPath("cad/a/teil.dft") + "\r\n"
                                            + rootPath("cad/b/teil.dft")
                                            + "\r\n\r\nhaben denselben Namen und können nicht zusammen in die "
                                              "Zip-Datei aufgenommen werden!");
    page->SendOrderOrDirectMail();
    EXPECT_EQ(QDir(userFolder()).entryList({"E-MailM*"}), QStringList());
}

TEST(ArchiveSizeText, RangesChooseTheirDecimals)
{
    struct Case {
        qint64 bytes;
        const char* text;
    };
    for (const Case& c : {Case{9'999'990, "9.999,99"}, Case{10'000'000, "10.000,0"}, Case{100'000'000, "100.000"}})
        EXPECT_EQ(orders::KiloByteText(double(c.bytes) / 1000.0), c.text);
}

// A double click on "E-Mail erstellen" hands the mail over once and takes no second command
// of the button (no reset of the list behind it).
TEST_F(DirectMailTest, ADoubleClickHandsTheMailOverOnce)
{
    choose("DirectMail", "Kunde", "DXF");
    threeDrawings();
    page->SendOrderOrDirectMail();
    ASSERT_EQ(sendOrder->text(), "E-Mail erstellen");
    answerCheck(true);
    ui.expectBoxContaining("Protokoll zum e-Mail", "wurde mit dem Status 'Erledigt' gespeichert unter:");
    sendOrder->window()->show();
    const ScopedDoubleClickInterval interval;
    // The second click of the double click waits in the queue while the first one's hand-over runs.
    mailClient.setDuringHandOver([this] { queueClick(*sendOrder, true); });
    const QString after = [this] {
        QTest::mouseClick(sendOrder, Qt::LeftButton);
        return sendOrder->text();
    }();
    QCoreApplication::processEvents();
    EXPECT_EQ(mailClient.handedOver().size(), 1);
    EXPECT_EQ(sendOrder->text(), after) << "the button took a second command";
    // A second click right after a hand-over that returned at once is not taken either.
    QTest::mouseClick(sendOrder, Qt::LeftButton);
    EXPECT_EQ(sendOrder->text(), after) << "the button took a click right after its run";
}

}  // namespace

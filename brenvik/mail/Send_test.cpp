#include "brenvik/mail/MailTaskTest.h"

#include "brenvik/records/ZusDokuList.h"
#include "common/orders/FrmPlotorder.h"
#include "common/orders/GoldenFile.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "testing/archive/SevenZip.h"
#include "testing/core/QueuedClicks.h"
#include "testing/core/SmallFileSystem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class SendTest : public MailTaskTest {
protected:
    void SetUp() override
    {
        MailTaskTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 12, 17), QTime(23, 5, 9)));
        QDir().mkpath(rootPath(QStringLiteral("Konstruktion")));
        drawing = rootPath(QStringLiteral("Konstruktion/A100.dft"));
        ASSERT_TRUE(QFile::copy(sample(QStringLiteral("Welle.dft")), drawing));
        addRecipient(QStringLiteral("Lind"), QStringLiteral("lind@example.com"), QStringLiteral("DWG/E-Mail"));
        connection.execute(QStringLiteral("UPDATE Adresstabelle SET \"Anrede E-Mail\" = 'Sehr geehrte Frau', "
                                          "Nachname = 'Lind', Firma = 'Lind AG'"));
        setEmailMode(true);
        showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
        workbench->CBPlotSendTo[0]->addItem(QStringLiteral("Lind"));
        workbench->CBPlotSendTo[0]->setCurrentIndex(0);
        task->ShowMailAddressInfo(QStringLiteral("Lind"));
        workbench->ChZip[0]->setChecked(true);
        workbench->ChZip[1]->setChecked(true);
        task->TxtPassword[0]->setText(kPassword);
    }

    // Answers the order check: release (OK) or not; the protocol's first line is kept.
    void answerCheck(bool release)
    {
        ui.queueModal([this, release](QDialog& dialog) {
            firstLineAtCheck = lines(protocol()).value(0);
            checkMessage = static_cast<orders::FrmPlotorder&>(dialog).TxtMessage->toPlainText();
            if (release)
                static_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK_Click();
            return release ? 1 : 0;
        });
    }
    // The protocol of the send; empty when there is none.
    QString protocol() const
    {
        const QStringList found = QDir(orderFolder()).entryList({QStringLiteral("E-MailE*.txt")}, QDir::Files);
        return found.isEmpty() ? QString() : orderFolder() + u'/' + found.first();
    }
    static QStringList lines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }
    QString zip() const { return orderFolder() + QStringLiteral("/A100.zip"); }
    // The workbench with the mail frame shown and laid out, as the user clicks in it (a
    // button of a hidden frame has no size to click in).
    void showMailFrame()
    {
        workbench->show();
        workbench->FrmTask[8]->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    void expectDoneMessage()
    {
        ui.expectBoxContaining(QStringLiteral("Protokoll zum E-Mail"),
                               QStringLiteral("Das Protokoll:  E-MailE261217230509.txt\r\nzum E-Mail:      A100.dft"));
    }

    const QString kPassword = QStringLiteral("Gx7kPq2m");
    QString drawing;
    QString firstLineAtCheck;
    QString checkMessage;
};

TEST_F(SendTest, ADrawingGoesAsAPasswordProtectedZipOfItsExportAndTheProtocolIsDoneAfterTheHandOver)
{
    answerCheck(true);
    expectDoneMessage();
    task->SendDocumentByMail();

    ASSERT_TRUE(QFileInfo::exists(zip()));
    ASSERT_EQ(recorder->handedOver().size(), 1);
    const QStringList args = recorder->handedOver().first();
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("--attach"))),
              QStringList({"--attach", "A100.zip", "lind@example.com"}));
    EXPECT_TRUE(args.value(4).contains(QStringLiteral("Versandart:  Zip-Datei\nDateiname:   A100.zip")));

    const QStringList written = lines(protocol());
    EXPECT_EQ(QFileInfo(protocol()).fileName(), QStringLiteral("E-MailE261217230509.txt"));
    EXPECT_TRUE(matchesGolden(protocol(), QStringLiteral("E-MailE_A100.txt"), root()));
    EXPECT_TRUE(firstLineAtCheck.endsWith(QStringLiteral("/Lind/DWG/E-Mail/0"))) << firstLineAtCheck.toStdString();
    EXPECT_TRUE(written.first().endsWith(QStringLiteral("/Lind/DWG/E-Mail/1")));
    ASSERT_GE(written.size(), 3);
    EXPECT_EQ(written.at(written.size() - 2),
              QStringLiteral("Zum E-Mail-Versand (mit Status 'Erledigt') bereitgestellt am: 17.12.26 23:05:09"));
    EXPECT_TRUE(written.at(written.size() - 3).isEmpty());
    EXPECT_TRUE(written.contains(QStringLiteral("||") + rootPath(QStringLiteral("Konstruktion/A100.dwg"))));
    for (const QString& text : {written.join(u'\n'), checkMessage})
        EXPECT_FALSE(text.contains(kPassword));
    EXPECT_TRUE(checkMessage.contains(QStringLiteral("Passwort =                         ")));
    EXPECT_FALSE(recorder->signedOn());
    EXPECT_EQ(task->status(), QStringLiteral("Versandangaben"));

    const QList<testing_archive::SevenZipEntry> entries = testing_archive::listArchive(zip());
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().path, QStringLiteral("A100.dwg"));
    EXPECT_TRUE(entries.first().method.contains(QStringLiteral("AES-256")));
    EXPECT_FALSE(testing_archive::extractArchive(zip(), rootPath(QStringLiteral("falsch")), QStringLiteral("falsch")));
    EXPECT_TRUE(testing_archive::extractArchive(zip(), rootPath(QStringLiteral("richtig")), kPassword));
    EXPECT_TRUE(QFileInfo::exists(rootPath(QStringLiteral("richtig/A100.dwg"))));

    // The drawing's own stamps, named by the Kennung: its grid row, its table row and its file.
    db::Recordset& grid = *state.CustomPropsRecordset;
    ASSERT_EQ(grid.recordCount(), 1);
    grid.moveFirst();
    EXPECT_EQ(grid[QStringLiteral("Name")].textOrEmpty(), QStringLiteral("Lind"));
    EXPECT_EQ(grid[QStringLiteral("Wert")].textOrEmpty(), protocol());
    EXPECT_EQ(state.EditedDocument.BenutzDef.front().Name, QStringLiteral("Lind"));
    db::Recordset table(connection, QStringLiteral("SELECT DokuBez, RevBez, Wert, Bearbeiter FROM DraftTabelleBenutzDef "
                                                   "WHERE Name = 'Lind'"));
    ASSERT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table[QStringLiteral("DokuBez")].textOrEmpty(), QStringLiteral("A100"));
    EXPECT_EQ(table[QStringLiteral("RevBez")].textOrEmpty(), QStringLiteral("A"));
    EXPECT_EQ(table[QStringLiteral("Wert")].textOrEmpty(), protocol());
    EXPECT_EQ(table[QStringLiteral("Bearbeiter")].textOrEmpty(), state.UserName);
    cad::FileProperties properties;
    properties.open(drawing, true);
    const cad::PropertyItem* stamp = properties.item(QStringLiteral("Custom")).find(QStringLiteral("Lind"));
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->value().toString(), protocol());
}

TEST_F(SendTest, WhatRemainsAfterADeclinedOrderAFailedHandOverAndAFailedSignOn)
{
    answerCheck(false);
    task->SendDocumentByMail();
    EXPECT_TRUE(protocol().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(zip()));
    const auto sendExisting = [this] {
        ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden?"), QStringLiteral("bereits vorhanden"),
                               ui::Answer::No);
    };

    recorder->setRefusal(QStringLiteral("abgelehnt"));
    sendExisting();
    answerCheck(true);
    ui.expectBox(QStringLiteral("Versenden per E-Mail"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("abgelehnt"));
    task->SendDocumentByMail();
    EXPECT_TRUE(protocol().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(zip()));

    recorder->setRefusal(QString());
    recorder->setClientPresent(false);
    sendExisting();
    answerCheck(true);
    ui.expectBoxContaining(QStringLiteral("Versenden per E-Mail"), QStringLiteral("Anmeldung wurde abgebrochen!"));
    task->SendDocumentByMail();
    ASSERT_FALSE(protocol().isEmpty());
    EXPECT_TRUE(lines(protocol()).first().endsWith(u'0'));
    EXPECT_TRUE(QFileInfo::exists(zip()));
    EXPECT_TRUE(recorder->handedOver().isEmpty());
}

// The archive the check showed is what goes: swapped for a link to a private file or
// changed while the order check waits, it is not handed over, and the link's target stays.
TEST_F(SendTest, AnArchiveSwappedOrChangedWhileTheCheckWaitsIsNotSent)
{
    const QString secret = writeRootFile(QStringLiteral("id_rsa"), "-----BEGIN OPENSSH PRIVATE KEY-----");
    const QList<std::function<void()>> swaps = {
        [this, secret] { QFile::remove(zip()); QFile::link(secret, zip()); },
        [this] { QFile grown(zip()); grown.open(QIODevice::Append); grown.write("mehr"); },
    };
    for (const auto& swap : swaps) {
        if (QFileInfo::exists(rootPath(QStringLiteral("Konstruktion/A100.dwg"))))
            ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden?"), QStringLiteral("bereits vorhanden"),
                                   ui::Answer::No);
        ui.queueModal([swap](QDialog& dialog) {
            swap();
            static_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK_Click();
            return 1;
        });
        ui.expectBox(QStringLiteral("Versenden per E-Mail"), QStringLiteral("Fehler beim Zusammenstellen der Nachricht!"));
        ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("A100.zip"));
        task->SendDocumentByMail();
        EXPECT_TRUE(recorder->handedOver().isEmpty());
        EXPECT_TRUE(protocol().isEmpty());
    }
    EXPECT_TRUE(QFileInfo(secret).isFile());
}

// An archive that cannot be made (here a name met twice) leaves an older archive of that
// name as it was: an earlier protocol may still name it.
TEST_F(SendTest, AFailedArchiveKeepsTheOlderOne)
{
    QDir().mkpath(orderFolder());
    QFile old(zip());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    QDir().mkpath(rootPath(QStringLiteral("Andere")));
    const QString twin = rootPath(QStringLiteral("Andere/A100.dwg"));
    ASSERT_TRUE(QFile::copy(sample(QStringLiteral("Welle.dft")), twin));
    ASSERT_TRUE(records::AddZusDokuRow(state, twin, true, true));
    workbench->ChZusDoku[0]->setChecked(true);
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden?"),
                           QStringLiteral("Die Zip-Datei konnte nicht erstellt werden!"), ui::Answer::No);
    task->SendDocumentByMail();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    EXPECT_TRUE(protocol().isEmpty());
    EXPECT_TRUE(recorder->handedOver().isEmpty());
}

// On a full disk the send's failures name it: the export beside a drawing on the full disk,
// and in a full order directory the archive (the send goes on unzipped) and the protocol.
TEST_F(SendTest, OnAFullDiskTheExportTheArchiveAndTheProtocolFailNamingIt)
{
    const QString noSpace = QStringLiteral(" (Kein Speicherplatz auf dem Gerät)");
    SmallFileSystem drawings(rootPath(QStringLiteral("Voll")), 8 << 20);
    SmallFileSystem orders(state.OrderDirectory, 1 << 20);
    if (!drawings.mounted() || !orders.mounted())
        GTEST_SKIP() << qPrintable(drawings.whyNot() + orders.whyNot());
    const QString full = drawings.path() + QStringLiteral("/A100.dft");
    ASSERT_TRUE(QFile::copy(drawing, full));
    QDir().mkpath(orderFolder());

    showDocument(full, 2, QStringLiteral("DWG/E-Mail"));
    drawings.fill(0);
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Von:\r\n") + full + QStringLiteral("\r\nNach:\r\n") + drawings.path()
                     + QStringLiteral("/A100.dwg\r\n\r\nDokument A100.dft konnte nicht kopiert werden!") + noSpace);
    task->SendDocumentByMail();
    EXPECT_EQ(QDir(drawings.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".Fueller"), QStringLiteral("A100.dft")}));

    showDocument(drawing, 2, QStringLiteral("DWG/E-Mail"));
    orders.fill(0);
    ui.expectBoxContaining(QStringLiteral("Dokument per E-Mail versenden?"),
                           QStringLiteral("Die Zip-Datei konnte nicht erstellt werden!") + noSpace
                               + QStringLiteral("\r\n\r\nEs wird die nicht gezippte Datei"),
                           ui::Answer::Yes);
    ui.expectBox(QStringLiteral("Protokoll 'VersandMAIL'Datum'Uhrzeit'.txt'"),
                 QStringLiteral("Fehler beim Erstellen Versandprotokoll!") + noSpace);
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Versandprotokoll konnte nicht erstellt werden!") + noSpace);
    task->SendDocumentByMail();
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_TRUE(protocol().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(zip()));
    EXPECT_TRUE(recorder->handedOver().isEmpty());
}

TEST_F(SendTest, WithoutAnOrderFolderNothingIsWritten)
{
    state.OrderDirectory.clear();
    ui.expectBoxContaining(QStringLiteral("Versand-/Plotauftrag in Standardverzeichnis?"),
                           QStringLiteral("Der Pfadname zum Versand- u. Plotverzeichnis fehlt"), ui::Answer::Cancel);
    task->SendDocumentByMail();
    EXPECT_FALSE(QFileInfo::exists(orderFolder()));
    EXPECT_TRUE(recorder->handedOver().isEmpty());
}

// An empty password, and one of 100 bytes that 7-Zip would refuse to open the archive with
// (50 umlauts), end the send before the archive.
TEST_F(SendTest, AnEmptyOrTooLongPasswordEndsTheSendBeforeTheArchive)
{
    struct Case {
        QString password;
        QString text;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("Es wurde kein Passwort eingegeben!\r\n\r\nSie haben das Kontrollkästchen'Passwort' "
                                   "markiert.\r\nEs wurde jedoch kein Passwort eingegeben.")},
        {QString(50, u'ä'), QStringLiteral("Das eingegebene Passwort ist zu lang!\r\n\r\nEin Passwort für die Zip-Datei "
                                           "darf höchstens 99 Byte lang sein (ein Umlaut oder Sonderzeichen belegt 2 bis 4 Byte).")},
    };
    for (const Case& c : cases) {
        QFile::remove(rootPath(QStringLiteral("Konstruktion/A100.dwg")));
        task->TxtPassword[0]->setText(c.password);
        ui.expectBox(QStringLiteral("Angabe Passwort"), c.text);
        task->SendDocumentByMail();
        EXPECT_FALSE(QFileInfo::exists(zip()));
        EXPECT_TRUE(protocol().isEmpty());
    }
}

TEST_F(SendTest, AClosedDrawingGoesUnzippedAsStoredWithItsModelsWhichAreStampedToo)
{
    const QString welle = sample(QStringLiteral("Welle.dft"));
    const QString model = sample(QStringLiteral("Welle.par"));
    connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) "
                                      "VALUES ('Welle', 'A', 'Welle.par', ?)"),
                       {model});
    connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, DateinameAssembPart, "
                                      "PfadAssembPart) VALUES ('Welle', 'A', 'Welle.par', ?)"),
                       {model});
    showDocument(welle, 2, QStringLiteral("Solid Edge mit Modell/E-Mail"));
    state.CurrentDocument.filename = welle;
    workbench->ChZip[0]->setChecked(false);
    answerCheck(true);
    ui.expectBoxContaining(QStringLiteral("Protokoll zum E-Mail"), QStringLiteral("zum E-Mail:      Welle.dft"));
    task->SendDocumentByMail();

    ASSERT_EQ(recorder->handedOver().size(), 1);
    const QStringList args = recorder->handedOver().first();
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("--attach"))),
              QStringList({"--attach", QFileInfo(welle).fileName(), "--attach", QFileInfo(model).fileName(), "lind@example.com"}));
    EXPECT_EQ(args.at(2), QStringLiteral("Welle.dft mit Modell(e)"));
    const QStringList written = lines(protocol());
    EXPECT_TRUE(written.contains(QStringLiteral("||") + welle));
    EXPECT_TRUE(written.contains(QStringLiteral("||") + model));
    EXPECT_FALSE(sessionStarted());

    cad::FileProperties properties;
    properties.open(model, true);
    const cad::PropertyItem* stamp = properties.item(QStringLiteral("Custom")).find(QStringLiteral("Lind"));
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->value().toString(), protocol());
}

TEST_F(SendTest, UnzippedOnlyFiveFurtherFilesGoAndTheProtocolListsOnlyThose)
{
    QStringList models;
    for (int i = 1; i <= 6; ++i) {
        models << rootPath(QStringLiteral("Konstruktion/M%1.par").arg(i));
        ASSERT_TRUE(QFile::copy(sample(QStringLiteral("Welle.par")), models.last()));
        connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) "
                                          "VALUES (?, 'A', ?, ?)"),
                           {QStringLiteral("M%1").arg(i), QFileInfo(models.last()).fileName(), models.last()});
        connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, "
                                          "DateinameAssembPart, PfadAssembPart) VALUES ('A100', 'A', ?, ?)"),
                           {QFileInfo(models.last()).fileName(), models.last()});
    }
    showDocument(drawing, 2, QStringLiteral("Solid Edge mit Modell/E-Mail"));
    workbench->ChZip[0]->setChecked(false);
    ui.expectBox(QStringLiteral("Dokument per E-Mail versenden"),
                 QStringLiteral("Es werden max. 5 Dateianlagen verarbeitet!\r\n\r\nEmpfehlung:\r\nErstellen Sie eine "
                                "Zip-Datei von den Dokumenten.\r\n\r\nNicht angehängt:\r\n")
                     + models.last());
    answerCheck(true);
    expectDoneMessage();
    task->SendDocumentByMail();
    ASSERT_EQ(recorder->handedOver().size(), 1);
    EXPECT_EQ(recorder->handedOver().first().count(QStringLiteral("--attach")), 6);
    const QStringList written = lines(protocol());
    EXPECT_TRUE(written.contains(QStringLiteral("||") + models.at(4)));
    EXPECT_FALSE(written.contains(QStringLiteral("||") + models.last()));
    for (const QString& model : {models.first(), models.last()}) {
        cad::FileProperties properties;
        properties.open(model, true);
        const bool stamped = properties.item(QStringLiteral("Custom")).find(QStringLiteral("Lind")) != nullptr;
        EXPECT_EQ(stamped, model == models.first()) << model.toStdString();
    }
}

// A double click on "e-Mail erstellen" hands the mail over once: the clicks that reach the
// button while the send runs start no second send with attachments of its own.
TEST_F(SendTest, ADoubleClickHandsTheMailOverOnce)
{
    answerCheck(true);
    expectDoneMessage();
    showMailFrame();
    ASSERT_TRUE(workbench->CmSendMail->isEnabled());
    // The second click of the double click waits in the queue while the first one's send runs.
    recorder->setDuringHandOver([this] { queueClick(*workbench->CmSendMail, true); });
    QTest::mouseClick(workbench->CmSendMail, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder->handedOver().size(), 1);
}

// The same when the mail client returns at once: the double click's second click comes
// after the send ended, and is not taken either.
TEST_F(SendTest, ADoubleClickAfterAHandOverThatReturnedAtOnceHandsTheMailOverOnce)
{
    answerCheck(true);
    expectDoneMessage();
    showMailFrame();
    const ScopedDoubleClickInterval interval;
    QTest::mouseClick(workbench->CmSendMail, Qt::LeftButton);
    QTest::mouseClick(workbench->CmSendMail, Qt::LeftButton);
    EXPECT_EQ(recorder->handedOver().size(), 1);
}

}  // namespace

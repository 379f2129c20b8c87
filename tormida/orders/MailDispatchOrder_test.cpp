/*
 * Runs the writer of the VersandM order file over plot rows, model links and files made for the
 * test, and checks the text written, the returned path and the boxes shown on the way. The fixture
 * sets the clock, because the stamp in the file name and in the done note comes from it. A test
 * fills the list with addRow and makeFile, queues the boxes it expects and then calls write. Two
 * tests go other ways: one calls SetMailOrderDone on a protocol made by hand, the last one sends
 * through the page, so that the type check and a declined order are covered as well.
 */
#include "tormida/orders/MailDispatchOrder.h"

#include "common/orders/GoldenFile.h"
#include "common/orders/FrmPlotorder.h"
#include "common/orders/OrderContext.h"
#include "platform/runtime/Clock.h"
#include "testing/core/SmallFileSystem.h"
#include "tormida/orders/SendPageTest.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

class MailDispatchOrderTest : public SendPageTest {
protected:
    // The clock is set once the base fixture stands and is reset before that fixture goes, so the
    // fixed time does not leak into other tests.
    void SetUp() override
    {
        SendPageTest::SetUp();
        // This moment gives the stamp 061215093012, two digits each for year, month, day, hour,
        // minute and second; expectedPath spells the same digits out, so the two must change
        // together.
        runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(9, 30, 12)));
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        SendPageTest::TearDown();
    }
    // Calls the writer with a fresh context as user mueller on PC1. The busy check runs for
    // refused orders too, so a return from the middle of the walk that leaves the flag up fails
    // here.
    QString write(const finderorders::MailDispatchInput& input, bool& missing)
    {
        orders::OrderContext context{ui, &window, &connection, orders::Program::Tormida, "PC1", "mueller",
                                     state.OrderDirectory, {}};
        bool busy = false;
        const QString path = finderorders::WriteMailDispatchOrder(context, *state.PlotList, input, missing, busy);
        EXPECT_FALSE(busy);
        return path;
    }
    // Links a model to the drawing's revision 'A' in the database. The file name is stored apart
    // from the full path, and the path need not belong to a file on disk.
    void addModel(const QString& drawing, const QString& modelPath)
    {
        connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, DateinameAssembPart, "
                           "PfadAssembPart) VALUES (?, 'A', ?, ?)",
                           {drawing, QFileInfo(modelPath).fileName(), modelPath});
    }
    QString expectedPath() const { return userFolder() + "/VersandM061215093012.txt"; }
};

TEST_F(MailDispatchOrderTest, PortraitWithModelsMissingFilesAndLongNames)
{
    addAddress("Kunde", "k@b.de", {});
    addRow("Zeichnung 1", makeFile("cad/z1.dft"));
    addModel("Zeichnung 1", makeFile("cad/welle.par"));
    addModel("Zeichnung 1", makeFile("cad/getriebe.asm"));
    makeFile("cad/getriebe.cfg");
    addRow("Zeichnung ohne Modell", makeFile("cad/z2.dft"));
    // The path comes from rootPath and not from makeFile, so this file is never created; it is the
    // one that must set missing.
    addRow("Eine Zeichnung mit vierzig Zeichen Name", rootPath("cad/ein_sehr_langer_dateiname_mit_40_zch.dft"));
    bool missing = false;
    EXPECT_EQ(write({true, "Kunde", "Solid Edge mit Modell", false, false, false}, missing), expectedPath());
    EXPECT_TRUE(missing);
    EXPECT_TRUE(matchesGolden(expectedPath(), "VersandM_portrait.txt", root()));
    // The writer walks the list and has to put it back on its first row for whoever reads it next.
    EXPECT_EQ(state.PlotList->absolutePosition(), 1);
}

TEST_F(MailDispatchOrderTest, LandscapeEmptyOrderForAnUnknownRecipient)
{
    // Starts as true on purpose: the writer has to clear the flag itself, not just leave it alone
    // when nothing is missing.
    bool missing = true;
    write({true, "Niemand", "PDF", true, false, true}, missing);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(matchesGolden(expectedPath(), "VersandM_landscape.txt", root()));
}

// A protocol the full disk cuts short is told with the full disk named.
TEST_F(MailDispatchOrderTest, AProtocolOnAFullDiskIsToldNamingIt)
{
    // The user's order folder becomes a file system of 256 << 10 = 262144 bytes, small enough to
    // be filled. Where it cannot be mounted the test is skipped, not failed.
    SmallFileSystem disk(userFolder(), 256 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    disk.fill(0);
    ui.expectBoxContaining("Eintragen in 'VersandM'Datum'Uhrzeit'.txt'",
                           "Fehler beim Eintragen in 'VersandM'Datum'Uhrzeit'.txt'! (Kein Speicherplatz auf dem Gerät)"
                           "\r\n\r\nMögliche Ursache:");
    bool missing = false;
    write({true, "Niemand", "PDF", false, false, true}, missing);
    // An expected box that did not appear would still be queued, so the empty queue proves that
    // the failure was told.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// Two of the three models already have an .igs beside them, so two questions come, in row order:
// No for teil, Yes for welle. The assembly has none and is written without a question. The second
// order, with the native format, shows how the .cfg is treated.
TEST_F(MailDispatchOrderTest, ExistingTranslationsAskAndAssembliesBringTheirCfg)
{
    addRow("Teil", makeFile("cad/teil.par"));
    makeFile("cad/teil.igs");
    addRow("Welle", makeFile("cad/welle.par"));
    makeFile("cad/welle.igs");
    addRow("Rahmen", makeFile("cad/rahmen.asm"));
    makeFile("cad/rahmen.cfg");
    ui.expectBoxContaining("Versandauftrag: VersandM061215093012.txt",
                           "Das Dokument ist im Format igs bereits vorhanden!", ui::Answer::No);
    ui.expectBoxContaining("Versandauftrag: VersandM061215093012.txt", "welle.igs", ui::Answer::Yes);
    bool missing = false;
    write({false, "Kunde", "IGES", false, false, false}, missing);
    EXPECT_TRUE(matchesGolden(expectedPath(), "VersandM_iges.txt", root()));
    // Both orders are checked at the same path. The first file is removed and the clock put back
    // to the same second, so the second comparison can only read the second order.
    QFile::remove(expectedPath());
    runtime::Clock::set(QDateTime(QDate(2006, 12, 15), QTime(9, 30, 12)));
    write({false, "Kunde", "Solid Edge", false, false, false}, missing);
    EXPECT_TRUE(matchesGolden(expectedPath(), "VersandM_assembly.txt", root()));
}

// The wrong combination is told but does not stop the order: the file is still written, as a plain
// list without the note on models.
TEST_F(MailDispatchOrderTest, ModelsOnlyForTheDrawingList)
{
    addRow("Teil", makeFile("cad/teil.par"));
    ui.expectBox("Solid Edge mit Modell bei Zeichnungen",
                 "Die Versandart 'Solid Edge mit Modell' ist nur bei Zeichnungen zulässig!");
    bool missing = false;
    write({false, "Kunde", "Solid Edge mit Modell", false, false, false}, missing);
    QFile file(expectedPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.contains("(Bei 'Solid Edge mit Modell'"));
    // The listed line is the bare path after "||", followed directly by the line end, which shows
    // that no model was added to it. The path is compared in the local 8-bit encoding, not in
    // UTF-8.
    EXPECT_TRUE(text.contains(QByteArray("||" + rootPath("cad/teil.par").toLocal8Bit() + "\r\n")));
}

// A model the database names in a folder the order file cannot hold, met only while the
// protocol is written: the protocol goes again and the box names the model; a listed
// drawing of such a folder is refused before anything is written.
TEST_F(MailDispatchOrderTest, ANameTheProtocolCannotHoldRefusesTheOrder)
{
    addRow("Zeichnung 1", makeFile("cad/z1.dft"));
    // The drawing's own path is plain and only the model's folder has the letter that does not
    // fit, so the refusal cannot come before the models are read.
    const QString model = makeFile("cad/Rysunki ł/welle.par");
    addModel("Zeichnung 1", model);
    ui.expectBoxContaining("Auftrag nicht erstellt", model + "\r\n\r\nDieser Name");
    bool missing = false;
    EXPECT_EQ(write({true, "Kunde", "Solid Edge mit Modell", false, false, false}, missing), QString());
    // The empty folder shows that the protocol already begun was taken away again, not left half
    // written.
    EXPECT_TRUE(QDir(userFolder()).entryList(QDir::Files).isEmpty());

    const QString drawing = makeFile("cad/Výkresy č 1/z2.dft");
    addRow("Zeichnung 2", drawing);
    ui.expectBoxContaining("Auftrag nicht erstellt", drawing);
    EXPECT_EQ(write({true, "Kunde", "PDF", false, false, false}, missing), QString());
    EXPECT_TRUE(QDir(userFolder()).entryList(QDir::Files).isEmpty());
}

// An additional document of the database or a listed drawing whose name ends like the mark
// of a kept translation ("Notiz<v2>" would be read back as "Notiz" translated to v2): the
// order is refused with the box that names it, whether met while the protocol is written
// or before anything is.
TEST_F(MailDispatchOrderTest, ANameThatEndsLikeTheTranslationMarkRefusesTheOrder)
{
    const QString drawing = makeFile("cad/z1.dft");
    addRow("Zeichnung 1", drawing);
    const QString note = makeFile("cad/Zusatz/Notiz<v2>");
    // The stored name carries "/J" behind the path. The box expected below names the path without
    // it, so the writer has to cut it off before it looks at how the name ends.
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, ?)",
                       {drawing, QString(note + "/J")});
    const QString why = "\r\n\r\nDieser Name endet wie die Angabe einer Übersetzung";
    ui.expectBoxContaining("Auftrag nicht erstellt", note + why);
    bool missing = false;
    EXPECT_EQ(write({true, "Kunde", "PDF", false, true, false}, missing), QString());
    EXPECT_TRUE(QDir(userFolder()).entryList(QDir::Files).isEmpty());

    const QString marked = makeFile("cad/z2.dft<dxf>");
    addRow("Zeichnung 2", marked);
    ui.expectBoxContaining("Auftrag nicht erstellt", marked + why);
    // Additional documents are switched off this time, which leaves the listed drawing as the name
    // to be refused.
    EXPECT_EQ(write({true, "Kunde", "PDF", false, false, false}, missing), QString());
    EXPECT_TRUE(QDir(userFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(MailDispatchOrderTest, MailOrderDoneStampsTheProtocol)
{
    // The last field of the first line is the state: 0 before the call, 1 after it. The note goes
    // behind the existing lines, which must stay as they were.
    const QString protocol = makeFile("p.txt", "PC1/mueller/Kunde/Solid Edge/0\r\nZeile\r\n");
    // The offline order is only named in the note; no such file is made here, and the call has to
    // succeed all the same.
    ASSERT_TRUE(finderorders::SetMailOrderDone(protocol, "/auftraege/E-MailM061215093012.kvt"));
    QFile file(protocol);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(file.readAll()), "PC1/mueller/Kunde/Solid Edge/1\r\nZeile\r\n\r\n"
                              "E-Mail zum Versand (mit Status 'Erledigt') bereitgestellt am: 15.12.06 09:30:12\r\n\r\n"
                              "Offline-Auftrag /auftraege/E-MailM061215093012.kvt\r\n"
                              "zum Eintrag des Empfängers (bei den benutzerdef. Eigenschaften) bereitgestellt.\r\n");
}

// First a type that is refused before the order folder even exists, then an accepted one whose
// order is deleted in the dialog that shows it.
TEST_F(MailDispatchOrderTest, SendOrderRefusesWrongTypesAndDeletesADeclinedOrder)
{
    addAddress("Kunde", "k@b.de", {"PDF"}, {"PDF"});
    addRow("Teil", makeFile("cad/teil.par"));
    state.CurrentModelOrderKind = "SendTo";
    bars[0]->hide();
    bars[1]->show();
    bars[1]->setValue(4, true);
    // The names have to be filled in before one can be chosen, and the recipient's click comes
    // before the type is picked, as it loads what that recipient accepts.
    page->FillSendToNames();
    panel->CBPlotSendTo[0]->setCurrentText("Kunde");
    page->CBPlotSendToClick(0, 2);
    panel->CBSendType->setCurrentText("PDF");
    page->CBSendTypeClick(2);
    ui.expectBox("Falsche Versandart", "Die Versandart 'PDF' wird nicht unterstützt!");
    page->SendOrderOrDirectMail();
    EXPECT_FALSE(QFileInfo::exists(userFolder()));

    // The recipient now takes STEP for models. The click is repeated because the page has to read
    // the changed address before STEP can be picked.
    connection.execute("UPDATE Adresstabelle SET Modell_Art1 = 'STEP'");
    page->CBPlotSendToClick(0, 2);
    panel->CBSendType->setCurrentText("STEP");
    page->CBSendTypeClick(2);
    // Presses the delete button in the order dialog. The cast to a reference throws if another
    // dialog comes up, so a wrong window cannot pass unnoticed.
    ui.queueModal([](QDialog& dialog) {
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderDelete->click();
        return dialog.result();
    });
    page->SendOrderOrDirectMail();
    EXPECT_EQ(QDir(userFolder()).entryList({"VersandM*"}), QStringList());
}

}  // namespace

/*
 * Drives one assistant page through its own controls against a test database and a real folder,
 * with a scripted ui answering the boxes. A name takes two steps: a generator or check offers it
 * by filling the reserved fields of the shared state, and the toolbar's reserve button then turns
 * that offer into a table row and hands it to the new-document page. The tests read those state
 * fields, the labels and the rows to see how far a name got. Boxes are raised inside the call that
 * causes them, so each one is expected before the click or change.
 */
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/NewDocumentHooksRecorder.h"

#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/CreatorStateTest.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

class FormAssistentSETest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        // Type, table and folder index belong together: type 1 goes with PartTabelle,
        // WorkingFolder[1] and the ending ".par" that the tests expect.
        state.AssistantDocType = 1;
        state.ReservedTable = QStringLiteral("PartTabelle");
        state.WorkingFolder[1] = rootPath(QStringLiteral("Teile"));
        // The folder has to exist, because the tests put files into it to make names count as
        // taken on disk.
        QDir().mkpath(state.WorkingFolder[1]);
        assistant = std::make_unique<FormAssistentSE>(state);
        // A path unlike the working folder, so a test can tell which of the two the page shows.
        assistant->NewDocumentFolder = [] { return QStringLiteral("/neu"); };
        assistant->load();
    }
    void TearDown() override
    {
        // The page works on the fixture's state, so it goes before the base class clears that
        // state away.
        assistant.reset();
        runtime::Clock::reset();
        CreatorStateTest::TearDown();
    }
    // Adds a row of revision '0'. Only the table name is put into the text; document and file name
    // are bound, and since they are passed separately a test can have just one of them taken.
    void addRow(const char* table, const char* dokuBez, const char* dateiname)
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname) VALUES (?, '0', ?)")
                               .arg(QString::fromLatin1(table)),
                           {QString::fromUtf8(dokuBez), QString::fromUtf8(dateiname)});
    }

    std::unique_ptr<FormAssistentSE> assistant;
};

TEST_F(FormAssistentSETest, LoadPresetsTabsStatusBarAndTheNewDocumentsFolder)
{
    EXPECT_EQ(assistant->SSTabAssistent->count(), 4);
    EXPECT_EQ(assistant->SSTabAssistent->tabText(3), QStringLiteral("Speichern unter...."));
    // Designed widths; divided by 15 they give the expected pixels: 56, 140, 90 and 360. Panels
    // count from 1 and the array from 0, hence panel - 1.
    const int widths[] = {840, 2100, 1350, 5400};
    for (int panel = 1; panel <= 4; ++panel) {
        const ui::PanelStatusBar& bar = *assistant->StatusBarAssistent;
        // Captions take the room their text needs beyond the designed width.
        if (bar.panelBevel(panel) == ui::Bevel::None)
            EXPECT_GE(bar.panelPixelWidth(panel), widths[panel - 1] / 15) << panel;
        else
            EXPECT_EQ(bar.panelPixelWidth(panel), widths[panel - 1] / 15) << panel;
    }
    EXPECT_EQ(assistant->StatusBarAssistent->panelText(1), QStringLiteral("Dateiname"));
    // The bounds belong to the preselected digit 1: eight places, from 10000001 to 19999999.
    EXPECT_EQ(assistant->TxtLfdNrMin8->text(), QStringLiteral("10000001"));
    EXPECT_EQ(assistant->TxtLfdNrMax8->text(), QStringLiteral("19999999"));
    EXPECT_EQ(assistant->TxtRevTrenn[1]->text(), state.RevSeparator);
    // The boxes on the three tabs show what NewDocumentFolder returned, not the working folder
    // from the state.
    for (QLineEdit* folder : assistant->TxtWorkingFolderAssi)
        EXPECT_EQ(folder->text(), QStringLiteral("/neu"));
    EXPECT_TRUE(state.AssistantPageLoaded);

    // Checking the option by code is enough to run its handler, which moves the minimum to
    // 90000001 and sets the pattern to the digit followed by seven '%'.
    assistant->OpMaxMin[9]->setChecked(true);
    EXPECT_EQ(assistant->TxtLfdNrMin8->text(), QStringLiteral("90000001"));
    EXPECT_EQ(assistant->RunningNumberPattern, QStringLiteral("9%%%%%%%"));
}

TEST_F(FormAssistentSETest, LoadListsTheUsersMainDirectories)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES "
                       "('mueller', 'Verzeichnisse', '2004', '....', '/projekte/2004'), "
                       "('mueller', 'Verzeichnisse', 'normteile', '....', '/projekte/normteile')");
    // The fixture's page was loaded before these rows existed, so a second page on the same state
    // is needed to read them.
    FormAssistentSE page(state);
    page.load();
    EXPECT_EQ(page.CbHauptVerz->count(), 2);
    EXPECT_EQ(page.CbHauptVerz->itemText(1), "/projekte/normteile");
    // Loading fills the list but chooses nothing; the text stays empty until the user picks or
    // types a folder.
    EXPECT_EQ(page.CbHauptVerz->currentText(), "");
    EXPECT_EQ(page.LblAnzHauptVerz->text(), "2");
}

TEST_F(FormAssistentSETest, OriginalNameAndFolderOnlyForACopy)
{
    // The refusal comes from within setChecked(), as the option's handler runs on the change. The
    // handler then unchecks the option, so the call returns with it off again.
    ui.expectBox(QStringLiteral("Assistent: Dateiname"), QStringLiteral("Der 'Ursprungsname' ist nur bei einer Kopie möglich!"));
    assistant->OpOrigin->setChecked(true);
    EXPECT_FALSE(assistant->OpOrigin->isChecked());
    ui.expectBox(QStringLiteral("Assistent: Verzeichnis"), QStringLiteral("'Wie Original' ist nur bei einer Kopie möglich!"));
    assistant->OpOriginPfad->setChecked(true);
    EXPECT_FALSE(assistant->OpOriginPfad->isChecked());

    // A generated name goes into the free input for editing and is no longer offered.
    assistant->LblLfdNr->setText(QStringLiteral("10000007"));
    state.ReservedFileName = QStringLiteral("10000007.par");
    assistant->OpLfdSprech->setChecked(true);
    EXPECT_EQ(assistant->TxtDateiName->text(), QStringLiteral("10000007"));
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
}

TEST_F(FormAssistentSETest, RunningNumbers)
{
    struct Case {
        const char* minimum;
        const char* maximum;
        QStringList used;  // "table:name"
        const char* title;  // null: offered
        const char* text;
        const char* offered;
    };
    // The offer is one above the highest number used, and gaps are not filled: with 10000001 and
    // 10000005 taken it is 10000006, not 10000002. A drawing's 10000009 counts and leads to
    // 10000010, while 10000020 in STbl1Tabelle does not. With a maximum of 10000003 already used,
    // the next number lies above it and is refused. "0000001x" has eight characters, so it passes
    // the length check and fails as a number.
    const Case cases[] = {
        {"10000001", "19999999", {}, nullptr, nullptr, "10000001"},
        {"10000001", "19999999", {"PartTabelle:10000001", "PartTabelle:10000005"}, nullptr, nullptr, "10000006"},
        {"10000001", "19999999", {"DraftTabelle:10000009", "STbl1Tabelle:10000020"}, nullptr, nullptr, "10000010"},
        {"10000001", "10000003", {"PartTabelle:10000003"}, "Assistent: Lfd. Nummer",
         "Die laufende Nummer liegt über dem 'Höchstwert'!", nullptr},
        {"1000001", "19999999", {}, "Assistent: Lfd. Nummer", "'Mindestwert' muß acht Stellen lang sein!", nullptr},
        {"0000001x", "19999999", {}, "Assistent: Lfd. Nummer", "'Mindestwert' ist kein Zahlenwert!", nullptr},
        {"10000000", "19999999", {}, "Assistent: Lfd. Nummer", "Die erste Stelle darf nicht '0' sein!", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used.join(u' ').toStdString() + " " + c.minimum + "-" + c.maximum);
        // The cases share one database, and a number left by an earlier one would raise the next
        // offer.
        for (const char* table : {"PartTabelle", "DraftTabelle", "STbl1Tabelle"})
            connection.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        for (const QString& entry : c.used) {
            const QString name = entry.section(u':', 1);
            // The pointers come from temporaries, which live until the whole call has ended;
            // storing them in variables first would leave them dangling. The ending ".x" keeps the
            // stored file name from matching a ".par" name, so only the document name counts.
            addRow(entry.section(u':', 0, 0).toLatin1().constData(), name.toUtf8().constData(),
                   (name + QStringLiteral(".x")).toUtf8().constData());
        }
        assistant->TxtLfdNrMin8->setText(QString::fromUtf8(c.minimum));
        assistant->TxtLfdNrMax8->setText(QString::fromUtf8(c.maximum));
        if (c.title)
            ui.expectBox(QString::fromUtf8(c.title), QString::fromUtf8(c.text));
        assistant->CmLfdNr->click();
        // State is carried from case to case, so the empty name after a refusal also shows that
        // the offer of an earlier case has been cleared.
        EXPECT_EQ(state.ReservedDokuBez, c.offered ? QString::fromUtf8(c.offered) : QString());
        if (c.offered) {
            EXPECT_EQ(state.ReservedFileName, QString::fromUtf8(c.offered) + QStringLiteral(".par"));
            // The offer consists of three matching fields: the document name, the same with
            // ".par", and that file in the type's working folder.
            EXPECT_EQ(state.ReservedFullPath, state.WorkingFolder[1] + u'/' + state.ReservedFileName);
            EXPECT_EQ(assistant->StatusBarAssistent->panelText(2), state.ReservedFileName);
        }
    }
}

TEST_F(FormAssistentSETest, ANameTakenInTheTableOrTheFolderIsShownButNotOffered)
{
    // The document name differs from the number, so the search for the highest number does not see
    // 10000001 as used and proposes it. The collision is then found in the file name.
    addRow("PartTabelle", "Anders", "10000001.par");
    ui.expectBox(QStringLiteral("SE-Assistent: Dateiname"),
                 QStringLiteral("Dateiname\r\n10000001.par\r\nist in der Datenbank bereits vorhanden!"));
    assistant->CmLfdNr->click();
    // The label still shows the refused name. Whether a name can be reserved is told by the state,
    // not by the label.
    EXPECT_EQ(assistant->LblLfdNr->text(), QStringLiteral("10000001"));
    EXPECT_TRUE(state.ReservedFileName.isEmpty());

    runtime::Clock::set(QDateTime(QDate(2004, 3, 15), QTime(9, 30, 5)));
    // Year, month, day, hour, minute and second in two digits each give 040315093005. The
    // temporary closes at the end of the statement and leaves an empty file, with no row in the
    // database, so only the look into the folder can find it.
    QFile(state.WorkingFolder[1] + QStringLiteral("/040315093005.par")).open(QIODevice::WriteOnly);
    ui.expectBoxContaining(QStringLiteral("SE-Assistent: Dateiname"), QStringLiteral("aber im Verzeichnis bereits vorhanden!"));
    assistant->CmDatumUhr->click();
    EXPECT_EQ(assistant->LblDatumUhr->text(), QStringLiteral("040315093005"));
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
}

TEST_F(FormAssistentSETest, DateNumbersCountEveryTypesNames)
{
    runtime::Clock::set(QDateTime(QDate(2004, 3, 15), QTime(9, 30, 5)));
    // The day's number 001 belongs to a drawing, yet the part gets 002, since the count runs
    // across the types.
    addRow("DraftTabelle", "040315001", "040315001.dft");
    assistant->CmDatumLfdNr->click();
    EXPECT_EQ(assistant->LblDatumLfdNr->text(), QStringLiteral("040315002"));
    EXPECT_EQ(state.ReservedFileName, QStringLiteral("040315002.par"));

    // Fills the day from 040315001 to 040315999. The next number would need a fourth digit, so
    // none can be made, and the offer of 040315002.par from above must be gone too.
    connection.execute("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 999) "
                       "INSERT INTO WeldTabelle (DokuBez, RevBez) SELECT printf('040315%03d', k), '0' FROM n");
    ui.expectBox(QStringLiteral("Assistent: Dateiname aus Datum/LfdNr"),
                 QStringLiteral("Fehler bei der Erstellung Dateiname aus Datum/LfdNr!"));
    assistant->CmDatumLfdNr->click();
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
}

TEST_F(FormAssistentSETest, AFailedLookUpOffersNothingAndSaysWhy)
{
    // Without this table the search across the types fails. The generator must then offer nothing,
    // as a number based on the remaining tables could already be in use.
    connection.execute("DROP TABLE WeldTabelle");
    const struct {
        const char* generator;
        QToolButton* button;
    } generators[] = {{"running number", assistant->CmLfdNr}, {"date and number", assistant->CmDatumLfdNr}};
    for (const auto& g : generators) {
        SCOPED_TRACE(g.generator);
        // One failure raises two boxes, and the script is used up in order: first the message
        // naming the search, then the error box, which is merely answered.
        ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Fehler beim Suchen der max. laufenden Nummer!"));
        ui.queueAnswer(ui::Answer::Ok);  // the error box
        g.button->click();
        EXPECT_TRUE(state.ReservedDokuBez.isEmpty());
        EXPECT_TRUE(state.ReservedFileName.isEmpty());
    }

    // The drawing named after its part: the failure's own boxes, and no empty one after them.
    connection.execute("DROP TABLE DraftTabelle");
    ui.expectBoxContaining(QStringLiteral("Assistent: Dateiname"), QStringLiteral("Das Modell der Zeichnung"));
    assistant->SSTabAssistent->setCurrentIndex(2);
    assistant->TxtDokuNameTeilAlt->setText(QStringLiteral("Z-1"));
    assistant->TxtRevNameTeilAlt->setText(QStringLiteral("B"));
    assistant->TxtDateinameTeilAlt->setText(QStringLiteral("Z1B.dft"));
    // Expected only now, because the box about the model comes earlier, on the switch of tabs.
    ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Fehler beim Prüfen, ob Doku.-Bez und Rev.-Bez vorhanden!"));
    ui.queueAnswer(ui::Answer::Ok);
    assistant->CmCheckDateinameTeil->click();
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
    // The caption changes to OK only when the check passes, so a failed look-up leaves the button
    // ready for another try.
    EXPECT_EQ(assistant->CmCheckDateinameTeil->text(), QStringLiteral("Prüfen"));
}

TEST_F(FormAssistentSETest, FreeNamesPassOnlyTheirCheckAndAChangeWithdrawsThem)
{
    // Three ways for a name to be taken, each met by one case below: Welle as a document name,
    // Lager as a file name under another document name, and Deckel as a file on disk without a
    // row.
    addRow("PartTabelle", "Welle", "Welle.par");
    addRow("PartTabelle", "Nabe", "Lager.par");
    QFile(state.WorkingFolder[1] + QStringLiteral("/Deckel.par")).open(QIODevice::WriteOnly);
    struct Case {
        QString typed;
        const char* title;  // null: passes
        const char* textPart;
        const char* fileName;
    };
    // A separator with nothing after it, or with the two characters of "ABC-AB", is refused for
    // its revision, while "A-BCD" with three characters after it passes as an ordinary name. A
    // typed ending is recognised in any letter case and replaced, so "abc.PAR" gives abc.par and
    // not abc.PAR.par. The last name has 97 characters, 101 with its ending.
    const Case cases[] = {
        {"ABC-", "Assistent: Dateiname", "keine Angabe zur Revision", nullptr},
        {"ABC-AB", "Assistent: Dateiname", "keine Angabe zur Revision", nullptr},
        {"-", "Assistent: Dateiname", "keine Angabe zur Revision", nullptr},
        {"A-BCD", nullptr, nullptr, "A-BCD.par"},
        {"a/b", "Unzulässiges Zeichen", "Dateiname enthält unzulässiges Zeichen!", nullptr},
        {"abc.PAR", nullptr, nullptr, "abc.par"},
        {"Welle", "Assistent: Dateiname", "Dokumentname ( =Dateiname)", nullptr},
        {"Lager", "SE-Assistent: Dateiname", "Lager.par", nullptr},
        {"Deckel", "SE-Assistent: Dateiname", "aber im Verzeichnis bereits vorhanden!", nullptr},
        {QString(97, u'x'), "Maximale Satzlänge ist überschritten.", "Der Dateiname ist länger", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Each text differs from the one before, so the change handler runs and withdraws the
        // previous result before the next check. Without that, "a/b" would follow with the offer
        // of "A-BCD" still in place.
        assistant->TxtDateiName->setText(c.typed);
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QString::fromUtf8(c.textPart));
        assistant->CmCheckDateiname->click();
        EXPECT_EQ(state.ReservedFileName, c.fileName ? QString::fromUtf8(c.fileName) : QString());
        EXPECT_EQ(assistant->CmCheckDateiname->text(), c.fileName ? QStringLiteral("     OK") : QStringLiteral("Prüfen"));
    }
    assistant->TxtDateiName->setText(QStringLiteral("abcd"));
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
    EXPECT_EQ(assistant->CmCheckDateiname->text(), QStringLiteral("Prüfen"));
}

TEST_F(FormAssistentSETest, ReservingStoresTheRowAndHandsTheNameOverLocked)
{
    // Built on the same state as the assistant, so the flags and the reserved name set by one are
    // seen by the other.
    FormNeuSE page(state);
    recordNewDocumentHookCalls(page.hooks);
    state.NewDocPageLoaded = true;
    state.AssistantAllowed = true;
    QStringList shown;
    assistant->LoadedNewDocumentPage = [&page] { return &page; };
    // Counts the calls instead of showing a window: each adds one "N".
    assistant->ShowNewDocumentPage = [&shown] { shown << QStringLiteral("N"); };
    const auto click = [&](const char* caption) {
        assistant->ToolbarAssistentTop_ButtonClick(assistant->ToolbarAssistentTop->indexOf(QString::fromUtf8(caption)));
    };
    // Queries anew on each call, so the rows can be compared before and after a click. A row reads
    // as document name, revision, file name, status and author, separated by blanks.
    const auto rows = [&] {
        db::Recordset all(connection, QStringLiteral("SELECT DokuBez, RevBez, Dateiname, Status, Autor FROM PartTabelle"));
        QStringList result;
        for (; !all.eof(); all.moveNext())
            result << QStringList{all["DokuBez"].text(), all["RevBez"].text(), all["Dateiname"].text(),
                                  all["Status"].text(), all["Autor"].text()}.join(u' ');
        return result;
    };

    // Nothing has been offered yet, so the button explains this in a box and writes no row.
    ui.expectBoxContaining(QStringLiteral("Assistent: Reservierung Dateiname"),
                           QStringLiteral("Es wurde kein Dateiname zur Reservierung bereitgestellt!"));
    click("Reservieren");
    EXPECT_TRUE(rows().isEmpty());

    // The storage picker was open; the drawing-revision frame shown for an earlier drawing.
    page.ToolbarNeuSE->setStyle(8, ui::ButtonStyle::Check);
    // Button 8 is pressed and both frames are shown, so the checks after the reservation can tell
    // that it closed them; on a fresh page they could pass without anything being done.
    page.ToolbarNeuSE->setValue(8, true);
    page.FrameSpeichernIn->show();
    page.FrmZeichnRevNeu->show();
    assistant->SSTabAssistent->setCurrentIndex(1);
    assistant->CmLfdNr->click();
    click("Reservieren");
    EXPECT_EQ(rows(), QStringList{"10000001 0 10000001.par 0 mueller"});
    EXPECT_EQ(page.ToolbarNeuSE->style(8), ui::ButtonStyle::Default);
    EXPECT_FALSE(page.ToolbarNeuSE->value(8));
    EXPECT_TRUE(page.FrameSpeichernIn->isHidden());
    EXPECT_TRUE(page.FrmZeichnRevNeu->isHidden());
    EXPECT_EQ(page.TxtRevBezAssis->text(), state.RevNullBez);
    // An accepted reservation sets the reserved and hand-over flags together and withdraws the
    // permission to use the assistant.
    EXPECT_TRUE(state.AssistantReserved);
    EXPECT_TRUE(state.AssistantHandOver);
    EXPECT_FALSE(state.AssistantAllowed);
    EXPECT_EQ(page.TxtDateiNameNeu->text(), QStringLiteral("10000001.par"));
    EXPECT_EQ(page.TxtDokuBezAssis->text(), QStringLiteral("10000001"));
    // The row is already in PartTabelle under a ".par" name, so the page must not let the document
    // type be changed any more.
    EXPECT_FALSE(page.OptSEPart->isEnabled());
    EXPECT_EQ(page.FrameSENew[0]->title(), QStringLiteral("Reservierung"));
    EXPECT_EQ(shown, QStringList{"N"});

    // Offered again, the name is taken by the reservation.
    ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Dateiname = Dokumentname ist bereits eingetragen!"));
    click("Reservieren");
    // The refused second attempt turns the flag off again, though the first row stays in the
    // table.
    EXPECT_FALSE(state.AssistantReserved);
    EXPECT_EQ(rows().size(), 1);

    click("Verlassen");
    // One showing comes from the accepted reservation and one from leaving; the refused attempt in
    // between added none.
    EXPECT_EQ(shown, (QStringList{"N", "N"}));
}

// A reservation refused because another user took the name meanwhile leaves the page's
// frames without the reservation's title.
TEST_F(FormAssistentSETest, ARefusedReservationLeavesThePageUntitled)
{
    FormNeuSE page(state);
    recordNewDocumentHookCalls(page.hooks);
    state.NewDocPageLoaded = true;
    state.AssistantAllowed = true;
    assistant->LoadedNewDocumentPage = [&page] { return &page; };
    assistant->ShowNewDocumentPage = [] {};
    assistant->SSTabAssistent->setCurrentIndex(1);
    assistant->CmLfdNr->click();
    // Added after the offer, as if another user had been quicker. Added before, it would make the
    // search offer 10000002, and the reservation would go through.
    addRow("PartTabelle", "10000001", "10000001.par");
    ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Dateiname = Dokumentname ist bereits eingetragen!"));
    assistant->ToolbarAssistentTop_ButtonClick(assistant->ToolbarAssistentTop->indexOf(QStringLiteral("Reservieren")));
    EXPECT_FALSE(state.AssistantReserved);
    // After an accepted reservation the frame is titled "Reservierung"; on a refusal no frame may
    // carry that title, or the page would claim a name the user does not have.
    for (QGroupBox* frame : page.FrameSENew)
        EXPECT_EQ(frame->title(), QString());
}

}  // namespace

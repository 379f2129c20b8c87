/*
 * Presses the buttons of the workbench's top toolbar by calling its click and drop-down handlers
 * directly, then checks what changed in the state, the controls and the log of hook calls. The
 * fixture finds a button by its caption, and showDocument fills the state and the text boxes
 * without loading a file. Message boxes are announced through ui before the click that raises
 * them, because the handler needs the answer while it runs. Bare numbers such as 7 or 15 in the
 * checks are button positions, counted from 1 with separators included, so a change to the bar's
 * definition can move them.
 */
#include "brenvik/workbench/WorkbenchCadTest.h"

#include "platform/runtime/Error.h"
#include "platform/ui/ToolBar.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Adds toolbar shortcuts to the CAD fixture. They go through the workbench pointer, so they work
// only between SetUp and TearDown.
class TopToolbarTest : public WorkbenchCadTest {
protected:
    // The base fixture has to run first because it creates and loads the workbench; the log is
    // emptied afterwards so that hooks called during loading do not count in a test.
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        workbench->hooks.calls.clear();
    }

    ui::ToolBar& bar() { return *workbench->ToolbarBestandTop; }
    // Passes the handler the position found for the caption. No mouse event is involved, so
    // buttons that the bar's definition starts hidden can be pressed as well.
    void click(const QString& caption) { workbench->ToolbarBestandTop_ButtonClick(bar().indexOf(caption)); }
    void arrow(const QString& caption) { workbench->ToolbarBestandTop_ButtonDropDown(bar().indexOf(caption)); }
    // A running task shows as a button switched to the Check style and pressed in; either one
    // alone is not enough.
    bool checkedAndPressed(int index) { return bar().style(index) == ui::ButtonStyle::Check && bar().value(index); }

    // A registered document shown on the workbench: name, revision and file name.
    void showDocument(int docType, const QString& dokuBez, const QString& revBez, const QString& fileName)
    {
        state.DocumentInDatabase = true;
        state.CurrentDocument.DocType = docType;
        // Dateiname takes the bare name and filename the full path: for Welle.par the latter is
        // the sample folder, a slash and Welle.par.
        state.CurrentDocument.Dateiname = fileName;
        state.CurrentDocument.Folder = samples.folder;
        state.CurrentDocument.filename = sample(fileName);
        state.EditedDocument.DocType = docType;
        workbench->TxtDokuBezVorh->setText(dokuBez);
        workbench->TxtRevBezVorh->setText(revBez);
        workbench->TxtDateiName->setText(fileName);
        workbench->Txtfilename->setText(sample(fileName));
    }
};

TEST_F(TopToolbarTest, ARunningTaskIsLeftOnlyOnYes)
{
    // Set once for all four rounds: a round after a No gets the question again only because the
    // task is still running.
    state.TaskRunning = true;
    // Shown beforehand so that the first round proves the click hides the pane.
    workbench->FrmArray[19]->show();
    struct Case {
        const char* caption;
        ui::Answer answer;
        int pressedButton;  // 0: none
        bool left;
    };
    const Case cases[] = {{"Kopie SE", ui::Answer::No, 9, false},
                          {"Revision", ui::Answer::No, 7, false},
                          {"Viewer", ui::Answer::No, 0, false},
                          {"Viewer", ui::Answer::Yes, 0, true}};
    for (const Case& c : cases) {
        workbench->hooks.calls.clear();
        ui.expectBoxContaining(QStringLiteral("Vorgang verlassen?"), QStringLiteral("     Revision / Kopie SE"), c.answer);
        click(c.caption);
        // Zero can mean no button because positions start at 1. A No on Kopie SE has to leave
        // button 9 checked and pressed, a No on Revision button 7.
        if (c.pressedButton) {
            EXPECT_TRUE(checkedAndPressed(c.pressedButton)) << c.caption;
        }
        // The whole log is compared, so a Yes on Viewer must record the leaving alone; a
        // ShowSmartView after it would fail the round.
        EXPECT_EQ(workbench->hooks.calls, c.left ? QStringList{"LeaveExistingDocument"} : QStringList{}) << c.caption;
        EXPECT_TRUE(workbench->FrmArray[19]->isHidden());
    }
}

TEST_F(TopToolbarTest, EditOpensTheShownFileUnlessActiveEmptyOrMissing)
{
    // Opening the file in the CAD session makes it the active document. The box below then holds
    // the same path, which is what turns the click into a message.
    session().open(sample("Welle.par"));
    workbench->Txtfilename->setText(sample("Welle.par"));
    ui.expectBoxContaining(QStringLiteral("Aktives Dokument"), QStringLiteral("ist das aktive Dokument!"));
    click("Bearbeiten");
    EXPECT_FALSE(workbench->hooks.calls.contains("SwitchTaskFrame(InfoBestand)"));

    // With an empty box the message is not the end: the click goes on to the frame for choosing a
    // document, so the last call is checked.
    workbench->Txtfilename->clear();
    ui.expectBox(QStringLiteral("DA-Zada: Kein Dokument"), QStringLiteral("Es ist kein Dokument ausgewählt!"));
    click("Bearbeiten");
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("SwitchTaskFrame(BearbeitenVon)"));

    // This file exists and is not the one open in the session, so the click gets through to
    // opening it.
    workbench->Txtfilename->setText(sample("Deckel.psm"));
    click("Bearbeiten");
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("OpenInSolidEdge(") + sample("Deckel.psm") + u')');

    // The viewer names the loaded file, not the box.
    state.CurrentDocument.filename = rootPath("Fehlt.par");
    ui.expectBoxContaining(QStringLiteral("DA-Zada: Datei nicht vorhanden"), rootPath("Fehlt.par"));
    click("Viewer");
    // The log is not cleared within this test, so this also shows that none of the earlier clicks
    // opened the viewer.
    EXPECT_FALSE(workbench->hooks.calls.contains("ShowSmartView"));
    state.CurrentDocument.filename = sample("Deckel.psm");
    click("Viewer");
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("ShowSmartView"));
}

// The next letter is counted from the file name, not from the revision box: Welle-B.par gives C
// and Welle-C.par even where the box says A, and that mismatch brings the warning. A name without
// a letter starts at A. Achse with plain Welle.par expects no warning, while Achse with
// Welle-B.par does.
TEST_F(TopToolbarTest, RevisionProposesTheNextRevisionAndFileName)
{
    struct Case {
        const char* dokuBez;
        const char* fileName;
        const char* revBez;
        bool showRevNull;
        bool nameWarning;
        const char* newRev;
        const char* newFileName;
    };
    // The file name follows the file; a document name that differs from it is only warned about.
    const Case cases[] = {{"Welle", "Welle.par", "0", false, false, "A", "Welle-A.par"},
                          {"Welle", "Welle.par", "0", true, false, "A", "Welle-A"},
                          {"Welle", "Welle-B.par", "B", false, false, "C", "Welle-C.par"},
                          {"Welle", "Welle-B.par", "A", false, true, "C", "Welle-C.par"},
                          {"Achse", "Welle-B.par", "B", false, true, "C", "Welle-C.par"},
                          {"Achse", "Welle.par", "0", false, false, "A", "Welle-A.par"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dokuBez) + " " + c.fileName);
        // Each round ends with its task running and button 7 checked. Without these two resets the
        // next click would ask whether to leave the task instead of starting a revision.
        state.TaskRunning = false;
        bar().setStyle(7, ui::ButtonStyle::Default);
        state.ShowRevNull = c.showRevNull;
        showDocument(1, QString::fromUtf8(c.dokuBez), QString::fromUtf8(c.revBez), QString::fromUtf8(c.fileName));
        // A leftover text, so that the check for an empty comment proves the click cleared it.
        state.MessageComment = "alt";
        if (c.nameWarning)
            ui.expectBoxContaining(QStringLiteral("Dokumentname nicht gleich Dateiname"), QStringLiteral("NICHT"));
        click("Revision");
        EXPECT_TRUE(state.TaskRunning);
        EXPECT_TRUE(state.MessageComment.isEmpty());
        EXPECT_TRUE(checkedAndPressed(7));
        // Position 15 is the orders button, which is hidden while the revision is prepared; tab 3
        // of the grid is locked for the same time.
        EXPECT_FALSE(bar().buttonVisible(15));
        EXPECT_FALSE(workbench->SSTabDataGrid->isTabEnabled(3));
        EXPECT_EQ(workbench->TxtRevBezNewRev->text(), QString::fromUtf8(c.newRev));
        EXPECT_EQ(workbench->TxtDateinameNewRev->text(), QString::fromUtf8(c.newFileName));
        // A revision is proposed in the folder of its source file, unlike a copy, which goes to
        // the working folder of its type.
        EXPECT_EQ(workbench->TxtPfadDateiNewRev->text(), samples.folder);
        EXPECT_FALSE(workbench->FrmTask[1]->isHidden());
    }
}

// Two kinds of stop are covered: refusals with a message, for a missing file or database row, and
// a failed name check, which comes later. Both must leave no trace of a task, so the rounds need
// no reset between them.
TEST_F(TopToolbarTest, RevisionAndCopyRefuseWithoutFileOrRowAndEndTheTaskOnALaterStop)
{
    struct Case {
        const char* caption;
        bool withFile;
        bool inDatabase;
        bool nameCheck;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"Revision", false, true, true, "DA-Zada: Keine Datei ausgewählt", "Es ist keine Datei ausgewählt!"},
        {"Kopie SE", false, true, true, "DA-Zada: Keine Datei ausgewählt", "Es ist keine Datei ausgewählt!"},
        {"Revision", true, false, true, "DA-Zada: Eintrag Datenbank", "Eine neue Revision mit Brenvik kann nicht erstellt werden"},
        {"Kopie SE", true, false, true, "DA-Zada: Eintrag Datenbank", "Eine Kopie mit Brenvik kann nicht erstellt werden"},
        {"Revision", true, true, false, nullptr, nullptr},
        {"Kopie SE", true, true, false, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + (c.title ? c.title : " name check"));
        showDocument(1, "Welle", "0", "Welle.par");
        // Has to follow showDocument, which sets the flag to true.
        state.DocumentInDatabase = c.inDatabase;
        // Only the box with the bare file name is emptied; the full path stays filled, so the
        // refusal hangs on this box.
        if (!c.withFile)
            workbench->TxtDateiName->clear();
        // Replaces the recorder for this round to fix the answer. The rows without a title answer
        // false and announce no box, since the hook itself tells the reason.
        workbench->hooks.CheckDocNameAndRevision = [&c] { return c.nameCheck; };
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QString::fromUtf8(c.text));
        click(c.caption);
        EXPECT_FALSE(state.TaskRunning);
        EXPECT_EQ(bar().style(bar().indexOf(c.caption)), ui::ButtonStyle::Default);
        EXPECT_TRUE(workbench->SSTabDataGrid->isTabEnabled(3));
    }
}

// The source is Welle.par in each row, so the proposed extension can only come from the document
// type: type 2 gives .dft, type 4 .psm. The proposal has no name in front, and with ShowRevNull it
// carries the zero revision, as in -0.asm for type 3.
TEST_F(TopToolbarTest, CopyPreparesTheNameByType)
{
    struct Case {
        int docType;
        bool showRevNull;
        const char* fileName;
        const char* revBez;
        int createButton;
    };
    const Case cases[] = {{1, false, ".par", "0", 0}, {1, true, "-0.par", "0", 0}, {2, false, ".dft", "0", 3},
                          {3, true, "-0.asm", "0", 2}, {4, false, ".psm", "0", 1}, {6, false, ".pwd", "0", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docType);
        state.TaskRunning = false;
        bar().setStyle(9, ui::ButtonStyle::Default);
        state.ShowRevNull = c.showRevNull;
        // The array is indexed by document type, so only the folder of the type under test is set
        // here.
        state.WorkingFolder[static_cast<size_t>(c.docType)] = rootPath("Arbeit");
        showDocument(c.docType, "Welle", "0", "Welle.par");
        // Filled so that the later check shows the old name is not carried over to the copy.
        workbench->TxtDokuBezCopy->setText("alt");
        click("Kopie SE");
        EXPECT_EQ(workbench->TxtDateinameCopy->text(), QString::fromUtf8(c.fileName));
        EXPECT_EQ(workbench->TxtRevBezCopy->text(), QString::fromUtf8(c.revBez));
        EXPECT_TRUE(workbench->TxtDokuBezCopy->text().isEmpty());
        EXPECT_EQ(workbench->TxtPfadCopy->text(), rootPath("Arbeit"));
        EXPECT_TRUE(checkedAndPressed(9));
        EXPECT_TRUE(state.AssistantAllowed);
        EXPECT_TRUE(workbench->hooks.calls.contains("CollectFormProperties"));
    }

    // A closed file that could not be opened: its type comes from its name.
    state.TaskRunning = false;
    bar().setStyle(9, ui::ButtonStyle::Default);
    showDocument(1, "Notiz", "0", "Notiz.txt");
    // With this flag set the type is judged by the extension, and .txt is no CAD type. Two boxes
    // follow, the type test's and the command's own, and the loaded file name is dropped.
    state.PropertiesOpenFailed = true;
    ui.queueAnswer(ui::Answer::Ok);  // the type test's own refusal
    ui.expectBoxContaining(QStringLiteral("DA-Zada: Keine Solid Edge-Datei"), QStringLiteral("ist keine Solid Edge-Datei!"));
    click("Kopie SE");
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    EXPECT_FALSE(state.TaskRunning);
}

TEST_F(TopToolbarTest, AFailureNamesTheStepAndEndsTheTask)
{
    showDocument(1, "Welle", "0", "Welle.par");
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which a hook returning bool does not accept.
    workbench->hooks.CheckDocNameAndRevision = []() -> bool { throw runtime::Error(5, "Test", "kaputt"); };
    // The first box names the step that was under way, here creating a copy; the error's own box
    // comes second, so two answers are needed.
    ui.expectBox(QStringLiteral("DA-Zada: Fehler"),
                 QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\nFehler beim Erstellen einer Kopie."));
    ui.queueAnswer(ui::Answer::Ok);  // the error box
    click("Kopie SE");
    EXPECT_FALSE(state.TaskRunning);
}

TEST_F(TopToolbarTest, PanesOpenAndCloseFromBodyAndArrow)
{
    // Delete menu: body and arrow toggle the same pane.
    click("Extras");
    EXPECT_FALSE(workbench->FrmArray[7]->isHidden());
    arrow("Extras");
    EXPECT_TRUE(workbench->FrmArray[7]->isHidden());
    // The button has to come up together with its pane, even when the arrow closed what the body
    // had opened.
    EXPECT_FALSE(bar().value(11));

    // The task menu's arrow needs no file and opens further right.
    arrow("Auswahl");
    EXPECT_FALSE(workbench->FrmArray[19]->isHidden());
    EXPECT_EQ(workbench->FrmArray[19]->x(), 180);
    arrow("Auswahl");
    EXPECT_TRUE(workbench->FrmArray[19]->isHidden());

    // Forwarding: off, then without a row, from body and arrow alike.
    for (const bool body : {true, false}) {
        // Reset in each pass because the pass before left it at 1. Forwarding being off is tested
        // before the missing row, so each message is reached on its own.
        state.ForwardOn = 0;
        ui.expectBoxContaining(QStringLiteral("Weiterleiten der Dokumente"), QStringLiteral("'Forward'"));
        body ? click("Weiterleit.") : arrow("Weiterleit.");
        state.ForwardOn = 1;
        state.DocumentInDatabase = false;
        ui.expectBox(QStringLiteral("Kein Eintrag in Datenbank"), QStringLiteral("Das Dokument muß in der Datenbank eingetragen sein!"));
        body ? click("Weiterleit.") : arrow("Weiterleit.");
        EXPECT_TRUE(workbench->FrmArray[14]->isHidden());
    }
    state.DocumentInDatabase = true;
    click("Weiterleit.");
    EXPECT_FALSE(workbench->FrmArray[14]->isHidden());
    // Position 13 is the forwarding button; it stays pressed in while its pane is open.
    EXPECT_TRUE(bar().value(13));
    arrow("Weiterleit.");
    EXPECT_TRUE(workbench->FrmArray[14]->isHidden());

    // Orders and the end go through their hooks; an unknown caption only hides the menu.
    click("Aufträge...");
    click("Beenden");
    // Only the last two entries are compared, as the earlier clicks of this test share the same
    // log; their order matters.
    EXPECT_EQ(workbench->hooks.calls.mid(workbench->hooks.calls.size() - 2),
              (QStringList{"frmManageOrders", "UnloadMainWindow"}));
}

}  // namespace

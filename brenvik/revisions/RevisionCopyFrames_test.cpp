#include "brenvik/revisions/RevisionCopyFrames.h"

#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class RevisionCopyFramesTest : public WorkbenchCadTest {
protected:
    // The base class comes first, since the lines below use its root folder, state and workbench.
    // The handlers are connected last, so filling the boxes here cannot set them off.
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        folder = rootPath("neu");
        working = rootPath("arbeit/teile");
        QDir().mkpath(folder);
        // mkpath also creates the missing parents, so this one call makes the working folder
        // itself and the subfolder that the browser test opens.
        QDir().mkpath(working + "/unter");
        loaded = folder + "/4711-A.par";
        QFile::copy(sample("Welle.par"), loaded);
        state.CurrentDocument.DocType = 1;
        state.CurrentDocument.DokuBez = "4711";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.filename = loaded;
        state.WorkingFolder[1] = working;
        workbench->Txtfilename->setText(loaded);
        revisions::connectRevisionCopy(state, *workbench);
    }
    // Clicks the frame toolbar's button of that caption.
    void toolbar(bool revision, const QString& caption)
    {
        // The button is looked up by caption, so the tests do not depend on its position in either
        // bar.
        ui::ToolBar* bar = revision ? workbench->tlbRevision : workbench->tlbKopie;
        bar->click(bar->indexOf(caption));
    }
    // Puts the workbench into the condition of a running task directly: the task's button in the
    // top bar is pressed by value, not clicked.
    void startTask(bool revision)
    {
        ui::ToolBar& top = *workbench->ToolbarBestandTop;
        const int button = top.indexOf(revision ? "Revision" : "Kopie SE");
        top.setStyle(button, ui::ButtonStyle::Check);
        top.setValue(button, true);
        state.TaskRunning = true;
    }

    QString folder;
    QString working;
    QString loaded;
};

// Both options of each frame are clicked in turn, so each expected path differs from the one
// before it and cannot be a leftover. The loop then leaves option 0 chosen in both frames, where
// the storage button may only warn and the browser frame must stay hidden.
TEST_F(RevisionCopyFramesTest, StorageOptionsChooseTheOriginalsOrTheWorkingFolder)
{
    workbench->OpFolderRev[1]->click();
    EXPECT_EQ(workbench->TxtPfadDateiNewRev->text(), working);
    workbench->OpFolderRev[0]->click();
    EXPECT_EQ(workbench->TxtPfadDateiNewRev->text(), folder);
    workbench->OpFolderCopy[0]->click();
    EXPECT_EQ(workbench->TxtPfadCopy->text(), folder);
    workbench->OpFolderCopy[1]->click();
    EXPECT_EQ(workbench->TxtPfadCopy->text(), working);

    for (const bool revision : {true, false}) {
        (revision ? workbench->OpFolderRev : workbench->OpFolderCopy)[0]->setChecked(true);
        ui.expectBox(revision ? "Speichort der Revision" : "Speichort der Kopie",
                     "Der Speicherort kann bei 'Wie Original' nicht geändert werden!");
        toolbar(revision, "Speicherort");
        // isHidden reports the widget's own hidden flag; isVisible would also be false merely
        // because the window around it is not shown.
        EXPECT_TRUE(workbench->FrmTask[3]->isHidden()) << revision;
    }
}

// Follows one browser visit from opening to return. The folder list can be moved by the user or by
// the program, and only the first may alter the type's working folder.
TEST_F(RevisionCopyFramesTest, BrowserChangesTheWorkingFolderOnlyByTheUser)
{
    session();
    state.SERunning = true;
    // The empty deleter keeps the shared pointer from destroying the session, which it only
    // borrows from the fixture.
    state.SEApplication = std::shared_ptr<cad::Application>(&session(), [](cad::Application*) {});
    startTask(false);
    // With option 0 the storage button would only warn; the working folder option lets the browser
    // open.
    workbench->OpFolderCopy[1]->setChecked(true);
    toolbar(false, "Speicherort");
    EXPECT_FALSE(workbench->FrmTask[3]->isHidden());
    EXPECT_EQ(workbench->CaptionSpeichernIn->text(), "Auswahl Standard-Arbeitsverzeichnis für Bauteile:");
    EXPECT_EQ(workbench->LabelDoku[78]->text(), "Speicherort der Kopie des Bauteils:");
    EXPECT_EQ(workbench->TxtWorkingFolder[1]->text(), working);
    EXPECT_EQ(workbench->DirSpeichernIn->path(), working);

    // Opened by the user: the type's working folder, and the CAD system's when asked.
    workbench->ChSEDefault->setChecked(true);
    // Announces the next folder change as the user's. The change uses the mark up, which is why
    // FolderPicked is expected to be false afterwards; a later setPath without this call counts as
    // the program's.
    revisions::DirSpeichernIn_Click(*workbench);
    workbench->DirSpeichernIn->setPath(working + "/unter");
    EXPECT_EQ(state.WorkingFolder[1], working + "/unter");
    EXPECT_EQ(workbench->TxtWorkingFolder[0]->text(), working + "/unter");
    EXPECT_EQ(workbench->FileSpeichernIn->path(), working + "/unter");
    EXPECT_EQ(session().defaultFilePath(), working + "/unter");
    EXPECT_FALSE(workbench->FolderPicked);

    // One folder up counts as the user's choice without a preceding click on the list: from
    // "arbeit/teile/unter" the working folder goes back to "arbeit/teile".
    workbench->TbUpSpeichernIn->click(1);
    EXPECT_EQ(state.WorkingFolder[1], working);
    EXPECT_EQ(workbench->TxtWorkingFolder[1]->text(), working);

    // Set by the program: shown, but the working folder stays.
    workbench->DirSpeichernIn->setPath(folder);
    EXPECT_EQ(workbench->TxtWorkingFolder[1]->text(), folder);
    EXPECT_EQ(state.WorkingFolder[1], working);

    ui.expectBoxContaining("Auswahl Speicherort", "Zur Auswahl einer Datei wechseln Sie nach");
    revisions::FileSpeichernIn_Click(state);

    // The copy frame receives the folder the browser shows, "neu", although the type's working
    // folder is still "arbeit/teile".
    workbench->CmSpeichernIn->click();
    EXPECT_FALSE(workbench->FrmTask[5]->isHidden());
    EXPECT_EQ(workbench->TxtPfadCopy->text(), folder);
    EXPECT_TRUE(workbench->OpFolderCopy[1]->isChecked());
}

// Runs the same click with both answers. No leaves the row, the reservation and the boxes alone
// and keeps the browser closed; Yes deletes the row, resets the names to an empty document name,
// ".par" and revision "0", and then opens the browser.
TEST_F(RevisionCopyFramesTest, TheCopysStorageButtonOffersToGiveUpTheReservation)
{
    for (const bool giveUp : {false, true}) {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('R1', '0', 'R1.par', '/x/R1.par', 0)");
        state.AssistantReserved = true;
        state.ReservedTable = "PartTabelle";
        state.ReservedDokuBez = "R1";
        // The reservation carries an empty revision while its row holds '0'; after Yes the row
        // must be gone all the same.
        state.ReservedRevBez.clear();
        workbench->TxtDokuBezCopy->setText("R1");
        workbench->TxtDateinameCopyAssis->setText("R1.par");
        startTask(false);
        workbench->OpFolderCopy[1]->setChecked(true);
        // Hidden anew in each pass, so the check below sees only what this click did.
        workbench->FrmTask[3]->hide();
        ui.expectBox("Reservierung aufheben?",
                     "Das Dokument wurde in der Datenbank reserviert!\r\nVor der Auswahl eines neuen Speicherorts "
                     "muss die Reservierung aufgehoben werden.\r\n\r\nMöchten Sie die Reservierung aufheben?",
                     giveUp ? ui::Answer::Yes : ui::Answer::No);

        toolbar(false, "Speicherort");

        db::Recordset rows(connection, "SELECT DokuBez FROM PartTabelle WHERE DokuBez = 'R1'", {},
                           db::LockType::ReadOnly);
        EXPECT_EQ(rows.recordCount(), giveUp ? 0 : 1) << giveUp;
        EXPECT_EQ(state.AssistantReserved, !giveUp);
        EXPECT_EQ(workbench->TxtDokuBezCopy->text(), giveUp ? "" : "R1");
        EXPECT_EQ(workbench->TxtDateinameCopy->text(), giveUp ? ".par" : "");
        EXPECT_EQ(workbench->TxtRevBezCopy->text(), giveUp ? "0" : "");
        EXPECT_TRUE(workbench->TxtDateinameCopyAssis->text().isEmpty() == giveUp);
        EXPECT_EQ(workbench->FrmTask[3]->isHidden(), !giveUp);
        // The pass answered with No leaves its row behind; without this the next pass would insert
        // R1 a second time.
        connection.execute("DELETE FROM PartTabelle");
        workbench->TxtDateinameCopy->clear();
        workbench->TxtRevBezCopy->clear();
    }
}

// Switching the coupling on takes the name over at once and locks the box. While it is on,
// "Welle-0.par" gives "Welle-0"; after it is switched off, "Achse.par" no longer reaches the
// document name.
TEST_F(RevisionCopyFramesTest, CoupledCopyNamesFollowTheFileName)
{
    workbench->TxtDateinameCopy->setText("Welle.par");
    workbench->CheckDatei_DokuBez->click();
    EXPECT_EQ(workbench->TxtDokuBezCopy->text(), "Welle");
    EXPECT_TRUE(workbench->TxtDokuBezCopy->isReadOnly());
    workbench->TxtDateinameCopy->setText("Welle-0.par");
    EXPECT_EQ(workbench->TxtDokuBezCopy->text(), "Welle-0");
    workbench->CheckDatei_DokuBez->click();
    EXPECT_FALSE(workbench->TxtDokuBezCopy->isReadOnly());
    workbench->TxtDateinameCopy->setText("Achse.par");
    EXPECT_EQ(workbench->TxtDokuBezCopy->text(), "Welle-0");
}

TEST_F(RevisionCopyFramesTest, CreateButtonsMakeTheRevisionOrCopyFromTheFrames)
{
    loadsave::ResetRevisionGrid(state, *workbench);
    startTask(true);
    workbench->TxtDokuBezNewRev->setText("4711");
    workbench->TxtRevBezNewRev->setText("B");
    // Entered without an extension on purpose: the click must complete it to "4711-B.par" and
    // write that back into the box.
    workbench->TxtDateinameNewRev->setText("4711-B");
    workbench->TxtPfadDateiNewRev->setText(folder);
    workbench->TxtAenderung->setText("neue Bohrung");
    workbench->CmCreateRev[0]->click();
    EXPECT_TRUE(QFileInfo::exists(folder + "/4711-B.par"));
    EXPECT_EQ(workbench->TxtDateinameNewRev->text(), "4711-B.par");
    EXPECT_EQ(workbench->Txtfilename->text(), folder + "/4711-B.par");

    // A copy without revision gets "0" at the first click and is made at the second.
    startTask(false);
    workbench->TxtDokuBezCopy->setText("K1");
    workbench->TxtRevBezCopy->clear();
    workbench->TxtDateinameCopy->setText("K1");
    workbench->TxtPfadCopy->setText(working);
    workbench->CmCreateCopy[0]->click();
    EXPECT_EQ(workbench->TxtRevBezCopy->text(), "0");
    EXPECT_FALSE(QFileInfo::exists(working + "/K1.par"));
    workbench->CmCreateCopy[0]->click();
    EXPECT_TRUE(QFileInfo::exists(working + "/K1.par"));
}

}  // namespace

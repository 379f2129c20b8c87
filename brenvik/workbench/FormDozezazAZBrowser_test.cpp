/*
 * Drives the workbench's file browser through its widgets and handlers and checks what each action
 * leaves behind: the paths of the lists, CurrentSaveFolder, the message boxes and the calls made
 * to the hooks. The hooks record their calls as text in the order they come, so a whole road
 * through the click handler is compared as one list. Boxes are announced to the test's ui before
 * the action that raises them. One test needs to start as root, because it takes each road as
 * another user.
 */
#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/OtherUser.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

using FileBrowserTest = WorkbenchCadTest;

TEST_F(FileBrowserTest, ThePatternFollowsTheTypeBoxes)
{
    struct Case {
        // Indices into CheckFilter. The expected pattern follows the order of the masks, so box 1
        // with "*.dft" comes before box 0 with "*.par".
        std::vector<size_t> ticked;
        const char* pattern;
    };
    const Case cases[] = {
        {{}, "*.*"},
        {{0, 2}, "*.par;*.asm"},
        {{1}, "*.dft"},
        {{0, 1, 2, 3, 4}, "*.dft;*.par;*.asm;*.psm;*.pwd"},
    };
    for (const Case& c : cases) {
        // Sets all five boxes for each case, so no tick is left over from the case before.
        for (size_t box = 0; box < 5; ++box)
            workbench->CheckFilter[box]->setChecked(std::find(c.ticked.begin(), c.ticked.end(), box) != c.ticked.end());
        EXPECT_EQ(workbench->FileZurBearbSE->pattern(), c.pattern);
    }
}

TEST_F(FileBrowserTest, UpMovesToTheParentAndStopsAtTheRoot)
{
    const QString sub = rootPath("Muster/Unterordner");
    QDir().mkpath(sub);
    // The button starts one level below the sample folder, whose path is therefore the expected
    // parent.
    workbench->DirZurBearbSE->setPath(sub);
    workbench->TbUpZurBearb->click(1);
    EXPECT_EQ(workbench->DirZurBearbSE->path(), samples.folder);
    EXPECT_EQ(state.CurrentSaveFolder, samples.folder);
    EXPECT_EQ(workbench->FileZurBearbSE->path(), samples.folder);
    // The up button does not write this text itself; it comes from the folder list's change
    // handler.
    EXPECT_EQ(workbench->Txtfilename->text(), samples.folder);

    // The root's parent path is empty, which the handler takes as nothing to do.
    workbench->DirZurBearbSE->setPath("/");
    workbench->TbUpZurBearb->click(1);
    EXPECT_EQ(workbench->DirZurBearbSE->path(), "/");
}

TEST_F(FileBrowserTest, AnUnreadableDriveShowsOneBoxAndLeavesTheLists)
{
    workbench->DirZurBearbSE->setPath(samples.folder);
    state.CurrentSaveFolder = samples.folder;
    ui.expectBox("Fehler mit Laufwerk",
                 "Das Laufwerk ist nicht eingerichtet oder\r\nes ist wahrscheinlich kein Datenträger im Laufwerk!");
    // The new entry names a folder that does not exist; making it the current one runs the drive's
    // change handler.
    workbench->DriveZurBearbSE->addItem("/kein/Laufwerk", "/kein/Laufwerk");
    workbench->DriveZurBearbSE->setCurrentIndex(workbench->DriveZurBearbSE->count() - 1);
    // OpenDrive failed, so neither the folder list nor CurrentSaveFolder may have moved.
    EXPECT_EQ(workbench->DirZurBearbSE->path(), samples.folder);
    EXPECT_EQ(state.CurrentSaveFolder, samples.folder);

    // While a replacement part is chosen the failure passes silently.
    workbench->PickExchangeTarget = true;
    // The unreadable entry is still the current one, so another entry is selected in between to
    // make choosing it again a change.
    workbench->DriveZurBearbSE->setCurrentIndex(0);
    workbench->DriveZurBearbSE->setCurrentIndex(workbench->DriveZurBearbSE->count() - 1);
}

// An ordinary user meets a folder only its owner may read on each road of the browser: each
// road tells it as its handler tells a failure, and the folder list stays in its own folder.
TEST_F(FileBrowserTest, AFolderTheUserMayNotReadIsToldOnEveryRoad)
{
    // Only root can hand the folder to an owner and then act as a different user, so the test is
    // skipped for anyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder needs an owner other than the test's user";
    const QString privat = samples.folder + "/Privat";
    // The two inner levels exist for the up button: it starts in Innen, whose parent is the
    // private folder.
    ASSERT_TRUE(QDir().mkpath(privat + "/Innen/Tief"));
    ASSERT_TRUE(makeOwnersOnlyFolder(privat, {root(), samples.folder}));
    const QString denied = "Zugriff verweigert: " + privat;
    struct Road {
        const char* name;
        std::function<void()> take;
        QString title;
        QString text;  // the warning; an error box naming the folder follows unless it is the drive's
        // Also the folder the road starts from, since a failed road has to leave the folder list
        // where it was.
        QString folderAfter;
    };
    const QString drive = "Das Laufwerk ist nicht eingerichtet oder\r\nes ist wahrscheinlich kein Datenträger im Laufwerk!";
    const Road roads[] = {
        {"double click",
         [&] {
             // The assertion leaves only this lambda when it fails, not the whole test.
             const auto found = workbench->DirZurBearbSE->findItems("Privat", Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             Q_EMIT workbench->DirZurBearbSE->itemDoubleClicked(found.constFirst());
         },
         "DA-Zada: Fehler", "Fehler bei Auswahl Verzeichnis!", samples.folder},
        {"up", [&] { workbench->TbUpZurBearb->click(1); }, "DA-Zada: Fehler", "Fehler beim Wechsel Verzeichnis",
         privat + "/Innen"},
        {"Bearbeiten von",
         [&] {
             // The button opens the browser in CurrentSaveFolder, so the private folder is put
             // there first.
             state.CurrentSaveFolder = privat;
             workbench->ToolbarBestandA->click(workbench->ToolbarBestandA->indexOf("Bearbeiten von"));
         },
         "DA-Zada: Fehler",
         "Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n"
         "Fehler bei der Auswahl einer Solid Edge-Datei zur Bearbeitung.",
         samples.folder},
        {"drive",
         [&] {
             // The private folder is entered as if it were a drive, so the failure passes through
             // OpenDrive and raises the drive's single box.
             workbench->DriveZurBearbSE->addItem(privat, privat);
             workbench->DriveZurBearbSE->setCurrentIndex(workbench->DriveZurBearbSE->count() - 1);
         },
         "Fehler mit Laufwerk", drive, samples.folder},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Where the road starts: the up button from a folder in the private one, which root opened.
        workbench->DirZurBearbSE->setPath(road.folderAfter);
        // Puts the file list back on a folder with files, so each road starts from the same filled
        // list.
        workbench->FileZurBearbSE->setPath(samples.folder);
        ASSERT_FALSE(workbench->FileZurBearbSE->fileNames().isEmpty());
        const qsizetype boxesBefore = ui.boxes().size();
        ui.expectBox(road.title, road.text);
        // The roads that report through reportFailure show a second box with the cause, here the
        // refused folder. The drive road has only its warning.
        if (road.title != "Fehler mit Laufwerk")
            ui.expectBoxContaining("Fehlermeldung", denied);
        {
            // The block limits the other user to the road itself; the lists were set up before it,
            // and the checks come after it.
            const FilesAsOtherUser otherUser;
            ASSERT_TRUE(otherUser.acting());
            road.take();
        }
        // Counts from the boxes shown before this road: one more for the drive, two more for each
        // other road.
        EXPECT_EQ(ui.boxes().size(), boxesBefore + (road.title == "Fehler mit Laufwerk" ? 1 : 2));
        EXPECT_EQ(workbench->DirZurBearbSE->path(), road.folderAfter) << "the folder list stays where it was";
        EXPECT_FALSE(workbench->DirZurBearbSE->count() == 0) << "and shows its own folders";
    }
}

TEST_F(FileBrowserTest, AClickedFolderMovesTheFileList)
{
    const QString first = rootPath("Muster/Erster");
    const QString second = rootPath("Muster/Zweiter");
    QDir().mkpath(first);
    QDir().mkpath(second);
    workbench->FileZurBearbSE->setPath(first);
    workbench->DirZurBearbSE->setPath(second);  // by code: the file list is left to the caller
    // Without a click the file list stays in the first folder, while CurrentSaveFolder already
    // follows the folder list.
    EXPECT_EQ(workbench->FileZurBearbSE->path(), first);
    EXPECT_EQ(state.CurrentSaveFolder, second);
    // Stands in for the user's click by setting the flag, so the next folder change takes the file
    // list along.
    workbench->DirZurBearbSE_Click();
    workbench->DirZurBearbSE->setPath(samples.folder);
    EXPECT_EQ(workbench->FileZurBearbSE->path(), samples.folder);
    // The change has used up the click; a further setPath by code would leave the file list alone
    // again.
    EXPECT_FALSE(workbench->BrowserFolderClicked);
}

TEST_F(FileBrowserTest, AReplacementPartIsHandedOn)
{
    // A folder other than the samples', so that a click which wrongly took over the file's folder
    // would show.
    state.CurrentSaveFolder = "/cad/arbeit";
    workbench->FileZurBearbSE->setPath(samples.folder);
    workbench->PickExchangeTarget = true;
    workbench->hooks.calls.clear();
    workbench->FileZurBearbSE->clickFile("Passfeder.par");
    EXPECT_FALSE(workbench->PickExchangeTarget);
    // The only call: the revision grid is not reset, no document is loaded and nothing is added to
    // the last used documents.
    EXPECT_EQ(workbench->hooks.calls, QStringList{"ReadExchangeFile(" + sample("Passfeder.par") + ")"});
    EXPECT_EQ(state.CurrentSaveFolder, "/cad/arbeit");
    EXPECT_TRUE(state.LastUsedList[9].isEmpty());
}

TEST_F(FileBrowserTest, AClickedFileTakesTheRoadOfTheCadState)
{
    struct Case {
        const char* name;
        bool running;
        bool withDocument;
        int16_t eventsActive;
        QStringList calls;  // after the revision grid's reset
    };
    const QString part = sample("Passfeder.par");
    // The order of the rows matters: the loop does not end a session or close a document, so the
    // rows go from no CAD system to one with an open document.
    const Case cases[] = {
        {"no CAD system", false, false, 1, {"LoadDocumentFromFile"}},
        {"CAD system without a document", true, false, 1, {"LoadDocumentFromFile"}},
        {"document, events followed", true, true, 1, {"OpenInSolidEdge(" + part + ")"}},
        {"document, events ignored", true, true, 0, {"OpenInSolidEdge(" + part + ")", "ReadActiveDocument"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opens a different part from the one clicked, so the active document is not already the
        // file under test.
        if (c.running && c.withDocument)
            session().open(sample("Kugellager.par"));
        else if (c.running)
            session();
        state.EventsActive = c.eventsActive;
        // Put back to 0, so a 1 left by an earlier row cannot be mistaken for this row's result.
        state.CurrentDocument.DocumentSource = 0;
        workbench->FileZurBearbSE->setPath(samples.folder);
        // Cleared after the file list is set up, so that only the click's own calls are compared.
        workbench->hooks.calls.clear();
        workbench->FileZurBearbSE->clickFile("Passfeder.par");
        // The reset comes first and the last used entry last on every road; only the calls between
        // them differ.
        EXPECT_EQ(workbench->hooks.calls,
                  QStringList{"ResetRevisionGrid"} + c.calls + QStringList{"AddLastUsedDocument(" + part + ")"});
        EXPECT_EQ(state.CurrentDocument.filename, part);
        // Source 1 is written only on the road that loads from the file; with an active document
        // it stays 0.
        EXPECT_EQ(state.CurrentDocument.DocumentSource, c.withDocument ? 0 : 1);
        EXPECT_EQ(state.CurrentSaveFolder, samples.folder);
    }
}

}  // namespace

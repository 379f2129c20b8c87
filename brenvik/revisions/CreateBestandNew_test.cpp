/*
 * Runs CreateBestandNew on real files, a test database and a CAD session, and checks what is left
 * behind: the file, its row, the workbench and the save flag. The tests steer the way the file is
 * made through the state: SEApplication decides whether there is an active document, NewIsRevision
 * chooses revision or copy, and FrmTask[5] with ChKopieAktuell turns a copy of the active document
 * into a plain disk copy. The later tests make one stage fail, in the first checks, the copy, the
 * save or the reservation, and then look for leftovers.
 */
#include "brenvik/revisions/CreateBestandNew.h"

#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/records/ReserveDocumentRecord.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/cadfiles/FileMadeOnSave.h"
#include "testing/database/RowNumberTaken.h"
#include "testing/syscalls/FileCalls.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>

#include <cerrno>

namespace {

class CreateBestandNewTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        folder = rootPath("neu");
        QDir().mkpath(folder);
        loaded = folder + "/Welle.par";
        // Works on a copy of the sample, so that stamps and saves do not touch the original.
        QFile::copy(sample("Welle.par"), loaded);
        // The tests later expect "maier" as last author. If the sample already named that user,
        // those checks would pass even without a stamp.
        ASSERT_NE(property(loaded, "SummaryInformation", "Last Author"), "maier") << "another user saved it last";
        state.CurrentDocument.DocType = 1;
        state.CurrentDocument.DokuBez = "W1";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.filename = loaded;
        workbench->Txtfilename->setText(loaded);
        loadsave::ResetRevisionGrid(state, *workbench);
    }
    // Builds the file name from number and revision: "W1" and "B" give W1-B.par in the test
    // folder. Distinct pairs therefore never collide on disk.
    revisions::NewDocumentKey key(const QString& dokuBez, const QString& revBez)
    {
        const QString name = dokuBez + '-' + revBez + ".par";
        return {folder + '/' + name, name, "PartTabelle", dokuBez, revBez, "neue Bohrung"};
    }
    int rowCount(const QString& dokuBez)
    {
        // Reads through the fixture's own connection, not state.DbConnection, which one test swaps
        // for another while the call runs.
        db::Recordset rows(connection, "SELECT DokuBez FROM PartTabelle WHERE DokuBez = ?", {dokuBez},
                           db::LockType::ReadOnly);
        return rows.recordCount();
    }
    QString property(const QString& path, const QString& set, const QString& item)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(set).item(item).value().toString();
    }

    QString folder;
    QString loaded;
};

TEST_F(CreateBestandNewTest, TheThreeWaysMakeFileAndRowAndMoveTheWorkbenchOrNot)
{
    // The flags choose the way. Without an active document the revision manager copies, whatever
    // the copy frame shows. With one, a copy whose frame is shown and box unticked becomes a disk
    // copy, and a revision is saved from the active document.
    struct Case {
        const char* name;
        bool active;       // the loaded file is the CAD system's active document
        bool revision;
        bool copyFrame;    // the copy frame is shown with "Kopie wird aktuelle Datei" unticked
        bool result;
        int source;
    };
    const Case cases[] = {{"way A revision", false, true, false, true, 1},
                          {"way A copy", false, false, true, true, 1},
                          {"way B1 copy", true, false, true, false, 0},
                          {"way B2 revision", true, true, false, true, 2}};
    int n = 0;
    for (const Case& c : cases) {
        // A fresh number for each case, N1-B, N2-0, N3-0 and N4-B, since a name left by an earlier
        // case would be refused before any file is made.
        const revisions::NewDocumentKey k = key(QStringLiteral("N%1").arg(++n), c.revision ? "B" : "0");
        if (c.active) {
            session().open(loaded)->activate();
            state.SEApplication = connector.running();
        } else {
            state.SEApplication.reset();
        }
        // A case that succeeded has moved the workbench onto its new file, so the loaded one is
        // put back first.
        workbench->Txtfilename->setText(loaded);
        state.CurrentDocument.filename = loaded;
        state.CurrentDocument.NewIsRevision = c.revision;
        // Starts at 0 so that the disk copy can show it leaves the source alone; the case before
        // it has set 1.
        state.CurrentDocument.DocumentSource = 0;
        // CreateBestandNew asks isHidden(), which reports the widget's own flag, so the frame
        // counts as shown even if its window is not on screen.
        workbench->FrmTask[5]->setHidden(!c.copyFrame);
        workbench->ChKopieAktuell->setChecked(false);

        EXPECT_EQ(revisions::CreateBestandNew(state, *workbench, k), c.result) << c.name;

        ASSERT_TRUE(QFileInfo::exists(k.path)) << c.name;
        // The disk copy reserves its row too, although it returns false and stays off the
        // workbench.
        EXPECT_EQ(rowCount(k.dokuBez), 1) << c.name;
        EXPECT_FALSE(state.SavingRevisionOrCopy) << c.name;
        EXPECT_EQ(workbench->Txtfilename->text(), c.result ? k.path : loaded) << c.name;
        EXPECT_EQ(state.CurrentDocument.DocumentSource, c.source) << c.name;
        if (c.result) {
            EXPECT_EQ(state.EditedDocument.filename, k.path) << c.name;
            EXPECT_EQ(state.EditedDocument.Status, 0) << c.name;
        }
        // After the save-as the active document is the new file itself; after the disk copy it is
        // still the loaded one. It is closed before the properties are read from disk.
        if (c.active)
            session().activeDocument()->close(false);
        // Covers the files made by a copy, which stampCopiedFile writes through their file
        // properties.
        if (!c.active || !c.result) {
            EXPECT_EQ(property(k.path, "ProjectInformation", "Revision"), k.revBez) << c.name;
        }
        // The user made the file, which names the user as its last author.
        EXPECT_EQ(property(k.path, "SummaryInformation", "Last Author"), "maier") << c.name;
        if (c.result) {
            EXPECT_EQ(state.EditedDocument.LastAuthor, "maier") << c.name;
        }
    }
}

TEST_F(CreateBestandNewTest, RefusalsComeBeforeAnyFileIsMade)
{
    struct Case {
        const char* name;
        revisions::NewDocumentKey key;
        std::function<void()> arrange;
        const char* title;
    };
    const Case cases[] = {
        {"file exists", key("E1", "0"), [&] { QFile(folder + "/E1-0.par").open(QIODevice::WriteOnly); },
         "DA-Zada: Datei bereits vorhanden"},
        {"key in table", key("E2", "0"),
         [&] {
             // The file name differs on purpose: only number and revision match, so the refusal is
             // the one for the document name and not the one for a taken file name.
             connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                                "VALUES ('E2', '0', 'x.par', '/x/x.par', 0)");
         },
         "DA-Zada: Dokumentname und Revision"},
        {"revision too long", key("E3", "ABCDEFGHIJK"), [] {}, ""},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Taken after arrange, because the first case puts the file there itself; the call must
        // neither add nor remove one.
        const bool existed = QFileInfo::exists(c.key.path);
        if (*c.title)
            ui.expectBoxContaining(c.title, QString());
        else
            ui.queueAnswer(ui::Answer::Ok);
        EXPECT_FALSE(revisions::CreateBestandNew(state, *workbench, c.key)) << c.name;
        EXPECT_EQ(QFileInfo::exists(c.key.path), existed) << c.name;
        EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << c.name;
        EXPECT_EQ(workbench->Txtfilename->text(), loaded) << c.name;
    }
}

// A second user makes the revision's file just as the save-as starts: that file keeps its
// content, the user is told which file it is, and nothing else happens: no row, the document
// keeps its own file and stays on the workbench.
TEST_F(CreateBestandNewTest, ARevisionBySaveAsNeverReplacesAFileMadeMeanwhile)
{
    // Declared before the hook, so it is destroyed after it and the hook never refers to a dead
    // object.
    cadfiles::FileMadeOnSave second;
    const std::shared_ptr<cad::Document> document = session().open(loaded);
    state.SEApplication = connector.running();
    state.CurrentDocument.NewIsRevision = true;
    workbench->FrmTask[5]->setHidden(true);
    const revisions::NewDocumentKey k = key("W1", "B");
    // The file appears only once the save begins, so the early check finds the name free and the
    // refusal has to come from saveAsNew.
    second.path = k.path;
    const auto hook = session().hookApplicationEvents(second);
    const int rows = rowCount(k.dokuBez);

    // The early check uses the same title, but its text does not name the path. Expecting the path
    // proves that the later refusal was shown.
    ui.expectBoxContaining("DA-Zada: Datei bereits vorhanden", k.path);
    EXPECT_FALSE(revisions::CreateBestandNew(state, *workbench, k));

    QFile made(k.path);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), "Datei eines anderen Benutzers");
    EXPECT_EQ(rowCount(k.dokuBez), rows);
    EXPECT_EQ(document->fullName(), loaded);
    EXPECT_EQ(workbench->Txtfilename->text(), loaded);
    EXPECT_FALSE(state.SavingRevisionOrCopy);
}

TEST_F(CreateBestandNewTest, AFailedReservationLeavesTheOldDocumentProtected)
{
    // A released document, loaded read-only; the database refuses the new row.
    state.CurrentReadOnly = true;
    loadsave::ApplyWriteProtection(state, *workbench, true);
    // Only the INSERT is refused, so look-ups still work and the call gets as far as the
    // reservation, with the file already made and stamped.
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON PartTabelle BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // Without an active document the revision manager makes a copy, which a failure can delete
    // again. A file made by save-as would stay open in the CAD system.
    state.SEApplication.reset();
    state.CurrentDocument.NewIsRevision = true;
    workbench->FrmTask[5]->setHidden(true);
    const revisions::NewDocumentKey k = key("W1", "B");
    ui.expectBox("Modul: Fehler", "Fehler beim Schreiben Dateiname zur Reservierung!");
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(revisions::CreateBestandNew(state, *workbench, k));
    EXPECT_FALSE(QFileInfo::exists(k.path));
    // Protection is lifted only after the row is reserved, so a refused row must leave both the
    // flag and the read-only fields as they were.
    EXPECT_TRUE(state.CurrentReadOnly);
    EXPECT_TRUE(workbench->TxtStich->isReadOnly());
    EXPECT_EQ(workbench->Txtfilename->text(), loaded);
}

// Another user takes the new name while the reservation waits for the database: the copy
// made (and stamped) goes again, but a file that user put under the name meanwhile stays,
// bytes and all. By the revision manager and by the copy of the active document.
TEST_F(CreateBestandNewTest, ARefusedReservationTakesBackOnlyTheCopyItMade)
{
    int n = 0;
    for (const bool active : {false, true}) {
        for (const bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(active ? "copy of the active document" : "revision manager")
                         + (swapped ? ", another user's file under the name" : ", the copy as made"));
            // Four rounds give R1-B and R2-B through the revision manager, then R3-0 and R4-0 as
            // disk copies.
            const revisions::NewDocumentKey k = key(QStringLiteral("R%1").arg(++n), active ? "0" : "B");
            std::shared_ptr<cad::Document> document;
            if (active) {
                document = session().open(loaded);
                document->activate();
                state.SEApplication = connector.running();
            } else {
                state.SEApplication.reset();
            }
            state.CurrentDocument.NewIsRevision = !active;
            workbench->FrmTask[5]->setHidden(!active);
            workbench->ChKopieAktuell->setChecked(false);
            // This is the reservation's box, not a "DA-Zada" one from the early check: the name
            // still looked free when the file was made, and the second check inside the write
            // refused it. Taking the copy back shows no box of its own.
            ui.expectBox("Modul: Fehler", records::kNameAlreadyEntered);
            row_number_taken::whileAnotherWrites(
                databasePath(),
                [&](const db::Connection& other) {
                    other.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)",
                                  {k.dokuBez, k.revBez, k.dateiname, k.path});
                },
                [&](const db::Connection& own) {
                    state.DbConnection = own;
                    EXPECT_FALSE(revisions::CreateBestandNew(state, *workbench, k));
                },
                [&] {
                    // Another file now stands under the name, so the undo must recognise that it
                    // is no longer the copy noted in MadeFile and leave it alone.
                    if (swapped)
                        cadfiles::putSecondUsersFile(k.path);
                });
            // Puts the fixture's connection back before the next round uses the state again.
            state.DbConnection = connection;
            if (document)
                document->close(false);

            QFile left(k.path);
            // The marker "<fehlt>" stands for a file that cannot be opened, which keeps a removed
            // file apart from an empty one.
            EXPECT_EQ(left.open(QIODevice::ReadOnly) ? left.readAll() : QByteArray("<fehlt>"),
                      swapped ? "Datei eines anderen Benutzers" : "<fehlt>");
            EXPECT_EQ(rowCount(k.dokuBez), 1);  // the other user's
            EXPECT_EQ(workbench->Txtfilename->text(), loaded);
            EXPECT_TRUE(ui.unusedAnswers().isEmpty());
        }
    }
}

// The copy of the active document is written by the one writer: a flush that fails leaves
// no file under the new name and the failure names the cause.
TEST_F(CreateBestandNewTest, ADiskCopyWhoseFlushFailsMakesNoFileAndNamesTheCause)
{
    session().open(loaded)->activate();
    state.SEApplication = connector.running();
    state.CurrentDocument.NewIsRevision = false;
    workbench->FrmTask[5]->setHidden(false);
    workbench->ChKopieAktuell->setChecked(false);
    const revisions::NewDocumentKey k = key("K1", "0");
    // Two boxes are expected: the catch block first names the old and new file, then ShowErrorBox
    // gives the error with the system's reason in brackets.
    ui.expectBoxContaining("DA-Zada: Fehler", "Fehler beim Erstellen einer Revison oder Kopie!");
    ui.expectBoxContaining("Fehlermeldung", QStringLiteral("Die Datei konnte nicht kopiert werden. (")
                                                + runtime::systemErrorText(EIO) + u')');
    {
        // Flushes fail only inside this block, so the checks below run under normal conditions.
        const filecalls::FailingFlushes failing(folder);
        EXPECT_FALSE(revisions::CreateBestandNew(state, *workbench, k));
    }
    // The error is thrown before fileMade is set, so no undo runs here: the copy step itself must
    // leave nothing under the new name.
    EXPECT_FALSE(QFileInfo::exists(k.path));
    EXPECT_EQ(rowCount(k.dokuBez), 0);
    // The copy is flushed before it takes its final name, so a leftover would carry a temporary
    // one. Names starting with a dot are listed only with QDir::Hidden.
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden).isEmpty());
    session().activeDocument()->close(false);
}

}  // namespace

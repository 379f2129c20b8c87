#include "brenvik/revisions/NewRevisionCopy.h"

#include "brenvik/revisions/LeaveRevisionCopy.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

class NewRevisionCopyTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        folder = rootPath("neu");
        QDir().mkpath(folder);
        loaded = folder + "/4711-A.par";
        QFile::copy(sample("Welle.par"), loaded);
        state.CurrentDocument.DocType = 1;
        state.CurrentDocument.DokuBez = "4711";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.filename = loaded;
        workbench->Txtfilename->setText(loaded);
    }

    QString folder;
    QString loaded;
};

TEST_F(NewRevisionCopyTest, ChecksTellTheFirstMissingEntryAndCompleteTheFileName)
{
    struct Case {
        const char* name;
        bool revision;
        revisions::RevisionCopyEntries entries;
        const char* title;  // empty: no box
        bool complete;
        QString dateiname;  // as written back
        QString revBez;
    };
    const QString f = "/ablage";
    const Case cases[] = {
        {"revision complete", true, {"4711", "B", "4711-B", f, "Bohrung"}, "", true, "4711-B.par", "B"},
        {"no name", true, {"", "B", "4711-B", f, "Bohrung"}, "DA-Zada: Dokumentname", false, "4711-B", "B"},
        {"no revision", true, {"4711", "", "4711-B", f, "Bohrung"}, "DA-Zada: Revision", false, "4711-B", ""},
        {"no file name", true, {"4711", "B", "", f, "Bohrung"}, "DA-Zada: Dateiname", false, "", "B"},
        {"no folder", true, {"4711", "B", "4711-B", "", "Bohrung"}, "DA-Zada: Pfadname", false, "4711-B.par", "B"},
        {"no change text", true, {"4711", "B", "4711-B", f, ""}, "Text der Änderung eingetragen", false, "4711-B.par", "B"},
        {"copy without text", false, {"K1", "0", "K1", f, ""}, "", true, "K1.par", "0"},
        {"copy empty revision", false, {"K1", "", "K1", f, ""}, "", false, "K1", "0"},
        {"revision a folder up", true, {"4711", "B", "../4711-B.par", f, "Bohrung"}, "Unzulässiges Zeichen", false,
         "../4711-B.par", "B"},
        {"copy into a sub folder", false, {"K1", "0", "unter/K1.par", f, ""}, "Unzulässiges Zeichen", false,
         "unter/K1.par", "0"},
    };
    for (Case c : cases) {
        state.NewDocType = 1;
        if (*c.title)
            ui.expectBoxContaining(c.title, QString());
        const bool complete = c.revision ? revisions::CheckCompleteRevision(state, *workbench, c.entries)
                                         : revisions::CheckCompleteCopy(state, *workbench, c.entries);
        EXPECT_EQ(complete, c.complete) << c.name;
        EXPECT_EQ(c.entries.dateiname, c.dateiname) << c.name;
        EXPECT_EQ(c.entries.revBez, c.revBez) << c.name;
        EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << c.name;
        if (complete) {
            EXPECT_EQ(state.NewFilePath, f + '/' + c.dateiname) << c.name;
        }
    }
}

TEST_F(NewRevisionCopyTest, ARevisionEndsOnTheNewFileWithItsHistoryRowAndWithoutDispatchStamps)
{
    connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Kunde1')");
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
    for (const char* name : {"Kunde1", "Werkstoff"}) {
        state.CustomPropsRecordset->addNew();
        (*state.CustomPropsRecordset)["Name"].setValue(QString::fromUtf8(name));
        state.CustomPropsRecordset->update();
    }
    loadsave::ResetRevisionGrid(state, *workbench);
    state.TaskRunning = true;
    revisions::RevisionCopyEntries entries{"4711", "B", "4711-B", folder, "neue Bohrung"};

    ASSERT_TRUE(revisions::CreateRevisionOrCopy(state, *workbench, 0, true, entries));

    const QString path = folder + "/4711-B.par";
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(state.CurrentDocument.filename, path);
    EXPECT_EQ(workbench->Txtfilename->text(), path);
    ASSERT_EQ(state.RevisionRecordset->recordCount(), 1);
    EXPECT_EQ(state.RevisionRecordset->textAt(0, 0), "B");
    EXPECT_EQ(state.RevisionRecordset->textAt(0, 3), "neue Bohrung");
    ASSERT_EQ(state.CustomPropsRecordset->recordCount(), 1);
    EXPECT_EQ(state.CustomPropsRecordset->textAt(0, 0), "Werkstoff");
    EXPECT_TRUE(state.CustomPropsChanged);
    EXPECT_FALSE(state.TaskRunning);
    EXPECT_EQ(workbench->LblDAZadaBestand[0]->text(), " Bestehendes Dokument Bauteil: 4711 Rev. B");
}

TEST_F(NewRevisionCopyTest, ARevisionOfADocumentOpenBehindAnotherIsMadeAndReadFromTheNewFile)
{
    // Loaded from its file while the CAD system kept it open for writing: read without its file.
    QFile::remove(loaded);
    QFile::copy(sample("Passfeder.par"), loaded);
    ASSERT_FALSE(session().open(loaded)->readOnly());
    session().open(sample("Kugellager.par"));
    state.SEApplication = connector.running();
    state.PropertiesOpenFailed = true;
    loadsave::ResetRevisionGrid(state, *workbench);
    int reloads = 0;
    workbench->hooks.ReadDocumentFile = [&] { ++reloads; };
    state.TaskRunning = true;
    revisions::RevisionCopyEntries entries{"4711", "B", "4711-B", folder, "neue Bohrung"};

    ASSERT_TRUE(revisions::CreateRevisionOrCopy(state, *workbench, 0, true, entries));

    EXPECT_TRUE(QFileInfo::exists(folder + "/4711-B.par"));
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(state.PropertiesOpenFailed);
    EXPECT_EQ(state.CurrentDocument.filename, folder + "/4711-B.par");
}

TEST_F(NewRevisionCopyTest, LeavingTheCopyFrameDeletesTheAssistantsReservation)
{
    for (const bool reserved : {false, true}) {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('R1', '0', 'R1.par', '/x/R1.par', 0)");
        state.AssistantReserved = reserved;
        state.ReservedTable = "PartTabelle";
        state.ReservedDokuBez = "R1";
        state.ReservedRevBez.clear();
        state.TaskRunning = true;
        workbench->TxtDokuBezVorh->setText("4711");
        workbench->TxtDokuBezCopy->setText("R1");

        revisions::LeaveRevisionOrCopy(state, *workbench, false);

        db::Recordset rows(connection, "SELECT DokuBez FROM PartTabelle WHERE DokuBez = 'R1'", {},
                           db::LockType::ReadOnly);
        EXPECT_EQ(rows.recordCount(), reserved ? 0 : 1) << reserved;
        EXPECT_FALSE(state.AssistantReserved);
        EXPECT_FALSE(state.TaskRunning);
        EXPECT_EQ(state.CurrentDocument.DokuBez, "4711");
        EXPECT_TRUE(workbench->TxtDokuBezCopy->text().isEmpty());
        connection.execute("DELETE FROM PartTabelle");
    }
}

}  // namespace

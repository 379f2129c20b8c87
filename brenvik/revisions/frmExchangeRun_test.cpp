/*
 * Drives the exchange wizard as a user would, against real files and a test database: moving a
 * list to its first row stands for selecting it, and a click on the action button starts the run.
 * After each run the tests compare the links in the file, the database rows, the list row's state
 * and the boxes shown. The fixture prepares one assembly and one drawing that use the same part,
 * plus the replacement. Several tests let a second connection or a connector interfere at a chosen
 * moment. Where wizards are built anew, the lists and boxes must be set first, because load()
 * takes them over.
 */
#include "brenvik/revisions/frmExchange.h"

#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "testing/cadfiles/FileMadeOnSave.h"
#include "testing/database/RowNumberTaken.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

// Builds a list in memory, without a table behind it. It ends before its first row, as the wizard
// leaves its own lists, so a test's moveFirst() is a real change of row and makes the wizard load
// it.
std::shared_ptr<db::Recordset> oneRowList(const QStringList& fields, const QStringList& row)
{
    auto list = std::make_shared<db::Recordset>();
    for (const QString& field : fields)
        list->appendField(field, db::FieldType::Text);
    list->open();
    list->addNew();
    // value(i) yields an empty string for a column the row lacks, so a short row does not fail.
    for (int i = 0; i < fields.size(); ++i)
        (*list)[fields[i]].setValue(row.value(i));
    list->update();
    list->moveFirst();
    list->movePrevious();
    return list;
}

// An assembly and a drawing using the sample part Welle.par, with their rows and link
// rows, and the wizard replacing that part by a copy of it, Welle-B.par.
class ExchangeRunTest : public WorkbenchCadTest {
protected:
    // Files, boxes, lists and rows all have to stand before the wizard is built at the end, since
    // it loads its choice from them.
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        state.CheckInOutOn = 1;
        folder = rootPath("ablage");
        QDir().mkpath(folder);
        oldPart = sample("Welle.par");
        newPart = folder + "/Welle-B.par";
        assembly = folder + "/Antrieb-A.asm";
        drawing = folder + "/Gehaeuse-A.dft";
        // The replacement is a byte copy of the old part, so in a repointed document only the path
        // of the link tells the two apart.
        QFile::copy(oldPart, newPart);
        QFile::copy(sample("Antrieb_BG.asm"), assembly);
        QFile::copy(samples.partDrawing, drawing);
        workbench->TxtDokuBezVorh->setText("KV-10001");
        workbench->TxtRevBezVorh->setText("A");
        workbench->TxtDateiName->setText("Welle.par");
        workbench->Txtfilename->setText(oldPart);
        // The order is name, revision, file name and path, the four boxes that describe the
        // replacement.
        const QString exch[] = {"Welle", "B", "Welle-B.par", newPart};
        for (size_t i = 0; i < 4; ++i)
            workbench->TxtExch[i]->setText(exch[i]);
        state.ContainingAssemblies =
            oneRowList({"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
                       {"Offen", "Antrieb", "A", "Antrieb-A.asm", assembly});
        state.ContainingDrawings =
            oneRowList({"StatusDraft", "DokuBezDraft", "RevBezDraft", "DateinameDraft", "filenameDraft"},
                       {"Offen", "Gehaeuse", "A", "Gehaeuse-A.dft", drawing});
        // Status 0 falls into the default branch of statusAllowsChange, so the runs are not
        // interrupted by a question.
        connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Antrieb', 'A', 'Antrieb-A.asm', ?, 0)",
                           {assembly});
        connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Gehaeuse', 'A', 'Gehaeuse-A.dft', ?, 0)",
                           {drawing});
        // replacementGone looks for this row by name and revision; without it every replacement
        // would be refused.
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Welle', 'B', 'Welle-B.par', ?, 0)",
                           {newPart});
        // This link row and the drawing's below name the old part. A complete run must change them
        // to the replacement, a refused one must leave them.
        connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, "
                           "Part) VALUES ('Antrieb', 'A', 'Antrieb-A.asm', ?, ?)",
                           {assembly, oldPart});
        connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, DateinameDraft, "
                           "filenameDraft, PfadAssembPart, DateinameAssembPart) "
                           "VALUES ('Gehaeuse', 'A', 'Gehaeuse-A.dft', ?, ?, 'Welle.par')",
                           {drawing, oldPart});
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
    }
    void TearDown() override
    {
        // The wizard works on the fixture's state and workbench by reference, so it has to go
        // before the base class takes them down.
        wizard.reset();
        WorkbenchCadTest::TearDown();
    }
    // Opens the document from disk afresh, so it shows what was saved and not what the wizard
    // holds in memory. The linked documents count from 1.
    static QStringList links(const QString& path)
    {
        cad::RevisionDocument document(path);
        QStringList names;
        for (int i = 1; i <= document.linkedDocuments().count(); ++i)
            names << document.linkedDocuments().item(i).fullName();
        return names;
    }
    // Returns the first column of each row found. It reads through the fixture's own connection,
    // so even while the wizard uses another one only committed changes show up.
    QStringList column(const QString& sql)
    {
        QStringList values;
        db::Recordset rows(connection, sql, {}, db::LockType::ReadOnly);
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.textAt(row, 0);
        return values;
    }
    // The editor stays empty until a run updates the record. With one row in the table, ""
    // therefore means that nothing was written and "maier" that the row was updated.
    QString changed(const QString& table) { return column("SELECT Bearbeiter FROM " + table).join(','); }
    // The replacement as chosen in SetUp: its file and its row.
    void replacementBack()
    {
        // The file may or may not have been deleted by the case before, and QFile::copy does not
        // overwrite an existing one.
        if (!QFile::exists(newPart))
            QFile::copy(oldPart, newPart);
        // Deleting first keeps the row single, whether or not the previous case removed it.
        connection.execute("DELETE FROM PartTabelle WHERE DokuBez = 'Welle' AND RevBez = 'B'");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                           "VALUES ('Welle', 'B', 'Welle-B.par', ?, 0)",
                           {newPart});
    }
    // Counts the documents registered as in work: one after an open row is chosen for plain
    // replacement, none after the run is complete.
    int workRows() { return column("SELECT filenameNutzer FROM CheckInOut").size(); }

    QString folder, oldPart, newPart, assembly, drawing;
    std::unique_ptr<frmExchange> wizard;
};

// Runs both kinds through the same wizard one after the other, so the drawing also shows that a
// finished assembly run leaves the wizard ready for the next row.
TEST_F(ExchangeRunTest, PlainRunRepointsTheFileAndItsRowsOfBothKinds)
{
    struct Case {
        bool isAssembly;
        QString path;
        QString table;
        QString linkSql;
    };
    const Case cases[] = {
        {true, assembly, "AssembTabelle", "SELECT Part FROM ZusBauPart"},
        {false, drawing, "DraftTabelle", "SELECT PfadAssembPart FROM VerbindungDraftPart"},
    };
    for (const Case& c : cases) {
        db::Recordset& list = *(c.isAssembly ? state.ContainingAssemblies : state.ContainingDrawings);
        list.moveFirst();
        // Choosing the row has already registered the document, before any click.
        EXPECT_EQ(workRows(), 1) << c.table.toStdString();
        wizard->CmExchangePart->click();
        EXPECT_TRUE(links(c.path).contains(newPart)) << c.table.toStdString();
        EXPECT_FALSE(links(c.path).contains(oldPart)) << c.table.toStdString();
        // Comparing the whole column shows that the old row was changed and no second one added.
        EXPECT_EQ(column(c.linkSql), QStringList{newPart}) << c.table.toStdString();
        EXPECT_EQ(changed(c.table), "maier") << c.table.toStdString();
        EXPECT_EQ(list.textAt(0, 0), "Erledigt") << c.table.toStdString();
        // The run ends with no current row, which is why the next case has to move its list first.
        EXPECT_TRUE(list.bof()) << c.table.toStdString();
        EXPECT_EQ(wizard->CmExchangePart->text(), "OK") << c.table.toStdString();
        EXPECT_EQ(wizard->TxtBearbeiter->text(), "maier") << c.table.toStdString();
        EXPECT_TRUE(wizard->TxtWhereUsedfilename->text().isEmpty()) << c.table.toStdString();
        EXPECT_EQ(workRows(), 0) << c.table.toStdString();
    }
    // The caption is 'OK' by now, but the empty path is checked first, so the box about the
    // missing document appears.
    ui.expectBox("Teil ersetzen", "Es ist kein Dokument ausgewählt!");
    wizard->CmExchangePart->click();
}

// The assembly's link rows follow what stands at the click: a replacement it holds already
// is not linked twice; a replacement that is the assembly itself, or whose row or file was
// deleted since it was chosen, is refused with a box and neither the file nor a row changes.
TEST_F(ExchangeRunTest, TheLinkRowsFollowWhatStandsAtTheClick)
{
    // The assembly now has two link rows, one for the old part and one for the replacement.
    // Repointing the first blindly would give two rows for Welle-B.par; the run must leave one.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
                       "VALUES ('Antrieb', 'A', 'Antrieb-A.asm', ?, ?)",
                       {assembly, newPart});
    state.ContainingAssemblies->moveFirst();
    wizard->CmExchangePart->click();
    EXPECT_EQ(state.ContainingAssemblies->textAt(0, 0), "Erledigt");
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{newPart}) << "held once";

    struct Refused {
        const char* what;
        std::function<void()> choose;     // before the wizard loads the choice
        std::function<void()> meanwhile;  // between the choice and the click
        QString box;
    };
    const Refused refusals[] = {
        {"deleted since", [] {},
         [&] { connection.execute("DELETE FROM PartTabelle WHERE DokuBez = 'Welle' AND RevBez = 'B'"); },
         "Das neue Teil ist nicht mehr in der Datenbank vorhanden!\r\n\r\nDer Austausch wurde nicht durchgeführt."},
        {"its file deleted since", [] {}, [&] { QFile::remove(newPart); },
         "Die Datei des neuen Teils ist nicht mehr vorhanden!\r\n" + newPart
             + "\r\n\r\nDer Austausch wurde nicht durchgeführt."},
        {"the assembly itself",
         [&] {
             // Points the replacement at the using assembly. These boxes are not restored by
             // replacementBack(), so this case has to stay last in the list.
             const QString exch[] = {"Antrieb", "A", "Antrieb-A.asm", assembly};
             for (size_t i = 0; i < 4; ++i)
                 workbench->TxtExch[i]->setText(exch[i]);
         },
         [] {}, "Die Baugruppe kann nicht in sich selbst eingebaut werden!"},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.what);
        // Undoes what the previous case deleted, so each refusal has a single cause.
        replacementBack();
        connection.execute("DELETE FROM ZusBauPart");
        connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, "
                           "Part) VALUES ('Antrieb', 'A', 'Antrieb-A.asm', ?, ?)",
                           {assembly, oldPart});
        // The earlier run repointed this file, and QFile::copy would fail while it exists.
        QFile::remove(assembly);
        QFile::copy(sample("Antrieb_BG.asm"), assembly);
        const QStringList linksBefore = links(assembly);
        // Comes before the new wizard, which takes the replacement from the workbench when it
        // loads.
        r.choose();
        state.ContainingAssemblies =
            oneRowList({"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
                       {"Offen", "Antrieb", "A", "Antrieb-A.asm", assembly});
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
        // Falls after load() and before the click, so the wizard still shows a replacement that is
        // no longer there.
        r.meanwhile();
        state.ContainingAssemblies->moveFirst();
        // The answer is queued in advance because the box appears during click(), which returns
        // only after the box is answered.
        ui.queueAnswer(ui::Answer::Ok);
        wizard->CmExchangePart->click();
        EXPECT_TRUE(boxShown("Teil ersetzen", r.box));
        // The refusal must come before ExchangeLinks: the links are the same as in the fresh copy.
        EXPECT_EQ(links(assembly), linksBefore);
        EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{oldPart});
        EXPECT_TRUE(noFurtherBoxes());
    }
}

// A replacement deleted by another workstation while the run waits for the write lock, its
// row or its file: the check inside the write finds it gone, no row is written, and the
// boxes come after.
TEST_F(ExchangeRunTest, AReplacementDeletedWhileTheRunWaitsForTheLockGetsNoRows)
{
    // deletion is what the other workstation writes while it holds the lock, atCommit what it does
    // besides the database at the end of its write, and box the message the wizard must then show.
    struct Case {
        const char* what;
        std::function<void(const db::Connection&)> deletion;
        std::function<void()> atCommit;
        QString box;
    };
    const Case cases[] = {
        {"its row",
         [](const db::Connection& other) {
             other.execute("DELETE FROM PartTabelle WHERE DokuBez = 'Welle' AND RevBez = 'B'");
         },
         {},
         "Das neue Teil ist nicht mehr in der Datenbank vorhanden!\r\n\r\nDer Austausch wurde nicht durchgeführt."},
        {"its file",
         [&](const db::Connection& other) {
             // A harmless change: the other workstation must write something to hold the lock,
             // while the row itself has to survive so that only the missing file can cause the
             // refusal.
             other.execute("UPDATE PartTabelle SET Bearbeiter = 'schulz' WHERE DokuBez = 'Welle' AND RevBez = 'B'");
         },
         [&] { QFile::remove(newPart); },
         "Die Datei des neuen Teils ist nicht mehr vorhanden!\r\n" + newPart
             + "\r\n\r\nDer Austausch wurde nicht durchgeführt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replacementBack();
        // Each case begins with an assembly that still links the old part, since the previous run
        // repointed the file.
        QFile::remove(assembly);
        QFile::copy(sample("Antrieb_BG.asm"), assembly);
        state.ContainingAssemblies =
            oneRowList({"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
                       {"Offen", "Antrieb", "A", "Antrieb-A.asm", assembly});
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
        state.ContainingAssemblies->moveFirst();
        row_number_taken::whileAnotherWrites(
            databasePath(), c.deletion,
            [&](const db::Connection& own) {
                // The wizard must use the connection that waits for the lock, not the fixture's;
                // the latter is put back after the run.
                state.DbConnection = own;
                // Two boxes are expected, one from writeReplacementRows naming what is gone and
                // one from its caller about the refused update.
                ui.queueAnswer(ui::Answer::Ok);
                ui.queueAnswer(ui::Answer::Ok);
                wizard->CmExchangePart->click();
            },
            c.atCommit);
        state.DbConnection = connection;
        EXPECT_TRUE(boxShown("Teil ersetzen", c.box));
        EXPECT_TRUE(boxShown("Teil ersetzen", "Ein Update der Datenbank wurde nicht durchgeführt!"));
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{oldPart});
        EXPECT_EQ(changed("AssembTabelle"), "");
        // The deletion comes after the links were changed, so the file is done and only the rows
        // are missing; hence not 'Fehler'.
        EXPECT_EQ(state.ContainingAssemblies->textAt(0, 0), "Erledigt SE");
    }
}

// A replacement whose file goes after the click's first check, while the using document is
// opened for its links: the check inside the file's write finds it gone, and the assembly
// keeps its links.
TEST_F(ExchangeRunTest, AReplacementFileDeletedWhileTheLinksAreReadIsNotLinked)
{
    // Another program deletes the file the moment the wizard next asks for the CAD system.
    struct DeletingConnector : cad::ApplicationConnector {
        // Wraps the fixture's connector and passes each call on, so apart from the deletion the
        // CAD system behaves as in the other tests.
        DeletingConnector(cad::ApplicationConnector& inner, const QString& file) : inner(inner), file(file) {}
        std::shared_ptr<cad::Application> attachRunning() override
        {
            // Deleting here places the loss between the click's first look at the file and the
            // writing of the links, a moment the test could not reach from outside.
            QFile::remove(file);
            return inner.attachRunning();
        }
        std::shared_ptr<cad::Application> start() override { return inner.start(); }
        cad::ApplicationConnector& inner;
        QString file;
    } deleting(connector, newPart);
    const QStringList linksBefore = links(assembly);
    state.ContainingAssemblies->moveFirst();
    // Swapped in only after the row is chosen, so the deletion cannot happen while the row is
    // being prepared.
    state.solidEdge = &deleting;
    ui.queueAnswer(ui::Answer::Ok);
    wizard->CmExchangePart->click();
    // The wrapper is a local of this test, so the state must not keep its address when the fixture
    // is torn down.
    state.solidEdge = &connector;
    EXPECT_TRUE(boxShown("Teil ersetzen", "Die Datei des neuen Teils ist nicht mehr vorhanden!\r\n" + newPart
                                              + "\r\n\r\nDer Austausch wurde nicht durchgeführt."));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(links(assembly), linksBefore);
    // The links were never written, so this is a failed row rather than 'Erledigt SE', and no
    // database write was tried.
    EXPECT_EQ(state.ContainingAssemblies->textAt(0, 0), "Fehler");
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{oldPart});
}

// Beside the old part Welle.par the assembly also links the separate file WELLE.par: in
// either mode the run repoints only the old part's link, and the other file keeps its own.
TEST_F(ExchangeRunTest, ALinkToAFileNamedLikeTheOldPartButForLetterCaseKeepsItsFile)
{
    // Differs from Welle.par in letter case alone. The copy can succeed only where the file system
    // keeps such names apart, hence the ASSERT on it.
    const QString upper = sample("WELLE.par");
    ASSERT_TRUE(QFile::copy(oldPart, upper));
    // Both ways of matching must tell the files apart: by full path, and by file name alone, where
    // nothing but the letter case differs.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "path and file name" : "file name alone");
        cad::DocumentFile file = cad::DocumentFile::load(sample("Antrieb_BG.asm"));
        // Adds the second link to the loaded sample, which is then saved under the assembly's
        // path; the sample itself stays as it is.
        file.links().occurrences.push_back({upper});
        QFile::remove(assembly);
        file.save(assembly);
        ASSERT_TRUE(links(assembly).contains(oldPart));
        ASSERT_TRUE(links(assembly).contains(upper));
        // The first mode's run changed this row to the replacement, so it is set back for the
        // second.
        connection.execute("UPDATE ZusBauPart SET Part = ?", {oldPart});
        state.ContainingAssemblies =
            oneRowList({"AssembStatus", "AssembDokuBez", "AssembRevBez", "AssembDateiname", "Assembfilename"},
                       {"Offen", "Antrieb", "A", "Antrieb-A.asm", assembly});
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
        // Choosing the mode leaves the lists without a current row, so it has to come before
        // moveFirst().
        wizard->OpReplaceBase[size_t(mode)]->click();
        state.ContainingAssemblies->moveFirst();
        wizard->CmExchangePart->click();
        EXPECT_EQ(state.ContainingAssemblies->textAt(0, 0), "Erledigt");
        const QStringList after = links(assembly);
        EXPECT_TRUE(after.contains(newPart));
        EXPECT_FALSE(after.contains(oldPart));
        // Together with the two checks above: of two links that differ by letter case, one moved
        // and one stayed.
        EXPECT_TRUE(after.contains(upper));
    }
}

// The CAD system has the file ANTRIEB-A.asm active, not the using assembly Antrieb-A.asm:
// the run is not refused as one on the active document.
TEST_F(ExchangeRunTest, AnActiveDocumentNamedLikeTheUsingOneButForLetterCaseIsAnotherFile)
{
    // Same folder and same letters, different case: a comparison ignoring case would take it for
    // the using assembly and refuse the run.
    const QString upper = folder + "/ANTRIEB-A.asm";
    ASSERT_TRUE(QFile::copy(assembly, upper));
    state.ActiveSEDocument = session().open(upper);
    // openAsActiveDocument needs both the document and this flag; without the flag it would return
    // before comparing, and the test would show nothing.
    state.SEActiveDocHasPath = true;
    state.ContainingAssemblies->moveFirst();
    wizard->CmExchangePart->click();
    EXPECT_EQ(state.ContainingAssemblies->textAt(0, 0), "Erledigt");
    EXPECT_TRUE(links(assembly).contains(newPart));
    // The active document is not only no obstacle, it is also left untouched by the run.
    EXPECT_TRUE(links(upper).contains(oldPart));
}

// One row goes through a chain of failures, each step starting from what the one before left
// behind, up to a complete run. The steps cannot be reordered or run alone.
TEST_F(ExchangeRunTest, FailuresLeaveFileAndRowsAsTheyWere)
{
    const QStringList before = links(assembly);
    db::Recordset& list = *state.ContainingAssemblies;

    // No revision manager: the row fails, nothing is touched.
    state.automation = nullptr;
    list.moveFirst();
    ui.expectBox("Teil ersetzen", "Der Revisionmanager konnte nicht aufgerufen werden!");
    wizard->CmExchangePart->click();
    EXPECT_EQ(list.textAt(0, 0), "Fehler");
    // A failed exchange clears the boxes, so the row has to be chosen again before another try.
    EXPECT_TRUE(wizard->TxtWhereUsedfilename->text().isEmpty());
    EXPECT_EQ(links(assembly), before);
    EXPECT_EQ(changed("AssembTabelle"), "");
    state.automation = &factory;

    // A link to a same-named file elsewhere: refused by path, replaced by file name alone.
    const QString elsewhere = folder + "/Welle.par";
    QFile::copy(oldPart, elsewhere);
    // The wizard is already loaded and would not pick up a change in the workbench, so its own box
    // is set as well.
    workbench->Txtfilename->setText(elsewhere);
    wizard->Txtfilename->setText(elsewhere);
    // Puts the failed row back to open; otherwise choosing it would fill in only the path and
    // prepare no run.
    wizard->OpReplaceBase_Click();
    list.moveFirst();
    wizard->CmExchangePart->click();
    // The assembly links the old part under its sample path, so a search for the same name in
    // another folder finds nothing to replace.
    EXPECT_EQ(list.textAt(0, 0), "Fehler");
    EXPECT_EQ(links(assembly), before);
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{oldPart});

    // With the row gone the file is repointed but no row is written: "Erledigt SE".
    wizard->OpReplaceBase[1]->click();
    list.moveFirst();
    // Renamed only after the row was chosen, because prepareRow reads the status by this name and
    // would refuse a row it cannot find.
    connection.execute("UPDATE AssembTabelle SET DokuBez = 'weg'");
    ui.expectBox("Teil ersetzen", "Ein Update der Datenbank wurde nicht durchgeführt!");
    wizard->CmExchangePart->click();
    EXPECT_EQ(list.textAt(0, 0), "Erledigt SE");
    EXPECT_TRUE(links(assembly).contains(newPart));
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart"), QStringList{oldPart});
    // The path stays in its box after a refused update; that is what lets the click below repeat
    // the run without choosing the row again.
    EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), assembly);

    // The next click finds the link done and writes the rows, once.
    connection.execute("UPDATE AssembTabelle SET DokuBez = 'Antrieb'");
    // No moveFirst() before this click: the same row is still current, as the wizard left it.
    wizard->CmExchangePart->click();
    EXPECT_EQ(list.textAt(0, 0), "Erledigt");
    EXPECT_EQ(column("SELECT Part FROM ZusBauPart").count(newPart), 1);
    EXPECT_EQ(changed("AssembTabelle"), "maier");
}

// Another workstation holds the write lock during the first click and has let go by the second,
// which then only has to write the rows.
TEST_F(ExchangeRunTest, ALockedDatabaseWritesNothingUntilTheNextClick)
{
    // Waits just 50 ms for a lock, so the refusal comes quickly instead of after the usual time.
    state.DbConnection = db::Connection::open(databasePath(), {.busyTimeoutMs = 50});
    db::Recordset& list = *state.ContainingDrawings;
    list.moveFirst();
    {
        const db::Connection other =
            db::Connection::open(databasePath(), {.busyTimeoutMs = 50, .standsForAnotherWorkstation = true});
        // Held until the end of the block, whose closing brace releases the lock before the second
        // click.
        db::Transaction lock(other);
        // The three boxes come in this order: two for the failed write, then the refusal by
        // replacePartInUsingDocument.
        ui.expectBoxContaining("Teil ersetzen", "Fehler beim Eintrag Update 'Teil ersetzen' in Datenbank!");
        ui.expectBoxContaining("Fehlermeldung", "Die Datenbank ist von einem anderen Benutzer gesperrt.");
        ui.expectBox("Teil ersetzen", "Ein Update der Datenbank wurde nicht durchgeführt!");
        wizard->CmExchangePart->click();
    }
    // The lock concerns the database alone; the drawing's file has been repointed by now.
    EXPECT_EQ(list.textAt(0, 0), "Erledigt SE");
    EXPECT_EQ(changed("DraftTabelle"), "");
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList{oldPart});

    wizard->CmExchangePart->click();
    EXPECT_EQ(list.textAt(0, 0), "Erledigt");
    EXPECT_EQ(changed("DraftTabelle"), "maier");
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart"), QStringList{newPart});
}

TEST_F(ExchangeRunTest, NewRevisionOfADrawingIsNamedAfterTheReplacementAndRepointedNext)
{
    db::Recordset& list = *state.ContainingDrawings;
    list.moveFirst();
    // Chosen while a row is current, so the proposal for that row is made at once.
    wizard->OptExchMethode[1]->click();
    // The drawing takes over the replacement's name and revision, Welle and B, while its folder
    // stays that of the source.
    const QString newDrawing = folder + "/Welle-B.dft";
    EXPECT_EQ(wizard->TxtWhereUsedfilename->text(), newDrawing);
    EXPECT_EQ(wizard->TxtWhereUsedRevBez->text(), "B");
    EXPECT_EQ(wizard->CmExchangePart->text(), "Erstellen");

    // The wizard may have put a text here already; it is kept, so the refusal of an empty one can
    // be tried first.
    const QString proposed = wizard->TxtAenderung->text();
    wizard->TxtAenderung->clear();
    ui.expectBox("Teil ersetzen", "Es ist kein Text der Änderung eingetragen!");
    wizard->CmExchangePart->click();
    // The missing text is noticed before anything is created.
    EXPECT_FALSE(QFile::exists(newDrawing));

    wizard->TxtAenderung->setText(proposed.isEmpty() ? QString("Welle getauscht") : proposed);
    wizard->CmExchangePart->click();
    ASSERT_TRUE(QFile::exists(newDrawing));
    EXPECT_EQ(list.textAt(0, 0), "Neue Rev.");
    // Column 4 is the path: the row now stands for the new file, so the next click works on it.
    EXPECT_EQ(list.textAt(0, 4), newDrawing);
    // The user made the new revision: it names the user as its last author.
    EXPECT_EQ(cad::DocumentFile::load(newDrawing).properties().item("SummaryInformation").item("Last Author").value().toString(),
              state.UserName);
    EXPECT_NE(cad::DocumentFile::load(drawing).properties().item("SummaryInformation").item("Last Author").value().toString(),
              state.UserName);
    // The new revision gets a row of its own beside the old one, which stays.
    EXPECT_EQ(column("SELECT RevBez FROM DraftTabelle ORDER BY RevBez"), (QStringList{"A", "B"}));
    // The work entry made for the source when its row was chosen has passed to the new file.
    EXPECT_EQ(column("SELECT filenameNutzer FROM CheckInOut"), QStringList{newDrawing});
    EXPECT_EQ(wizard->CmExchangePart->text(), "Ersetzen 4");

    // The caption has changed from 'Erstellen', so this click replaces the part in the file just
    // created.
    wizard->CmExchangePart->click();
    EXPECT_EQ(list.textAt(0, 0), "Erledigt");
    EXPECT_TRUE(links(newDrawing).contains(newPart));
    EXPECT_TRUE(links(drawing).contains(oldPart));
    // Each revision has its own link row, and only the one of revision B follows the replacement.
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart WHERE RevBezDraft = 'B'"), QStringList{newPart});
    EXPECT_EQ(column("SELECT PfadAssembPart FROM VerbindungDraftPart WHERE RevBezDraft = 'A'"), QStringList{oldPart});
    EXPECT_EQ(workRows(), 0);
}

TEST_F(ExchangeRunTest, NewRevisionRefusedOrUndoneLeavesNoFileOrRows)
{
    // An existing drawing of the replacement's name is refused.
    const QString newDrawing = folder + "/Welle-B.dft";
    // Occupies the name the wizard is going to propose.
    QFile::copy(drawing, newDrawing);
    state.ContainingDrawings->moveFirst();
    // The existing file is reported twice, here when the proposal is made and again when the click
    // tries to create the drawing.
    ui.expectBoxContaining("Teil ersetzen", "bereits vorhanden!\r\n\r\nDie Funktion");
    wizard->OptExchMethode[1]->click();
    wizard->TxtAenderung->setText("neu");
    ui.expectBoxContaining("Teil ersetzen", "Im angegebenen Verzeichnis ist eine Datei");
    wizard->CmExchangePart->click();
    EXPECT_EQ(column("SELECT RevBez FROM DraftTabelle"), QStringList{"A"});
    // Frees the name on disk, so in the second half only the database stands in the way.
    QFile::remove(newDrawing);

    // A row refused after the copy: the copy goes again, the work row stays the source's.
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                       "VALUES ('Anders', 'X', 'Welle-B.dft', '/cad/Welle-B.dft', 0)");
    // The inserted row has another name, revision and folder; the equal file name is enough for
    // the refusal.
    ui.expectBoxContaining("Teil ersetzen", "In der Datenbank ist ein Datei mit diesem");
    wizard->CmExchangePart->click();
    EXPECT_FALSE(QFile::exists(newDrawing));
    // markNewRevisionRow runs only after a successful creation, so the row still stands for the
    // source and can be tried again.
    EXPECT_EQ(state.ContainingDrawings->textAt(0, 0), "Offen");
}

// Another user takes the new revision's name while its row waits for the database: the copy
// made goes again, but a file that user put under the name meanwhile stays, bytes and all.
TEST_F(ExchangeRunTest, ANewRevisionsRefusedRowTakesBackOnlyTheCopyItMade)
{
    const QString newDrawing = folder + "/Welle-B.dft";
    // The first round leaves the copy as made, the second puts a foreign file in its place before
    // the refusal.
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "another user's file under the name" : "the copy as made");
        // Removes the row the other user inserted in the previous round; otherwise the name would
        // be taken before the wait even begins.
        connection.execute("DELETE FROM DraftTabelle WHERE Dateiname = 'Welle-B.dft'");
        wizard = std::make_unique<frmExchange>(state, *workbench);
        wizard->load();
        state.ContainingDrawings->moveFirst();
        // The proposal is made before the other workstation writes, so at that time the name is
        // still free.
        wizard->OptExchMethode[1]->click();
        wizard->TxtAenderung->setText("neu");
        ui.queueAnswer(ui::Answer::Ok);
        row_number_taken::whileAnotherWrites(
            databasePath(),
            [](const db::Connection& other) {
                other.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                              "VALUES ('Anders', 'X', 'Welle-B.dft', '/cad/Welle-B.dft', 0)");
            },
            [&](const db::Connection& own) {
                state.DbConnection = own;
                wizard->CmExchangePart->click();
            },
            [&] {
                // At this moment the wizard has made its copy and is waiting to write the row, so
                // the file under the name changes without its knowledge.
                if (swapped)
                    cadfiles::putSecondUsersFile(newDrawing);
            });
        state.DbConnection = connection;

        EXPECT_TRUE(boxShownContaining("Teil ersetzen", "In der Datenbank ist ein Datei mit diesem"));
        EXPECT_TRUE(noFurtherBoxes());
        QFile left(newDrawing);
        // A file that cannot be opened is shown as '<fehlt>', so one comparison covers both
        // rounds: the wizard's own copy must be gone, the foreign file must still hold its
        // content.
        EXPECT_EQ(left.open(QIODevice::ReadOnly) ? left.readAll() : QByteArray("<fehlt>"),
                  swapped ? "Datei eines anderen Benutzers" : "<fehlt>");
        EXPECT_EQ(column("SELECT RevBez FROM DraftTabelle WHERE DokuBez = 'Gehaeuse'"), QStringList{"A"});
        EXPECT_EQ(state.ContainingDrawings->textAt(0, 0), "Offen");
        // Clears the foreign file away, so it cannot block a proposal made after it.
        QFile::remove(newDrawing);
    }
}

}  // namespace

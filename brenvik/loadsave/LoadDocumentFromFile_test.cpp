/*
 * Runs the loading of closed files against sample files, a scripted user interface and database
 * tables. Each test prepares rows, file properties or a lock, queues the expected boxes with their
 * answers and calls loadClosed(). The outcome is then read from state, widgets, recorded hook
 * calls and the check-out rows. Covered are the refusals, the view that shows only the row, and
 * the decision on write protection before the check-out.
 */
#include "brenvik/loadsave/LoadDocumentFromFile.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/loadsave/ShowStatusLabel.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertySet.h"
#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/ToolBar.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace {

// Adds two probes to the common fixture: refused() for the cleaned-up workbench and rowStatus()
// for the status stored in the table.
class LoadDocumentFromFileTest : public LoadSaveTest {
protected:
    void SetUp() override
    {
        LoadSaveTest::SetUp();
        // Replaces the default hook by the real label function, so its effects on the state take
        // part in these tests.
        workbench->hooks.ShowStatusLabel = [this](int label, int status, const QString& editor) {
            loadsave::ShowStatusLabel(state, *workbench, int16_t(label), int16_t(status), editor);
        };
    }
    bool refused() const
    {
        // The caption has no blank at its end. That tells a refusal from a document that was left,
        // where the same words are followed by one.
        return state.CurrentTableName.isEmpty() && !workbench->SSTabDataGrid->isTabEnabled(1) &&
               workbench->LblDAZadaBestand[0]->text() == " Bestehendes Solid Edge-Dokument";
    }
    int rowStatus(const QString& dokuBez)
    {
        db::Recordset row(connection, "SELECT Status FROM PartTabelle WHERE DokuBez = ?", {dokuBez},
                          db::LockType::ReadOnly);
        return row["Status"].value().toInt();
    }
};

TEST_F(LoadDocumentFromFileTest, SpecialTablesTakeOnlyNewModelFiles)
{
    // An empty file is enough here: the ending is judged before the content is looked at.
    const QString text = rootPath("Liste.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Makes Kugellager.par known to the standard table, which is the ground for the third refusal.
    addRow("PartTabelle", "KV-10003", "A", sample("Kugellager.par"));
    struct Case {
        QString path;
        const char* line;  // the line that tells the refusal
    };
    // One case for each refusal of the special-table path: drawing, unknown ending, and file
    // already in its standard table.
    const Case cases[] = {
        {sample("Welle.dft"), "Eine Zeichnung kann nicht in die 'Sondertabellen' eingelesen werden."},
        {text, "Keine Solid Edge-Datei."},
        {sample("Kugellager.par"), "Das Dokument ist bereits in der 'PartTabelle' eingetragen."},
    };
    // Selects the first special table, whose name Normteile shows up in the box titles and in the
    // caption below.
    state.TargetTable = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ui.expectBoxContaining("Sondertabelle:Normteile", QString::fromUtf8(c.line));
        loadClosed(c.path);
        EXPECT_TRUE(refused());
    }

    // Passfeder.par has no row in PartTabelle, so with the same setting it is accepted.
    loadClosed(sample("Passfeder.par"));
    EXPECT_EQ(state.CurrentTableName, "STbl1Tabelle");
    EXPECT_EQ(state.CurrentDocument.DocType, 1);
    EXPECT_EQ(workbench->LblDAZadaBestand[0]->text(), " Bestehendes Dokument Normteile: KV-10002 Rev. A");
    // Exactly one row, so the three refused loads before did not write a check-out.
    EXPECT_EQ(checkOuts(), QStringList{"1|Passfeder.par"});
}

TEST_F(LoadDocumentFromFileTest, AFileOfASpecialTableIsLoadedIntoTheStandardTableAfterYes)
{
    const QString part = sample("Passfeder.par");
    // The row sits in a special table while TargetTable is not set, so the load takes the standard
    // path and has to ask first.
    addRow("STbl2Tabelle", "KV-10002", "A", part);
    ui.expectBoxContaining("Sondertabelle:Kaufteile bearbeiten?", "in der Tabelle 'Kaufteile' eingetragen!", ui::Answer::No);
    loadClosed(part);
    EXPECT_TRUE(refused());

    // The same file once more, now with Yes; the earlier refusal must not stand in its way.
    ui.expectBoxContaining("Sondertabelle:Kaufteile bearbeiten?", "Möchten Sie fortfahren?", ui::Answer::Yes);
    loadClosed(part);
    EXPECT_EQ(state.CurrentTableName, "PartTabelle");
    EXPECT_EQ(workbench->LblDAZadaBestand[0]->text(), " Bestehendes Dokument Bauteil: KV-10002 Rev. A");
    EXPECT_EQ(workbench->Txtfilename->text(), part);
    // The key is checked against PartTabelle, where it has no row. The entry in STbl2Tabelle does
    // not count, so the fields for a new document are filled.
    EXPECT_FALSE(state.DocumentInDatabase);
    EXPECT_EQ(workbench->TxtDokuBezNeu->text(), "KV-10002");
    EXPECT_FALSE(state.CurrentReadOnly);
    EXPECT_FALSE(state.NoDocumentBound);
    // Stays raised after a successful load; a refusal lowers it.
    EXPECT_TRUE(state.WorkbenchTaskPending);
    EXPECT_EQ(checkOuts(), QStringList{"1|Passfeder.par"});
}

TEST_F(LoadDocumentFromFileTest, TheActiveDocumentIsRefused)
{
    const QString part = sample("Passfeder.par");
    // Opening the file in the session makes it the active document, the condition under test.
    session().open(part);
    // Compares the whole text, including the line breaks with which the lines are joined.
    ui.expectBox("Aktives Dokument", "Die Solid Edge-Datei\r\n" + part + "\r\nist das aktive Dokument!");
    loadClosed(part);
    EXPECT_TRUE(refused());
}

TEST_F(LoadDocumentFromFileTest, ALockedFileShowsTheRowOrIsRefused)
{
    const QString part = sample("Passfeder.par");
    // Lives until the end of the test, so opening the file fails in all three loads.
    const cad::LockedFile held = cad::LockedFile::open(part, cad::LockedFile::Access::Write, "test");

    // There is no check-out row yet, so the lock cannot be explained by another user's work and
    // the load is refused.
    ui.expectBoxContaining("DA-Zada: Auswahl Dokument", "- die Datei ist geöffnet");
    loadClosed(part);
    EXPECT_TRUE(refused());
    EXPECT_TRUE(state.PropertiesOpenFailed);

    // Both rows are needed: the check-out explains the lock, and the PartTabelle row supplies the
    // key to show.
    addRow("PartTabelle", "KV-10002", "A", part);
    connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                       "RechnerNutzer, filenameNutzer) VALUES ('KV-10002', 'A', 'Passfeder.par', 1, 'schulz', 'cad07', ?)",
                       {part});
    ui.queueAnswer(ui::Answer::No);  // "Benachrichtigen wenn verfügbar?"
    loadClosed(part);
    EXPECT_TRUE(state.DocumentInDatabase);
    EXPECT_EQ(workbench->TxtDokuBezVorh->text(), "KV-10002");
    EXPECT_EQ(workbench->Txtfilename->text(), part);
    // With only the row shown the other tabs stay closed, although the document counts as being in
    // the database.
    EXPECT_FALSE(workbench->SSTabDataGrid->isTabEnabled(1));
    EXPECT_TRUE(workbench->hooks.calls.contains("ShowToolbarBestandTop(YESNO)"));
    EXPECT_EQ(checkOuts(), QStringList{"1|Passfeder.par"});  // only the other user's row

    // Emptied so that a still empty field afterwards shows that Cancel stopped the load before the
    // file was named on the workbench.
    workbench->Txtfilename->clear();
    ui.queueAnswer(ui::Answer::Cancel);
    loadClosed(part);
    EXPECT_TRUE(workbench->Txtfilename->text().isEmpty());
}

TEST_F(LoadDocumentFromFileTest, UnreadablePropertiesShowTheRowOrAreRefused)
{
    const QString part = sample("Passfeder.par");
    {
        cad::FileProperties file;
        file.open(part, false);
        // This added property makes the reader fail while the file can still be opened, which
        // separates the case from a locked file.
        file.item("Custom").add("Revision_0_Datum", "01.01.05");
        file.save();
    }
    // The boxes are queued in the order in which they appear: two from the reader, then the one
    // from the loader.
    const auto expectReadFailure = [&] {
        ui.queueAnswer(ui::Answer::Ok);  // the reader's warning and error box
        ui.queueAnswer(ui::Answer::Ok);
        ui.expectBoxContaining("DA-Zada: Eigenschaften der Solid Edge-Datei", "konnten nicht gelesen werden!");
    };
    // First run without a row: after the read failure the lookup finds nothing, and the load ends
    // as a refusal.
    expectReadFailure();
    ui.expectBoxContaining("Kein eintrag in Datenbank", "Dokument ist in der Datenbank nicht vorhanden!");
    loadClosed(part);
    EXPECT_TRUE(refused());

    // Second run with a row: the same failure now leads to the reduced view.
    addRow("PartTabelle", "KV-10002", "A", part);
    expectReadFailure();
    loadClosed(part);
    EXPECT_TRUE(state.DocumentInDatabase);
    // Only a failing open sets this mark, so it stays false although the properties were not read.
    EXPECT_FALSE(state.PropertiesOpenFailed);
    EXPECT_EQ(state.CurrentDocument.DokuBez, "KV-10002");
    // The reduced view does not register the document as in work.
    EXPECT_TRUE(checkOuts().isEmpty());
}

TEST_F(LoadDocumentFromFileTest, WriteProtectionIsDecidedBeforeTheCheckOut)
{
    const QString part = sample("Passfeder.par");
    // When loaded is false, readOnly is not compared. The check-out and the status in the row are
    // checked in every case.
    struct Case {
        const char* name;
        int status;
        const char* lastAuthor;
        bool readOnlyAttribute;
        std::function<void(ui::ScriptedUi&)> answers;
        bool loaded;
        bool readOnly;
        bool checkedOut;
        int rowStatus;
    };
    // The author MAIER is accepted as the current user, so upper and lower case do not matter
    // there. With the attribute set, status 3 asks nothing more, but another user's work still
    // brings up its question.
    const Case cases[] = {
        {"status 0", 0, "maier", false, [](ui::ScriptedUi&) {}, true, false, true, 0},
        {"status 1 of this user", 1, "MAIER", false, [](ui::ScriptedUi&) {}, true, false, true, 0},
        {"attribute and status 3", 3, "maier", true,
         [](ui::ScriptedUi& u) { u.expectBox("DA-Zada: Schreibgeschützt", "Die Datei ist schreibgeschützt!"); }, true,
         true, false, 0},
        {"attribute and status 1 of another user", 1, "schulz", true,
         [](ui::ScriptedUi& u) {
             u.expectBox("DA-Zada: Schreibgeschützt", "Die Datei ist schreibgeschützt!");
             u.expectBoxContaining("Dokument mit Status 1 = 'In Arbeit' von schulz öffnen?", "Bearbeiter: schulz",
                                   ui::Answer::Yes);
         },
         true, true, false, 0},
        {"status 4, Yes", 4, "maier", false,
         [](ui::ScriptedUi& u) {
             // The text ends with a line break because the last entry of the joined list is empty.
             u.expectBox("Dokument mit Status 3, 4 oder 5 schreibgeschützt öffnen?",
                         "Das angeforderte Dokument ist festgeschrieben.\r\nDie Datei wird schreibgeschützt geöffnet."
                         "\r\n\r\nMöchten Sie fortfahren?\r\n",
                         ui::Answer::Yes);
             u.queueAnswer(ui::Answer::Ok);  // the status correction
         },
         true, true, false, 4},
        {"status 4, No", 4, "maier", false,
         [](ui::ScriptedUi& u) {
             // No ends the load before the status correction, so the row keeps status 0.
             u.expectBoxContaining("Dokument mit Status 3, 4 oder 5 schreibgeschützt öffnen?", "festgeschrieben.",
                                   ui::Answer::No);
         },
         false, false, false, 0},
        {"status above 5", 7, "maier", false,
         [](ui::ScriptedUi& u) {
             // Status 7 makes both the reader and the display report an error. The load still goes
             // on, asks with an empty status word and writes 7 into the row after Yes.
             u.expectBoxContaining("DA-Zada: Fehler", "Fehler beim Füllen der Eigenschaften aus SE-Datei!");
             u.queueAnswer(ui::Answer::Ok);  // no status option to show: the display's error box
             u.expectBoxContaining("Dokument mit Status 3, 4 oder 5 schreibgeschützt öffnen?",
                                   "Das angeforderte Dokument ist \r\nDie Datei", ui::Answer::Yes);
             u.queueAnswer(ui::Answer::Ok);
         },
         true, true, false, 7},
        {"status 1 of another user, Yes", 1, "schulz", false,
         [](ui::ScriptedUi& u) {
             u.expectBoxContaining("Dokument mit Status 1 = 'In Arbeit' von schulz öffnen?", "als Status 1",
                                   ui::Answer::Yes);
         },
         true, true, false, 0},
        {"status 1 of another user, No", 1, "schulz", false,
         [](ui::ScriptedUi& u) {
             u.expectBoxContaining("Dokument mit Status 1 = 'In Arbeit' von schulz öffnen?", "als Status 1",
                                   ui::Answer::No);
         },
         false, false, false, 0},
    };
    // One row serves all cases; only its status is set back for each.
    addRow("PartTabelle", "KV-10002", "A", part);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.execute("DELETE FROM CheckInOut");
        connection.execute("UPDATE PartTabelle SET Status = 0");
        // The attribute has to go before the properties can be written; the value wanted by the
        // case is set after them.
        os::setReadOnly(part, false);
        setProperty(part, "ExtendedSummaryInformation", "Status", c.status);
        setProperty(part, "SummaryInformation", "Last Author", QString::fromUtf8(c.lastAuthor));
        os::setReadOnly(part, c.readOnlyAttribute);
        // Emptied so that a path found here afterwards can only come from this case's load.
        workbench->Txtfilename->clear();
        c.answers(ui);
        loadClosed(part);
        // Compares two truth values, so a document that should have been left must not have its
        // path in the field.
        EXPECT_EQ(workbench->Txtfilename->text() == part, c.loaded);
        if (c.loaded) {
            EXPECT_EQ(state.CurrentReadOnly, c.readOnly);
            EXPECT_TRUE(state.DocumentInDatabase);
            EXPECT_TRUE(workbench->SSTabDataGrid->isTabEnabled(1));
            EXPECT_TRUE(workbench->hooks.calls.contains(c.readOnly ? "ShowToolbarBestandB(NO)" : "ShowToolbarBestandB(YES)"));
        }
        // The check-out must appear for the editable cases only, which shows that protection was
        // decided first.
        EXPECT_EQ(checkOuts().contains("1|Passfeder.par"), c.checkedOut);
        EXPECT_EQ(rowStatus("KV-10002"), c.rowStatus);
        // The hook calls pile up otherwise, and a call from an earlier case could satisfy the next
        // check.
        workbench->hooks.calls.clear();
    }
    // Leaves the sample writable, whatever the last case had set.
    os::setReadOnly(part, false);
}

}  // namespace

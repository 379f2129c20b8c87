/*
 * Clicks the browser's two delete labels against files on disk and rows in the database, with the
 * answers to the message boxes queued beforehand. A test adds a part, lets choose() load and
 * select its row, sets the delete right of its status, queues one answer per expected box and then
 * clicks. Afterwards it compares the file, the rows and the last box with what the case expects.
 * Changes by a colleague are made between choosing and clicking, or while a box is open, so that
 * the selected document is older than the row. Loops over cases clear rows and files after each
 * pass, because the cases reuse the same document name.
 */
#include "tormida/workflow/PanelTest.h"

#include "platform/os/ReadOnlyAttribute.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/TableDesigns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace {

// The helpers keep a fixed order: addPart creates file and row, choose selects the row, answer
// queues the replies, and only then does a click delete. Rows owned by mueller are expected to
// bring no owner question, rows owned by schulz bring one.
class DocumentDeletionTest : public PanelTest {
protected:
    // Gives the document of the path in the table of tab the owner (its editor) and the
    // status, loads the table into the browser's list and chooses the document's row there.
    void choose(int tab, const QString& name, const QString& path, const QString& owner, int status = 1)
    {
        // Owner and status must be written before the load, since the selected document is taken
        // from the loaded list. The row is found by its path, so it must already have been added
        // with exactly this filename.
        connection.execute("UPDATE " + browser::tableDesigns()[size_t(tab)].table
                               + " SET Bearbeiter = ?, Status = ? WHERE filename = ?",
                           {owner, status, path});
        // The tab is counted from 0 here, while loadTable and readCurrentDocument count from 1:
        // tab 2, the assemblies, is passed as 3. The mode is set back to not loaded first, because
        // a loop case may have filled this tab with an earlier row.
        browser().SSTabDGDoku->setCurrentIndex(tab);
        state.TypeMode[size_t(tab)] = kModeNotLoaded;
        browser().loadTable(tab + 1);
        // In a helper, a failed ASSERT leaves only choose() and not the test that called it, so
        // the steps after it in the test still run and may fail as a consequence.
        ASSERT_TRUE(browser::findDocumentByPath(*state.TypeRecordset[size_t(tab)], path));
        browser().readCurrentDocument(tab + 1);
        ASSERT_EQ(state.SelectedDocument.DokuBez, name);
        ASSERT_EQ(state.SelectedDocument.filename, path);
    }
    // Looks for the name alone, without revision or path. A row left over from an earlier case
    // would therefore count as the entry, which is why the loops empty the table after each pass.
    bool entryExists(const QString& table, const QString& name)
    {
        return connection.firstRow("SELECT 1 FROM " + table + " WHERE DokuBez = ?", {name}).has_value();
    }
    // Answers are used in the order the boxes appear, and a box that only informs needs its Ok as
    // well. For a foreign document deleted with its file, Yes, Ok, Ok means the owner question and
    // then the two confirmations.
    void answer(std::initializer_list<ui::Answer> answers)
    {
        for (ui::Answer a : answers)
            ui.queueAnswer(a);
    }
    void deleteFileAndEntry() { browser().LblDeleteDateiAndDB->click(); }
    void deleteEntry() { browser().LblDeleteRecordDB->click(); }
};

// With the file, an own document needs a right code of at least 5 and a foreign one needs 6. So
// code 5 lets the document of mueller go after two confirmations, while for schulz the same code
// ends in a refusal after the owner question is answered with Yes.
TEST_F(DocumentDeletionTest, TheRightsDecideBeforeAnythingGoes)
{
    using A = ui::Answer;
    const struct Case {
        const char* owner;
        int16_t right;
        std::initializer_list<A> answers;
        bool gone;
        const char* refusal;
    } cases[] = {
        {"mueller", 1, {A::Ok}, false, " aus dem Verzeichnis.\r\nDies gilt auch"},
        {"mueller", 5, {A::Ok, A::Ok}, true, nullptr},
        {"schulz", 5, {A::Yes, A::Ok}, false, " aus der Datenbank, bei denen Sie nicht als Besitzer"},
        {"schulz", 6, {A::Yes, A::Ok, A::Ok}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " " + std::to_string(c.right));
        const QString path = addPart("Welle", 1);
        state.StatusDeleteRight[1] = c.right;
        choose(0, "Welle", path, c.owner);
        answer(c.answers);
        deleteFileAndEntry();
        EXPECT_EQ(QFile::exists(path), !c.gone);
        EXPECT_EQ(entryExists("PartTabelle", "Welle"), !c.gone);
        if (c.refusal) {
            EXPECT_TRUE(ui.boxes().last().title.startsWith("Keine Berechtigung zum Löschen bei Status 1"));
            EXPECT_TRUE(ui.boxes().last().text.contains(QString::fromUtf8(c.refusal)));
        }
        // The delete frame has to be closed after a refusal just as after a deletion, so this is
        // checked for each case.
        EXPECT_TRUE(browser().FrmDelete->isHidden());
        connection.execute("DELETE FROM PartTabelle");
        QFile::remove(path);
    }
}

// Without the file the right codes are not a rising scale. For an own document 1, 5 and 6 allow
// the deletion while 0 and 2 refuse it; for a foreign one 2 allows it and 1 refuses. Testing only
// for a minimum value would let code 2 delete an own entry.
TEST_F(DocumentDeletionTest, TheEntryAloneGoesWithItsSatellitesAfterEveryCheck)
{
    using A = ui::Answer;
    // One row per document type with the old value 'alt' makes a written change time visible:
    // after a deletion at least one of them must differ, and after a refusal or a cancel none may.
    for (const char* key : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                           {QString::fromLatin1(key)});
    const struct Case {
        const char* rightsClause;
        const char* owner;
        int status;
        int16_t right;
        std::initializer_list<A> answers;
        bool gone;
        const char* refusal;  // the start of the last box's title
    } cases[] = {
        {" WHERE (Projekt = 'P1')", "mueller", 1, 6, {A::Ok}, false, "Berechtigung zum Löschen aus Datenbank"},
        {"", "mueller", 1, 1, {A::Ok}, true, nullptr},
        {"", "mueller", 1, 5, {A::Ok}, true, nullptr},
        {"", "mueller", 1, 6, {A::Ok}, true, nullptr},
        {"", "mueller", 1, 2, {A::Ok}, false, "Keine Berechtigung zum Löschen bei Status 1"},
        {"", "mueller", 1, 0, {A::Ok}, false, "Keine Berechtigung zum Löschen bei Status 1"},
        {"", "schulz", 1, 2, {A::Yes, A::Ok}, true, nullptr},
        {"", "schulz", 1, 1, {A::Yes, A::Ok}, false, "Keine Berechtigung zum Löschen bei Status 1"},
        {"", "schulz", 1, 6, {A::No}, false, nullptr},
        {"", "mueller", 7, 6, {A::Ok}, false, "Keine Berechtigung zum Löschen bei Status 7"},
        {"", "mueller", 1, 6, {A::Cancel}, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.owner) + " status " + std::to_string(c.status) + " right " + std::to_string(c.right)
                     + " " + c.rightsClause);
        connection.execute("UPDATE Ini SET Feld4 = 'alt' WHERE Feld2 = 'WriteDB'");
        const QString path = addPart("Welle", c.status);
        // The satellites are a user-defined property of the part, a link to an additional document
        // and the use of the part in an assembly. The first two belong to the deleted entry and go
        // with it; the last describes the assembly Getriebe and stays in every case.
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                           "VALUES ('Welle', 'A', 'N', 'W')");
        connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokuDateiname, ZusDokufilename) "
                           "VALUES (?, 'Welle.txt', '/zus/Welle.txt')",
                           {path});
        connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, "
                           "Assembfilename, Part) VALUES ('Getriebe', 'A', 'Getriebe.asm', '/cad/Getriebe.asm', ?)",
                           {path});
        // The clause is empty while the list loads and is set only afterwards. Otherwise it could
        // already keep the row out of the list, and choose() would fail before the deletion had
        // anything to judge.
        state.RightsClause.clear();
        choose(0, "Welle", path, c.owner, c.status);
        state.RightsClause = QString::fromUtf8(c.rightsClause);
        state.StatusDeleteRight[1] = c.right;
        answer(c.answers);
        const qsizetype before = ui.boxes().size();
        deleteEntry();
        EXPECT_EQ(entryExists("PartTabelle", "Welle"), !c.gone);
        EXPECT_EQ(connection.firstRow("SELECT 1 FROM PartTabelleBenutzDef WHERE DokuBez = 'Welle'").has_value(),
                  !c.gone);
        EXPECT_EQ(connection.firstRow("SELECT 1 FROM VerbindungPartZusDoku WHERE Dokufilename = ?", {path}).has_value(),
                  !c.gone);
        EXPECT_TRUE(connection.firstRow("SELECT 1 FROM ZusBauPart WHERE Part = ?", {path}).has_value());
        EXPECT_TRUE(QFile::exists(path));
        // The change time is written only when the entry went.
        EXPECT_EQ(connection.firstRow("SELECT 1 FROM Ini WHERE Feld2 = 'WriteDB' AND Feld4 <> 'alt'").has_value(),
                  c.gone);
        if (c.refusal) {
            ASSERT_GT(ui.boxes().size(), before);
            EXPECT_TRUE(ui.boxes().last().title.startsWith(QString::fromUtf8(c.refusal)))
                << ui.boxes().last().title.toStdString();
        }
        // Exactly one new box proves that neither a confirmation nor an owner question was asked
        // before the clause refused.
        if (*c.rightsClause) {
            EXPECT_EQ(ui.boxes().size(), before + 1);
        }
        for (const char* table : {"PartTabelle", "PartTabelleBenutzDef", "VerbindungPartZusDoku", "ZusBauPart"})
            connection.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        QFile::remove(path);
    }
}

// Link rows are keyed by the path and not by the table. The same drawing is entered in
// DraftTabelle and in STbl1Tabelle, the table of tab 5; deleting the second entry must leave the
// links, because the first entry still names the path and would lose them.
TEST_F(DocumentDeletionTest, ThePathsLinksStayWhileAnotherTableNamesThePath)
{
    const QString path = addPart("Halter", 1, ".dft", "DraftTabelle");
    addPart("Halter", 1, ".dft", "STbl1Tabelle");
    connection.execute("INSERT INTO VerbindungDraftPart (filenameDraft, PfadAssembPart) VALUES (?, '/cad/Welle.par')",
                       {path});
    state.StatusDeleteRight[1] = 6;
    choose(5, "Halter", path, "mueller");
    answer({ui::Answer::Ok});
    deleteEntry();
    EXPECT_FALSE(entryExists("STbl1Tabelle", "Halter"));
    EXPECT_TRUE(connection.firstRow("SELECT 1 FROM VerbindungDraftPart WHERE filenameDraft = ?", {path}).has_value());
}

TEST_F(DocumentDeletionTest, AnAssemblyGoesWithItsConfigurationFileAndItsEntry)
{
    state.StatusDeleteRight[1] = 5;
    // The upper-case ending checks that an assembly is recognised whatever the case of its
    // extension. The configuration file has the same base name: Getriebe.ASM takes Getriebe.cfg
    // with it.
    const QString path = addPart("Getriebe", 1, ".ASM", "AssembTabelle");
    const QString configuration = rootPath("cad/Getriebe.cfg");
    QFile(configuration).open(QIODevice::WriteOnly);
    choose(2, "Getriebe", path, "mueller");
    answer({ui::Answer::Ok, ui::Answer::Ok});
    deleteFileAndEntry();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(configuration));
    EXPECT_FALSE(entryExists("AssembTabelle", "Getriebe"));

    const QString kept = addPart("Achse", 1, ".asm", "AssembTabelle");
    const QString keptConfiguration = rootPath("cad/Achse.cfg");
    QFile(keptConfiguration).open(QIODevice::WriteOnly);
    // A write-protected configuration file does not hold back the deletion. Assembly and entry
    // still go, and the third Ok answers the box that names the file left behind.
    os::setReadOnly(keptConfiguration, true);
    choose(2, "Achse", kept, "mueller");
    answer({ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok});
    deleteFileAndEntry();
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_TRUE(ui.boxes().last().text.startsWith(keptConfiguration)) << "a configuration file that stays is named";
    EXPECT_FALSE(entryExists("AssembTabelle", "Achse"));
    os::setReadOnly(keptConfiguration, false);
}

// The number of answers shows how far each case gets. A missing file is told in one box before any
// confirmation; a write-protected file, a link, a folder or a file with a foreign ending passes
// both confirmations and is reported in a third box. The entry stays in all of them.
TEST_F(DocumentDeletionTest, AFileThatCannotGoKeepsItsEntry)
{
    using A = ui::Answer;
    state.StatusDeleteRight[1] = 5;
    enum class Kind { CancelEntry, CancelFile, Missing, ReadOnly, Link, Folder, Text };
    const struct Case {
        Kind kind;
        std::initializer_list<A> answers;
    } cases[] = {{Kind::CancelEntry, {A::Cancel}},          {Kind::CancelFile, {A::Ok, A::Cancel}},
                 {Kind::Missing, {A::Ok}},                  {Kind::ReadOnly, {A::Ok, A::Ok, A::Ok}},
                 {Kind::Link, {A::Ok, A::Ok, A::Ok}},       {Kind::Folder, {A::Ok, A::Ok, A::Ok}},
                 {Kind::Text, {A::Ok, A::Ok, A::Ok}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        QString path = addPart("Welle", 1, c.kind == Kind::Text ? ".txt" : ".par");
        if (c.kind == Kind::Missing)
            QFile::remove(path);
        if (c.kind == Kind::ReadOnly)
            os::setReadOnly(path, true);
        // The real part moves to Ziel.par and a link takes over its name, so the path in the row
        // still leads to a CAD file although it is not a regular file itself.
        if (c.kind == Kind::Link) {
            QFile::rename(path, rootPath("cad/Ziel.par"));
            QFile::link(rootPath("cad/Ziel.par"), path);
        }
        if (c.kind == Kind::Folder) {
            QFile::remove(path);
            QDir().mkpath(path);
        }
        choose(0, "Welle", path, "mueller");
        answer(c.answers);
        const qsizetype before = ui.boxes().size();
        deleteFileAndEntry();
        EXPECT_TRUE(entryExists("PartTabelle", "Welle"));
        // QFileInfo::exists follows a link to its target, so the link itself is asked for with
        // isSymLink. Only the missing file may be absent afterwards, as it was before the click.
        EXPECT_EQ(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), c.kind != Kind::Missing);
        // An exact count catches a box too many as well as one too few, for instance a
        // confirmation asked for a file that is already missing.
        EXPECT_EQ(ui.boxes().size() - before, qsizetype(c.answers.size()));
        // The cleanup covers all kinds without telling them apart: the write protection is lifted
        // first so that remove can take the file, and rmdir handles the folder, which remove
        // leaves alone.
        os::setReadOnly(path, false);
        QFile::remove(path);
        QDir().rmdir(path);
        connection.execute("DELETE FROM PartTabelle");
    }
}

// The list showed the row of a key for one file; meanwhile another workstation entered that
// key for another file. Neither deletion takes the row of the other file.
TEST_F(DocumentDeletionTest, ARowOfTheChosenKeyThatNamesAnotherFileStays)
{
    using A = ui::Answer;
    state.StatusDeleteRight[1] = 5;
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        const QString shown = addPart("Welle", 1);
        const QString other = rootPath("cad/Welle-neu.par");
        QFile(other).open(QIODevice::WriteOnly);
        choose(0, "Welle", shown, "mueller");
        // The name and revision still match the selected document, only the path differs. A
        // deletion that went by the key alone would take the entry of the other file.
        connection.execute("UPDATE PartTabelle SET filename = ? WHERE DokuBez = 'Welle'", {other});
        // With the file there are two confirmations before the error box, without it one, hence
        // three or two answers.
        answer(withFile ? std::initializer_list<A>{A::Ok, A::Ok, A::Ok} : std::initializer_list<A>{A::Ok, A::Ok});
        if (withFile)
            deleteFileAndEntry();
        else
            deleteEntry();
        EXPECT_EQ(ui.boxes().last().title, "Fehler Löschen");
        EXPECT_TRUE(ui.boxes().last().text.startsWith("Dokument wurde in der Datenbank nicht gefunden!"));
        EXPECT_TRUE(connection.firstRow("SELECT 1 FROM PartTabelle WHERE filename = ?", {other}).has_value());
        EXPECT_TRUE(QFile::exists(shown)) << "a file without its row stays";
        EXPECT_TRUE(QFile::exists(other));
        EXPECT_TRUE(browser().FrmDelete->isHidden());
        connection.execute("DELETE FROM PartTabelle");
        QFile::remove(shown);
        QFile::remove(other);
    }
}

// Another workstation holds the write lock longer than the deletion waits: the file and its
// entry both stay, and the user reads why.
TEST_F(DocumentDeletionTest, ALockedDatabaseKeepsTheFileWithItsEntry)
{
    state.StatusDeleteRight[1] = 5;
    const QString path = addPart("Welle", 1);
    choose(0, "Welle", path, "mueller");
    // The connection is exchanged only after the list has been loaded. The short timeout lets the
    // deletion give up after about 100 ms instead of holding up the test.
    state.DbConnection = db::Connection::open(databasePath(), {.busyTimeoutMs = 100});
    const db::Connection holder = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // BEGIN IMMEDIATE takes the write lock of SQLite at once, without changing a row. Both
    // confirmations can therefore be reached, and it is the deletion itself that fails.
    holder.execute("BEGIN IMMEDIATE");
    answer({ui::Answer::Ok, ui::Answer::Ok});
    ui.expectBox("Fehler Löschen", "Fehler beim Löschen Datei im Verzeichnis und Datensatz aus DB!");
    ui.queueAnswer(ui::Answer::Ok);
    deleteFileAndEntry();
    holder.execute("ROLLBACK");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(entryExists("PartTabelle", "Welle"));
    // No file with geloescht in its name may be left in the folder either. Names starting with a
    // dot are listed on Unix only with QDir::Hidden.
    EXPECT_TRUE(QDir(rootPath("cad")).entryList({".*geloescht*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(DocumentDeletionTest, AFileInWorkIsNotDeletedAndTheEntryCommandNeverTouchesTheFile)
{
    state.StatusDeleteRight[1] = 5;
    const QString path = addPart("Welle", 1);
    // The use is recorded before the document is chosen, so the first judgement already knows of
    // it. The single answer No goes to the box that reports the work in progress, and no
    // confirmation follows.
    addUse(1, "schulz", "PC2", path);
    choose(0, "Welle", path, "mueller");
    answer({ui::Answer::No});
    deleteFileAndEntry();
    EXPECT_TRUE(boxShownContaining("In Bearbeitung", "Die Datei kann nicht gelöscht werden!"));
    EXPECT_TRUE(entryExists("PartTabelle", "Welle"));
    EXPECT_TRUE(QFile::exists(path));

    // Without the use the entry may go. One Ok is enough, because the command for the entry alone
    // asks no question about the file, and the file must still exist afterwards.
    connection.execute("DELETE FROM CheckInOut");
    answer({ui::Answer::Ok});
    browser().LblDeleteRecordDB->click();
    EXPECT_TRUE(boxShownContaining("Datensatz löschen", "aus der Datenbank gelöscht werden soll?"));
    EXPECT_FALSE(entryExists("PartTabelle", "Welle"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(noFurtherBoxes());
}

// The list was loaded; then a colleague released the document or took it over. The
// deletion judges the row as it is when it deletes: it tells the change and judges again,
// with the rights of the new status and the question for the new owner.
TEST_F(DocumentDeletionTest, ARowChangedSinceTheListWasLoadedIsJudgedAsItIsNow)
{
    using A = ui::Answer;
    // Each case starts with an own document of status 1 that passes the first judgement. In the
    // second case two confirmations and the change box take three Ok; code 1 for status 3 is then
    // below the 5 needed with the file, and the fourth Ok closes the refusal. The third case has
    // code 5 there, so both confirmations are asked again and the document goes.
    const struct Case {
        const char* change;
        const char* colleague;  // what the other workstation writes
        bool withFile;
        int16_t rightAtOne;
        int16_t rightAtThree;
        std::initializer_list<A> answers;  // the confirmations, the change box, then the new judgement's
        const char* fact;
        const char* lastBox;  // the start of the last box's text; none when the document went
    } cases[] = {
        {"released", "UPDATE PartTabelle SET Status = 3", false, 5, 0, {A::Ok, A::Ok, A::Ok},
         "Status:        1, jetzt 3", "Sie haben nicht die Berechtigung zum Löschen von Dateien mit Status 3 aus der Datenbank."},
        {"released", "UPDATE PartTabelle SET Status = 3", true, 5, 1, {A::Ok, A::Ok, A::Ok, A::Ok},
         "Status:        1, jetzt 3", "Sie haben nicht die Berechtigung zum Löschen von Dateien mit Status 3 aus dem Verzeichnis."},
        {"released", "UPDATE PartTabelle SET Status = 3", true, 5, 5, {A::Ok, A::Ok, A::Ok, A::Ok, A::Ok},
         "Status:        1, jetzt 3", nullptr},
        {"taken over", "UPDATE PartTabelle SET Bearbeiter = 'schulz'", true, 6, 0, {A::Ok, A::Ok, A::Ok, A::No},
         "Besitzer:      mueller, jetzt schulz", "Als Besitzer der Datei ist eingetragen:\r\n\r\nschulz"},
        {"taken over", "UPDATE PartTabelle SET Bearbeiter = 'schulz'", false, 5, 0, {A::Ok, A::Ok, A::Yes, A::Ok},
         "Besitzer:      mueller, jetzt schulz",
         "Sie haben nicht die Berechtigung zum Löschen von Dateien mit Status 1\r\n aus der Datenbank, bei denen Sie nicht"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + (c.withFile ? " with file" : "") + " " + std::to_string(c.rightAtThree));
        const QString path = addPart("Welle", 1);
        choose(0, "Welle", path, "mueller");
        state.StatusDeleteRight[1] = c.rightAtOne;
        state.StatusDeleteRight[3] = c.rightAtThree;
        // The colleague writes after choose(), so the selected document still holds status 1 and
        // mueller while the row already says otherwise.
        const db::Connection colleague = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
        colleague.execute(QString::fromLatin1(c.colleague));
        answer(c.answers);
        const qsizetype before = ui.boxes().size();
        if (c.withFile)
            deleteFileAndEntry();
        else
            deleteEntry();
        const QList<ui::Box> shown = ui.boxes().mid(before);
        // The change box is searched by its title, because the confirmations come before it and
        // the boxes of the new judgement after it.
        const auto changeBox = std::find_if(shown.begin(), shown.end(),
                                            [](const ui::Box& box) { return box.title == "Dokument geändert"; });
        EXPECT_TRUE(changeBox != shown.end() && changeBox->text.contains(QString::fromUtf8(c.fact)))
            << "the change is told";
        const bool gone = !c.lastBox;
        EXPECT_EQ(entryExists("PartTabelle", "Welle"), !gone);
        // The file may be missing only if the document went and the command included the file; a
        // deletion of the entry alone never excuses a missing file.
        EXPECT_TRUE(QFile::exists(path) != (gone && c.withFile));
        if (c.lastBox) {
            EXPECT_TRUE(shown.last().text.startsWith(QString::fromUtf8(c.lastBox))) << shown.last().text.toStdString();
        }
        EXPECT_TRUE(browser().FrmDelete->isHidden());
        connection.execute("DELETE FROM PartTabelle");
        QFile::remove(path);
    }
}

// Another workstation checks the file out while the confirmation of the deletion is open:
// the deletion judges the file as it is when it deletes, and the new judgement refuses it.
TEST_F(DocumentDeletionTest, AFileCheckedOutWhileTheConfirmationIsOpenStays)
{
    state.StatusDeleteRight[1] = 5;
    state.CheckInOutOn = 1;
    const QString path = addPart("Welle", 1);
    choose(0, "Welle", path, "mueller");
    // Both confirmations carry this title. The check-out is written while one is open, that is
    // after the first judgement found the file free, so only a second look at deletion time can
    // notice it.
    ui.whileBoxOpen("Datensatz löschen", [this, path] {
        const db::Connection colleague = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
        colleague.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                          "RechnerNutzer, filenameNutzer) VALUES ('Welle', 'A', 'Welle.par', 1, 'schulz', 'PC2', ?)",
                          {path});
    });
    // Two Ok for the confirmations, one for the box telling the change, and No for the box about
    // the work in progress that the new judgement brings.
    answer({ui::Answer::Ok, ui::Answer::Ok, ui::Answer::Ok, ui::Answer::No});
    deleteFileAndEntry();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(entryExists("PartTabelle", "Welle"));
    EXPECT_TRUE(boxShownContaining("Datensatz löschen", "aus der Datenbank gelöscht werden soll?"));
    EXPECT_TRUE(boxShownContaining("Datensatz löschen", "im Verzeichnis gelöscht werden soll?"));
    EXPECT_TRUE(boxShownContaining("Dokument geändert", "In Arbeit:     niemand, jetzt schulz (PC2)"));
    EXPECT_TRUE(boxShownContaining("In Bearbeitung", "Die Datei kann nicht gelöscht werden!"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

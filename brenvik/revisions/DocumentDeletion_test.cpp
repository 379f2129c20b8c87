/*
 * Clicks the two deletion buttons on a real workbench and checks the file, the database rows, the
 * message boxes and what the workbench shows afterwards. The fixture puts one document on the
 * workbench together with its file and row, and answers to the boxes are queued before the click
 * because the handlers ask while they run. Second database connections play other workstations,
 * either to hold a lock or to change the document while a box is open. Tests that loop over cases
 * restore files, rows and state at the end of each pass, since the cases share one fixture.
 */
#include "brenvik/revisions/DocumentDeletion.h"

#include "brenvik/loadsave/LoadDocumentFromFile.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "common/fileprops/PropertyNames.h"
#include "common/records/PathParts.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySet.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString kWatchTitle = QStringLiteral("Benachrichtigen wenn Dokument verfügbar?");
const QString kStays = QStringLiteral("Fehler: Löschen Datei");
const QString kOwner = QStringLiteral("Dokument löschen?");
const QString kConfirm = QStringLiteral("Datensatz löschen?");

// The user of these tests is "maier" on PC1: rows with that editor raise no owner question, and
// work rows of "huber" on PC2 count as someone else's.
class DocumentDeletionTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        // Connected after the base set-up, which has to provide the workbench and its buttons
        // first.
        revisions::connectDocumentDeletion(state, *workbench);
        state.CheckInOutOn = 1;
        state.ComputerName = QStringLiteral("PC1");
        state.CurrentTableName = QStringLiteral("PartTabelle");
        QDir().mkpath(rootPath("cad"));
    }

    // Shows the document W1 revision 10 of the file on the workbench, with its row.
    QString show(const QString& fileName, const QString& editor, const QString& author)
    {
        const QString path = rootPath("cad/" + fileName);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // One byte is enough, as these tests look at whether the file exists and not at its
        // content.
        file.write("x");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Bearbeiter) "
                           "VALUES ('W1', '10', ?, ?, ?)",
                           {fileName, path, editor});
        records::DocumentRecord& document = state.CurrentDocument;
        document.DokuBez = "W1";
        document.RevBez = "10";
        document.Dateiname = fileName;
        document.filename = path;
        document.Autor = author;
        // The current and the edited document share one path, so removing the in-work entry falls
        // to the emptying of the workbench and not to the deletion step.
        state.EditedDocument.filename = path;
        // This field decides whether a file counts as chosen. Left empty, both buttons would stop
        // at the warning.
        workbench->TxtDateiName->setText(fileName);
        workbench->Txtfilename->setText(path);
        return path;
    }

    void addWorkRow(const QString& user, const QString& computer, const QString& path)
    {
        // User and computer together tell a colleague's work from one's own, so both are
        // parameters while the other columns are fixed.
        connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                           "AnwenderNutzer, RechnerNutzer, filenameNutzer) VALUES ('W1', '10', 'x', 1, ?, ?, ?)",
                           {user, computer, path});
    }

    qint64 count(const QString& table) const
    {
        // The table name is joined into the text because SQL takes no placeholder for it. The
        // result can be read without a check, as COUNT yields a row even for an empty table.
        return connection.firstRow("SELECT COUNT(*) FROM " + table)->value(0).toLongLong();
    }

    // The recorder keeps boxes over the whole test, so the caller passes the number of boxes
    // before the click and gets only the titles that came after it.
    QStringList titlesShownSince(qsizetype first) const
    {
        QStringList titles;
        for (qsizetype i = first; i < ui.boxes().size(); ++i)
            titles << ui.boxes().at(i).title;
        return titles;
    }

    bool popupClosed() const
    {
        // Both halves matter: the frame must be hidden and the button that opened it must be
        // released.
        return workbench->FrmArray[7]->isHidden() && !workbench->ToolbarBestandTop->value(11);
    }
};

TEST_F(DocumentDeletionTest, FileAndEntryGoTogetherAfterTheChecks)
{
    enum class Setup { None, Missing, ReadOnly, OtherWorks, OwnWorkRow };
    // "gone" and "emptied" are separate because they can differ. With a read-only file the user
    // confirms, the file and its row stay, and the workbench is emptied all the same.
    struct Case {
        const char* what;
        QString fileName;
        QString editor;
        QString author;
        Setup setup;
        QList<ui::Answer> answers;
        QStringList titles;
        bool gone;
        bool emptied;
    } const cases[] = {
        {"cancel", "Welle.par", "maier", "", Setup::None, {ui::Answer::Cancel}, {kConfirm}, false, false},
        {"no to the owner", "Welle.par", "huber", "maier", Setup::None, {ui::Answer::No}, {kOwner}, false, false},
        {"another user works on it", "Welle.par", "maier", "", Setup::OtherWorks, {ui::Answer::No}, {kWatchTitle},
         false, false},
        {"missing", "Welle.par", "maier", "", Setup::Missing, {ui::Answer::Ok}, {"Fehler Löschen"}, false, false},
        {"read-only", "Welle.par", "maier", "", Setup::ReadOnly, {ui::Answer::Ok, ui::Answer::Ok},
         {kConfirm, kStays}, false, true},
        {"ok", "Welle.par", "maier", "", Setup::OwnWorkRow, {ui::Answer::Ok}, {kConfirm}, true, true},
        {"the author owns without an editor", "Welle.par", "", "maier", Setup::None, {ui::Answer::Ok}, {kConfirm},
         true, true},
        {"nobody owns", "Welle.par", "", "", Setup::None, {ui::Answer::Yes, ui::Answer::Ok}, {kOwner, kConfirm},
         true, true},
        {"assembly with its configuration", "Getriebe.ASM", "maier", "", Setup::None, {ui::Answer::Ok}, {kConfirm},
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype first = ui.boxes().size();
        const QString path = show(c.fileName, c.editor, c.author);
        // The configuration file is made only for the assembly case, with the extension in
        // capitals. It is expected to be absent after every case, which proves something just for
        // that one.
        const QString configuration = rootPath("cad/Getriebe.cfg");
        if (c.fileName.endsWith(".ASM"))
            QFile(configuration).open(QIODevice::WriteOnly);
        if (c.setup == Setup::Missing)
            QFile::remove(path);
        if (c.setup == Setup::ReadOnly)
            os::setReadOnly(path, true);
        if (c.setup == Setup::OtherWorks)
            addWorkRow("huber", "PC2", path);
        if (c.setup == Setup::OwnWorkRow)
            addWorkRow("maier", "PC1", path);
        for (ui::Answer answer : c.answers)
            ui.queueAnswer(answer);
        workbench->hooks.calls.clear();
        // The pop-up is opened the way a user does it, so that the later check for a closed one
        // has something to show.
        workbench->ToolbarBestandTop->click(11);  // "Extras"
        EXPECT_FALSE(workbench->FrmArray[7]->isHidden());
        workbench->LblDeleteDateiAndDB->click();

        EXPECT_EQ(titlesShownSince(first), c.titles);
        // In the missing case the file is absent although nothing was deleted, hence the second
        // condition.
        EXPECT_EQ(QFile::exists(path), !c.gone && c.setup != Setup::Missing);
        EXPECT_FALSE(QFile::exists(configuration));
        // The row follows the file: it goes only where the file went, and the missing file keeps
        // its row as well.
        EXPECT_EQ(count("PartTabelle"), c.gone ? 0 : 1);
        // The user's own work row is expected to vanish with the document, while the row of
        // "huber" has to survive.
        EXPECT_EQ(count("CheckInOut"), c.setup == Setup::OtherWorks ? 1 : 0);
        EXPECT_EQ(workbench->Txtfilename->text().isEmpty(), c.emptied);
        EXPECT_EQ(state.NoDocumentBound, c.emptied);
        // Emptied as every other way of letting go of the document empties it.
        EXPECT_EQ(state.CurrentDocument.filename.isEmpty() && state.EditedDocument.filename.isEmpty(), c.emptied);
        EXPECT_EQ(workbench->hooks.calls.contains("CloseCompanionWindows"), c.emptied);
        EXPECT_EQ(!workbench->FrmTask[4]->isHidden(), c.emptied);  // the file browser
        EXPECT_EQ(workbench->ToolbarBestandA->value(2), c.emptied);
        EXPECT_TRUE(popupClosed());

        // The attribute is taken off first, because Windows refuses to remove a read-only file.
        os::setReadOnly(path, false);
        QFile::remove(path);
        // Each case inserts the same key, W1 with revision 10, and counts rows, so a row left over
        // would spoil the next one.
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM CheckInOut");
        // These flags and the frame are put back by hand, or the checks for an emptied workbench
        // would pass in the next case from leftovers.
        state.NoDocumentBound = false;
        workbench->ShowTaskFrame("InfoBestand");
        workbench->ToolbarBestandA->setValue(2, false);
    }
}

TEST_F(DocumentDeletionTest, TheEntryAloneKeepsTheFile)
{
    const QString path = show("Welle.par", "maier", "");
    workbench->LblDeleteRecordDB->click();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(count("PartTabelle"), 0);
    // Only the entry went, so the document's number must still be readable on the workbench.
    EXPECT_EQ(workbench->TxtDokuBezNeu->text(), "W1");
    EXPECT_FALSE(state.DocumentInDatabase);
    EXPECT_TRUE(popupClosed());

    // The second click meets a document without a row. It has to end in the message that none was
    // found, again without touching the file.
    ui.queueAnswer(ui::Answer::Ok);
    workbench->LblDeleteRecordDB->click();
    EXPECT_TRUE(boxShownContaining("DozezazAZ: Fehler", "Dokument wurde in der Datenbank nicht gefunden!"));
    EXPECT_TRUE(QFile::exists(path));
}

// A copy made outside the suite carries the key of the file it was copied from and has no
// row of its own: neither deletion takes the row, and the properties, of the other file.
TEST_F(DocumentDeletionTest, ACopyCarryingAnotherFilesKeyTakesNoRowOfThatFile)
{
    const QString original = sample("Passfeder.par");
    cad::FileProperties properties;
    properties.open(original, true);
    cad::PropertySet& project = properties.item(QString::fromUtf16(cad::sets::Project));
    // The key comes from the file's own properties, as the copy will carry the same ones. The row
    // inserted below then matches the copy by key but not by path.
    const QString number = project.item(fileprops::kDocumentNumberItem).value().toString();
    const QString revision = project.item(fileprops::kRevisionItem).value().toString();
    // The properties are closed before the file is copied, so the sample is not held open during
    // the copy.
    properties.close();
    // With an empty number the copy would share no key with the row, and the test would prove
    // nothing.
    ASSERT_FALSE(number.isEmpty());
    // Looks at both tables, since taking the entry by its key alone would also take the
    // user-defined properties stored under that key.
    const auto otherFilesRows = [&] {
        return QList<bool>{connection.firstRow("SELECT 1 FROM PartTabelle WHERE filename = ?", {original}).has_value(),
                           connection.firstRow("SELECT 1 FROM PartTabelleBenutzDef").has_value()};
    };

    for (QToolButton* label : {workbench->LblDeleteRecordDB, workbench->LblDeleteDateiAndDB}) {
        SCOPED_TRACE(label->text().toStdString());
        // Both tables are filled anew for each button, so a row lost in the first pass cannot hide
        // or cause a failure in the second.
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM PartTabelleBenutzDef");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Bearbeiter) "
                           "VALUES (?, ?, 'Passfeder.par', ?, 'maier')",
                           {number, revision, original});
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                           "VALUES (?, ?, 'Farbe', 'rot')",
                           {number, revision});
        const QString copy = rootPath("cad/Passfeder Kopie.par");
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(original, copy));
        // Clears what the first pass loaded, so the key asserted below can only come from reading
        // the copy.
        records::ClearDocumentRecord(state.CurrentDocument);
        records::ClearDocumentRecord(state.EditedDocument);
        state.CurrentDocument.filename = copy;
        state.CurrentDocument.Folder = records::PathOfFile(copy);
        state.CurrentDocument.DocumentSource = 1;
        state.EditedDocument.DocumentSource = 1;
        // The load itself notices that the key belongs to a row of another file and says so. The
        // box has to be expected before the call.
        ui.expectBoxContaining("Konflikt zwischen Solid Edge und der Datenbank", "Passfeder Kopie.par");
        loadsave::LoadDocumentFromFile(state, *workbench);
        // The rest depends on this state: the copy carries the other file's key, yet has no row of
        // its own.
        ASSERT_FALSE(state.DocumentInDatabase) << "the load shows the copy as a new entry";
        ASSERT_EQ(state.CurrentDocument.DokuBez, number);

        if (label == workbench->LblDeleteDateiAndDB) {
            // The copy's owner is its author; the other file's editor is no one's concern here.
            ui.expectBoxContaining(kOwner, "mueller", ui::Answer::Yes);
            ui.expectBoxContaining(kConfirm, "im Verzeichnis gelöscht werden soll?", ui::Answer::Ok);
        }
        // Both buttons end in this message. For the file deletion it comes after the copy is gone,
        // for the entry alone it is the whole outcome.
        ui.expectBoxContaining("DozezazAZ: Fehler", "Dokument wurde in der Datenbank nicht gefunden!");
        workbench->ToolbarBestandTop->click(11);  // "Extras"
        label->click();
        EXPECT_EQ(otherFilesRows(), (QList<bool>{true, true}));
        // The copy survives just the button that deletes the entry alone. The original has to
        // survive both.
        EXPECT_EQ(QFile::exists(copy), label == workbench->LblDeleteRecordDB);
        EXPECT_TRUE(QFile::exists(original));
    }
}

// Another workstation holds the write lock longer than the deletion waits: the file and its
// entry both stay, and the user reads why.
TEST_F(DocumentDeletionTest, ALockedDatabaseKeepsTheFileWithItsEntry)
{
    const QString path = show("Welle.par", "maier", "");
    // The short timeout makes the deletion give up after a tenth of a second, so the test need not
    // wait long for the lock.
    state.DbConnection = db::Connection::open(databasePath(), {.busyTimeoutMs = 100});
    const db::Connection holder = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without a write. The checks before the
    // deletion can still read, so the failure comes at the deletion itself.
    holder.execute("BEGIN IMMEDIATE");
    ui.expectBoxContaining(kConfirm, "im Verzeichnis gelöscht werden soll?", ui::Answer::Ok);
    ui.expectBox("Modul: Fehler", "Fehler beim Löschen Datensatz aus der Datenbank!");
    ui.queueAnswer(ui::Answer::Ok);
    workbench->LblDeleteDateiAndDB->click();
    // Releases the lock, so the checks below and the tear-down do not meet it.
    holder.execute("ROLLBACK");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(count("PartTabelle"), 1);
    // No file under a set-aside name may be left in the folder. Such names begin with a dot, and
    // on Unix the listing skips those unless hidden files are asked for.
    EXPECT_TRUE(QDir(rootPath("cad")).entryList({".*geloescht*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(popupClosed());
}

// While the confirmation is open another workstation takes the document over, or checks
// the file out: the deletion judges the document as it is when it deletes, tells the change
// and judges again.
TEST_F(DocumentDeletionTest, ADocumentTakenOverWhileTheConfirmationIsOpenIsJudgedAgain)
{
    // Each case holds the SQL a colleague runs and the line that the change box must then show,
    // with the old and the new value. One changes the owner, the other adds an in-work holder.
    const struct Case {
        const char* colleague;
        const char* fact;
        QList<ui::Answer> answers;  // the confirmation, the change box, then the new judgement's
        QStringList titles;
    } cases[] = {
        {"UPDATE PartTabelle SET Bearbeiter = 'huber'", "Besitzer:      maier, jetzt huber",
         {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::No}, {kConfirm, "Dokument geändert", kOwner}},
        {"INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
         "RechnerNutzer, filenameNutzer) SELECT 'W1', '10', 'x', 1, 'huber', 'PC2', filename FROM PartTabelle",
         "In Arbeit:     niemand, jetzt huber (PC2)",
         {ui::Answer::Ok, ui::Answer::Ok, ui::Answer::No}, {kConfirm, "Dokument geändert", kWatchTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colleague);
        const qsizetype first = ui.boxes().size();
        const QString path = show("Welle.par", "maier", "");
        // The statement runs while the confirmation is on screen, which is after the snapshot and
        // before the deletion. A change before the click would be judged in the first round and
        // raise no change box.
        ui.whileBoxOpen(kConfirm, [this, &c] {
            db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true})
                .execute(QString::fromLatin1(c.colleague));
        });
        // The last answer is a refusal in the second round. It ends the loop, which would
        // otherwise go on to delete.
        for (ui::Answer answer : c.answers)
            ui.queueAnswer(answer);
        workbench->ToolbarBestandTop->click(11);  // "Extras"
        workbench->LblDeleteDateiAndDB->click();
        EXPECT_EQ(titlesShownSince(first), c.titles);
        // The confirmation is the first box of the case, so the one after it is the change box.
        EXPECT_TRUE(ui.boxes().at(first + 1).text.contains(QString::fromUtf8(c.fact)))
            << ui.boxes().at(first + 1).text.toStdString();
        // Agreeing in the first round must not count for the changed document: file and row are
        // both still there.
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(count("PartTabelle"), 1);
        EXPECT_FALSE(workbench->Txtfilename->text().isEmpty()) << "the workbench keeps the document";
        EXPECT_TRUE(popupClosed());
        QFile::remove(path);
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM CheckInOut");
    }
}

TEST_F(DocumentDeletionTest, WithoutAFileNothingIsDeleted)
{
    // The show helper is not called, so the file name field is empty and both buttons must stop at
    // the warning, with the pop-up closed even so.
    for (QToolButton* label : {workbench->LblDeleteRecordDB, workbench->LblDeleteDateiAndDB}) {
        ui.queueAnswer(ui::Answer::Ok);
        label->click();
        EXPECT_TRUE(boxShown("DA-Zada: Keine Datei ausgewählt", "Es ist keine Datei ausgewählt!"));
        EXPECT_TRUE(popupClosed());
    }
}

}  // namespace

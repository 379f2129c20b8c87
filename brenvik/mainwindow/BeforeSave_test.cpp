/*
 * Checks what happens to the CAD file, the database row and the workbench when the CAD system
 * reports that a document is about to be saved. The tests load a sample part through the open
 * events, edit workbench boxes or the list of user-defined properties, and then raise the event
 * directly, save the document or click a toolbar button. Afterwards they compare the file's
 * property sets with the rows of PartTabelle and PartTabelleBenutzDef. A handled save releases the
 * document from the workbench, so a test that needs a second write has to load again.
 */
#include "brenvik/loadsave/ActionToolbar.h"
#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/cadfiles/PropertyDump.h"

#include <QFile>
#include <QLineEdit>

#include <functional>

namespace {

const QString kProject = QStringLiteral("ProjectInformation");

// Adds the loaded part, a second open document and short access to the project set to the CAD
// event fixture. The tests set the public members themselves where loadPart doesn't fit, for
// example when the file must be altered before it is opened.
class BeforeSaveTest : public CadEventsTest {
protected:
    // The part Passfeder.par (file key KV-10002/A) loaded onto the workbench through the
    // events, with Kugellager.par open behind it; with a row of its key when withRow.
    void loadPart(bool withRow, bool readOnly = false)
    {
        part = sample("Passfeder.par");
        // The row must exist before the part is opened, since the open events load the workbench.
        // Without it the part comes up as one unknown to the database.
        if (withRow)
            addRow("PartTabelle", "KV-10002", "A", part);
        openMain();
        // Opened before the part, so that the part is the last one opened and the one bound to the
        // workbench.
        other = session->open(sample("Kugellager.par"));
        document = session->open(part, readOnly);
        // A failed ASSERT leaves only this helper, not the calling test, which would go on with
        // the wrong document.
        ASSERT_EQ(workbench().Txtfilename->text(), part);
    }
    FormDozezazAZ& workbench() { return window->formDozezazAZ(); }
    // Item n (from 1) of the project set the CAD system writes with the documen
    QString item(int n) { return document->properties().item(kProject).item(n).value().toString(); }
    // Changes the open document only, not the row, which lets a case make file and database
    // disagree.
    void setItem(int n, const QString& value) { document->properties().item(kProject).item(n).setValue(value); }
    QString projectName() { return document->properties().item(kProject).item("Project Name").value().toString(); }

    QString part;
    std::shared_ptr<cad::Document> document;
    std::shared_ptr<cad::Document> other;
};

// Runs the before-save handler once per case and checks file key, row, message box and workbench.
// Cases named A have a row in the database; B and C have none, with B leaving the new-key boxes
// empty and C filling them.
TEST_F(BeforeSaveTest, KeyAndRowByCase)
{
    struct Case {
        const char* name;
        bool withRow;
        bool readOnly;
        // Brings the loaded state into the situation of the case; it runs after loading and right
        // before the event.
        std::function<void()> arrange;
        bool saveOther;
        const char* number;  // items 1 and 2 after the handler
        const char* revision;
        const char* rowKey;  // "name/revision" of the row written with the project, "" for none
        const char* box;     // title of the one box shown, "" for none
        bool boxesEmptied;
    };
    const Case cases[] = {
        {"another document", true, false, nullptr, true, "KV-10002", "A", "", "", false},
        {"status write", true, false, [this] { state.StatusWriteInProgress = true; }, false,
         "KV-10002", "A", "", "", false},
        {"new-file save", true, false, [this] { state.SaveAsRunning = true; }, false, "KV-10002",
         "A", "", "", false},
        {"revision save", true, false, [this] { state.SavingRevisionOrCopy = true; }, false,
         "KV-10002", "A", "", "", false},
        {"no document bound", true, false, [this] { state.NoDocumentBound = true; }, false,
         "KV-10002", "A", "", "", false},
        {"read-only", true, true, nullptr, false, "KV-10002", "A", "", "", false},
        {"A, key boxes empty", true, false,
         [this] {
             // The row exists, but the workbench no longer knows its key: nothing is written and
             // the boxes are emptied.
             workbench().TxtDokuBezVorh->clear();
             workbench().TxtRevBezVorh->clear();
         },
         false, "KV-10002", "A", "", "", true},
        {"A", true, false, nullptr, false, "KV-10002", "A", "KV-10002/A", "", false},
        {"A, file key in other letter case", true, false, [this] { setItem(1, "kv-10002"); },
         false, "KV-10002", "A", "KV-10002/A", "", false},
        {"A, file revision differs", true, false, [this] { setItem(2, "B"); }, false, "KV-10002",
         "A", "KV-10002/A", "Keine Übereinstimmung Primärschlüssel", false},
        {"B, derived", false, false,
         [this] {
             // With the new-key boxes empty, the key is taken from the new file name:
             // "Neuteil-B.par" gives number "Neuteil" and revision "B". It replaces the KV-10002/A
             // in the file.
             workbench().TxtDokuBezNeu->clear();
             workbench().TxtRevBezNeu->clear();
             window->formNeuSE().TxtDateiNameNeu->setText("Neuteil-B.par");
         },
         false, "Neuteil", "B", "Neuteil/B", "", false},
        {"B, derivation failed", false, false,
         [this] {
             // No number and revision can be taken from "N.p", so a box appears, the file keeps
             // KV-10002/A and no row is written.
             workbench().TxtDokuBezNeu->clear();
             workbench().TxtRevBezNeu->clear();
             window->formNeuSE().TxtDateiNameNeu->setText("N.p");
         },
         false, "KV-10002", "A", "", "Dokumentname und Revision aus dem Dateinamen", true},
        {"C, file without key", false, false,
         [this] {
             // Clears the key in the file, so the typed KV-99/C has nothing to compete with. The
             // next case types the same key over an existing KV-10002/A and expects the same
             // result.
             setItem(1, QString());
             setItem(2, QString());
             workbench().TxtDokuBezNeu->setText("KV-99");
             workbench().TxtRevBezNeu->setText("C");
         },
         false, "KV-99", "C", "KV-99/C", "", false},
        {"C, file with key", false, false,
         [this] {
             workbench().TxtDokuBezNeu->setText("KV-99");
             workbench().TxtRevBezNeu->setText("C");
         },
         false, "KV-99", "C", "KV-99/C", "", false},
    };
    // Every case builds window, CAD session, sample files and tables afresh, because the handler
    // changes all of them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window goes first, before the session whose events it handles is ended.
        window.reset();
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM CheckInOut");
        session->quit();
        session = std::make_shared<cad::Session>();
        connector.setRunning(session);
        // The state outlives the window, so flags set by an earlier case, or by its save, have to
        // be taken back by hand.
        state.NoDocumentBound = false;
        state.StatusWriteInProgress = state.SaveAsRunning = state.SavingRevisionOrCopy = false;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        loadPart(c.withRow, c.readOnly);
        state.SaveEventSeen = false;  // the switch from the document behind saved that one
        // A text that occurs nowhere else, so finding it in a row proves that this save wrote the
        // row.
        workbench().TxtEigenSE[0]->setText("Projekt neu");
        // Cases without preparation hold an empty std::function, and calling that would throw.
        if (c.arrange)
            c.arrange();
        if (*c.box)
            ui.queueAnswer(ui::Answer::Ok);
        // Raises the event alone, without a real save, so the items checked below are what the
        // handler itself put into the document.
        session->raiseBeforeDocumentSave(c.saveOther ? other : document);
        if (*c.box) {
            EXPECT_EQ(ui.boxes().last().title, c.box);
        }
        // In the case with "kv-10002" the file takes over the spelling of the row; with revision
        // "B" in the file, the row's "A" wins after the box.
        EXPECT_EQ(item(1), c.number);
        EXPECT_EQ(item(2), c.revision);
        const QString key = QString::fromUtf8(c.rowKey);
        if (!key.isEmpty()) {
            // "KV-10002/A" is split at the slash into number and revision to find the row.
            EXPECT_EQ(rowValue("PartTabelle", key.section('/', 0, 0), key.section('/', 1), "Projekt"), "Projekt neu");
        } else {
            // Searches by the project text and not by key: several of these cases do have a row,
            // which must just not have been written.
            db::Recordset written(connection, "SELECT DokuBez FROM PartTabelle WHERE Projekt = 'Projekt neu'", {},
                                  db::LockType::ReadOnly);
            EXPECT_TRUE(written.eof());
        }
        EXPECT_EQ(workbench().Txtfilename->text().isEmpty(), c.boxesEmptied);
        // The event counts as seen even when a guard stops the write; only a save of another
        // document leaves the flag unset.
        EXPECT_EQ(state.SaveEventSeen, !c.saveOther);
        // Past the save guards the workbench always lets go of the documen
        const QStringList guarded{"another document", "status write", "new-file save", "revision save"};
        EXPECT_EQ(state.NoDocumentBound, !guarded.contains(QString::fromUtf8(c.name)));
    }
}

// The first save releases the document, so the text typed afterwards reaches neither the file nor
// the row.
TEST_F(BeforeSaveTest, ASecondSaveWritesNothing)
{
    loadPart(true);
    workbench().TxtEigenSE[0]->setText("Erstes");
    document->save();
    EXPECT_EQ(projectName(), "Erstes");
    workbench().TxtEigenSE[0]->setText("Zweites");
    document->save();
    EXPECT_EQ(rowValue("PartTabelle", "KV-10002", "A", "Projekt"), "Erstes");
    EXPECT_EQ(projectName(), "Erstes");
}

TEST_F(BeforeSaveTest, ChangedUserPropertiesRewriteTheCustomSetOnce)
{
    loadPart(true);
    db::Recordset& list = *state.CustomPropsRecordset;
    list.addNew();
    list["Name"].setValue(QStringLiteral("Prüfer"));
    list["Wert"].setValue(QStringLiteral("Huber"));
    list["Type"].setValue(QStringLiteral("Text"));
    list.update();
    // Adding a record here doesn't set the flag, so the test sets it; the save must clear it once
    // the custom set is written.
    state.CustomPropsChanged = true;
    document->save();
    EXPECT_FALSE(state.CustomPropsChanged);
    cad::PropertySet& custom = document->properties().item("Custom");
    int found = 0;
    for (int n = 1; n <= custom.count(); ++n)
        found += custom.item(n).name() == "Prüfer" ? 1 : 0;
    // Exactly one: rewriting the set must neither lose the new property nor add it twice.
    EXPECT_EQ(found, 1);
    db::Recordset stored(connection, "SELECT Wert FROM PartTabelleBenutzDef WHERE DokuBez = 'KV-10002' AND Name = ?",
                         {QStringLiteral("Prüfer")}, db::LockType::ReadOnly);
    ASSERT_EQ(stored.recordCount(), 1);
    EXPECT_EQ(stored["Wert"].text(), "Huber");
}

// A new user-defined property rewrites the custom set; every other user-defined value
// (numbers, dates with seconds, texts with blanks) stays as the file holds it.
TEST_F(BeforeSaveTest, ANewUserPropertyLeavesTheOthersAsTheFileHoldsThem)
{
    part = sample("Passfeder.par");
    // The part is replaced by a copy with finer values than the boxes can show, so a value that
    // went through a box and back would come out changed.
    const QString pristine = cadfiles::finerCopy(part);
    QFile::remove(part);
    ASSERT_TRUE(QFile::copy(pristine, part));
    addRow("PartTabelle", "KV-10002", "A", part);
    // Taken before the file is opened, so it also catches changes made by opening and closing.
    const cadfiles::StoreRecord before(part);
    openMain();
    document = session->open(part);
    ASSERT_EQ(workbench().Txtfilename->text(), part);
    fileprops::addCustomPropsRow(*state.CustomPropsRecordset, {"Prüfer", "Huber", "Text"});
    state.CustomPropsChanged = true;
    document->save();
    document->close();

    // The added property is the only permitted difference; the save date is left out because any
    // save changes it.
    EXPECT_EQ(before.itemChanges({QStringLiteral("SummaryInformation|Last Save Date")}), "+Custom|Prüfer|QString|Huber");
}

// A file of a Western installation keeps its user-defined names in code page 1252; a new
// name outside it reaches the file whole, as the database row has it.
TEST_F(BeforeSaveTest, ANewUserPropertyNameOutsideTheFilesCodePageReachesFileAndRowAlike)
{
    const QString pristine = rootPath("Passfeder-1252.par");
    ASSERT_TRUE(QFile::copy(sample("Passfeder.par"), pristine));
    // Done once on a separate copy, from which the loop below starts again for each name.
    cadfiles::storeCustomSectionInWesternCodePage(pristine);
    openMain();
    for (const QString& name : {QStringLiteral("Łódź"), QStringLiteral("Ω"), QStringLiteral("检验员")}) {
        SCOPED_TRACE(name.toStdString());
        part = sample("Passfeder.par");
        QFile::remove(part);
        ASSERT_TRUE(QFile::copy(pristine, part));
        // All three names use the same key KV-10002/A, so rows from the previous round would
        // collide or hide a missing write.
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("DELETE FROM PartTabelleBenutzDef");
        addRow("PartTabelle", "KV-10002", "A", part);
        document = session->open(part);
        ASSERT_EQ(workbench().Txtfilename->text(), part);
        fileprops::addCustomPropsRow(*state.CustomPropsRecordset, {name, QStringLiteral("Huber"), QStringLiteral("Text")});
        state.CustomPropsChanged = true;
        document->save();
        document->close();

        EXPECT_EQ(property(part, "Custom", name).toString(), "Huber");
        // The values that were there before must still be found, including one whose name has an
        // umlaut, which code page 1252 can hold.
        EXPECT_EQ(property(part, "Custom", "Oberfläche").toString(), "verzinkt");
        EXPECT_EQ(property(part, "Custom", "Hauptwert a").toString(), "8");
        db::Recordset stored(connection, "SELECT Wert FROM PartTabelleBenutzDef WHERE DokuBez = 'KV-10002' AND Name = ?",
                             {name}, db::LockType::ReadOnly);
        ASSERT_EQ(stored.recordCount(), 1);
        EXPECT_EQ(stored["Wert"].text(), "Huber");
    }
}

// Cancelling the length question stops the whole write: file and row both keep the old project, so
// they can't drift apart.
TEST_F(BeforeSaveTest, ARefusedLengthCheckLeavesFileAndRowAlike)
{
    loadPart(true);
    const QString before = projectName();
    // 300 characters are more than the length check lets pass without asking.
    workbench().TxtEigenSE[0]->setText(QString(300, u'x'));
    ui.queueAnswer(ui::Answer::Cancel);
    document->save();
    EXPECT_EQ(projectName(), before);
    EXPECT_EQ(rowValue("PartTabelle", "KV-10002", "A", "Projekt"), "");
}

// Checks that after a failed write the record in memory is put back as well, not only the
// database.
TEST_F(BeforeSaveTest, ARolledBackWriteGivesTheRecordBack)
{
    loadPart(false);
    workbench().TxtDokuBezNeu->setText("KV-99");
    workbench().TxtRevBezNeu->setText("C");
    // The next line reads the first record of the list, so there must be one.
    ASSERT_GT(state.CustomPropsRecordset->recordCount(), 0);
    // The comma moves to the first record before its name is read.
    const QString firstName = (state.CustomPropsRecordset->moveFirst(), (*state.CustomPropsRecordset)["Name"].text());
    // A stored row of the list is matched in place by the write; the change time, its
    // last write, fails.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('KV-99', 'C', ?, 'alt')",
                       {firstName});
    // Storing the change time needs this table, so the write fails after the part's row and its
    // user-defined rows were already handled.
    connection.execute("DROP TABLE Ini");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    session->raiseBeforeDocumentSave(document);
    // The row for KV-99/C was begun in the same write and must be gone with it.
    EXPECT_EQ(rowCount("PartTabelle", "KV-99", "C"), 0);
    EXPECT_EQ(state.EditedDocument.Erstellt, state.CurrentDocument.Erstellt);
    // The matched entry must be back at its place in the record, otherwise a later save would miss
    // this property.
    EXPECT_EQ(state.EditedDocument.BenutzDef[0].Name, firstName);
}

// "Schließen" through the events on a document whose user-defined set cannot be read: the
// refused store is told once and writes no row, Brenvik goes on, and the CAD system's own
// save and close go through with that set as the file holds it.
TEST_F(BeforeSaveTest, AStoreThroughTheEventsIntoAnUnreadableSetIsToldOnceAndWritesNoRow)
{
    part = sample("Passfeder.par");
    // The file is damaged before it is opened, which is why loadPart isn't used here.
    cadfiles::damageCustomSection(part);
    addRow("PartTabelle", "KV-10002", "A", part);
    const cadfiles::StoreRecord before(part);
    openMain();
    document = session->open(part);
    ASSERT_EQ(workbench().Txtfilename->text(), part);
    // Two edits, a title and a feature text, make sure there is something to store when the button
    // asks.
    workbench().TxtEigenSE[2]->setText("Neuer Titel");
    workbench().TxtMerkA_G5[0]->setText("Neues Merkmal");
    ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("speichern?"),
                           ui::Answer::Yes);
    ui.queueAnswer(ui::Answer::Ok);
    // Number of boxes shown so far, so that only those raised by the click are looked at.
    const qsizetype shown = ui.boxes().size();
    EXPECT_NO_THROW(loadsave::ToolbarBestandB_ButtonClick(
        state, workbench(), workbench().ToolbarBestandB->indexOf(QStringLiteral("Schließen"))));

    QStringList titles;
    // Starts one further on, because the first new box is the question whether to save. What
    // remains must be a single error message.
    for (qsizetype i = shown + 1; i < ui.boxes().size(); ++i)
        titles << ui.boxes().at(i).title;
    EXPECT_EQ(titles, QStringList{"Speichern der Eigenschaften"});
    EXPECT_EQ(rowValue("PartTabelle", "KV-10002", "A", "Titel"), "");
    EXPECT_EQ(session->documentCount(), 0);
    // The CAD system's own save still touches the summary stream, but the next check shows that
    // only the save date in it differs: the refused title isn't there.
    EXPECT_EQ(before.streamsChanged(), "SummaryInformation");
    EXPECT_EQ(before.itemChanges({QStringLiteral("SummaryInformation|Last Save Date")}), "");
    EXPECT_EQ(ui.unusedAnswers(), QStringList());
}

// Changes just the title of each sample and stores it in three ways: by the save event, by
// "Eintrag SE" and by "Schließen". No other property and no other stream of the file may change.
TEST_F(BeforeSaveTest, OnlyTheEditedTitleReachesTheFileOfEverySampleThroughTheEvents)
{
    struct Case {
        const char* path;
        std::function<void()> store;
    };
    const auto click = [this](const QString& caption) {
        loadsave::ToolbarBestandB_ButtonClick(state, workbench(), workbench().ToolbarBestandB->indexOf(caption));
    };
    const Case cases[] = {
        {"before-save", [this] { document->save(); }},
        {"Eintrag SE", [&] { click(QStringLiteral("Eintrag SE")); }},
        {"Schließen",
         [&] {
             ui.expectBoxContaining(QStringLiteral("Speichern und Schließen mit Brenvik?"), QStringLiteral("speichern?"),
                                    ui::Answer::Yes);
             click(QStringLiteral("Schließen"));
         }},
    };
    openMain();
    for (const QString& path : cadfiles::everySampleDocument(samples)) {
        // Each store starts from the sample as written, with finer values than the boxes show.
        const QString pristine = cadfiles::finerCopy(path);
        for (const Case& c : cases) {
            SCOPED_TRACE(records::FileNameOfPath(path).toStdString() + ", " + c.path);
            QFile::remove(path);
            ASSERT_TRUE(QFile::copy(pristine, path));
            // Read before the document is opened, as the old half of the expected title change.
            const QString oldTitle = property(path, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString();
            const cadfiles::StoreRecord before(path);
            document = session->open(path);
            ASSERT_EQ(workbench().Txtfilename->text(), path);
            // The title names the way of storing, so a failure shows which one wrote it.
            const QString title = QStringLiteral("Neu nach ") + QString::fromUtf8(c.path);
            workbench().TxtEigenSE[2]->setText(title);

            c.store();
            // Closes whatever the store left open, so the file is complete on disk before it is
            // compared. After "Schließen" there may be nothing left to close.
            while (session->documentCount() > 0)
                session->activeDocument()->close();

            // The CAD system stamps its own save.
            EXPECT_EQ(before.itemChanges({QStringLiteral("SummaryInformation|Last Save Date")}),
                      cadfiles::titleChange(oldTitle, title));
            EXPECT_EQ(before.streamsChanged(), "SummaryInformation");
            // An answer left over would mean that an expected question was never asked.
            EXPECT_EQ(ui.unusedAnswers(), QStringList());
        }
    }
}

}  // namespace

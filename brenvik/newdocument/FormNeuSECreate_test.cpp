/*
 * Runs the page's creation, its create button, its storage picker and its in-place name check
 * against folders under the test root, a test database and a CAD session. The fixture fills the
 * shared state with the key and path a creation needs, a test calls the page, and then the file on
 * disk, the table rows, the state and the recorded hook calls are compared. Message boxes are
 * announced before the call that opens them, and unusedAnswers shows whether one failed to appear.
 * Loops over cases share one page and state, so what a pass depends on is reset at its start.
 */
#include "brenvik/newdocument/FormNeuSEFixture.h"

#include "brenvik/records/ReserveDocumentRecord.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "testing/cadfiles/FileMadeOnSave.h"
#include "testing/core/CutTexts.h"
#include "testing/database/RowNumberTaken.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

// Adds to the page fixture what a creation needs: the automation objects, sample files to copy
// from and a target folder. Tests that call CreateDateiNew through create have to set name and
// path with prepare first.
class FormNeuSECreateTest : public FormNeuSEPageTest {
protected:
    void beforeLoad() override
    {
        state.automation = &automation;
        state.solidEdge = &connector;
        samples = cad::writeSampleDocuments(rootPath("samples"), 0);
        folder = rootPath("neu");
        QDir().mkpath(folder);
    }
    // The checked key of a new document of docType named name (file name name + ext).
    void prepare(int16_t docType, const QString& name, const QString& ext)
    {
        state.NewDocType = docType;
        state.NewDokuBez = name;
        state.NewRevBez = state.RevNullBez;
        state.NewDateiname = name + ext;
        // CreateDateiNew takes file name and path from the state and not from its parameters, so
        // both must agree with the key.
        state.NewFilePath = folder + '/' + state.NewDateiname;
        page->TxtPfad->setText(folder);
    }
    // Takes the key from the state, so a test can change NewDokuBez after prepare and still pass
    // the changed one on.
    bool create(const QString& templatePath, const QString& table, int16_t imageNo, int16_t docType)
    {
        return page->CreateDateiNew(templatePath, table, state.NewDokuBez, state.NewRevBez, imageNo, docType);
    }
    // Rows of table with the document name: "DokuBez|RevBez|Dateiname|Status".
    QStringList rows(const QString& table, const QString& dokuBez)
    {
        QStringList out;
        db::Recordset read(connection, "SELECT DokuBez, RevBez, Dateiname, Status FROM " + table + " WHERE DokuBez = ?",
                           {dokuBez}, db::LockType::ReadOnly);
        for (int row = 0; row < read.recordCount(); ++row)
            out << read.textAt(row, 0) + '|' + read.textAt(row, 1) + '|' + read.textAt(row, 2) + '|' + read.textAt(row, 3);
        return out;
    }
    // Opens the file itself rather than a document in the CAD session, so it shows what has
    // reached the disk.
    QString property(const QString& path, const QString& set, const QString& item)
    {
        cad::FileProperties file;
        file.open(path, true);
        return file.item(set).item(item).value().toString();
    }
    // The author the document's row names.
    QString rowAuthor(const QString& table, const QString& dokuBez)
    {
        const auto row = connection.firstRow("SELECT Autor FROM " + table + " WHERE DokuBez = ?", {dokuBez});
        return row ? row->at(0).toString() : QString();
    }
    void addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& dateiname)
    {
        // The condition is never true, so the recordset opens with the columns and without rows,
        // ready for addNew.
        db::Recordset rows(connection, "SELECT * FROM " + table + " WHERE 0 = 1");
        rows.addNew();
        rows["DokuBez"].setValue(dokuBez);
        rows["RevBez"].setValue(revBez);
        rows["Dateiname"].setValue(dateiname);
        // Points outside the target folder, so only the key or the file name can clash, not a file
        // on disk.
        rows["filename"].setValue(QString("/anderswo/" + dateiname));
        rows.update();
    }
    void emptyTables()
    {
        for (const char* table : {"PartTabelle", "DraftTabelle"}) {
            db::Recordset rows(connection, QStringLiteral("SELECT * FROM %1").arg(table));
            // Each pass goes back to the first row, since the deletion has removed the current
            // one; the shrinking count ends the loop.
            while (rows.recordCount() > 0) {
                rows.moveFirst();
                rows.deleteRow();
            }
        }
    }

    // state keeps the addresses of these two, set in beforeLoad, so they have to live as long as
    // the page uses them.
    cad::AutomationFactory automation;
    cad::SessionConnector connector;
    cad::SampleSet samples;
    QString folder;
};

// The template is both open elsewhere and read-only; neither may stop the copy, and the attribute
// may not pass on to it. DocumentSource 1 shows that the template was copied and no active
// document was saved.
TEST_F(FormNeuSECreateTest, CopyPathMakesAWritableFileWithNumberRowAndHandOver)
{
    const QString templatePath = samples.folder + "/Passfeder.par";
    // Someone keeps the template open in the CAD system meanwhile.
    const auto other = std::make_shared<cad::Session>();
    ASSERT_FALSE(other->open(templatePath)->readOnly());
    os::setReadOnly(templatePath, true);
    prepare(1, "4711", ".par");

    ASSERT_TRUE(create(templatePath, "PartTabelle", 7, 1));

    const QString path = folder + "/4711.par";
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(os::isReadOnly(path));
    EXPECT_EQ(property(path, "ProjectInformation", "Document Number"), "4711");
    EXPECT_EQ(rows("PartTabelle", "4711"), QStringList{"4711|0|4711.par|0"});
    // The user made the file, as its row says.
    EXPECT_EQ(rowAuthor("PartTabelle", "4711"), "maier");
    EXPECT_EQ(property(path, "SummaryInformation", "Author"), "maier");
    EXPECT_EQ(property(path, "SummaryInformation", "Last Author"), "maier");
    EXPECT_EQ(state.CurrentDocument.Autor, "maier");
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 1);
    EXPECT_EQ(state.CurrentDocument.filename, path);
    EXPECT_TRUE(state.DocumentInDatabase);
    EXPECT_TRUE(page->hooks.calls.contains("ShowNewDocument 7 1"));
    EXPECT_EQ(state.NewDocType, 0);
    EXPECT_TRUE(state.NewFilePath.isEmpty());
    EXPECT_TRUE(page->TxtPfad->text().isEmpty());
    os::setReadOnly(templatePath, false);
}

// Adds a fresh document without a name to the session, so unsavedActiveDocument finds it and
// CreateDateiNew takes the save path. Part and drawing differ in one expectation: only the drawing
// gets the creator's name in its custom properties.
TEST_F(FormNeuSECreateTest, SavePathSavesTheUnsavedActiveDocumentAndStampsADrawing)
{
    struct Case {
        cad::DocumentType type;
        const char* ext;
        const char* table;
        int16_t docType;
        bool creatorStamp;
    };
    const Case cases[] = {{cad::DocumentType::Part, ".par", "PartTabelle", 1, false},
                          {cad::DocumentType::Draft, ".dft", "DraftTabelle", 2, true}};
    for (const Case& c : cases) {
        auto session = std::make_shared<cad::Session>();
        session->add(c.type);
        // Connector and state name the same session, so that attaching again after the save meets
        // the document just made.
        connector.setRunning(session);
        state.SEApplication = session;
        const QString name = QStringLiteral("Neu%1").arg(c.docType);
        prepare(c.docType, name, c.ext);

        // The template path is empty, so this can succeed only by saving the active document.
        ASSERT_TRUE(create(QString(), c.table, 8, c.docType)) << c.ext;

        const QString path = folder + '/' + name + c.ext;
        ASSERT_TRUE(QFileInfo::exists(path)) << c.ext;
        EXPECT_FALSE(state.SaveAsRunning);
        EXPECT_EQ(state.CurrentDocument.DocumentSource, 2) << c.ext;
        EXPECT_EQ(rows(c.table, name), QStringList{name + "|0|" + name + c.ext + "|0"}) << c.ext;
        cad::PropertySets& sets = session->activeDocument()->properties();
        EXPECT_EQ(session->activeDocument()->fullName(), path) << c.ext;
        EXPECT_EQ(sets.item("ProjectInformation").item("Document Number").value().toString(), name) << c.ext;
        EXPECT_EQ(rowAuthor(c.table, name), "maier") << c.ext;
        for (const char* item : {"Author", "Last Author"})
            EXPECT_EQ(sets.item("SummaryInformation").item(item).value().toString(), "maier") << c.ext << item;
        bool stamped = false;
        // A property that isn't there throws, and for the part that is an accepted result: no
        // stamp.
        try {
            stamped = sets.item("Custom").item("Erstellt_Name").value().toString() == "maier";
        } catch (const runtime::Error&) {
            stamped = false;
        }
        EXPECT_EQ(stamped, c.creatorStamp) << c.ext;
    }
}

// Each case sets up one situation and names the box it must raise; an empty title means that the
// creation goes through. The rows counted are those with document name "A1" in PartTabelle after
// the call.
TEST_F(FormNeuSECreateTest, RefusalsComeInOrderAndLeaveNothing)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString title;  // empty: created
        int rowCount;
    };
    const Case cases[] = {
        {"file in folder", [&] { QFile(folder + "/A1.par").open(QIODevice::WriteOnly); },
         "SE-Neu: Dateiname bereits vorhanden", 0},
        {"key in table", [&] { addRow("PartTabelle", "A1", "0", "other.par"); }, "SE-Neu: Dokumentname bereits vorhanden", 1},
        {"file name in table", [&] { addRow("PartTabelle", "B1", "0", "A1.par"); }, "SE-Neu: Dateiname bereits vorhanden", 0},
        {"assistant's key", [&] {
             // The row is already there as if the assistant had entered it; the count stays 1
             // because CreateDateiNew skips its own reservation.
             addRow("PartTabelle", "A1", "0", "A1.par");
             state.AssistantReserved = true;
         }, "", 1},
        {"unsaved part for a drawing", [&] {
             // A part has type 1 and expects ".par", so saving it as "A1.dft" is refused before
             // the save.
             auto session = std::make_shared<cad::Session>();
             session->add(cad::DocumentType::Part);
             state.SEApplication = session;
             prepare(2, "A1", ".dft");
         }, "Falsche Template für Bauteil", 0},
    };
    for (const Case& c : cases) {
        emptyTables();
        os::removeUnder(folder, root());
        QDir().mkpath(folder);
        // Without an application the copy path is taken, unless arrange puts a session in.
        state.SEApplication.reset();
        prepare(1, "A1", ".par");
        c.arrange();
        if (!c.title.isEmpty())
            ui.expectBoxContaining(c.title, QString(), ui::Answer::Ok);

        const bool created = create(samples.parts.first(), state.NewDocType == 2 ? "DraftTabelle" : "PartTabelle", 7,
                                    state.NewDocType);

        EXPECT_EQ(created, c.title.isEmpty()) << c.name;
        EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << c.name;
        EXPECT_EQ(rows("PartTabelle", "A1").size(), c.rowCount) << c.name;
        EXPECT_FALSE(state.AssistantReserved) << c.name;
    }
}

// A second user makes a file under the new name after the name was checked, as the CAD
// program's save begins: that file keeps its bytes, the user is told which file it is, and
// nothing of the creation stays: no row, the CAD document unsaved, the assistant's
// reservation as it was before "Erstellen".
TEST_F(FormNeuSECreateTest, AFileMadeUnderTheNewNameMeanwhileIsNeverReplaced)
{
    // Receives the application events and writes its file to path as the save begins, after
    // nameIsFree has already found the folder free.
    cadfiles::FileMadeOnSave second;
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "reserved by the assistant" : "own name");
        emptyTables();
        os::removeUnder(folder, root());
        QDir().mkpath(folder);
        auto session = std::make_shared<cad::Session>();
        const std::shared_ptr<cad::Document> unsaved = session->add(cad::DocumentType::Part);
        connector.setRunning(session);
        state.SEApplication = session;
        prepare(1, "4713", ".par");
        if (reserved) {
            // The reservation is made for real here, so its row must outlive the refusal; without
            // it no row may appear.
            state.ReservedFullPath = state.NewFilePath;
            ASSERT_TRUE(records::ReserveDocumentRecord(
                state, {"PartTabelle", "4713", state.RevNullBez, "4713.par", records::NameProposal::GivenKey, QString()},
                state.ReservedFullPath));
        }
        state.AssistantReserved = reserved;
        second.path = state.NewFilePath;
        const auto hook = session->hookApplicationEvents(second);
        ui.expectBox("SE-Neu: Dateiname bereits vorhanden",
                     "Die Datei\r\n\r\n" + state.NewFilePath
                         + "\r\n\r\nwurde inzwischen im Verzeichnis angelegt und bleibt, wie sie ist.\r\n"
                           "Das Dokument wurde nicht erstellt.");

        EXPECT_FALSE(create(QString(), "PartTabelle", 7, 1));

        // The bytes tell the two files apart: existence alone would also hold if the save had
        // replaced the other user's file.
        QFile made(folder + "/4713.par");
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        EXPECT_EQ(made.readAll(), "Datei eines anderen Benutzers");
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
        EXPECT_EQ(rows("PartTabelle", "4713").size(), reserved ? 1 : 0);
        EXPECT_EQ(state.AssistantReserved, reserved);
        EXPECT_TRUE(unsaved->fullName().isEmpty());
        EXPECT_FALSE(state.SaveAsRunning);
        EXPECT_FALSE(state.DocumentInDatabase);
        EXPECT_EQ(state.NewFilePath, folder + "/4713.par");  // the page keeps the entries
        EXPECT_FALSE(page->hooks.calls.contains("ShowNewDocument 7 1"));
    }
}

// The name check passes and the copy is made; then the reservation fails because the document name
// of 120 characters is too long. The copy must be undone after that.
TEST_F(FormNeuSECreateTest, RefusedReservationAfterTheCopyLeavesNoFile)
{
    prepare(1, QString(60, 'x'), ".par");  // the path in its stored form stays short; the name is too long
    state.NewDokuBez = QString(120, 'x');
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(create(samples.parts.first(), "PartTabelle", 7, 1));

    EXPECT_FALSE(QFileInfo::exists(state.NewFilePath));
    EXPECT_TRUE(rows("PartTabelle", state.NewDokuBez).isEmpty());
}

// Another user takes the name while the reservation waits for the database: the copy made
// goes again, but a file that user put under the name meanwhile stays, bytes and all.
TEST_F(FormNeuSECreateTest, ARefusedReservationTakesBackOnlyTheCopyItMade)
{
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "another user's file under the name" : "the copy as made");
        emptyTables();
        prepare(1, "4714", ".par");
        // A file left under the name would be refused by nameIsFree, before the reservation is
        // ever reached.
        QFile::remove(state.NewFilePath);
        ui.expectBox("Modul: Fehler", records::kNameAlreadyEntered);
        // The other connection inserts the key while this creation runs on its own connection, and
        // the last callback can exchange the file in the meantime. The creation has already
        // checked the name and made its copy, so the clash shows only at the reservation.
        row_number_taken::whileAnotherWrites(
            databasePath(),
            [&](const db::Connection& other) {
                other.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)",
                              {"4714", state.RevNullBez, "4714.par", state.NewFilePath});
            },
            [&](const db::Connection& own) {
                state.DbConnection = own;
                EXPECT_FALSE(create(samples.parts.first(), "PartTabelle", 7, 1));
            },
            [&] {
                if (swapped)
                    cadfiles::putSecondUsersFile(state.NewFilePath);
            });
        state.DbConnection = connection;

        QFile left(state.NewFilePath);
        // "<fehlt>" stands for no file, so an empty file would not pass as a missing one.
        EXPECT_EQ(left.open(QIODevice::ReadOnly) ? left.readAll() : QByteArray("<fehlt>"),
                  swapped ? "Datei eines anderen Benutzers" : "<fehlt>");
        EXPECT_EQ(rows("PartTabelle", "4714").size(), 1);  // the other user's
        EXPECT_FALSE(state.DocumentInDatabase);
    }
}

// prepare points NewFilePath to the page's folder, yet the file is expected in the reserved one:
// the click has to take over ReservedFullPath before CreateDateiNew makes the file. Otherwise row
// and file would name different places.
TEST_F(FormNeuSECreateTest, AReservedNameIsMadeWhereItsRowSays)
{
    // The assistant reserved 4712.par in its working folder; the page's folder box names another.
    const QString reservedFolder = rootPath("Arbeitsverzeichnis");
    QDir().mkpath(reservedFolder);
    state.ReservedFullPath = reservedFolder + "/4712.par";
    ASSERT_TRUE(records::ReserveDocumentRecord(
        state, {"PartTabelle", "4712", state.RevNullBez, "4712.par", records::NameProposal::GivenKey, QString()},
        state.ReservedFullPath));
    state.AssistantReserved = true;
    page->OptSEPart->setChecked(true);
    prepare(1, "4712", ".par");
    page->SelectedTemplate = samples.parts.first();
    page->TxtDokuBez->setText("4712");
    page->TxtDateiNameNeu->setText("4712.par");

    page->CmErstellenNeu_Click();

    EXPECT_TRUE(QFileInfo::exists(reservedFolder + "/4712.par"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/4712.par"));
    EXPECT_EQ(connection.allRows("SELECT filename FROM PartTabelle WHERE DokuBez = '4712'").value(0).value(0).toString(),
              reservedFolder + "/4712.par");
    // A single row shows that the reserved one was used and no second was entered.
    EXPECT_EQ(rows("PartTabelle", "4712").size(), 1);
}

// The create button shows its caption whole, beside the picture it gets.
TEST_F(FormNeuSECreateTest, TheCreateButtonShowsItsCaption)
{
    // Shown first, so that the layout has given the button its real size before the text is
    // measured for cuts.
    page->show();
    EXPECT_EQ(page->CmErstellenNeu->text(), QStringLiteral("Erstellen"));
    EXPECT_EQ(page->CmErstellenNeu->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(testing_layout::cutTextReport(*page->CmErstellenNeu), "");
}

// Compares the whole ordered list of hook calls, which shows how far each click got. Without a
// type it ends after the first hook. A part in place lacks ClearTextEntries and ShowNewDocument
// because CreateDateiNew is skipped, while an assembly in place has them and ResetWorkbenchStatus
// as well.
TEST_F(FormNeuSECreateTest, CreateButtonLaysTheWorkbenchOutOrHandsAnInPlacePartToTheClipboard)
{
    struct Case {
        const char* name;
        QRadioButton* FormNeuSE::*option;  // null: no type
        int16_t docType;
        const char* ext;
        bool inPlace;
        QStringList calls;
        bool fileMade;
    };
    const Case cases[] = {
        {"no type", nullptr, 0, "", false, {"CmEventSEaufON"}, false},
        {"drawing", &FormNeuSE::OptSEDraft, 2, ".dft", false,
         {"CmEventSEaufON", "ShowTypeWord Zeichnung", "ClearTextEntries", "ShowNewDocument 8 2", "LayoutWorkbenchForType 2"},
         true},
        {"assembly in place", &FormNeuSE::OptSEAssemb, 3, ".asm", true,
         {"CmEventSEaufON", "ShowTypeWord Baugruppe", "ClearTextEntries", "ShowNewDocument 9 3",
          "LayoutWorkbenchForType 3", "ResetWorkbenchStatus"},
         true},
        {"part in place", &FormNeuSE::OptSEPart, 1, ".par", true,
         {"CmEventSEaufON", "ShowTypeWord Bauteil", "LayoutWorkbenchForType 1", "ResetWorkbenchStatus"}, false},
    };
    const QString templates[] = {{}, samples.parts.first(), samples.drawings.first(), samples.assemblies.first()};
    for (const Case& c : cases) {
        emptyTables();
        page->hooks.calls.clear();
        state.InPlacePartMode = c.inPlace;
        state.WorkbenchTaskPending = false;
        state.CurrentTableName.clear();
        ui.clearClipboard();
        const QString name = QStringLiteral("N%1").arg(c.docType);
        if (c.option) {
            (page.get()->*c.option)->setChecked(true);
            prepare(c.docType, name, c.ext);
            page->SelectedTemplate = templates[c.docType];
            page->TxtDokuBez->setText(name);
            page->TxtDateiNameNeu->setText(name + c.ext);
        } else {
            ui.expectBox("SE-Neu: Dateityp",
                         "Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive Dokument.");
        }
        // The list of window states grows over the cases, so only the increase belongs to this
        // click.
        const int minimizedBefore = ui.windowStates().count("minimized");

        page->CmErstellenNeu_Click();

        EXPECT_EQ(page->hooks.calls, c.calls) << c.name;
        EXPECT_EQ(QFileInfo::exists(folder + '/' + name + c.ext), c.fileMade) << c.name;
        EXPECT_EQ(state.WorkbenchTaskPending, c.option != nullptr) << c.name;
        EXPECT_EQ(state.CurrentTableName.isEmpty(), c.option == nullptr) << c.name;
        // Only the part in place has type 1 and reaches the clipboard; the other cases leave it as
        // emptied above.
        EXPECT_EQ(ui.clipboardText(), c.docType == 1 ? folder + "/" + name + ".par" : QString()) << c.name;
        EXPECT_EQ(ui.windowStates().count("minimized") - minimizedBefore, c.inPlace ? 1 : 0) << c.name;
        if (c.option) {
            EXPECT_TRUE(page->TxtDateiNameNeu->text().isEmpty()) << c.name;
            EXPECT_FALSE((page.get()->*c.option)->isChecked()) << c.name;
        }
        // Only the drawing expects a row. The part in place leaves PartTabelle without one, since
        // CreateDateiNew does not run for it.
        EXPECT_TRUE(rows(c.docType == 1 ? "PartTabelle" : "DraftTabelle", name).size() == (c.docType == 2 ? 1 : 0))
            << c.name;
    }
}

// With type 0 each listed action must warn and change nothing: the path box stays empty and the
// working folder keeps "/arbeit". The number paired with an action is how many boxes it opens.
TEST_F(FormNeuSECreateTest, StoragePickerWithoutATypeOnlyWarns)
{
    // The drive change moves the folder list first, whose change warns as well.
    const std::pair<int, std::function<void()>> actions[] = {{2, [&] { page->DriveVerzSENew_Change(); }},
                                                             {1, [&] { page->DirVerzSENew_Click(); }},
                                                             {1, [&] { page->DirVerzSENew->setPath(folder); }},
                                                             {1, [&] { page->TbUpSpeicherNeu_Click(); }}};
    state.NewDocType = 0;
    state.WorkingFolder[1] = "/arbeit";
    for (const auto& [boxes, action] : actions) {
        for (int i = 0; i < boxes; ++i)
            ui.expectBox("Kein Dateityp ausgewählt",
                         "Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive Dokument.");
        action();
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_FALSE(page->FolderListClicked);
    EXPECT_TRUE(page->TxtPfad->text().isEmpty());
    EXPECT_EQ(state.WorkingFolder[1], "/arbeit");
}

// The same setPath has two meanings. Called on its own it changes the storage folder only; after
// DirVerzSENew_Click it counts as a folder the user opened and becomes the working folder for type
// 1. Going up a level does so too, while a drive change does not.
TEST_F(FormNeuSECreateTest, StoragePickerMakesAnOpenedFolderTheWorkingFolderButNotADrive)
{
    const QString sub = folder + "/Unter";
    QDir().mkpath(sub);
    state.NewDocType = 1;
    state.WorkbenchLoaded = true;
    state.WorkingFolder[1] = "/arbeit";
    page->DirVerzSENew->setPath(folder);  // set by code: storage folder only
    EXPECT_EQ(page->TxtPfad->text(), folder);
    EXPECT_EQ(state.WorkingFolder[1], "/arbeit");

    page->DirVerzSENew_Click();
    page->DirVerzSENew->setPath(sub);  // opened by the user
    EXPECT_EQ(page->TxtPfadKIZ->text(), sub);
    EXPECT_EQ(state.WorkingFolder[1], sub);
    EXPECT_EQ(page->FileVerzSENew->path(), sub);
    EXPECT_TRUE(page->hooks.calls.contains("ShowWorkingFolder " + sub));
    EXPECT_TRUE(page->OpFolderDraw[1]->isChecked());

    page->TbUpSpeicherNeu_Click();
    EXPECT_EQ(state.WorkingFolder[1], folder);
    EXPECT_EQ(page->FileVerzSENew->path(), folder);
    EXPECT_EQ(page->StatusBarNeuSE->panelText(4), folder);

    page->DriveVerzSENew_Change();
    EXPECT_EQ(page->TxtPfad->text(), page->DriveVerzSENew->drive());
    EXPECT_EQ(state.WorkingFolder[1], folder);
    EXPECT_EQ(page->FileVerzSENew->path(), folder);
}

// Yes opens the file browser and clears AssistantAllowed; No leaves the flag set and calls no
// hook. The flag is set before each click, so its value afterwards comes from that answer alone.
TEST_F(FormNeuSECreateTest, StoragePickerFileClickOffersTheFileBrowser)
{
    for (const bool yes : {false, true}) {
        page->hooks.calls.clear();
        state.AssistantAllowed = true;
        ui.expectBoxContaining("Dokument bearbeiten?", "Möchten Sie ein vorhandenes Dokument bearbeiten?",
                               yes ? ui::Answer::Yes : ui::Answer::No);
        page->FileVerzSENew_Click();
        EXPECT_EQ(page->hooks.calls, yes ? QStringList{"ShowFileBrowser"} : QStringList{}) << yes;
        EXPECT_EQ(state.AssistantAllowed, !yes) << yes;
    }
}

// Sends the name for a part made in place through the clipboard button. An accepted name lands in
// the clipboard and in TxtDateiNameNeu; a refused one leaves both empty. With the assistant's
// reservation the typed "x" raises no box and "Assi.par" is taken from the assistant's box.
TEST_F(FormNeuSECreateTest, InPlaceFileNameChecks)
{
    struct Case {
        QString name;
        const char* title;  // empty: accepted
        bool assistant = false;
    };
    // With "-" as separator, what follows it decides: "A", "01" and nothing at all are refused,
    // while "le10" passes. The ending may be in capitals, as "Teil.PAR" shows.
    const Case cases[] = {
        {"Teil.PAR", ""},
        {".par", "Unvollständige Angaben"},
        {"Welle-A.par", "Datei vor Ort erstellen"},
        {"Welle-01.par", "Datei vor Ort erstellen"},
        {"Welle-.par", "Datei vor Ort erstellen"},
        {"Wel-le10.par", ""},
        {"We|le.par", "Unzulässiges Zeichen"},
        {"Welle.dft", "Falsche Dateiendung"},
        {"Vorhanden.par", "Datei vor Ort erstellen"},
        {"x", "", true},
    };
    // The file name differs from the one typed, so "Vorhanden.par" can only be refused over its
    // document name.
    addRow("PartTabelle", "Vorhanden", "0", "anders.par");
    state.RevSeparator = "-";
    page->OptSEPart->setChecked(true);
    page->TxtPfadKIZ->setText(folder);
    page->TxtDateinameAssisKIZ->setText("Assi.par");
    for (const Case& c : cases) {
        state.AssistantReserved = c.assistant;
        page->TxtDateiNameNeuKIZ->setText(c.name);
        page->TxtDateiNameNeu->clear();
        // Old content, so that a refusal has to empty the clipboard and not just leave it alone.
        ui.setClipboardText("alt");
        if (*c.title)
            ui.expectBoxContaining(c.title, QString());

        page->CmClipBoardDateiKIZ_Click();

        EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << c.name.toStdString();
        const QString expected = c.assistant ? "Assi.par" : *c.title ? QString() : c.name;
        EXPECT_EQ(ui.clipboardText(), expected) << c.name.toStdString();
        EXPECT_EQ(page->TxtDateiNameNeu->text(), *c.title || c.assistant ? QString() : c.name) << c.name.toStdString();
    }
    EXPECT_TRUE(rows("PartTabelle", "Teil").isEmpty());
}

}  // namespace

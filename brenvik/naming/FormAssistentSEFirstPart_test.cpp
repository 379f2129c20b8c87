/*
 * Drives the assistant's tab that names a drawing after its first model, against a CAD session and
 * a test database. The tests open a drawing with chosen model links, switch to tab 2, which starts
 * the read, and compare the reserved names and paths in the shared state with what the form shows.
 * The drawing must therefore be open and state.SEApplication renewed before the tab is chosen, and
 * a repeated read needs a detour over tab 0. A message box is announced to ui before the step that
 * raises it. Reservation is then tried through the toolbar and checked in DraftTabelle.
 */
#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/workbench/WorkbenchCadTest.h"
#include "common/records/PathParts.h"
#include "platform/cad/DocumentFile.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

class FirstPartTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        folder = rootPath(QStringLiteral("Modelle"));
        QDir().mkpath(folder);
        // The document type is also the index into WorkingFolder, so slot 2 below is the folder
        // that storage option 1 uses in these tests.
        state.AssistantDocType = 2;
        state.ReservedTable = QStringLiteral("DraftTabelle");
        state.WorkingFolder[2] = rootPath(QStringLiteral("Zeichnungen"));
        QDir().mkpath(state.WorkingFolder[2]);
        state.PendingFirstPartFolderChoice = true;
        state.WorkbenchLoaded = false;  // the assistant here serves the new-document page
        // The form works on this same state object, so type, table and folders are filled in
        // before it is built and loaded.
        assistant = std::make_unique<FormAssistentSE>(state);
        assistant->load();
    }
    void TearDown() override
    {
        // The form refers to the fixture's state, so it is destroyed before the base class takes
        // its surroundings down.
        assistant.reset();
        WorkbenchCadTest::TearDown();
    }
    // A copy of the sample part Welle.par (KV-10001) under another name in the model folder.
    QString model(const QString& fileName)
    {
        const QString path = folder + u'/' + fileName;
        // QFile::copy does not overwrite: with a name that is already there the first copy stays,
        // and its path is returned all the same.
        QFile::copy(sample(QStringLiteral("Welle.par")), path);
        return path;
    }
    // A drawing with these model links, open and active in the CAD session.
    void openDrawing(const QStringList& links)
    {
        cad::DocumentFile drawing(cad::DocumentType::Draft);
        drawing.links().modelLinks = links;
        // The counter gives each call its own file, Blatt1.dft, then Blatt2.dft, so a later
        // drawing in the same test never replaces one that is still open.
        const QString path = folder + QStringLiteral("/Blatt%1.dft").arg(++drawings);
        drawing.save(path);
        session().open(path);
        // Attached again after the open, so that the form's next read goes to the session with the
        // new drawing in it.
        state.SEApplication = connector.attachRunning();
    }
    // QTabWidget reports a change only when the index really changes. A test that wants a second
    // read first goes to another tab.
    void chooseFirstPartTab() { assistant->SSTabAssistent->setCurrentIndex(2); }
    // The box must itself be a page of a QStackedWidget, since the cast result is used without a
    // null check.
    static bool inFront(QLineEdit* box)
    {
        return qobject_cast<QStackedWidget*>(box->parentWidget())->currentWidget() == box;
    }

    QString folder;
    int drawings = 0;
    std::unique_ptr<FormAssistentSE> assistant;
};

TEST_F(FirstPartTest, TheFirstModelNamesTheDrawingBesideIt)
{
    // The upper-case extension is deliberate: 4711.PAR still has to count as a part and give
    // 4711.dft.
    const QString part = model(QStringLiteral("4711.PAR"));
    // The mount table maps the share //srv/cad to the model folder, so //srv/cad/4711.PAR and the
    // local path mean the same file. Both links must give the same names, and LinkedDocu must
    // return the local path for both.
    state.mounts = [this] { return os::MountTable::fromText(QStringLiteral("//srv/cad %1 cifs rw 0 0\n").arg(folder)); };
    for (const QString& link : {part, QStringLiteral("//srv/cad/4711.PAR")}) {
        openDrawing({link});
        // The second round would otherwise start on tab 2 already, and choosing it again would
        // read nothing.
        assistant->SSTabAssistent->setCurrentIndex(0);
        chooseFirstPartTab();
        EXPECT_EQ(state.ReservedDokuBez, "KV-10001") << link.toStdString();
        EXPECT_EQ(assistant->TxtDokuNameTeil->text(), "KV-10001");
        // The sample's revision is not spelled out here. The box is compared with the state, and
        // the check below keeps two empty texts from passing as equal.
        EXPECT_EQ(assistant->TxtRevNameTeil->text(), state.ReservedRevBez);
        EXPECT_FALSE(state.ReservedRevBez.isEmpty());
        EXPECT_EQ(assistant->TxtDateinameTeil->text(), "4711.dft");
        EXPECT_EQ(state.ReservedFullPath, folder + "/4711.dft");
        EXPECT_EQ(assistant->StatusBarAssistent->panelText(4), folder);
        EXPECT_TRUE(inFront(assistant->TxtDokuNameTeil));
        EXPECT_TRUE(assistant->CmCheckDateinameTeil->isHidden());
        EXPECT_EQ(assistant->LinkedDocu(), part);
    }
}

TEST_F(FirstPartTest, AnAssemblyAfterANonModelLinkIntoTheWorkingFolder)
{
    // The text file comes first and is not a model, so the names have to come from the second
    // link, the assembly. LinkedDocu is different: it still gives the first link, Notiz.txt.
    openDrawing({folder + "/Notiz.txt", sample("Getriebe.asm")});
    // Option 1 is set before the read, so the path is built in WorkingFolder[2] and not beside the
    // sample assembly.
    assistant->OpZchOrgWrk[1]->setChecked(true);
    chooseFirstPartTab();
    EXPECT_EQ(state.ReservedDokuBez, "KV-20000");
    EXPECT_EQ(state.ReservedFileName, "Getriebe.dft");
    EXPECT_EQ(state.ReservedFullPath, state.WorkingFolder[2] + "/Getriebe.dft");
    EXPECT_EQ(assistant->LinkedDocu(), folder + "/Notiz.txt");
}

// The storage option chosen after the read decides the folder that is checked, shown and
// reserved, in both directions, and the model's folder stays choosable.
TEST_F(FirstPartTest, TheStorageChoiceAfterTheReadDecidesTheReservedPath)
{
    model(QStringLiteral("4711.par"));
    const QString besideModel = folder + "/4711.dft";
    const QString inWorkingFolder = state.WorkingFolder[2] + "/4711.dft";
    // readWith is the storage option set during the read, chosen the one set after it; both index
    // OpZchOrgWrk, where 0 is the model's folder and 1 the working folder.
    struct Case {
        int readWith;
        int chosen;
        QString expected;
    };
    const Case cases[] = {{0, 1, inWorkingFolder}, {1, 0, besideModel}, {1, 1, inWorkingFolder}};
    for (const Case& c : cases) {
        // Each round reserves 4711.dft. A row left from the round before would make the next read
        // refuse the name as already in the database.
        connection.execute("DELETE FROM DraftTabelle");
        openDrawing({folder + "/4711.par"});
        assistant->SSTabAssistent->setCurrentIndex(0);
        assistant->OpZchOrgWrk[static_cast<size_t>(c.readWith)]->setChecked(true);
        chooseFirstPartTab();
        // Checking a radio button that is already checked emits nothing, so the other option is
        // checked first. For {1, 1} this goes 1, 0, 1 and ends in the working folder after a real
        // change; for {0, 1} the first call does nothing and the second one switches.
        assistant->OpZchOrgWrk[static_cast<size_t>(1 - c.chosen)]->setChecked(true);
        assistant->OpZchOrgWrk[static_cast<size_t>(c.chosen)]->setChecked(true);
        EXPECT_EQ(state.ReservedFullPath, c.expected) << c.readWith << c.chosen;
        EXPECT_EQ(state.NewFilePath, c.expected) << c.readWith << c.chosen;
        EXPECT_EQ(assistant->StatusBarAssistent->panelText(4), records::PathOfFile(c.expected)) << c.readWith << c.chosen;
        assistant->ToolbarAssistentTop_ButtonClick(assistant->ToolbarAssistentTop->indexOf(QStringLiteral("Reservieren")));
        // An ASSERT, because the row read next exists only if the reservation succeeded.
        ASSERT_TRUE(state.AssistantReserved) << c.readWith << c.chosen;
        // Dateiname holds the bare file name and filename the full path, which is where the chosen
        // folder must show up.
        EXPECT_EQ(connection.allRows("SELECT filename FROM DraftTabelle WHERE Dateiname = '4711.dft'"),
                  QList<QVariantList>{{c.expected}}) << c.readWith << c.chosen;
    }
}

// A file already in the folder chosen after the read leaves nothing offered there.
TEST_F(FirstPartTest, AChosenFolderThatHoldsTheFileIsRefused)
{
    model(QStringLiteral("4711.par"));
    openDrawing({folder + "/4711.par"});
    assistant->OpZchOrgWrk[1]->setChecked(true);
    chooseFirstPartTab();
    // Opening for writing creates an empty file, and the temporary closes it at the end of the
    // statement. It appears after the read, so the clash is found only when the option changes to
    // the model's folder.
    QFile(folder + "/4711.dft").open(QIODevice::WriteOnly);
    ui.expectBoxContaining(QStringLiteral("SE-Assistent: Dateiname"), QStringLiteral("aber im Verzeichnis bereits vorhanden!"));
    assistant->OpZchOrgWrk[0]->setChecked(true);
    EXPECT_TRUE(state.ReservedFileName.isEmpty());
    // The refused folder is not shown: the panel stays on the working folder of the last accepted
    // choice.
    EXPECT_EQ(assistant->StatusBarAssistent->panelText(4), state.WorkingFolder[2]);
    ui.expectBoxContaining(QStringLiteral("Assistent: Reservierung Dateiname"),
                           QStringLiteral("Es wurde kein Dateiname zur Reservierung bereitgestellt!"));
    assistant->ToolbarAssistentTop_ButtonClick(assistant->ToolbarAssistentTop->indexOf(QStringLiteral("Reservieren")));
    EXPECT_FALSE(state.AssistantReserved);
    EXPECT_TRUE(connection.allRows("SELECT filename FROM DraftTabelle").isEmpty());
}

TEST_F(FirstPartTest, AnUnreadableModelIsNamedFromTheDatabase)
{
    const QString part = model(QStringLiteral("Offen.par"));
    // P-7 and B differ from the sample's own KV-10001, so the checks below can tell a name from
    // the database from one read out of the file.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('P-7', 'B', 'Offen.par', ?)", {part});
    openDrawing({part});
    // Switched off after the drawing is open but before the tab is chosen, so that only the
    // assistant's read has to do without file properties.
    factory.setFilePropertiesAvailable(false);
    ui.expectBoxContaining(QStringLiteral("Assistent: Dokumentname aus DB"),
                           QStringLiteral("Es werden die Informationen der Datenbank verwendet."));
    chooseFirstPartTab();
    EXPECT_EQ(state.ReservedDokuBez, "P-7");
    EXPECT_EQ(state.ReservedRevBez, "B");
    // Only document name and revision come from the row; the file name still follows the model,
    // Offen.par to Offen.dft.
    EXPECT_EQ(state.ReservedFileName, "Offen.dft");
}

// The outcomes that leave nothing offered.
TEST_F(FirstPartTest, RefusedReads)
{
    // editable tells whether the box for typing a file name is in front afterwards,
    // firstPartOptionEnabled whether the model's folder can still be chosen.
    struct Case {
        const char* name;
        const char* title;
        const char* textPart;
        bool editable;
        bool firstPartOptionEnabled;
    };
    const Case cases[] = {
        {"no drawing", "Assistent: Dateiname", "Das Modell der Zeichnung konnte nicht gelesen werden!", true, false},
        {"no model", "SE-Assistent: Dateiname", "Die Zeichnung ist leer!", true, false},
        {"wrong extension", "SE-Assistent: Vorhanden", "Falsche Dateiendung .prt", false, true},
        {"key in DraftTabelle", "SE-Assistent: Vorhanden", "ist bereits in der Datenbank eingetragen!.", true, true},
        {"file name in DraftTabelle", "SE-Assistent: Dateiname", "ist in der Datenbank bereits vorhanden!", true, true},
        {"file beside the model", "SE-Assistent: Dateiname", "aber im Verzeichnis bereits vorhanden!", true, true},
    };
    const QString part = model(QStringLiteral("4711.par"));
    const QString wrong = model(QStringLiteral("4711.prt"));
    openDrawing({part});
    chooseFirstPartTab();
    // A first, successful read supplies the sample's revision, which the case "key in
    // DraftTabelle" needs to build a row with the same key.
    const QString revision = state.ReservedRevBez;
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        connection.execute("DELETE FROM DraftTabelle");
        QFile::remove(folder + "/4711.dft");
        assistant->OpZchOrgWrk[0]->setChecked(true);
        // A marker for the name held before the read: the refusals must clear it, while "no model"
        // must leave it standing.
        state.ReservedFileName = QStringLiteral("alt.dft");
        if (name == "no drawing") {
            // The active document is now the part itself, so there is no drawing whose model could
            // be read.
            session().open(part);
            state.SEApplication = connector.attachRunning();
        } else {
            openDrawing(name == "no model" ? QStringList() : QStringList{name == "wrong extension" ? wrong : part});
        }
        // The two database cases each hit one check only. This row has the model's key but the
        // file name x.dft; the next one has the file name 4711.dft under the foreign key X / A.
        if (name == "key in DraftTabelle")
            connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname) VALUES ('KV-10001', ?, 'x.dft')", {revision});
        if (name == "file name in DraftTabelle")
            connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname) VALUES ('X', 'A', '4711.dft')");
        if (name == "file beside the model")
            QFile(folder + "/4711.dft").open(QIODevice::WriteOnly);
        assistant->SSTabAssistent->setCurrentIndex(0);
        ui.expectBoxContaining(QString::fromUtf8(c.title), QString::fromUtf8(c.textPart));
        chooseFirstPartTab();
        // A drawing without a model keeps the name the assistant held.
        EXPECT_EQ(state.ReservedFileName.isEmpty(), name != "no model") << c.name;
        EXPECT_EQ(inFront(assistant->TxtDateinameTeilAlt), c.editable) << c.name;
        EXPECT_EQ(assistant->OpZchOrgWrk[0]->isEnabled(), c.firstPartOptionEnabled) << c.name;
        // The path is empty exactly where the option is disabled, in the first two cases, since
        // without a model there is no folder to build it from.
        EXPECT_EQ(state.ReservedFullPath.isEmpty(), !c.firstPartOptionEnabled) << c.name;
    }
    ui.expectBoxContaining(QStringLiteral("Assistent: Reservierung Dateiname"),
                           QStringLiteral("Es wurde kein Dateiname zur Reservierung bereitgestellt!"));
    // The last case left no file name, so the reservation must end in the box announced above.
    assistant->ToolbarAssistentTop_ButtonClick(1);
    EXPECT_FALSE(state.AssistantReserved);
}

TEST_F(FirstPartTest, EditedNamePartsAreCheckedBeforeTheyAreOffered)
{
    // A drawing without links is the way to the editable boxes: the read is refused and the name
    // can be typed.
    openDrawing({});
    ui.expectBoxContaining(QStringLiteral("SE-Assistent: Dateiname"), QStringLiteral("Die Zeichnung ist leer!"));
    chooseFirstPartTab();
    state.RevSeparator = QStringLiteral("-");
    // This one row occupies both the key Z-1 / A and the file name belegt.dft, for one refused
    // case each.
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname) VALUES ('Z-1', 'A', 'belegt.dft')");
    struct Case {
        const char* dokuBez;
        const char* fileName;
        const char* title;  // null: passes
        const char* textPart;
    };
    // With revision A and separator "-", 4711-A ends in the two characters "-A" but has no
    // extension and is refused, while 4711-A.dft passes. Z-1 fails on the key although neu.dft is
    // free; belegt.dft fails although Z-2 is free. The passing case stays last because the checks
    // after the loop look at its result.
    const Case cases[] = {
        {"Z-2", "4711-A", "Assistent: Dateiname", "letzten beiden Stellen des Dateinamens"},
        {"Z-2", "47/11.dft", "Brenvik", "Dateiname enthält unzulässiges Zeichen!"},
        {"Z-1", "neu.dft", "Assistent: Dateiname", "Dokumentname / Revision"},
        {"Z-2", "belegt.dft", "SE-Assistent: Dateiname", "ist in der Datenbank bereits vorhanden!"},
        {"Z-2", "4711-A.dft", nullptr, nullptr},
    };
    assistant->TxtRevNameTeilAlt->setText(QStringLiteral("A"));
    for (const Case& c : cases) {
        assistant->TxtDokuNameTeilAlt->setText(QString::fromUtf8(c.dokuBez));
        assistant->TxtDateinameTeilAlt->setText(QString::fromUtf8(c.fileName));
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QString::fromUtf8(c.textPart));
        assistant->CmCheckDateinameTeil_Click();
        EXPECT_EQ(state.ReservedFileName.isEmpty(), c.title != nullptr) << c.fileName;
    }
    EXPECT_EQ(assistant->CmCheckDateinameTeil->text(), "     OK");
    // The empty drawing has no model folder, so the path is built in the working folder.
    EXPECT_EQ(state.ReservedFullPath, state.WorkingFolder[2] + "/4711-A.dft");
    // Changing the revision from A to AB after a pass takes the button back to its first caption:
    // the earlier result no longer covers the names in the boxes.
    assistant->TxtRevNameTeilAlt->setText(QStringLiteral("AB"));
    EXPECT_EQ(assistant->CmCheckDateinameTeil->text(), "Prüfen");
}

}  // namespace

// The creator's roads through the CAD stand-in, clicked as a user clicks them: a new
// part named by the assistant's running number, each kind of document started in the CAD
// window, alone or beside a document on the workbench, an existing document followed with
// its task menu, and a copy made under the assistant's reservation.

#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/mainwindow/SideBarControls.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/host/CadHostWindow.h"
#include "platform/cad/host/NewDocumentChoice.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kRunningNumberTab = 1;  // "LfdNr./Arbeitsverz."

class CreatorRoadTest : public CadEventsTest {
protected:
    // The main window over the database with the part Passfeder.par entered, and the
    // working folder of parts.
    MDIBrenvik& start()
    {
        part = sample("Passfeder.par");
        addRow("PartTabelle", "KV-10002", "A", part);
        partFolder = rootPath("Bauteile");
        QDir().mkpath(partFolder);
        state.WorkingFolder[1] = partFolder;
        return openMain();
    }
    FormAssistentSE& assistant() { return window->formAssistentSE(); }
    // "Assistent" on the side bar.
    void clickAssistant() { Q_EMIT window->LabelAssistent->clicked(); }
    // The running number proposed on its tab, then "Reservieren".
    QString reserveRunningNumber()
    {
        assistant().SSTabAssistent->setCurrentIndex(kRunningNumberTab);
        assistant().CmLfdNr->click();
        const QString number = assistant().LblLfdNr->text();
        ui::ToolBar& bar = *assistant().ToolbarAssistentTop;
        bar.click(bar.indexOf(QStringLiteral("Reservieren")));
        return number;
    }
    // The full path the row of that key points at.
    QString rowPath(const QString& dokuBez) { return rowValue("PartTabelle", dokuBez, state.RevNullBez, "filename"); }
    static bool inFront(const QWidget* a, const QWidget* b)
    {
        const QObjectList& siblings = a->parentWidget()->children();
        return !a->isHidden() && siblings.indexOf(a) > siblings.indexOf(b);
    }

    // The CAD window over the session, its "Neu…" offering the sample templates.
    cad::CadHostWindow& cadWindow()
    {
        if (!cadWindow_) {
            const QString templates = rootPath("Vorlagen");
            cad::writeSampleTemplates(templates);
            cadWindow_ = std::make_unique<cad::CadHostWindow>(session, ui, templates);
        }
        return *cadWindow_;
    }
    QPushButton* cadButton(const QString& caption)
    {
        for (QPushButton* button : cadWindow().findChildren<QPushButton*>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }
    // "Neu…" in the CAD window with the first template of that kind chosen; the kinds
    // offered, as "kind: template", into offered when given.
    void cadNew(const QString& kind, QStringList* offered = nullptr)
    {
        QPushButton* button = cadButton(QStringLiteral("Neu…"));
        ASSERT_TRUE(button);
        ui.queueModal([kind, offered](QDialog& dialog) {
            auto& choice = dynamic_cast<cad::NewDocumentChoice&>(dialog);
            for (int k = 0; k < choice.Templates->topLevelItemCount(); ++k) {
                QTreeWidgetItem* entry = choice.Templates->topLevelItem(k);
                if (offered)
                    offered->append(entry->text(0) + ": " + entry->child(0)->text(0));
                if (entry->text(0) == kind)
                    choice.Templates->setCurrentItem(entry->child(0));
            }
            choice.Buttons->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
        button->click();
    }

    QString part;
    QString partFolder;
    std::unique_ptr<cad::CadHostWindow> cadWindow_;
};

TEST_F(CreatorRoadTest, ANewPartByRunningNumberThenAnExistingDocumentWithItsTaskMenu)
{
    MDIBrenvik& main = start();

    // "Neu" in the CAD system: the new-document page for a part.
    session->add(cad::DocumentType::Part);
    ASSERT_TRUE(main.newDocPageShown());
    FormNeuSE& page = main.formNeuSE();
    ASSERT_TRUE(page.OptSEPart->isChecked());

    clickAssistant();
    ASSERT_TRUE(main.assistantShown());
    const QString number = reserveRunningNumber();
    EXPECT_EQ(number, "10000001");
    EXPECT_TRUE(state.AssistantReserved);
    ASSERT_TRUE(main.newDocPageShown());
    EXPECT_EQ(page.TxtDateiNameNeu->text(), number + ".par");

    // Created on the first try: the unsaved document saved under the reserved name, its
    // reserved row taken over, the workbench laid out.
    page.CmErstellenNeu->click();
    const QString created = partFolder + "/" + number + ".par";
    EXPECT_TRUE(QFileInfo::exists(created));
    EXPECT_EQ(rowCount("PartTabelle", number, state.RevNullBez), 1);
    EXPECT_EQ(rowPath(number), created);
    EXPECT_FALSE(state.AssistantReserved);
    ASSERT_TRUE(main.workbenchShown());
    FormDozezazAZ& workbench = main.formDozezazAZ();
    EXPECT_EQ(workbench.Txtfilename->text(), created);

    // Another "Neu", then an existing document followed: its task menu opens.
    session->add(cad::DocumentType::Part);
    ASSERT_EQ(workbench.ToolbarBestandTop->caption(5), "Aufgabe");
    session->open(part);
    ASSERT_TRUE(main.workbenchShown());
    EXPECT_EQ(workbench.Txtfilename->text(), part);
    EXPECT_EQ(workbench.ToolbarBestandTop->caption(5), "Auswahl");
    workbench.ToolbarBestandTop->click(5);
    EXPECT_FALSE(workbench.FrmArray[19]->isHidden());
    EXPECT_EQ(workbench.LblSelectTask[0]->text(), "Senden...");
}

// "Neu…" in the CAD window offers each kind with its templates; the one chosen becomes the
// new-document page's type, and "Erstellen" saves a file of that kind, made from that
// template, with its row in that kind's table.
TEST_F(CreatorRoadTest, EachKindStartedInTheCadWindowIsCreatedAsThatKind)
{
    MDIBrenvik& main = start();
    QPushButton* closeDocument = cadButton(QStringLiteral("Schließen"));
    ASSERT_TRUE(closeDocument);
    const QString folder = rootPath("Neu");
    QDir().mkpath(folder);

    struct Case {
        cad::DocumentType type;
        const char* kind;
        const char* templateName;
        const char* table;
        QRadioButton* FormNeuSE::*option;
        int docType;
    };
    const Case cases[] = {
        {cad::DocumentType::Part, "Teil", "Normal.par", "PartTabelle", &FormNeuSE::OptSEPart, 1},
        {cad::DocumentType::SheetMetal, "Blechteil", "Normal.psm", "SheetMTabelle", &FormNeuSE::OptSESheetM, 4},
        {cad::DocumentType::Assembly, "Baugruppe", "Normal.asm", "AssembTabelle", &FormNeuSE::OptSEAssemb, 3},
        {cad::DocumentType::Weldment, "Schweißteil", "Normal.pwd", "WeldTabelle", &FormNeuSE::OptSEWeld, 6},
        {cad::DocumentType::Draft, "Zeichnung", "Normal.dft", "DraftTabelle", &FormNeuSE::OptSEDraft, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        state.WorkingFolder[c.docType] = folder;
        QStringList offered;
        cadNew(QString::fromUtf8(c.kind), &offered);
        EXPECT_EQ(offered, QStringList({"Teil: Normal.par", "Blechteil: Normal.psm", "Baugruppe: Normal.asm",
                                        QString::fromUtf8("Schweißteil: Normal.pwd"), "Zeichnung: Normal.dft"}));
        ASSERT_TRUE(main.newDocPageShown());
        FormNeuSE& page = main.formNeuSE();
        ASSERT_TRUE((page.*c.option)->isChecked());

        const QString name = QStringLiteral("Neu-%1").arg(c.docType);
        const QString extension = cad::extensionOf(c.type);
        page.TxtDokuBez->setText(name);
        page.TxtDateiNameNeu->setText(name + extension);
        // Its links are read on the way, and it has none yet: no failure, the box says what to do.
        if (c.type == cad::DocumentType::Assembly)
            ui.expectBox("Zusammenbau",
                         "Der Zusammenbau ist leer!\r\n\r\nDie Baugruppe enthält keine Teile: in der Datenbank wird "
                         "kein Zusammenbau eingetragen.\r\nFügen Sie in Solid Edge Teile in die Baugruppe ein und "
                         "speichern Sie sie: dann wird ihr Zusammenbau eingetragen.");
        page.CmErstellenNeu->click();

        const QString created = folder + "/" + name + extension;
        EXPECT_EQ(rowCount(c.table, name, state.RevNullBez), 1);
        ASSERT_TRUE(main.workbenchShown());
        EXPECT_EQ(main.formDozezazAZ().Txtfilename->text(), created);
        ASSERT_EQ(session->activeDocument()->fullName(), created);

        // Closed in the CAD window, the file is read as it lies on the disk.
        closeDocument->click();
        ASSERT_EQ(session->documentCount(), 0);
        if (c.type == cad::DocumentType::Assembly) {
            ASSERT_FALSE(ui.boxes().isEmpty());
            EXPECT_EQ(ui.boxes().constLast().icon, ui::Icon::Information);
        }
        cad::DocumentFile file = cad::DocumentFile::load(created);
        EXPECT_EQ(file.type(), c.type);
        EXPECT_EQ(file.properties().item("SummaryInformation").item("Template").value().toString(), c.templateName);
    }
}

// "Neu…" in the CAD window while the workbench holds the active assembly: the assembly is
// stored as on any change of document, nothing is asked, and the new drawing fills the
// page's normal frame; "Erstellen" names and saves the CAD program's own drawing, made from
// the drawing template, though a weldment's template was chosen on the page before.
TEST_F(CreatorRoadTest, ANewDrawingBesideAnAssemblyOnTheWorkbenchIsTheCadProgramsOwn)
{
    MDIBrenvik& main = start();
    const QString assembly = sample("Lager_BG.asm");
    addRow("AssembTabelle", "KV-20001", "A", assembly);
    const QString folder = rootPath("Neu");
    QDir().mkpath(folder);
    state.WorkingFolder[2] = folder;
    state.TemplatePaths[4][1] = rootPath("Vorlagen/Normal.pwd");
    state.TemplatePaths[4][0] = "Normal.pwd";
    FormNeuSE& page = main.formNeuSE();
    cadWindow();
    page.OptSEWeld->click();
    ASSERT_EQ(page.SelectedTemplate, state.TemplatePaths[4][1]);

    session->open(assembly);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_TRUE(main.workbenchShown());
    ASSERT_EQ(workbench.Txtfilename->text(), assembly);
    workbench.TxtEigenSE[2]->setText("Lagergruppe");

    cadNew(QStringLiteral("Zeichnung"));
    ASSERT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(state.InPlacePartMode);
    EXPECT_FALSE(page.FrameSENew[0]->isHidden());
    EXPECT_TRUE(page.FrameSENew[1]->isHidden());
    ASSERT_TRUE(page.OptSEDraft->isChecked());
    EXPECT_EQ(page.SelectedTemplate, state.TemplatePaths[1][1]);
    EXPECT_EQ(rowValue("AssembTabelle", "KV-20001", "A", "Titel"), "Lagergruppe");

    page.TxtDokuBez->setText("Lager-Zeichnung");
    page.TxtDateiNameNeu->setText("Lager-Zeichnung.dft");
    page.CmErstellenNeu->click();
    const QString created = folder + "/Lager-Zeichnung.dft";
    EXPECT_EQ(rowCount("DraftTabelle", "Lager-Zeichnung", state.RevNullBez), 1);
    ASSERT_EQ(session->documentCount(), 2);
    EXPECT_EQ(session->activeDocument()->fullName(), created);
    EXPECT_EQ(workbench.Txtfilename->text(), created);
    session->activeDocument()->close();
    cad::DocumentFile file = cad::DocumentFile::load(created);
    EXPECT_EQ(file.type(), cad::DocumentType::Draft);
    EXPECT_EQ(file.properties().item("SummaryInformation").item("Template").value().toString(), "Normal.dft");
}

// The CAD window's in-place part, abandoned there, then the workbench and "SE-Neu": the
// page's normal frame offers every kind, the drawing too, as it does without the in-place
// command before.
TEST_F(CreatorRoadTest, NewDocumentAfterAnAbandonedInPlacePartOffersEveryKind)
{
    MDIBrenvik& main = start();
    const QString assembly = sample("Lager_BG.asm");
    addRow("AssembTabelle", "KV-20001", "A", assembly);
    session->open(assembly);
    ASSERT_TRUE(main.workbenchShown());
    QPushButton* inPlace = cadButton(QStringLiteral("Teil in Baugruppe erstellen"));
    ASSERT_TRUE(inPlace);
    FormNeuSE& page = main.formNeuSE();

    inPlace->click();
    ASSERT_TRUE(main.newDocPageShown());
    ASSERT_FALSE(page.FrameSENew[1]->isHidden());
    ASSERT_FALSE(page.OptSEDraft->isEnabled());
    inPlace->click();  // the user ends the editing in the CAD window: no part is made
    Q_EMIT main.LabelDozezazAZ->clicked();
    Q_EMIT main.LabelNeuSE->clicked();

    ASSERT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(page.FrameSENew[0]->isHidden());
    EXPECT_TRUE(page.FrameSENew[1]->isHidden());
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEWeld, page.OptSEDraft})
        EXPECT_TRUE(option->isEnabled()) << option->text().toStdString();
}

// "Neu…" in the CAD window while the workbench shows a file read without the CAD program,
// whose values no change of document stores: the workbench's question first. "Nein" leaves
// Brenvik on the workbench and the new part unsaved in the CAD program; "Ja" leaves the
// file for the next new part.
TEST_F(CreatorRoadTest, ANewPartBesideAFileReadFromTheDiskAsksFirst)
{
    MDIBrenvik& main = start();
    cadWindow();
    Q_EMIT main.LabelDozezazAZ->clicked();
    FormDozezazAZ& workbench = main.formDozezazAZ();
    state.CurrentDocument.filename = part;
    workbench.hooks.ReadDocumentFile();
    ASSERT_EQ(workbench.Txtfilename->text(), part);
    ASSERT_EQ(state.CurrentDocument.DocumentSource, 1);
    const QString question = "(<Eintrag SE>/<Verlassen> oder <Schließen>)";

    ui.expectBoxContaining("Aufgabe verlassen?", question, ui::Answer::No);
    cadNew(QStringLiteral("Teil"));
    EXPECT_TRUE(main.workbenchShown());
    EXPECT_FALSE(main.newDocPageShown());
    EXPECT_EQ(workbench.Txtfilename->text(), part);
    ASSERT_EQ(session->documentCount(), 1);
    EXPECT_TRUE(session->activeDocument()->fullName().isEmpty());

    ui.expectBoxContaining("Aufgabe verlassen?", question, ui::Answer::Yes);
    cadNew(QStringLiteral("Teil"));
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_TRUE(workbench.Txtfilename->text().isEmpty());
    EXPECT_TRUE(main.formNeuSE().OptSEPart->isChecked());
    EXPECT_EQ(session->documentCount(), 2);
}

// A new part made after a drawing stood on the workbench shows the part's copy captions
// and the part's working folder, not the drawing's.
TEST_F(CreatorRoadTest, ANewPartsWorkbenchShowsThePartsCopyFrameAfterADrawing)
{
    MDIBrenvik& main = start();
    const QString drawing = sample("Welle.dft");
    addRow("DraftTabelle", "KV-10001", "A", drawing);
    state.WorkingFolder[2] = rootPath("Zeichnungen");
    session->open(drawing);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), drawing);
    ASSERT_EQ(workbench.LabelDoku[18]->text(), "Standardspeicherort einer Kopie der Zeichnung*.");

    session->add(cad::DocumentType::Part);
    clickAssistant();
    const QString number = reserveRunningNumber();
    main.formNeuSE().CmErstellenNeu->click();
    ASSERT_EQ(workbench.Txtfilename->text(), partFolder + "/" + number + ".par");
    EXPECT_EQ(workbench.LabelDoku[18]->text(), "Standardspeicherort einer Kopie des Bauteils*.");
    EXPECT_EQ(workbench.LabelDoku[7]->text(), "Speicherort des Bauteils:");
    for (const QLineEdit* folder : workbench.TxtWorkingFolder)
        EXPECT_EQ(folder->text(), partFolder);
}

// Each page of the assistant shows every text whole in the client area with the office's
// long paths: the main directories, the working folder, the new document's folder.
TEST_F(CreatorRoadTest, EveryAssistantPageShowsItsTextsWholeWithLongPaths)
{
    const QString deep = rootPath("srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                  "Antriebseinheit_Hauptgetriebe_Rev_C");
    QDir().mkpath(deep);
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES "
                       "('mueller', 'Verzeichnisse', 'Baugruppen', '....', ?)",
                       {QVariant(deep)});
    MDIBrenvik& main = start();
    state.WorkingFolder[1] = deep;
    session->add(cad::DocumentType::Part);
    clickAssistant();
    ASSERT_TRUE(main.assistantShown());
    FormAssistentSE& page = assistant();
    page.CbHauptVerz->setCurrentIndex(0);
    for (int tab = 0; tab < page.SSTabAssistent->count(); ++tab) {
        if (tab == 2)  // the first part's tab tells that the new part has no model to read
            ui.queueAnswer(ui::Answer::Ok);
        page.SSTabAssistent->setCurrentIndex(tab);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(testing_layout::cutTextReport(main, page), "") << page.SSTabAssistent->tabText(tab).toStdString();
    }
}

TEST_F(CreatorRoadTest, AssistantComesBackAfterACadNewShownOverIt)
{
    MDIBrenvik& main = start();
    session->add(cad::DocumentType::Part);
    clickAssistant();
    ASSERT_TRUE(main.assistantShown());

    session->add(cad::DocumentType::Part);
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(main.assistantShown());
    clickAssistant();
    EXPECT_TRUE(main.assistantShown());
    EXPECT_FALSE(main.newDocPageShown());
}

TEST_F(CreatorRoadTest, ACopyUnderTheAssistantsReservationGetsItsRowWhereItsFileIs)
{
    MDIBrenvik& main = start();
    session->open(part);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), part);

    struct Case {
        const char* name;
        bool asOriginal;  // "Wie Original" chosen after the reservation
    };
    for (const Case c : {Case{"folder changed", true}, Case{"as reserved", false}}) {
        SCOPED_TRACE(c.name);
        const QString source = workbench.Txtfilename->text();
        workbench.ToolbarBestandTop->click(workbench.ToolbarBestandTop->indexOf(QStringLiteral("Kopie SE")));
        ASSERT_FALSE(workbench.FrmTask[5]->isHidden());
        clickAssistant();
        ASSERT_TRUE(main.assistantShown());
        const QString number = reserveRunningNumber();
        ASSERT_TRUE(state.AssistantReserved);
        ASSERT_TRUE(main.workbenchShown());

        // The reserved name lies read-only over the entry boxes.
        EXPECT_EQ(workbench.TxtDokuBezCopyAssis->text(), number);
        EXPECT_EQ(workbench.TxtDateinameCopyAssis->text(), number + ".par");
        EXPECT_EQ(workbench.TxtRevBezCopyAssis->text(), state.RevNullBez);
        EXPECT_TRUE(inFront(workbench.TxtDokuBezCopyAssis, workbench.TxtDokuBezCopy));
        EXPECT_TRUE(inFront(workbench.TxtDateinameCopyAssis, workbench.TxtDateinameCopy));
        EXPECT_TRUE(workbench.TxtDateinameCopyAssis->isReadOnly());

        const QString folder = c.asOriginal ? QFileInfo(source).absolutePath() : partFolder;
        if (c.asOriginal)
            workbench.OpFolderCopy[0]->click();
        workbench.CmCreateCopy[0]->click();

        const QString copy = folder + "/" + number + ".par";
        EXPECT_TRUE(QFileInfo::exists(copy));
        EXPECT_EQ(rowCount("PartTabelle", number, state.RevNullBez), 1);
        EXPECT_EQ(rowPath(number), copy);
        EXPECT_FALSE(state.AssistantReserved);
        EXPECT_EQ(workbench.Txtfilename->text(), copy);
    }
}

}  // namespace

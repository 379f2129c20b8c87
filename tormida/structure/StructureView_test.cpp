/*
 * Builds a browser with its info pages, where-used views and structure trees on a test database
 * and checks what they show. Tests insert rows through the fixture's connection, and open() then
 * puts a recordset and its mode into the shared state. ShowTypeRow or NodeClick drives the trees,
 * and the expectations read the tree, the browser's record, state.SelectedDocument and the page in
 * front. Rows and links must be inserted before open(), because the query and the choice of mode
 * happen there. After a change in the tables a test opens and shows the row again.
 */
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Recordset.h"
#include "tormida/whereused/WhereUsedTestHooks.h"
#include "tormida/browser/BrowserTestHooks.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "testing/core/CutTexts.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/FinderStateTest.h"
#include "tormida/structure/StructureView.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>

namespace {

// A browser with its pages, where-used views and trees on a database with link rows: the
// part Welle in the assembly Getriebe and on the drawing Welle.dft; Getriebe in the
// assembly Antrieb and the weldment Rahmen; the drawing with a registered TIFF and a PDF
// beside it; a special-table row naming the drawing.
class Structure : public FinderStateTest {
protected:
    // The order follows the constructors: the trees take references to the state, the browser, the
    // pages and the views, so these must exist first. The hooks are set last but before any test
    // body runs, because a build or a node click may call them.
    void SetUp() override
    {
        FinderStateTest::SetUp();
        // With every option on, the optional nodes and the usage answers are part of each build. A
        // test that needs an option off clears it itself before the next ShowTypeRow.
        state.TreeviewOptions.fill(true);
        browser = std::make_unique<browser::FormDAZada>(state);
        browser::recordBrowserHookCalls(browser->hooks);
        // A build writes the document's file name to panel 2, the third counting from 0, so three
        // panels are the least that will do.
        browser->StatusBarDatei->addPanels(3);  // as the loaded window has them
        pages = new infopages::InfoPages(state, *browser);
        pages->hooks.DetachViewers = [] {};
        views = new whereused::WhereUsedViews(state, *browser);
        whereused::recordWhereUsedHookCalls(views->hooks);
        trees = new structure::StructureView(state, *browser, *pages, *views);
        // These hooks are std::function members, and calling an empty one throws
        // std::bad_function_call, so each gets a body. The paths are only collected in started, so
        // no application opens when a node of a drawing's TIFF or PDF is clicked.
        trees->hooks.StartAssociatedApplication = [this](const QString& path) { started << path; };
        trees->hooks.CloseOverlayPanels = [this] { ++overlayClosings; };
        trees->hooks.CmMDIStartSE = [] {};
    }
    void TearDown() override
    {
        browser.reset();
        runtime::Clock::reset();
        IniTest::TearDown();
    }

    // The table name is put into the text with arg, since an SQL placeholder can stand only for a
    // value; the values themselves are bound. Dateiname is cut from the path, so "/cad/Welle.par"
    // gives "Welle.par", and the file need not exist. The status is 2 and the title "Titel" for
    // each row. format goes to F_05_leer and stays NULL when left out; for a drawing it comes back
    // as UsageText1, such as "A3".
    void addDocument(const QString& table, const QString& name, const QString& revision, const QString& path,
                     const QVariant& format = QVariant())
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename, Status, Titel, "
                                          "F_05_leer) VALUES (?, ?, ?, ?, 2, 'Titel', ?)")
                               .arg(table),
                           {name, revision, QFileInfo(path).fileName(), path, format});
    }
    // Link rows name their documents by full path, so the paths here must match those given to
    // addDocument letter for letter; otherwise the "Enthalten in" nodes would not be found.
    // Several expected node lists and usage answers depend on exactly these rows, so a new link
    // can change more than one test.
    void fillLinks()
    {
        const auto run = [this](const char* sql) { connection.execute(QString::fromUtf8(sql)); };
        addDocument("PartTabelle", "Welle", "0", "/cad/Welle.par");
        addDocument("SheetMTabelle", "Blech", "0", "/cad/Blech.psm");
        addDocument("AssembTabelle", "Getriebe", "B", "/cad/Getriebe.asm");
        // A second, higher revision makes B an outdated one, which the tree marks by colour.
        addDocument("AssembTabelle", "Getriebe", "C", "/cad/Getriebe_C.asm");
        // Unlike the /cad paths, the drawing and its PDF are real files below the test's root,
        // because the PDF is found beside the drawing and not through a table.
        drawing = writeFile("zeichnungen/Welle.dft");
        writeFile("zeichnungen/Welle.pdf");
        addDocument("DraftTabelle", "Welle", "0", drawing, "A3");
        addDocument("WeldTabelle", "Rahmen", "0", "/cad/Rahmen.pwd");
        // The special table names the same file as the drawing table, yet its tree is expected to
        // hold only the two common nodes.
        addDocument("STbl1Tabelle", "Zeichnungsliste", "1", drawing);
        run("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
            "VALUES ('Getriebe', 'B', 'Getriebe.asm', '/cad/Getriebe.asm', '/cad/Welle.par')");
        run("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
            "VALUES ('Getriebe', 'B', 'Getriebe.asm', '/cad/Getriebe.asm', '/cad/Blech.psm')");
        run("INSERT INTO ZusBauSubAss (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Subassembly) "
            "VALUES ('Antrieb', '0', 'Antrieb.asm', '/cad/Antrieb.asm', '/cad/Getriebe.asm')");
        run("INSERT INTO VerbindungWeldAssemb (DokuBezWeld, RevBezWeld, PfadAssemb, DateinameWeld, filenameWeld, "
            "DateinameAssemb) VALUES ('Rahmen', '0', '/cad/Getriebe.asm', 'Rahmen.pwd', '/cad/Rahmen.pwd', "
            "'Getriebe.asm')");
        // The drawing's path depends on the test's root folder, so it is bound as a value, while
        // the other links can be written as fixed text.
        connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                          "DateinameDraft, filenameDraft, DateinameAssembPart) "
                                          "VALUES ('Welle', '0', '/cad/Welle.par', 'Welle.dft', ?, 'Welle.par')"),
                           {drawing});
        run("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('Welle.tif', '/tiff/Welle.tif')");
    }
    // Creates missing folders first, since QFile does not create them when it opens a file for
    // writing. The content is a single "x": enough for a file to exist, but not a document a
    // viewer could show.
    QString writeFile(const QString& relative)
    {
        const QString path = rootPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return path;
    }
    // Opens a table's rows in the browser as its loader does, on the row of name and revision.
    db::Recordset& open(int tableIndex, const QString& where = QStringLiteral("1 = 1"))
    {
        const size_t entry = size_t(tableIndex - 1);
        static const char* const tables[] = {"PartTabelle",  "SheetMTabelle", "AssembTabelle", "DraftTabelle",
                                             "WeldTabelle",  "STbl1Tabelle",  "STbl2Tabelle",  "STbl3Tabelle"};
        // Both texts go in with one arg call, which does not search inserted text for place
        // markers again. Percent signs in the condition, as in LIKE '%Hauptgetriebe%', therefore
        // stay as they are.
        state.TypeRecordset[entry] = std::make_shared<db::Recordset>(
            connection, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(QString::fromLatin1(tables[entry]), where));
        db::Recordset& rows = *state.TypeRecordset[entry];
        // A recordset at its beginning and its end at once has no rows. Mode 1 stands for loaded
        // but empty and mode 2 for loaded with rows; 0, set directly by one test, is an unloaded
        // table.
        state.TypeMode[entry] = int16_t(rows.bof() && rows.eof() ? 1 : 2);
        // There is no first row to move to in an empty recordset, so the move is made only when
        // rows exist.
        if (!(rows.bof() && rows.eof()))
            rows.moveFirst();
        return rows;
    }
    QStringList topTexts(int tableIndex) const
    {
        QStringList texts;
        QTreeWidget* tree = browser->TreeView[size_t(tableIndex - 1)];
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }
    // Searches all levels, so children such as "Dateieigenschaften" are found as well as top-level
    // nodes. The text must match exactly; with several matches the first is returned, with none a
    // null pointer.
    QTreeWidgetItem* node(int tableIndex, const QString& text) const
    {
        const auto found = browser->TreeView[size_t(tableIndex - 1)]->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    std::unique_ptr<browser::FormDAZada> browser;
    infopages::InfoPages* pages = nullptr;
    whereused::WhereUsedViews* views = nullptr;
    structure::StructureView* trees = nullptr;
    // Empty until fillLinks has written the drawing.
    QString drawing;
    QStringList started;
    int overlayClosings = 0;
};

// One row of each of the first six tables is shown in turn, and the expected lists include the
// order of the nodes. The part Welle is linked to an assembly and a drawing, so both its usage
// answers are "Ja"; the sheet Blech has only an assembly link, which gives "Ja" and "Nein". For
// the drawing the first answer is its format, "A3".
TEST_F(Structure, EachTableBuildsItsTree)
{
    fillLinks();
    const QStringList common{"Eigenschaften", "SmartViewer"};
    struct Case {
        int tableIndex;
        const char* where;
        QStringList top;
        int16_t docType;
        int16_t fileType;
        const char* usage1;
        const char* usage2;
    };
    const Case cases[] = {
        {1, "1 = 1", {"Eigenschaften", "SmartViewer", "Enthalten in Baugruppe", "Enthalten in Zeichnung"}, 1, 1, "Ja", "Ja"},
        {2, "1 = 1", {"Eigenschaften", "SmartViewer", "Enthalten in Baugruppe"}, 4, 4, "Ja", "Nein"},
        {3, "RevBez = 'B'",
         {"Eigenschaften", "Revision", "SmartViewer", "Enthalten in Baugruppe", "Enthalten in Schweißteil", "Besteht aus"},
         3, 3, "Ja", "Nein"},
        {4, "1 = 1", {"Eigenschaften", "SmartViewer", "TIFF-Dokument", "PDF-Dokument", "Enthält"}, 2, 2, "A3", "Ja"},
        {5, "1 = 1", {"Eigenschaften", "SmartViewer", "Enthält Baugruppe"}, 6, 1, "Nein", "Nein"},
        {6, "1 = 1", common, 1, 1, "Nein", "Nein"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableIndex);
        db::Recordset& rows = open(c.tableIndex, QString::fromLatin1(c.where));
        trees->ShowTypeRow(c.tableIndex, rows);
        EXPECT_EQ(topTexts(c.tableIndex), c.top);
        const browser::BrowserDocument& record = browser->BrowserDocumentRecord[size_t(c.tableIndex - 1)];
        // The type in the browser's record and the one in SelectedDocument are separate numbers:
        // the weldment has DocType 6 but FileType 1, so both are compared.
        EXPECT_EQ(record.DocType, c.docType);
        EXPECT_EQ(state.SelectedDocument.FileType, c.fileType);
        EXPECT_EQ(state.SelectedDocument.filename, record.filename);
        EXPECT_EQ(record.UsageText1, QString::fromUtf8(c.usage1));
        EXPECT_EQ(record.UsageText2, QString::fromUtf8(c.usage2));
        // Label 40 repeats the second usage answer, so the label and the record must be written by
        // the same build.
        EXPECT_EQ(browser->LblInfo[40]->text(), QString::fromUtf8(c.usage2));
        EXPECT_EQ(browser->StatusBarDatei->panelText(2), record.Dateiname);
        QTreeWidgetItem* root = browser->TreeView[size_t(c.tableIndex - 1)]->topLevelItem(0);
        // The root is open at once because Knoten is on; with that option off it stays collapsed.
        EXPECT_TRUE(root->isExpanded());
        EXPECT_EQ(root->child(0)->text(0), "Dateieigenschaften");
        EXPECT_EQ(root->data(0, Qt::UserRole).toString(), "KeyEigen");
    }
    // One closing of the overlay panels for each of the six builds: ShowTypeRow must build once,
    // not twice.
    EXPECT_EQ(overlayClosings, 6);
    // Revision B while C exists is shown dark red.
    EXPECT_EQ(node(3, "Revision")->foreground(0).color(), QColor(128, 0, 0));
    // fillLinks creates no files for the /cad paths, and the trees must still be built without a
    // message box.
    EXPECT_TRUE(ui.boxes().isEmpty());
}

// Starts with a single revision "0", adds "1" and then turns options off, showing the row anew
// after each change because the node list is made only during a build.
TEST_F(Structure, RevisionNodeAndOptions)
{
    addDocument("PartTabelle", "Welle", "0", "/cad/Welle.par");
    trees->ShowTypeRow(1, open(1));
    EXPECT_EQ(topTexts(1), QStringList({"Eigenschaften", "SmartViewer"}));  // "0" alone: no revision node

    addDocument("PartTabelle", "Welle", "1", "/cad/Welle_1.par");
    trees->ShowTypeRow(1, open(1, "RevBez = '1'"));
    EXPECT_EQ(topTexts(1), QStringList({"Eigenschaften", "Revision", "SmartViewer"}));
    // An item without a colour of its own returns the default brush, so the check only rules out
    // the dark red of an outdated revision.
    EXPECT_NE(node(1, "Revision")->foreground(0).color(), QColor(128, 0, 0));  // the highest revision

    // Knoten off: the root stays collapsed with one child; expanding adds the extended nodes once.
    state.TreeviewOptions[Knoten] = false;
    state.TreeviewOptions[Verwendung] = false;
    // A text that no build would produce: if it is still there afterwards, the usage answers were
    // not worked out again.
    browser->BrowserDocumentRecord[0].UsageText1 = "vorher";
    // The keywords node is one of the extended nodes and needs a text to show, so the column is
    // filled before the row is opened again.
    connection.execute(QStringLiteral("UPDATE PartTabelle SET Stichwoerter = 'rund'"));
    trees->ShowTypeRow(1, open(1, "RevBez = '1'"));
    QTreeWidgetItem* root = browser->TreeView[0]->topLevelItem(0);
    EXPECT_FALSE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 1);
    // Opening the root a second time must not add the extended nodes again: one child before, two
    // after the first opening, and still two after the second.
    root->setExpanded(true);
    root->setExpanded(false);
    root->setExpanded(true);
    EXPECT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->text(0), "Stichwörter / Kommentar");
    EXPECT_EQ(browser->BrowserDocumentRecord[0].UsageText1, "vorher");  // Verwendung off keeps the answers
    EXPECT_EQ(browser->LblInfo[9]->text(), "vorher");
}

// First a part is shown, so that there is something to keep or to clear. Mode 0 leaves all of it
// standing except the table's own tree, while a loaded table without rows clears the record,
// SelectedDocument, the status bar and the header.
TEST_F(Structure, EmptyAndUnloadedTables)
{
    addDocument("PartTabelle", "Welle", "0", "/cad/Welle.par");
    trees->ShowTypeRow(1, open(1));
    ASSERT_EQ(state.SelectedDocument.FileType, 1);

    // An unloaded table: an empty tree, nothing else changes.
    state.TypeMode[1] = 0;
    // Without a query behind it, this recordset has nothing to read, so the build has to decide by
    // the table's mode before it touches the rows.
    db::Recordset none;
    trees->BuildDocumentTree(2, none);
    EXPECT_EQ(browser->TreeView[1]->topLevelItemCount(), 0);
    EXPECT_EQ(state.SelectedDocument.FileType, 1);
    EXPECT_EQ(browser->StatusBarDatei->panelText(2), "Welle.par");

    // A loaded table without rows: everything shown is cleared.
    browser->InfoPageMode[0] = 2;
    trees->ShowTypeRow(1, open(1, "1 = 0"));
    EXPECT_EQ(browser->TreeView[0]->topLevelItemCount(), 0);
    EXPECT_EQ(state.SelectedDocument.FileType, 0);
    EXPECT_TRUE(state.SelectedDocument.filename.isEmpty());
    EXPECT_TRUE(browser->BrowserDocumentRecord[0].DokuBez.isEmpty());
    EXPECT_EQ(browser->InfoPageMode[0], 1);
    EXPECT_TRUE(browser->StatusBarDatei->panelText(2).isEmpty());
    EXPECT_TRUE(browser->LblKopfStatus->text().isEmpty());
}

// NULL columns must become empty values instead of stopping the build: the title an empty text and
// the third main value 0.0. Column Hauptwert_a is entry 0 of the array and Hauptwert_c entry 2, so
// the 2.5 in the first also shows that the columns are not shifted.
TEST_F(Structure, NullsAndMissingViewerFile)
{
    addDocument("PartTabelle", "Welle", "0", "/cad/Fehlt.par");
    connection.execute(QStringLiteral("UPDATE PartTabelle SET Titel = NULL, Hauptwert_a = 2.5, Hauptwert_c = NULL"));
    // Page mode 2 makes the build hand the file to the viewer. The path names a file the test
    // never creates, so the message box has to be announced before the row is shown.
    browser->InfoPageMode[0] = 2;
    ui.expectBoxContaining("Anzeigen im Viewer", "konnte nicht geöffnet werden!");
    trees->ShowTypeRow(1, open(1));
    const browser::BrowserDocument& record = browser->BrowserDocumentRecord[0];
    EXPECT_TRUE(record.Titel.isEmpty());
    EXPECT_EQ(record.Hauptwert[2], 0.0);
    EXPECT_EQ(record.Hauptwert[0], 2.5);
    EXPECT_EQ(record.DokuBez, "Welle");
    EXPECT_EQ(browser->InfoPageMode[0], 1);  // the viewer could not show it: the general page
}

// Only the last three characters are replaced, whatever their case: "Welle.DFT" keeps its first
// six characters "Welle." and gets "tif". The folder and its slashes stay as they are. "ab" has
// just two characters, so there is nothing to replace and an exception is thrown.
TEST_F(Structure, CompanionPaths)
{
    EXPECT_EQ(structure::companionPath("D:/Zeichnungen/Welle.DFT", "tif"), "D:/Zeichnungen/Welle.tif");
    EXPECT_EQ(structure::companionPath("D:/Zeichnungen/Welle.dft", "pdf"), "D:/Zeichnungen/Welle.pdf");
    EXPECT_THROW(structure::companionPath("ab", "pdf"), std::exception);
}

// The table's own recordset holds both parts and the filter result only Bolzen, so the name in
// SelectedDocument tells which of the two was used.
TEST_F(Structure, FilterResultShownThroughTheHiddenButton)
{
    addDocument("PartTabelle", "Welle", "0", "/cad/Welle.par");
    addDocument("PartTabelle", "Bolzen", "0", "/cad/Bolzen.par");
    open(1);
    state.Filter.FilterResultRecordset[0] =
        std::make_shared<db::Recordset>(connection, QStringLiteral("SELECT * FROM PartTabelle WHERE DokuBez = 'Bolzen'"));
    state.Filter.FilterResultRecordset[0]->moveFirst();
    // Must come after open, which sets the mode to 2 and would make the table show its unfiltered
    // rows.
    state.TypeMode[0] = kModeUserDefResult;
    // The hidden button works on the tab in front, so the parts' tab is chosen first.
    browser->SSTabDGDoku->setCurrentIndex(0);
    trees->CmFilternMDIGridClick();
    EXPECT_EQ(state.SelectedDocument.DokuBez, "Bolzen");
    trees->ShowTypeRow(1);  // the shown recordset in TypeMode 11 is the filter result
    EXPECT_EQ(state.SelectedDocument.DokuBez, "Bolzen");
}

// Covers which page a node brings to the front and whether that page is kept for the next
// document. The where-used nodes keep none; the file properties and the keywords each mark a slot
// of their own.
TEST_F(Structure, NodeClicksChooseAndKeepPages)
{
    fillLinks();
    trees->ShowTypeRow(1, open(1));
    struct Case {
        const char* text;
        QWidget* page;
        int keptSlot;  // -1: none kept
    };
    // The keywords case has to stay last: the loop clears the marks before each click, and the
    // check after the loop relies on the mark that this click leaves.
    const Case cases[] = {
        {"Enthalten in Baugruppe", browser->FrmInfoDoku[7], -1},
        {"Enthalten in Zeichnung", browser->FrmInfoDoku[6], -1},
        {"Dateieigenschaften", browser->FrmInfoDoku[10], infopages::KeptFilePage},
        {"Stichwörter / Kommentar", browser->FrmInfoDoku[5], infopages::KeptKeywords},
    };
    // The node "Stichwörter / Kommentar" appears only for a row with such a text, so the row is
    // opened again after the update.
    connection.execute(QStringLiteral("UPDATE PartTabelle SET Stichwoerter = 'rund'"));
    trees->ShowTypeRow(1, open(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so that a mark found afterwards comes from this click and not
        // from an earlier one.
        browser->InfoPageMarks.fill(0);
        QTreeWidgetItem* clicked = node(1, QString::fromUtf8(c.text));
        ASSERT_NE(clicked, nullptr);
        trees->NodeClick(1, clicked);
        // QWidget::raise moves a widget to the end of its parent's list of children, so the last
        // child is the page in front.
        const QObjectList siblings = c.page->parent()->children();
        EXPECT_EQ(siblings.last(), c.page);  // in front
        if (c.keptSlot >= 0) {
            EXPECT_GT(browser->InfoPageMarks[size_t(c.keptSlot)], 0);
        }
    }
    // The kept keywords page comes to the front again on the next row.
    trees->ShowTypeRow(1, open(1));
    EXPECT_EQ(browser->FrmInfoDoku[5]->parent()->children().last(), browser->FrmInfoDoku[5]);
    // Of the two part links in fillLinks only one names /cad/Welle.par, so the list of assemblies
    // holds one row, Getriebe B.
    EXPECT_EQ(views->lists[whereused::PaneAssemblies].rows->recordCount(), 1);

    // "Eigenschaften" forgets the kept page and shows the general page.
    trees->NodeClick(1, node(1, "Eigenschaften"));
    // All six marks must be 0, not just the one of the keywords page.
    EXPECT_EQ(browser->InfoPageMarks, (std::array<int16_t, 6>{}));
    EXPECT_EQ(browser->FrmInfoDoku[1]->parent()->children().last(), browser->FrmInfoDoku[1]);

    // "Besteht aus" belongs to the assembly tree only.
    auto* stray = new QTreeWidgetItem(browser->TreeView[0]);
    stray->setText(0, "Besteht aus");
    QWidget* front = qobject_cast<QWidget*>(browser->FrmInfoDoku[1]->parent()->children().last());
    trees->NodeClick(1, stray);
    EXPECT_EQ(browser->FrmInfoDoku[1]->parent()->children().last(), front);
}

// A TIFF registered in TIFFTabelle goes before one beside the drawing: the first click gives
// "/tiff/Welle.tif" from the table. With the table emptied and a file written next to the drawing,
// the same node gives the path derived from the drawing. The PDF has no table and comes from the
// folder in any case.
TEST_F(Structure, DrawingCompanionsOpen)
{
    fillLinks();
    trees->ShowTypeRow(4, open(4));
    trees->NodeClick(4, node(4, "TIFF-Dokument"));
    trees->NodeClick(4, node(4, "PDF-Dokument"));
    connection.execute(QStringLiteral("DELETE FROM TIFFTabelle"));
    writeFile("zeichnungen/Welle.tif");
    trees->ShowTypeRow(4, open(4));
    trees->NodeClick(4, node(4, "TIFF-Dokument"));
    // The order is that of the clicks: registered TIFF, PDF, then the TIFF beside the drawing.
    EXPECT_EQ(started, QStringList({"/tiff/Welle.tif", rootPath("zeichnungen/Welle.pdf"),
                                    rootPath("zeichnungen/Welle.tif")}));
    trees->NodeClick(4, node(4, "Enthält"));
    EXPECT_EQ(browser->FrmInfoDoku[8]->parent()->children().last(), browser->FrmInfoDoku[8]);
}

// The browser shown on its own on documents with the office's long names, titles and paths:
// every page each tree's nodes choose shows its texts whole.
TEST_F(Structure, EveryPageOfEachTreeShowsItsTextsWholeWithLongNames)
{
    const QString folder = QStringLiteral("Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/");
    const auto path = [&](const QString& name) { return rootPath(folder + name); };
    const QString part = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    const QString sheet = QStringLiteral("Antriebseinheit_Hauptgetriebe_Abdeckblech_lang");
    const QString assembly = QStringLiteral("Antriebseinheit_Hauptgetriebe_Gesamtbaugruppe_lang");
    const QString machine = QStringLiteral("Antriebseinheit_Maschinenrahmen_Gesamtanlage_lang");
    const QString drawingName = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_Zeichnung");
    const QString weldment = QStringLiteral("Antriebseinheit_Hauptgetriebe_Schweissrahmen_lang");
    // The documents are sample files under the long names, so the viewer shows them.
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
    // The result is used without a check for the end, so the sample set must contain at least one
    // sheet metal file ending in .psm.
    const QString sampleSheet = *std::find_if(samples.parts.begin(), samples.parts.end(),
                                              [](const QString& file) { return file.endsWith(".psm"); });
    // QFile::copy does not create folders, so the long folder path has to exist before the samples
    // are copied.
    QDir().mkpath(rootPath(folder));
    for (const auto& [sample, name] : {std::pair{samples.partWithPreview, QString(part + ".par")},
                                       {sampleSheet, QString(sheet + ".psm")},
                                       {samples.topAssembly, QString(assembly + ".asm")},
                                       {samples.partDrawing, QString(drawingName + ".dft")},
                                       {samples.weldment, QString(weldment + ".pwd")}})
        ASSERT_TRUE(QFile::copy(sample, path(name))) << name.toStdString();
    const QString drawingPath = path(drawingName + ".dft");
    writeFile(folder + drawingName + ".pdf");
    addDocument("PartTabelle", part, "01", path(part + ".par"));
    addDocument("SheetMTabelle", sheet, "01", path(sheet + ".psm"));
    addDocument("AssembTabelle", assembly, "01", path(assembly + ".asm"));
    // Gives the assembly a higher revision, so that the shown "01" gets its Revision node and that
    // node is clicked too. No file is needed for "02", because its row is never opened.
    addDocument("AssembTabelle", assembly, "02", path(assembly + "_02.asm"));
    addDocument("AssembTabelle", machine, "01", path(machine + ".asm"));
    addDocument("DraftTabelle", drawingName, "01", drawingPath, QStringLiteral("A0 quer"));
    addDocument("WeldTabelle", weldment, "01", path(weldment + ".pwd"));
    // The template drawing of the documents' structure path.
    const QString frame = QStringLiteral("Vorlage_Zeichnungsrahmen_DIN_A0_quer_Hauptgetriebe");
    addDocument("DraftTabelle", frame, "01", path(frame + ".dft"));
    for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
        connection.execute(QStringLiteral("UPDATE %1 SET Titel = ?, Projekt = ?, Autor = ?, Stichwoerter = ?, "
                                          "Kommentar = ?, Hauptmerkmal_A = ?, Hauptwert_a = 42.5, Hauptmerkmal_C = ?")
                               .arg(QString::fromLatin1(table)),
                           {QStringLiteral("Gesamtbaugruppe des Hauptgetriebes mit Antriebswelle und Lagerung"),
                            QStringLiteral("Antriebseinheit Hauptgetriebe Revision C Kundenauftrag 2026-0417"),
                            QStringLiteral("Konstruktionsabteilung Getriebebau Mueller-Lüdenscheidt"),
                            QStringLiteral("Hauptgetriebe, Zwischenwelle, Passfedernut, Lagerung, Antriebseinheit"),
                            QStringLiteral("Freigegeben nach Prüfung der Passungen durch die Qualitätssicherung"),
                            QStringLiteral("Antriebswelle mit Passfedernut nach DIN 6885"),
                            QStringLiteral("Getriebe_und_Antriebstechnik")});
    // Only the template gets a category, which lets the condition "Kategorie IS NULL" below pick
    // the other drawing.
    connection.execute("UPDATE DraftTabelle SET Kategorie = 'KV_Vorlage' WHERE DokuBez = ?", {frame});
    const auto link = [this](const char* sql, const QVariantList& values) { connection.execute(QString::fromUtf8(sql), values); };
    for (const QString& component : {path(part + ".par"), path(sheet + ".psm")})
        link("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
             "VALUES (?, '01', ?, ?, ?)",
             {assembly, QString(assembly + ".asm"), path(assembly + ".asm"), component});
    link("INSERT INTO ZusBauSubAss (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Subassembly) "
         "VALUES (?, '01', ?, ?, ?)",
         {machine, QString(machine + ".asm"), path(machine + ".asm"), path(assembly + ".asm")});
    link("INSERT INTO VerbindungWeldAssemb (DokuBezWeld, RevBezWeld, PfadAssemb, DateinameWeld, filenameWeld, "
         "DateinameAssemb) VALUES (?, '01', ?, ?, ?, ?)",
         {weldment, path(assembly + ".asm"), QString(weldment + ".pwd"), path(weldment + ".pwd"),
          QString(assembly + ".asm")});
    // The drawing is linked to the part and to the assembly, so its own list and the drawing lists
    // of both models have long names to show.
    for (const QString& model : {path(part + ".par"), path(assembly + ".asm")})
        link("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, DateinameDraft, "
             "filenameDraft, DateinameAssembPart) VALUES (?, '01', ?, ?, ?, ?)",
             {drawingName, model, QString(drawingName + ".dft"), drawingPath, QFileInfo(model).fileName()});
    link("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES (?, ?)",
         {QString(drawingName + ".tif"), path(drawingName + ".tif")});
    // Shown as the finder loads it: its pictures, toolbars, task panes and layout set.
    browser->load();
    // Qt layouts place their widgets only when the posted LayoutRequest events are delivered.
    // Without this step the report would measure the sizes from before the page change.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    // The conditions leave one row for each table. For the assemblies the name excludes the
    // machine, whose name lacks "Hauptgetriebe", and the revision excludes "02".
    for (const auto& [tableIndex, where] : {std::pair{1, "1 = 1"}, {2, "1 = 1"}, {3, "DokuBez LIKE '%Hauptgetriebe%' AND RevBez = '01'"},
                                            {4, "Kategorie IS NULL"}, {5, "1 = 1"}}) {
        SCOPED_TRACE(tableIndex);
        trees->ShowTypeRow(tableIndex, open(tableIndex, QString::fromLatin1(where)));
        settle();
        EXPECT_EQ(testing_layout::cutTextReport(*browser), "") << "the tree's first page";
        // The iterator goes through children as well as top-level nodes, so each node in the tree
        // is clicked once and the window measured after it. An empty report means no text is cut;
        // otherwise the node's text in the message tells which page failed.
        for (QTreeWidgetItemIterator it(browser->TreeView[size_t(tableIndex - 1)]); *it; ++it) {
            trees->NodeClick(tableIndex, *it);
            settle();
            EXPECT_EQ(testing_layout::cutTextReport(*browser), "") << (*it)->text(0).toStdString();
        }
    }
    // The viewer must have shown the sample files throughout; a file it could not open would have
    // left a message box.
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

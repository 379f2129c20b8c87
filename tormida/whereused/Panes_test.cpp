/*
 * Checks what the detail panes show for a selected row: values, status colour and word, picture,
 * notice and type picture. Links and documents are written to the database, a list is built or a
 * pane filled through the views, and the labels and viewer are then read back. PanePictures adds
 * real sample files and a Solid Edge session that a test can start, because the picture depends on
 * both. Tests without a picture get by with paths that exist in the database alone.
 */
#include "tormida/whereused/WhereUsedTest.h"

#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

using namespace whereused;

QString value(const DetailPane& pane, PaneValue which)
{
    return pane.values[which]->text();
}

TEST_F(WhereUsedTest, ContainingPaneShowsStatusAndValues)
{
    // One round of the loop: the stored status and title, and the number, colour and word the pane
    // must make of them.
    struct Case {
        QVariant status;
        QVariant title;
        const char* number;
        QColor colour;
        const char* word;
    };
    // Status 4 has a colour and word of its own. The unlisted 7 keeps its number but falls back to
    // black and "(Verfügbar)". A null status gets the same fallback with an empty number, and a
    // null title shows as empty text.
    const Case cases[] = {{4, "Getriebe", "4", QColor(0, 255, 255), "(Festgeschr.)"},
                          {7, QVariant(), "7", QColor(0, 0, 0), "(Verfügbar)"},
                          {QVariant(), "Getriebe", "", QColor(0, 0, 0), "(Verfügbar)"}};
    const DetailPane& pane = views->panes[PaneAssemblies];
    for (const Case& c : cases) {
        // Just the document row is replaced between rounds; the links stay and pile up.
        connection.execute("DELETE FROM AssembTabelle");
        addDocument("AssembTabelle", "Getriebe", "/cad/Getriebe.asm", c.status, c.title);
        linkAssembly("Getriebe", "0", "/cad/Welle.par");
        views->EnthaltenInAssemb(1, "/cad/Welle.par");
        views->lists[PaneAssemblies].rows->moveLast();
        views->lists[PaneAssemblies].rows->moveNext();  // past the end: the first row is shown
        views->FillContainingAssemblyPane();
        EXPECT_EQ(value(pane, ValueStatus), c.number);
        EXPECT_EQ(pane.values[ValueStatus]->palette().color(QPalette::WindowText), c.colour);
        EXPECT_EQ(value(pane, ValueStatusWord), QString::fromUtf8(c.word));
        EXPECT_EQ(value(pane, ValueTitel), c.title.toString());
        EXPECT_EQ(value(pane, ValueAutor), "Autorin");
        EXPECT_TRUE(pane.notice->isHidden());
    }
    // The link still gives the list a row, but the document it names is no longer stored. The pane
    // then shows the notice and loses the values of the last round.
    connection.execute("DELETE FROM AssembTabelle");
    views->FillContainingAssemblyPane();
    EXPECT_FALSE(pane.notice->isHidden());
    EXPECT_EQ(pane.notice->text(), "Datei ist in der Datenbank nicht enthalten!");
    EXPECT_TRUE(value(pane, ValueAutor).isEmpty());
}

class PanePictures : public WhereUsedTest {
protected:
    void SetUp() override
    {
        WhereUsedTest::SetUp();
        // The state points to the fixture's own connector. No session runs until a test calls
        // setRunning, so no document counts as open before that.
        state.solidEdge = &connector;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
    }
    QString sample(const QString& name) const { return samples.folder + u'/' + name; }

    cad::SessionConnector connector;
    cad::SampleSet samples;
};

// Walks one pane through three states: a picture that loads, the same file once it is open in the
// session, and a path without a file.
TEST_F(PanePictures, OpenOrUnreadableFilesShowNoPicture)
{
    const QString assembly = sample("Getriebe.asm");
    // Two assemblies contain the same part, one with a sample file on disk and one whose path
    // leads nowhere.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
                       "VALUES ('Getriebe', '0', 'Getriebe.asm', ?, '/cad/Welle.par'), "
                       "('Fehlt', '0', 'Fehlt.asm', '/cad/Fehlt.asm', '/cad/Welle.par')",
                       {assembly});
    views->EnthaltenInAssemb(1, "/cad/Welle.par");
    DetailPane& pane = views->panes[PaneAssemblies];
    // The order of the two rows is not taken for granted. Building the list takes over its first
    // row, so the key tells which came first, and positions count from 1.
    const bool getriebeFirst = views->ContainingAssemblyKey.filename == assembly;
    views->lists[PaneAssemblies].rows->setAbsolutePosition(getriebeFirst ? 1 : 2);
    // Ticking is enough to fill the pane; the fill hangs on the box's click, with no further call
    // needed.
    pane.ChViewGrafik->setChecked(true);
    EXPECT_EQ(pane.viewer->fileName(), assembly);
    // Picture and data frame exclude each other.
    EXPECT_TRUE(pane.dataFrame->isHidden());

    auto session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    // Opened after the picture is up, so the next fill has to take the picture away and untick the
    // box.
    session->open(assembly);
    ui.expectBoxContaining("Geöffnetes Dokument", "ist eines der geöffneten Dokumente!");
    views->FillContainingAssemblyPane();
    EXPECT_FALSE(pane.ChViewGrafik->isChecked());
    EXPECT_TRUE(pane.viewer->fileName().isEmpty());
    EXPECT_FALSE(pane.dataFrame->isHidden());
    session->quit();

    views->lists[PaneAssemblies].rows->setAbsolutePosition(getriebeFirst ? 2 : 1);
    ui.expectBox(QString(), "Die Datei:\r\n\r\n/cad/Fehlt.asm\r\n\r\nkonnte nicht geöffnet werden!\r\n\r\n"
                            "Mögliche Ursache:\r\n- Falscher Pfad- und/oder Dateiname.\r\n- Kein Zugriffsrecht.");
    // The box was unticked by the step before, so this is a real change and sets off a fill for
    // the second assembly.
    pane.ChViewGrafik->setChecked(true);
    EXPECT_FALSE(pane.dataFrame->isHidden());
    EXPECT_TRUE(pane.viewer->isHidden());
}

// An assembly whose path differs from an open document's only in letter case is another
// file: its picture shows.
TEST_F(PanePictures, AFileNamedLikeAnOpenOneButForLetterCaseShowsItsPicture)
{
    const QString assembly = sample("GETRIEBE.asm");
    // QFile::copy does not overwrite, so on a file system that ignores letter case the copy fails
    // and the test stops here.
    ASSERT_TRUE(QFile::copy(sample("Getriebe.asm"), assembly));
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
                       "VALUES ('Getriebe', '0', 'GETRIEBE.asm', ?, '/cad/Welle.par')",
                       {assembly});
    auto session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    session->open(sample("Getriebe.asm"));
    views->EnthaltenInAssemb(1, "/cad/Welle.par");
    DetailPane& pane = views->panes[PaneAssemblies];
    pane.ChViewGrafik->setChecked(true);
    EXPECT_TRUE(pane.ChViewGrafik->isChecked());
    EXPECT_EQ(pane.viewer->fileName(), assembly);
    session->quit();
}

// Covers both ways to a document, the "Anschauen" button and the pane's tick box, with rights that
// leave out status 4.
TEST_F(PanePictures, RightsRefuseThePictureAndTheViewer)
{
    addDocument("WeldTabelle", "Rahmen", sample("Grundrahmen.pwd"), 4);
    addDocument("AssembTabelle", "Getriebe", sample("Getriebe.asm"), 4);
    // Status 4 is the one missing from the list, and both documents above are stored with it.
    state.RightsAndClause = " AND ( Status = 0 OR Status = 1 OR Status = 2 OR Status = 3 OR Status = 5)";
    views->ContainingWeldKey.filename = sample("Grundrahmen.pwd");
    // The two refusals differ in wording by pane: the weldment is called a drawing, its assembly a
    // model of the drawing.
    ui.expectBox("Keine Zugriffsberechtigung",
                 "Grundrahmen.pwd\r\n\r\nACHTUNG!\r\nSie haben auf diese Zeichnung keine Zugriffsberechtigung.");
    views->LinkToolbarClick(PaneWeldments, browser->TlbAssembInWeld->indexOf("Anschauen"));
    views->ContentsPath = sample("Getriebe.asm");
    ui.expectBox("Keine Zugriffsberechtigung",
                 "Getriebe.asm\r\n\r\nACHTUNG!\r\nSie haben auf dieses Modell der Zeichnung keine Zugriffsberechtigung.");
    views->LinkToolbarClick(PaneWeldAssembly, browser->TlbWeldMadeOf->indexOf("Anschauen"));
    EXPECT_TRUE(views->hooks.calls.isEmpty());

    connection.execute("INSERT INTO VerbindungWeldAssemb (DokuBezWeld, RevBezWeld, DateinameAssemb, PfadAssemb) "
                       "VALUES ('Rahmen', '0', 'Getriebe.asm', ?)",
                       {sample("Getriebe.asm")});
    views->WeldHasAssembly("Rahmen", "0");
    DetailPane& pane = views->panes[PaneWeldAssembly];
    ui.expectBoxContaining("Keine Zugriffsberechtigung", "auf dieses Modell der Zeichnung");
    pane.ChViewGrafik->setChecked(true);
    EXPECT_TRUE(pane.viewer->fileName().isEmpty());
    EXPECT_FALSE(pane.dataFrame->isHidden());
    // The rights hold back the picture alone; the values from the document table are filled in all
    // the same.
    EXPECT_EQ(value(pane, ValueDokuBez), "Getriebe");

    state.RightsAndClause.clear();
    connection.execute("DROP TABLE WeldTabelle");  // every state visible: no query
    // The same button and path that were refused above now reach the viewer, and with WeldTabelle
    // dropped a lookup of the status could not have succeeded.
    views->LinkToolbarClick(PaneWeldments, browser->TlbAssembInWeld->indexOf("Anschauen"));
    EXPECT_EQ(views->hooks.calls, QStringList({"ShowTemplateInSmartView(" + sample("Grundrahmen.pwd") + ")"}));
}

TEST_F(WhereUsedTest, MadeOfListComesPartsFirstAndFindsSpecialTables)
{
    // Five links to one file make one row, so with Norm.par and Antrieb.asm the list has three.
    for (int i = 0; i < 5; ++i)
        linkAssembly("Getriebe", "0", "/cad/Welle.PAR");
    linkAssembly("Getriebe", "0", "/cad/Norm.par");
    linkAssembly("Getriebe", "0", "/cad/Antrieb.asm", true);
    addDocument("PartTabelle", "Welle", "/cad/Welle.PAR", 3);
    addDocument("STbl2Tabelle", "Norm", "/cad/Norm.par", 0);
    views->BuildMadeOfList("Getriebe", "0");
    const QStringList rows = listRows(PaneComponents);
    ASSERT_EQ(rows.size(), 3);
    // Antrieb.asm must come last. The order of the two parts before it is left open, which is why
    // the row of Norm.par is worked out further down.
    EXPECT_EQ(rows[2], "Antrieb.asm|/cad/Antrieb.asm");
    // Filled, the list keeps its designed widths, "Pfad- u. Dateiname" whole.
    const QHeaderView* header = views->lists[PaneComponents].view->horizontalHeader();
    EXPECT_EQ(header->sectionSize(0), ui::twipsToPixels(3000));
    EXPECT_EQ(header->sectionSize(1), ui::twipsToPixels(12000));
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), header->fontMetrics().horizontalAdvance(
                                                   header->model()->headerData(column, Qt::Horizontal).toString()));
    // Building the list selects its first row; the path is the part of the row text after the bar.
    EXPECT_EQ(views->SelectedComponentPath, rows[0].section('|', 1, 1));

    DetailPane& pane = views->panes[PaneComponents];
    // The upper-case ending still leads to the part table, the first one searched, hence the 0.
    views->ShowComponentDetail("/cad/Welle.PAR");
    EXPECT_EQ(value(pane, ValueDokuBez), "Welle");
    EXPECT_EQ(browser->LinkedDocSpecialTable, 0);

    const int norm = rows[0].startsWith("Norm") ? 0 : 1;
    views->lists[PaneComponents].view->setCurrentIndex(views->lists[PaneComponents].model->index(norm, 0));
    EXPECT_EQ(views->SelectedComponentPath, "/cad/Norm.par");
    EXPECT_EQ(value(pane, ValueDokuBez), "Norm");
    // Norm.par is missing from the part table and from the first special table, and is found in
    // the second.
    EXPECT_EQ(browser->LinkedDocSpecialTable, 2);
    EXPECT_TRUE(showsTypePicture(PaneComponents, 10));
    // The double click gets a path that exists on disk, so a missing file can't be the reason for
    // the box. LinkedDocSpecialTable still stands at 2.
    const QString normFile = writeFile("cad/Norm.par");
    views->SelectedComponentPath = normFile;
    ui.expectBoxContaining("Bearbeiten der Dokumente in den Sondertabellen", "Wenden Sie sich an ihren Systemadministrator");
    views->ComponentDoubleClick(PaneComponents);
    EXPECT_TRUE(views->hooks.calls.isEmpty());

    // Another list's selection goes by the file's type again.
    linkAssembly("Getriebe", "0", "/cad/Welle.par");
    views->EnthaltenInAssemb(1, "/cad/Welle.par");
    views->FillContainingAssemblyPane();
    // Filling the other pane has put the 2 left by Norm.par back to 0.
    EXPECT_EQ(browser->LinkedDocSpecialTable, 0);
}

// Shows the two lookup rules of the contents panes side by side. The drawing's model is sought by
// its ending, in the part table, and its row in a special table goes unnoticed. The weldment's
// content is sought in AssembTabelle despite its .par ending.
TEST_F(WhereUsedTest, ContentsPanesLookInTheirTables)
{
    addDocument("STbl1Tabelle", "Norm", "/cad/Norm.par", 0);
    addDocument("AssembTabelle", "Welle als Baugruppe", "/cad/Welle.par", 3);
    views->ShowDrawingModelDetails("/cad/Norm.par");
    EXPECT_FALSE(views->panes[PaneModels].notice->isHidden());
    EXPECT_TRUE(value(views->panes[PaneModels], ValueDokuBez).isEmpty());
    views->ShowWeldAssemblyDetails("/cad/Welle.par");
    EXPECT_EQ(value(views->panes[PaneWeldAssembly], ValueDokuBez), "Welle als Baugruppe");
    EXPECT_EQ(value(views->panes[PaneWeldAssembly], ValueStatusWord), "(Freigegeben)");
}

}  // namespace

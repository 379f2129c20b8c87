/*
 * Tests the viewers, the revision list and the characteristics list of the information pages
 * against a real database and sample CAD files. Three fixtures extend the common one: the first
 * adds sample documents and a connector to a CAD session, the second inserts revisions, the third
 * filters the marked rows. Each test calls a page method and then reads the result from the page's
 * grid, the viewers' file names or the database. Message boxes are announced to the user interface
 * double before the call that raises them.
 */
#include "tormida/infopages/InfoPagesTest.h"

#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/PanelStatusBar.h"
#include "testing/cadfiles/SectorSizes.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Gives the state a connector without a running session, so files count as not open in the CAD
// program until a test calls setRunning. The flag detached records whether the pages called the
// DetachViewers hook.
class Pictures : public InfoPagesTest {
protected:
    void SetUp() override
    {
        InfoPagesTest::SetUp();
        state.solidEdge = &connector;
        state.CheckInOutOn = 1;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        // LargeViewerKeepsOneReviewRow reads the text of panel 2, so the panels have to exist
        // first.
        browser->StatusBarDatei->addPanels(3);
        pages->hooks.DetachViewers = [this] { detached = true; };
    }
    QString sample(const QString& name) const { return samples.folder + u'/' + name; }
    // Reads the table itself instead of asking the pages, so a row left behind by an earlier
    // document would show up as an extra entry.
    QStringList reviewRows()
    {
        db::Recordset rows(connection, "SELECT DokuBezNutzer, filenameNutzer FROM CheckInOut WHERE ADNutzer = 2", {},
                           db::LockType::ReadOnly);
        QStringList found;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            found << rows["DokuBezNutzer"].textOrEmpty() + "|" + rows["filenameNutzer"].textOrEmpty();
        return found;
    }

    cad::SessionConnector connector;
    cad::SampleSet samples;
    bool detached = false;
};

TEST_F(Pictures, PageViewerTakesTheViewerOfTheType)
{
    // The upper-case extension shows that the viewer is chosen without regard to letter case.
    QString drawing = sample("Welle.dft");
    drawing.replace(".dft", ".DFT");
    QFile::rename(sample("Welle.dft"), drawing);
    EXPECT_TRUE(pages->ShowInSmartView(drawing));
    EXPECT_EQ(browser->SEDraftX1->fileName(), drawing);
    EXPECT_TRUE(pages->ShowInSmartView(sample("Welle.par")));
    EXPECT_EQ(browser->SEPartX1->fileName(), sample("Welle.par"));
    EXPECT_EQ(browser->SEDraftX1->fileName(), drawing);  // left behind the part viewer

    // A file that does not exist is reported in a box and gives false, without touching the
    // DetachViewers hook.
    ui.expectBoxContaining("Anzeigen im Viewer", "konnte nicht geöffnet werden!");
    EXPECT_FALSE(pages->ShowInSmartView(rootPath("fehlt.par")));

    // From here the part is open in a running session, so the same call that succeeded above is
    // refused and the viewers are detached.
    auto session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    session->open(sample("Welle.par"));
    ui.expectBoxContaining("Geöffnetes Dokument", "ist eines der geöffneten Dokumente!");
    EXPECT_FALSE(pages->ShowInSmartView(sample("Welle.par")));
    EXPECT_TRUE(detached);

    // A file whose path differs from the open one's only in letter case is another file:
    // both viewers of the pages show it.
    detached = false;
    const QString upper = sample("WELLE.par");
    // QFile::copy refuses an existing target, so this assertion stops the test on a file system
    // that ignores letter case.
    ASSERT_TRUE(QFile::copy(sample("Welle.par"), upper));
    EXPECT_TRUE(pages->ShowInSmartView(upper));
    EXPECT_EQ(browser->SEPartX1->fileName(), upper);
    EXPECT_TRUE(pages->ShowTemplateInSmartView("KV-10001", "A", "WELLE.par", upper));
    EXPECT_EQ(browser->SEpartXSmartView->fileName(), upper);
    EXPECT_FALSE(detached);
    session->quit();
}

// A part and a drawing that another writer made in sectors of 4096 bytes (libgsf's own
// writer, a compound file of version 4) are shown as the suite's own are.
TEST_F(Pictures, DocumentsInLargeSectorsAreShown)
{
    cadfiles::writeInSectorsOf({sample("Welle.par"), sample("Welle.dft")}, 4096);
    EXPECT_TRUE(pages->ShowInSmartView(sample("Welle.par")));
    EXPECT_EQ(browser->SEPartX1->readyState(), cad::DocumentViewer::Complete);
    EXPECT_TRUE(pages->ShowInSmartView(sample("Welle.dft")));
    EXPECT_EQ(browser->SEDraftX1->readyState(), cad::DocumentViewer::Complete);
}

// Follows the review row through three documents shown in turn: the second replaces the row of the
// first, and a template removes the row without adding one.
TEST_F(Pictures, LargeViewerKeepsOneReviewRow)
{
    EXPECT_TRUE(pages->ShowTemplateInSmartView("Welle", "A", "Welle.par", sample("Welle.par")));
    // The row holds the full path, although the call also passes the bare file name.
    EXPECT_EQ(reviewRows(), QStringList({"Welle|" + sample("Welle.par")}));
    EXPECT_TRUE(pages->ShowTemplateInSmartView("Verweis", "Verweis", "Welle.dft", sample("Welle.dft")));
    EXPECT_EQ(reviewRows(), QStringList({"Verweis|" + sample("Welle.dft")}));
    // The file name "KV_Vorlage" marks a template, which is shown unregistered; the row of the
    // drawing shown before it goes all the same.
    EXPECT_TRUE(pages->ShowTemplateInSmartView("Verweis", "Verweis", "KV_Vorlage", sample("Welle.par")));
    EXPECT_TRUE(reviewRows().isEmpty());

    // With an empty path label the click does nothing visible, and the document frame stays.
    // isHidden reads the frame's own state, whether or not the window around it is on screen.
    pages->LblPfadDateiVorlage->clear();
    pages->CmViewVorlageClick();
    EXPECT_FALSE(browser->FrmDokuSmartView_Doku->isHidden());
    pages->LblPfadDateiVorlage->setText(sample("Welle.dft"));
    pages->CmViewVorlageClick();
    EXPECT_TRUE(browser->FrmDokuSmartView_Doku->isHidden());
    EXPECT_EQ(browser->SEDraftXSmartView->fileName(), sample("Welle.dft"));
    EXPECT_EQ(browser->StatusBarDatei->panelText(2), "Welle.dft");
    EXPECT_TRUE(reviewRows().isEmpty());
}

class Revisions : public InfoPagesTest {
protected:
    // The edit date and editor are the same in every row, so only the creation date, the revision
    // and the change text tell rows apart. Once the list is switched to edited revisions, each row
    // shows 02.01.10 and "Bearbeiter".
    void addRevision(const QString& name, const QString& revision, const QVariant& created, const QVariant& change)
    {
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Erstellt, Autor, Geaendert, Bearbeiter, "
                           "Aenderung) VALUES (?, ?, ?, 'Autorin', '2010-01-02 00:00:00', 'Bearbeiter', ?)",
                           {name, revision, created, change});
    }
};

TEST_F(Revisions, ListsChangedRevisionsInTextOrder)
{
    // Each row covers one case: "2", "10" and "1" the text order, in which "10" comes before "2";
    // 1899-12-30 the zero date, shown as an empty cell; "3" an empty change text, which is left
    // out; and "O'Neil" a quote in the name.
    addRevision("Welle", "2", "2004-03-05 10:00:00", "zwei");
    addRevision("Welle", "10", "1899-12-30 00:00:00", "zehn");
    addRevision("Welle", "1", "2004-03-01 00:00:00", "eins");
    addRevision("Welle", "3", "2004-03-01 00:00:00", "");
    addRevision("O'Neil", "0", "2004-03-01 00:00:00", "neu");
    pages->InfoRevision("PartTabelle", "Welle");
    EXPECT_EQ(gridRows(pages->DataGridRevision),
              QStringList({"1|01.03.04|Autorin|eins", "10||Autorin|zehn", "2|05.03.04|Autorin|zwei"}));
    // The list as the user sees it: its page in front of the shown browser.
    browser->showInfoPage(browser->FrmInfoDoku[0]);
    browser->show();
    const QTableView* grid = pages->DataGridRevision.view;
    ASSERT_TRUE(grid->isVisible());
    EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(QStringLiteral("05.03.04")))
        << "the dates show whole";
    // The handler reads the option, the shown tab and that tab's record, so all three are set
    // before it is called.
    pages->OpRevErstBearb[1]->setChecked(true);
    browser->SSTabDGDoku->setCurrentIndex(0);
    browser->BrowserDocumentRecord[0].DokuBez = "O'Neil";
    pages->OpRevErstBearbClick();
    EXPECT_EQ(gridRows(pages->DataGridRevision), QStringList({"0|02.01.10|Bearbeiter|neu"}));
    // "Welle" has four revisions, counting "3", which the list leaves out; "O'Neil" has one, and a
    // single revision is not enough.
    EXPECT_TRUE(pages->HasRevisions("PartTabelle", "Welle"));
    EXPECT_FALSE(pages->HasRevisions("PartTabelle", "O'Neil"));
}

// The revision list's options stand whole below their frame's caption, and the rows below
// the frame start after it.
TEST_F(Revisions, TheListOptionsShowWholeBelowTheirCaption)
{
    auto* frame = qobject_cast<QGroupBox*>(pages->OpRevErstBearb[0]->parentWidget());
    ASSERT_NE(frame, nullptr);
    // A layout places its widgets only when activated, so without this step the positions read
    // below would not be the final ones.
    if (frame->layout())
        frame->layout()->activate();  // as showing the page does
    const int caption = frame->fontMetrics().height();
    for (const QRadioButton* option : pages->OpRevErstBearb) {
        EXPECT_GE(option->geometry().top(), caption) << option->text().toStdString();
        EXPECT_GE(option->width(), option->sizeHint().width()) << option->text().toStdString();
        EXPECT_LE(option->geometry().right(), frame->contentsRect().right()) << option->text().toStdString();
    }
    // geometry() is relative to the parent widget, so these comparisons need the frame, the label
    // and the grid to be siblings.
    EXPECT_LE(frame->geometry().bottom(), pages->LblRevision->geometry().top());
    EXPECT_LE(pages->LblRevision->geometry().bottom(), pages->DataGridRevision.view->geometry().top());
}

class Characteristics : public InfoPagesTest {
protected:
    // Keeps the rows with "Vorlage" anywhere in the joined text, so test values must not contain
    // that word themselves.
    QStringList marked()
    {
        QStringList rows = gridRows(pages->DataGridMerkWert);
        return rows.filter("Vorlage");
    }
};

TEST_F(Characteristics, ListsValuesAndMarksTheTemplateLevel)
{
    browser::BrowserDocument record;
    // The empty fifth entry (E) ends the structure path after D, so F1 plays no part in the
    // template search. The quote in C'1 must survive the lookup.
    record.Hauptmerkmal = {"A1", "", "C'1", "D1", "", "F1", ""};
    record.Hauptwert[0] = 1234.5;
    record.Hauptwert[1] = -2.5;
    record.Alias[0] = "Länge";
    pages->InfoMerkWert(record);
    const QStringList rows = gridRows(pages->DataGridMerkWert);
    // Seven characteristics, seven values and two further rows, of which row 2 is the separator
    // between B and C.
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[0], "      A|A1|");
    EXPECT_EQ(rows[2], "#######|############################|##########################");
    EXPECT_EQ(rows[3], "      C|C'1|Vorlage");
    // Values show three decimals with a comma and a point between thousands, so 1234.5 becomes
    // 1.234,500; a value never set shows as 0,000.
    EXPECT_EQ(rows[9], "      a|1.234,500|Länge");
    EXPECT_EQ(rows[10], "      b|-2,500|");
    EXPECT_EQ(rows[15], "      g|0,000|");
    // No template exists yet: the mark in row 3 stands at level C, but the path stays empty.
    EXPECT_TRUE(pages->LblPfadDateiVorlage->text().isEmpty());

    // The page looks the template up in the database, from the deepest filled level up.
    connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, filename, Kategorie, Hauptmerkmal_C, Hauptmerkmal_D,"
                       " Hauptmerkmal_E, Hauptmerkmal_F, Hauptmerkmal_G) VALUES"
                       " ('V', '0', '/vorlagen/V.dft', 'KV_Vorlage', 'C''1', 'D1', '', '', '')");
    // The path is now C'1, D1, E1, F1. The inserted template has only C and D filled, so the
    // search passes F and E and stops at D.
    record.Hauptmerkmal[4] = "E1";
    pages->InfoMerkWert(record);
    EXPECT_EQ(marked(), QStringList({"      D|D1|Vorlage"}));
    EXPECT_EQ(pages->LblPfadDateiVorlage->text(), "/vorlagen/V.dft");

    record.Hauptmerkmal[2].clear();
    // Logging starts after the insert, whose text also contains "Kategorie". An empty level C
    // leaves no path to search, so no template query may run.
    connection.setStatementLog(true);
    pages->InfoMerkWert(record);
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(connection.statementLog().filter("Kategorie").isEmpty());
    connection.setStatementLog(false);

    pages->ClearInfoMerkWert();
    EXPECT_EQ(pages->DataGridMerkWert.model->rowCount(), 0);
}

}  // namespace

/*
 * Runs the favourites handlers against a database and a FormDozezazAZ whose hook calls are
 * recorded. The fixture wires the handlers to the form, so most tests act as a user would,
 * clicking rows and toolbar buttons, and then check three places: the favourite rows in table Ini,
 * the list in rsFavoriten and the recorded hook calls. Paths come from PartTabelle, so a test adds
 * a part there when its favourite is to have a file. A warning is announced through ui.expectBox
 * before the step that raises it.
 */
#include "brenvik/workflow/Favourites.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/WorkflowStateTest.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <memory>

namespace {

class FavouritesTest : public WorkflowStateTest {
protected:
    // The order matters: the printer list is replaced before the form is built on the state, the
    // hooks record before connectFavourites and load run, and the recorded calls are emptied last,
    // so that a test sees only its own.
    void SetUp() override
    {
        WorkflowStateTest::SetUp();
        state.printerNames = [] { return QStringList(); };
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        workflow::connectFavourites(state, *workbench);
        workbench->load();
        workbench->hooks.calls.clear();
    }

    void TearDown() override
    {
        // The form was built on the state, so it is destroyed before the base class takes its
        // fixture down.
        workbench.reset();
        WorkflowStateTest::TearDown();
    }

    void addPart(const QString& dokuBez, const QString& revBez, const QString& path)
    {
        // Dateiname is the part of the path after the last slash: /cad/Welle.par gives Welle.par.
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES (?, ?, ?, ?)",
                           {dokuBez, revBez, path.section('/', -1), path});
    }

    // Shows the Part favourites as the type option does.
    void showParts()
    {
        // The list below is filled for Part, and the option has to agree with it: the delete
        // buttons do nothing while no type is chosen.
        workbench->OptSEPart->setChecked(true);
        workbench->rsFavoriten = workflow::newFavouritesList();
        workbench->ReadFavourites("Part", *workbench->rsFavoriten);
        workbench->showFavourites();
    }

    // One text per row, for example "W1/A /cad/Welle.par"; a favourite without a path ends in a
    // blank, as in "GONE/B ".
    QStringList listed() const
    {
        QStringList rows;
        db::Recordset& list = *workbench->rsFavoriten;
        for (int i = 0; i < list.recordCount(); ++i)
            rows << list.textAt(i, 0) + "/" + list.textAt(i, 1) + " " + list.textAt(i, 3);
        return rows;
    }

    int favouriteRows() const
    {
        // Counts over all types, so it also sees favourites that the shown Part list does not
        // hold.
        return connection.firstRow("SELECT COUNT(*) FROM Ini WHERE Feld2 = 'Favoriten'")->at(0).toInt();
    }

    // The current row is set first because SelectFavourite acts on it; setCurrentIndex alone emits
    // no clicked signal, so that is sent by hand.
    void clickRow(int row)
    {
        const QModelIndex index = workbench->DGFavoriten->model()->index(row, 0);
        workbench->DGFavoriten->setCurrentIndex(index);
        Q_EMIT workbench->DGFavoriten->clicked(index);
    }

    std::unique_ptr<FormDozezazAZ> workbench;
};

TEST_F(FavouritesTest, AFavouriteIsWrittenOnceAndListedWithThePathItsTableHoldsNow)
{
    addPart("W1", "A", "/cad/Welle.par");
    workflow::WriteFavourite(state, "Part", "W1", "A");
    workflow::WriteFavourite(state, "Part", "W1", "A");
    // No part is added for GONE: the favourite is stored all the same and listed with an empty
    // path.
    workflow::WriteFavourite(state, "Part", "GONE", "B");
    EXPECT_EQ(favouriteRows(), 2);
    // The path changes after the favourite was written, so the expected /neu/Welle.par proves that
    // the list takes it from PartTabelle when it is filled.
    connection.execute("UPDATE PartTabelle SET filename = '/neu/Welle.par'");
    showParts();
    EXPECT_EQ(listed(), QStringList({"W1/A /neu/Welle.par", "GONE/B "}));
}

TEST_F(FavouritesTest, ChoosingLoadsTheFileOrWarnsAboutADeletedRecord)
{
    addPart("W1", "A", "/cad/Welle.par");
    // Written first, so GONE stands in row 0 and W1 in row 1.
    workflow::WriteFavourite(state, "Part", "GONE", "B");
    workflow::WriteFavourite(state, "Part", "W1", "A");
    showParts();
    workbench->FrmArray[11]->show();
    state.CurrentDocument.filename = "/cad/gezeigt.par";

    ui.expectBox("Favoriten", "Dokumentname: GONE\r\nRevision:               B\r\n\r\n"
                              "Die Datei ist in der Datenbank nicht vorhanden!");
    clickRow(0);
    // The warning leaves the shown document, the hooks and the open frame as they were.
    EXPECT_EQ(state.CurrentDocument.filename, "/cad/gezeigt.par");
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
    EXPECT_FALSE(workbench->FrmArray[11]->isHidden());

    // In the management state a click only marks the row.
    workbench->TBarFavVerlassen->click(workbench->TBarFavVerlassen->indexOf("Verwalten....."));
    clickRow(1);
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
    // Leaving the management state gives the click its meaning back, so the same row now loads its
    // file.
    workbench->TBarFavVerwalten->click(workbench->TBarFavVerwalten->indexOf("Verlassen"));

    clickRow(1);
    EXPECT_EQ(workbench->hooks.calls, QStringList({"ReadDocumentFile", "AddLastUsedDocument(/cad/Welle.par)"}));
    EXPECT_TRUE(workbench->FrmArray[11]->isHidden());
}

TEST_F(FavouritesTest, DeletingChangesListAndRowsTogether)
{
    // Three Part rows and the Draft row below make four stored favourites, of which only three are
    // listed.
    for (const char* name : {"W1", "W2", "W3"})
        workflow::WriteFavourite(state, "Part", name, "A");
    workflow::WriteFavourite(state, "Draft", "Z1", "A");
    showParts();
    const int deleteRow = workbench->TBarFavVerwalten->indexOf("Zeile löschen");
    const int deleteAll = workbench->TBarFavVerwalten->indexOf("Alle löschen");
    // With W1 current, one click takes it from both places: 3 listed become 2, 4 stored become 3.
    workbench->rsFavoriten->moveFirst();
    workbench->TBarFavVerwalten->click(deleteRow);
    EXPECT_EQ(listed(), QStringList({"W2/A ", "W3/A "}));
    EXPECT_EQ(favouriteRows(), 3);

    // Without a chosen type neither button deletes anything, in the list or the table.
    workbench->OptSEPart->setAutoExclusive(false);
    // This works only with auto-exclusion off, since Qt does not let the checked button of an
    // exclusive group be unchecked.
    workbench->OptSEPart->setChecked(false);
    workbench->TBarFavVerwalten->click(deleteAll);
    workbench->TBarFavVerwalten->click(deleteRow);
    EXPECT_EQ(listed().size(), 2);
    EXPECT_EQ(favouriteRows(), 3);
    workbench->OptSEPart->setChecked(true);
    workbench->TBarFavVerwalten->click(deleteAll);
    EXPECT_TRUE(listed().isEmpty());
    // The Draft row is the one left: "Alle löschen" covers the favourites listed, not the whole
    // table.
    EXPECT_EQ(favouriteRows(), 1);
    workbench->TBarFavVerwalten->click(deleteRow);  // an empty list: nothing
    EXPECT_EQ(favouriteRows(), 1);
}

TEST_F(FavouritesTest, AWorkflowDocumentIsAddedByItsPathAndAnUnknownPathIsWarnedAbout)
{
    addPart("W1", "A", "/cad/Welle.par");
    // The extension .doc belongs to no CAD type, so nothing is written and no box appears,
    // although a part of the same base name exists.
    workflow::ZuFavoritenWorkflow(state, "/cad/Welle.doc");
    EXPECT_EQ(favouriteRows(), 0);
    workflow::ZuFavoritenWorkflow(state, "/cad/Welle.par");
    EXPECT_EQ(favouriteRows(), 1);
    ui.expectBox("Favoriten", "/cad/fehlt.par\r\n\r\nDer Eintrag bei Favoriten konnte\r\nnicht erfolgreich durchgeführt "
                              "werden!\r\n\r\nMögliche Ursache:\r\n- Datei ist in der Tabelle nicht vorhanden.\r\n"
                              "- Falscher Pfad-/Dateiname.");
    // The ending .par gives the type, but PartTabelle has no such path, hence the warning and an
    // unchanged count.
    workflow::ZuFavoritenWorkflow(state, "/cad/fehlt.par");
    EXPECT_EQ(favouriteRows(), 1);
}

TEST_F(FavouritesTest, AFavouriteChosenForTheExchangeNamesTheReplacement)
{
    addPart("W1", "B", "/cad/Welle-B.par");
    // Status and editor are taken over with the names and the path; they come back below as 1 and
    // hahn.
    connection.execute("UPDATE PartTabelle SET Status = 1, Bearbeiter = 'hahn'");
    workflow::WriteFavourite(state, "Part", "W1", "B");
    showParts();
    workbench->FavouritesForExchange = true;
    // The button is made a pressed check button beforehand, so that its return to Default below is
    // a real change.
    workbench->ToolbarExchange->setStyle(8, ui::ButtonStyle::Check);
    workbench->ToolbarExchange->setValue(8, true);
    clickRow(0);
    EXPECT_EQ(workbench->TxtExch[0]->text(), "W1");
    EXPECT_EQ(workbench->TxtExch[1]->text(), "B");
    EXPECT_EQ(workbench->TxtExch[2]->text(), "Welle-B.par");
    EXPECT_EQ(workbench->TxtExch[3]->text(), "/cad/Welle-B.par");
    EXPECT_EQ(workbench->ReplacementStatus, 1);
    EXPECT_EQ(workbench->ReplacementEditor, "hahn");
    EXPECT_TRUE(workbench->hooks.calls.contains("ShowStatusLabel(1,1,hahn)"));
    // One choice ends the exchange mode, so the next click on a favourite loads its file again.
    EXPECT_FALSE(workbench->FavouritesForExchange);
    EXPECT_EQ(workbench->ToolbarExchange->style(8), ui::ButtonStyle::Default);
    // Naming a replacement must not load its document as well.
    EXPECT_FALSE(workbench->hooks.calls.contains("ReadDocumentFile"));
}

}  // namespace

/*
 * Drives the favourites panel by toolbar presses and direct calls, against a fixture holding the
 * parts Welle, Lager and Rad. The results are seen from two sides: stored() queries the Ini rows
 * themselves, while listed() reads the recordset bound to the grid. The two can differ, because
 * the panel keeps a list of its own beside the stored rows. An answer must be queued before the
 * action that raises its box, since the box opens within that action.
 */
#include "tormida/workflow/PanelTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {

class FavouritesPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        for (const char* name : {"Welle", "Lager", "Rad"})
            addPart(name);
        // Comes after the parts are added, so that the loaded table holds them.
        browser().loadTable(1);
    }
    // Every user's favourites as user:type:name:revision, such as "mueller:Part:Welle:A". The user
    // is not filtered, so a test can show that another user's row survived, and the sorting makes
    // the result independent of the order of insertion.
    QStringList stored()
    {
        QStringList rows;
        for (const QVariantList& row : connection.allRows(
                 "SELECT Feld1, Feld3, Feld4, Feld5 FROM Ini WHERE Feld2 = 'Favoriten' ORDER BY Feld1, Feld3, Feld4"))
            rows.append(row[0].toString() + ":" + row[1].toString() + ":" + row[2].toString() + ":" + row[3].toString());
        return rows;
    }
    // The bound list in its own order as name|file name. Only the part after the last slash is
    // kept, so ".../cad/Rad.par" gives "Rad|Rad.par" and an empty path gives "Alt|". Without a
    // bound list the result is empty.
    QStringList listed()
    {
        QStringList rows;
        db::Recordset* list = favourites->DGFavoriten.rows();
        for (int row = 0; list && row < list->recordCount(); ++row)
            rows.append(list->textAt(row, list->fieldIndex("DokuBez")) + "|"
                        + list->textAt(row, list->fieldIndex("filename")).section('/', -1));
        return rows;
    }
    // Moves the list to the named row, which in normal mode is already the choice. textAt counts
    // rows from 0 and setAbsolutePosition from 1, hence row + 1. A name that is not listed moves
    // nothing.
    void choose(const QString& name)
    {
        db::Recordset* list = favourites->DGFavoriten.rows();
        for (int row = 0; row < list->recordCount(); ++row)
            if (list->textAt(row, list->fieldIndex("DokuBez")) == name)
                list->setAbsolutePosition(row + 1);
    }
    void openPanel() { press(browser().ToolbarSEDokTop, "Favoriten...."); }
    QString currentPart() { return (*state.TypeRecordset[0])["DokuBez"].text(); }
};

TEST_F(FavouritesPanelTest, AddingTwiceKeepsOneRowAndNothingIsAddedWithoutADocument)
{
    browser().BrowserDocumentRecord[0] = {};
    press(browser().ToolbarSEDokTop, "Zu Favoriten");
    EXPECT_TRUE(stored().isEmpty());
    browser().BrowserDocumentRecord[0].DokuBez = "Welle";
    browser().BrowserDocumentRecord[0].RevBez = "A";
    browser().BrowserDocumentRecord[0].filename = rootPath("cad/Welle.par");
    press(browser().ToolbarSEDokTop, "Zu Favoriten");
    press(browser().ToolbarSEDokTop, "Zu Favoriten");
    EXPECT_EQ(stored(), QStringList({"mueller:Part:Welle:A"}));
    EXPECT_EQ(favourites->FavouritesRecordset[0]->recordCount(), 1);

    // The differing case separates the two duplicate checks: "WELLE" is new to the list, which
    // grows to 2, but is found among the stored rows, which stay at 1.
    favourites->WriteFavourite("WELLE", "a", 0, rootPath("cad/Welle.par"));
    EXPECT_EQ(favourites->FavouritesRecordset[0]->recordCount(), 2) << "the list compares exactly";
    EXPECT_EQ(stored().size(), 1) << "the stored look-up ignores case";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FavouritesPanelTest, AFileTypesListIsReadAgainAtEveryOpeningAndAChosenFavouriteGoesToItsRow)
{
    // Written straight to Ini, past the panel, so only a fresh read can show these rows. "Alt" has
    // no part behind it, and schulz's row must not appear in mueller's list.
    addRow("mueller", "Favoriten", "Part", "Rad", "A");
    addRow("mueller", "Favoriten", "Part", "Alt", "A");
    addRow("schulz", "Favoriten", "Part", "Lager", "A");
    openPanel();
    EXPECT_EQ(listed(), QStringList({"Alt|", "Rad|Rad.par"})) << "a deleted document has no path";
    openPanel();
    addRow("mueller", "Favoriten", "Part", "Lager", "A");
    openPanel();
    EXPECT_EQ(listed(), QStringList({"Alt|", "Lager|Lager.par", "Rad|Rad.par"})) << "Brenvik's insert is read";

    choose("Lager");
    EXPECT_EQ(currentPart(), "Lager");
    EXPECT_TRUE(browser().FrmFavoriten->isHidden());
    EXPECT_FALSE(browser().ToolbarSEDokTop->value(12));

    openPanel();
    // "Alt" is listed but cannot be reached in the table; the panel closes after the box just as
    // it does after a hit.
    ui.queueAnswer(ui::Answer::Ok);
    choose("Alt");
    EXPECT_TRUE(boxShown("Favoriten", "Datei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                      "es ist ein <Neuaufbau> erforderlich.\r\noder\r\n"
                                      "Sie haben keine Zugriffsberechtigung!\r\noder\r\nTabelle ist gefiltert!"));
    EXPECT_TRUE(browser().FrmFavoriten->isHidden());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FavouritesPanelTest, ANameFoundWithAnotherRevisionIsNotFound)
{
    // The part exists only with revision A, so the name alone matches. The failed search must
    // leave the table on its first row, index 0.
    addRow("mueller", "Favoriten", "Part", "Rad", "B");
    openPanel();
    ui.queueAnswer(ui::Answer::Ok);
    choose("Rad");
    EXPECT_TRUE(boxShownContaining("Favoriten", "Tabelle ist gefiltert!"));
    EXPECT_EQ(state.TypeRecordset[0]->currentIndex(), 0);
}

TEST_F(FavouritesPanelTest, AFilteredTableOffersToLiftItsFilter)
{
    addRow("mueller", "Favoriten", "Part", "Rad", "A");
    // Only the mode is set; the rows themselves are not narrowed. That is why Rad is still reached
    // after the filter is kept with No.
    state.TypeMode[0] = kModeFiltered;
    openPanel();
    ui.queueAnswer(ui::Answer::No);
    choose("Rad");
    EXPECT_TRUE(boxShownContaining("Filterung der Tabelle 'Bauteile' aufheben?", "ist gefiltert!"));
    EXPECT_EQ(currentPart(), "Rad");
}

TEST_F(FavouritesPanelTest, TheManagementModeDeletesThisUsersFavouritesOfTheTypeOnly)
{
    // Two rows fit both user and type; the other two differ in one of them, the type (Draft) or
    // the user (schulz), and must outlast "Alle löschen".
    addRow("mueller", "Favoriten", "Part", "Rad", "A");
    addRow("mueller", "Favoriten", "Part", "Welle", "A");
    addRow("mueller", "Favoriten", "Draft", "Plan", "A");
    addRow("schulz", "Favoriten", "Part", "Rad", "A");
    openPanel();
    press(browser().TBarFavVerlassen, "Verwalten.....");
    EXPECT_TRUE(favourites->managementMode());
    // Makes Welle the current row, which is the one "Zeile löschen" then removes, leaving Rad.
    choose("Welle");
    EXPECT_FALSE(browser().FrmFavoriten->isHidden()) << "moving in management mode chooses nothing";
    press(browser().TBarFavVerwalten, "Zeile löschen");
    EXPECT_EQ(listed(), QStringList({"Rad|Rad.par"}));
    press(browser().TBarFavVerwalten, "Alle löschen");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(stored(), QStringList({"mueller:Draft:Plan:A", "schulz:Part:Rad:A"}));
    press(browser().TBarFavVerwalten, "Verlassen");
    EXPECT_FALSE(favourites->managementMode());
}

TEST_F(FavouritesPanelTest, AFavouriteByPathGoesToItsFileType)
{
    // The extension .dft leads to tab 3, whose list gets loaded although the panel was never
    // opened; .txt belongs to no tab and stores nothing.
    favourites->AddFavourite("/cad/Plan.dft", "Plan", "A");
    favourites->AddFavourite("/cad/notiz.txt", "Notiz", "A");
    EXPECT_EQ(stored(), QStringList({"mueller:Draft:Plan:A"}));
    EXPECT_TRUE(favourites->FavouritesLoaded[3]);
}

}  // namespace

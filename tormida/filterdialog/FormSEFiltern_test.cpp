/*
 * Checks the filter window from loading to unloading against the shared program state. Some tests
 * build their own window on that state after setting documents and rights, because load() is what
 * copies them into the status bar and the access line. The unload test uses the fixture's dialog
 * instead, and reads back what reached the settings group. The page test borrows the fixture
 * dialog's hooks, since opening the window calls back into the browser through them.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "testing/core/CutTexts.h"
#include "tormida/savedfilters/SavedFilterStorage.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using FormSEFilternTest = FilterDialogTest;

// The rights are set before the window exists and loaded afterwards, so the expected texts come
// from load(). The seven main value rows are the ones for a to g.
TEST_F(FormSEFilternTest, LoadShowsTheSelectedDocumentAndTheUsersRights)
{
    state.SelectedDocument.Dateiname = "welle.par";
    state.SelectedDocument.filename = "/cad/welle.par";
    state.RightsClause = " WHERE ( Status = 3)";
    state.StatusVisible = {0, 0, 0, 1, 0, 0};
    filterdialog::FormSEFiltern window(state);
    window.load();
    EXPECT_TRUE(state.Filter.windows.FormSEFilternLoaded);
    EXPECT_EQ(window.StatusBarDatei->panelText(2), "welle.par");
    EXPECT_EQ(window.StatusBarDatei->panelText(4), "/cad/welle.par");
    EXPECT_EQ(window.LblZugriffSEFiltern->text(), "Zugriffsberechtigung:             3=Freigegeben");
    EXPECT_EQ(state.Filter.MainValueRecordset->recordCount(), 7);
}

// Each page of the window shows every text whole, opened on a document with the office's
// long name in a long folder; one status frame stands where the frames of all tables lie.
TEST_F(FormSEFilternTest, EveryPageShowsItsTextsWholeWithALongDocument)
{
    addDocument(kParts, {{"DokuBez", "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang"}, {"RevBez", "C"},
                         {"Projekt", "Hauptgetriebe Baureihe 2024"}, {"Titel", "Zwischenwelle mit Passfedernut"}});
    state.SelectedDocument.Dateiname = "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par";
    state.SelectedDocument.filename = "/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/"
                                      "Antriebseinheit_Hauptgetriebe_Rev_C/Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par";
    filterdialog::FormSEFiltern window(state);
    window.hooks = dialog->hooks;
    window.load();
    window.show();
    // Opening comes after show() and prepares only the page shown; the loop then turns to the
    // others, so each page is measured with its own controls laid out.
    window.OpenFilterDialog();
    for (int page = 0; page < window.SSTabDGFilter->count(); ++page) {
        window.SSTabDGFilter->setCurrentIndex(page);
        EXPECT_EQ(testing_layout::cutTextReport(window), "") << page;
    }
}

// Only StatusVisible changes between the cases while the rights clause stays the same, so the line
// must follow the array. An entry of 2 adds nothing to the text: {0, 2, 0, 1, 0, 0} names status 3
// alone.
TEST_F(FormSEFilternTest, TheAccessLineIsTheBrowsersLegendOfTheSameRights)
{
    struct Case {
        std::array<int16_t, 6> visible;
        QString line;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 1, 0}, "Berechtigung: 4=Festgeschr.;"},
        {{0, 0, 0, 1, 0, 1}, "Zugriffsberechtigung:             3=Freigegeben 5=Ungültig;"},
        {{0, 2, 0, 1, 0, 0}, "Zugriffsberechtigung:             3=Freigegeben"},
    };
    for (const Case& c : cases) {
        state.StatusVisible = c.visible;
        state.RightsClause = " WHERE ( Status = 3)";
        filterdialog::FormSEFiltern window(state);
        window.load();
        EXPECT_EQ(window.LblZugriffSEFiltern->text(), c.line);
    }
}

TEST_F(FormSEFilternTest, UnloadStoresTheSavedFiltersOnlyWithADatabase)
{
    for (auto& list : state.SavedFilterRecordset) {
        list = savedfilters::newSavedFilterList();
        list->addNew();
        (*list)["Filtername"].setValue("Wellen");
        (*list)["Filterstring"].setValue("Projekt\\P1\\0\\Projekt|");
        list->update();
    }
    // With the database closed, unloading writes no row but still releases the lists.
    state.DatabaseOpen = false;
    dialog->unload();
    EXPECT_TRUE(groupRows("Filterwerte").isEmpty());
    EXPECT_EQ(state.SavedFilterRecordset[0], nullptr);

    // Entry 3 alone is filled again, so the second unload must skip the released lists and store
    // one row, under the type word Draft.
    state.SavedFilterRecordset[3] = savedfilters::newSavedFilterList();
    state.SavedFilterRecordset[3]->addNew();
    (*state.SavedFilterRecordset[3])["Filtername"].setValue("Blatt");
    (*state.SavedFilterRecordset[3])["Filterstring"].setValue("x");
    state.SavedFilterRecordset[3]->update();
    state.DatabaseOpen = true;
    dialog->unload();
    EXPECT_EQ(groupRows("Filterwerte"), QStringList({"mueller|Draft|Blatt|x"}));
}

}  // namespace

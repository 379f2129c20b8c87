/*
 * Tests how a click in the structure tree turns into filter slots, info rows, a template path and
 * narrowed value lists. The fixture fills a part table and DraftTabelle and builds the tree root;
 * the tests then call TreeViewStrukMerk_NodeClick on nodes found by their text and read the
 * outcome from the dialog and from state.Filter. A click also builds the next level, so the tests
 * click a parent before they look up its child. An expected box is announced to ui before the
 * click that raises it.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/ui/DataCombo.h"
#include "testing/core/CutTexts.h"
#include "tormida/filterdialog/TemplateDrawing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {


class StructureTreeTest : public FilterDialogTest {
protected:
    void SetUp() override
    {
        FilterDialogTest::SetUp();
        // Two parts share Welle in C and differ in D, so a click on Welle keeps the values 10 and
        // 20, while a1 with 30 and o1 without a Hauptwert_a fall away.
        addDocument(kParts, {{"DokuBez", "w1"}, {"Hauptmerkmal_C", "Welle"}, {"Hauptmerkmal_D", "glatt"},
                             {"Hauptwert_a", 10.0}, {"Material", "Stahl"}, {"Status", 1}});
        addDocument(kParts, {{"DokuBez", "w2"}, {"Hauptmerkmal_C", "Welle"}, {"Hauptmerkmal_D", "genutet"},
                             {"Hauptwert_a", 20.0}, {"Material", "Alu"}, {"Status", 1}});
        addDocument(kParts, {{"DokuBez", "a1"}, {"Hauptmerkmal_C", "Achse"}, {"Hauptwert_a", 30.0}, {"Status", 1}});
        addDocument(kParts, {{"DokuBez", "o1"}, {"Hauptmerkmal_C", "O'Neil"}, {"Hauptmerkmal_D", "Kind"},
                             {"Status", 1}});
        // Both templates lie below Welle, one for genutet and one for glatt: Welle alone finds
        // two, Welle with genutet finds one.
        addDocument(QStringLiteral("DraftTabelle"), {{"DokuBez", "v1"}, {"Kategorie", "KV_Vorlage"},
                                                     {"filename", "/vorlagen/welle.dft"}, {"Hauptmerkmal_C", "Welle"},
                                                     {"Hauptmerkmal_D", "genutet"}});
        addDocument(QStringLiteral("DraftTabelle"), {{"DokuBez", "v2"}, {"Kategorie", "KV_Vorlage"},
                                                     {"filename", "/vorlagen/andere.dft"}, {"Hauptmerkmal_C", "Welle"},
                                                     {"Hauptmerkmal_D", "glatt"}});
        // Comes after the part rows because the nodes are read from them: Welle, Achse and O'Neil
        // become the three children of the root item.
        dialog->BuildCharacteristicTreeRoot(kParts, QString());
    }

    // Searches all levels, since the characteristics hang below the root item, and gives the first
    // exact match, or nullptr when no node has the text.
    QTreeWidgetItem* node(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found =
            dialog->TreeViewStrukMerk->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The number of slots taken in the first table entry, the one these tests work on.
    int slots() const { return state.Filter.FilterCount[0]; }
};

TEST_F(StructureTreeTest, AChosenCharacteristicTakesASlotAndNarrowsTheLists)
{
    ASSERT_EQ(dialog->TreeViewStrukMerk->topLevelItem(0)->childCount(), 3);
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    EXPECT_EQ(node("Welle")->childCount(), 2);
    EXPECT_EQ(slots(), 1);
    // Part 0 of a slot holds the column name; the info row carries column, caption and value, so
    // the name turns up once with and once without its underscore.
    EXPECT_EQ(state.Filter.FilterArray[0][0][0].toString(), "Hauptmerkmal_C");
    EXPECT_EQ(state.Filter.FilterArray[0][0][2].toInt(), 0);
    EXPECT_EQ(infoRows(), QStringList({"Hauptmerkmal_C|Hauptmerkmal C|Welle"}));
    // Two templates fit Welle, and the box names the count together with one of them.
    EXPECT_EQ(dialog->TxtPfadDateiVorlage->text(), "Welle; Anz. 2; /vorlagen/andere.dft");
    EXPECT_EQ(entries(*dialog->CbHW[0]), QStringList({"10", "20"}));
    EXPECT_EQ(dialog->LblAnzWert[0]->text(), "2");
    EXPECT_EQ(entries(*dialog->CbMaterialMW), QStringList({"Alu", "Stahl"}));

    dialog->TreeViewStrukMerk_NodeClick(node("genutet"));
    EXPECT_EQ(slots(), 2);
    EXPECT_EQ(dialog->TxtPfadDateiVorlage->text(), "genutet; Anz. 1; /vorlagen/welle.dft");
    // The path starts with the root item's text and grows by one part for each accepted level.
    EXPECT_EQ(dialog->ChosenTreePath, "Root\\Welle\\genutet");
}

// The template's path box on the structure page shows its text whole, the underscores of
// a name included.
TEST_F(StructureTreeTest, TheTemplatePathShowsWhole)
{
    addDocument(QStringLiteral("DraftTabelle"), {{"DokuBez", "v3"}, {"Kategorie", "KV_Vorlage"},
                                                 {"filename", "/vorlagen/Achse_Rahmen_A3.dft"}, {"Hauptmerkmal_C", "Achse"}});
    dialog->show();
    // A widget on a page that is not current counts as hidden in Qt, so the page has to be
    // switched before visibility and text layout can be checked.
    dialog->SSTabDGFilter->setCurrentIndex(1);
    dialog->BuildCharacteristicTreeRoot(kParts, QString());
    dialog->TreeViewStrukMerk_NodeClick(node("Achse"));
    ASSERT_EQ(dialog->TxtPfadDateiVorlage->text(), "Achse; Anz. 1; /vorlagen/Achse_Rahmen_A3.dft");
    ASSERT_TRUE(dialog->TxtPfadDateiVorlage->isVisible());
    EXPECT_EQ(testing_layout::cutTextReport(*dialog->TxtPfadDateiVorlage), "");
}

TEST_F(StructureTreeTest, ASiblingIsRefusedThenRepeatedWithoutASlot)
{
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    ui.expectBox("DA-Zada: Auswahl Pfad",
                 "Pfad wurde nicht eingehalten!\n\nGehen Sie über <Zurück> zum Anfang des Strukturbaumes.");
    // Achse lies beside the chosen Welle, not below it, so the first click brings the box. The
    // second click on the same node passes without a box and lists the value 30 of a1.
    dialog->TreeViewStrukMerk_NodeClick(node("Achse"));
    dialog->TreeViewStrukMerk_NodeClick(node("Achse"));
    EXPECT_EQ(entries(*dialog->CbHW[0]), QStringList({"30"}));
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    // Neither the repeated Achse nor the return to Welle took a slot: the count is still the 1 of
    // the first click.
    EXPECT_EQ(slots(), 1);
    EXPECT_EQ(infoRows().size(), 1);
    EXPECT_EQ(dialog->ChosenTreePath, "Root\\Welle");
}

TEST_F(StructureTreeTest, AFullTableStillBuildsTheLevelWithoutARow)
{
    // Marks all seven slots as taken without filling them, which is enough to bring the box.
    state.Filter.FilterCount[0] = 7;
    ui.expectBox("Anzahl Filter", "Alle Filter sind gefüllt!");
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    EXPECT_EQ(node("Welle")->childCount(), 2);
    EXPECT_TRUE(infoRows().isEmpty());
}

TEST_F(StructureTreeTest, ALevelThatCannotBeReadTakesNoSlot)
{
    // The tree itself was built from the part table; only the reading of the next level meets the
    // missing table. Two boxes follow, the second with the table's name in its text.
    dialog->FilterTableName = QStringLiteral("Fehlt");
    ui.expectBox("SE-Filtern: Aufbau der Strukturmerkmale D", "Fehler beim Aufbau der Strukturmerkmale D!");
    ui.expectBoxContaining("Fehlermeldung", "Fehlt");
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    EXPECT_EQ(slots(), 0);
    EXPECT_TRUE(infoRows().isEmpty());
}

TEST_F(StructureTreeTest, AnApostropheFindsItsChildrenAndUncheckedValuesAreNotRead)
{
    // With the box unchecked the click must send no statement that names a Hauptwert_ column, and
    // the count label and combo stay empty.
    dialog->ChShowAnzWerte->setChecked(false);
    connection.setStatementLog(true);
    dialog->TreeViewStrukMerk_NodeClick(node("O'Neil"));
    // The one child is Kind; an apostrophe not handled in the condition would end the text literal
    // early.
    EXPECT_EQ(node("O'Neil")->childCount(), 1);
    EXPECT_TRUE(connection.statementLog().filter("Hauptwert_").isEmpty());
    EXPECT_EQ(dialog->LblAnzWert[0]->text(), "");
    EXPECT_EQ(dialog->CbHW[0]->count(), 0);
}

TEST_F(StructureTreeTest, ALockedTreeTakesNoChoice)
{
    state.Filter.windows.StructureTreeUnlocked = false;
    ui.expectBoxContaining("SE-Filter: Strukturmerkmale", "C bis G gesperrt!");
    dialog->TreeViewStrukMerk_NodeClick(node("Welle"));
    EXPECT_EQ(slots(), 0);
}

TEST_F(StructureTreeTest, TemplateLookupTakesTheChosenPath)
{
    // v3 stores empty text in D to G while v4 leaves them unset. The expected count of 1 shows
    // that the look-up for Achse alone takes v3 and does not count v4.
    addDocument(QStringLiteral("DraftTabelle"), {{"DokuBez", "v3"}, {"Kategorie", "KV_Vorlage"},
                                                 {"filename", "/vorlagen/achse.dft"}, {"Hauptmerkmal_C", "Achse"},
                                                 {"Hauptmerkmal_D", ""}, {"Hauptmerkmal_E", ""},
                                                 {"Hauptmerkmal_F", ""}, {"Hauptmerkmal_G", ""}});
    addDocument(QStringLiteral("DraftTabelle"), {{"DokuBez", "v4"}, {"Kategorie", "KV_Vorlage"},
                                                 {"filename", "/vorlagen/achse-null.dft"}, {"Hauptmerkmal_C", "Achse"}});
    // The tree asks with the chosen path; the look-up itself is tested where it lives.
    int count = -1;
    EXPECT_EQ(filterdialog::FindTemplateDrawing(connection, ui, nullptr, {"Achse"}, count), "/vorlagen/achse.dft");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(filterdialog::FindTemplateDrawing(connection, ui, nullptr, {"Welle", "genutet"}, count),
              "/vorlagen/welle.dft");
    // Without the table the query throws, which leads through the catch branch of
    // FindTemplateDrawing: box shown, empty string returned.
    connection.execute("DROP TABLE DraftTabelle");
    ui.expectBox("DA-Zada: Ermitteln der Vorlage", "Fehler beim Ermitteln der Vorlage!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(filterdialog::FindTemplateDrawing(connection, ui, nullptr, {"Welle"}, count), "");
}

}  // namespace

/*
 * Tests the user-defined-property lists against a small table: which names and values are listed,
 * how pairs and additional values take up slots, and when further choices are refused. The
 * fixture's rows cover a plain name with real, blank and empty values and a name that is also a
 * recipient. Most checks call the dialog's methods directly and read the list models, the labels
 * and state.Filter. pickPair stands for a user's two clicks, the name first because that click
 * fills the value list.
 */
#include "tormida/filterdialog/FilterDialogTest.h"

#include "platform/ui/DataCombo.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QListView>

#include <gtest/gtest.h>

namespace {

const QString kUserDef = QStringLiteral("PartTabelleBenutzDef");

class UserDefListsTest : public FilterDialogTest {
protected:
    void SetUp() override
    {
        FilterDialogTest::SetUp();
        dialog->FilterTableName = kUserDef;
        addDocument(kUserDef, {{"DokuBez", "a"}, {"Name", "Kunde"}, {"Wert", "Meier"}, {"Autor", "Ute"}, {"Status", 1}});
        // The blank Wert here and the empty one of c must not be listed, which leaves Meier as the
        // only value of Kunde. The row still supplies Max as a second author.
        addDocument(kUserDef, {{"DokuBez", "b"}, {"Name", "Kunde"}, {"Wert", " "}, {"Autor", "Max"}, {"Status", 1}});
        addDocument(kUserDef, {{"DokuBez", "c"}, {"Name", "Kunde"}, {"Wert", ""}, {"Status", 1}});
        addDocument(kUserDef, {{"DokuBez", "a"}, {"Name", "Spedition"}, {"Wert", "/orders/Versand2401.txt"},
                               {"Status", 1}});
        // The entry in the address table makes Spedition a recipient, so its path is listed as a
        // starred file name.
        connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Spedition')");
    }

    static QStringList texts(const QListView& list)
    {
        QStringList values;
        // A list that was never bound has no model and gives an empty list.
        for (int row = 0; list.model() && row < list.model()->rowCount(); ++row)
            values.append(list.model()->index(row, 0).data().toString());
        return values;
    }
    void pick(QListView* list, const QString& text)
    {
        // match compares from the start of the text and returns the first hit from row 0 on, so
        // "*" selects the lone star although "*Versand2401.txt" begins the same way. Without a hit
        // the index is invalid.
        const QModelIndex index = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, text).value(0);
        list->setCurrentIndex(index);
    }
    void pickPair(const QString& name, const QString& value)
    {
        pick(dialog->DLstBenutzDefName, name);
        dialog->DLstBenutzDefName_Click();
        pick(dialog->DLstBenutzDefWert, value);
        dialog->DLstBenutzDefWert_Click();
    }
};

TEST_F(UserDefListsTest, ValuesOfANameAndOfARecipient)
{
    dialog->FillUserDefNames(kUserDef, false);
    EXPECT_EQ(texts(*dialog->DLstBenutzDefName), QStringList({"Kunde", "Spedition"}));
    dialog->BenutzerDefWertTabelle(kUserDef, "Kunde");
    EXPECT_EQ(texts(*dialog->DLstBenutzDefWert), QStringList({"Meier"}));
    dialog->BenutzerDefWertTabelle(kUserDef, "Spedition");
    EXPECT_EQ(texts(*dialog->DLstBenutzDefWert), QStringList({"*", "*Versand2401.txt"}));

    dialog->hooks.KennungExists = [](const QString& name) { return name == "Spedition"; };
    // Changing the box is enough to refill the names; no click method is called here.
    dialog->ChReceiver->setChecked(true);
    EXPECT_EQ(texts(*dialog->DLstBenutzDefName), QStringList({"Spedition"}));
}

TEST_F(UserDefListsTest, TheRightsHoldOnTheDocumentRowsNotOnTheCopies)
{
    // The copies say 1; the document rows decide: a is released, b is in work, c has none.
    connection.execute("UPDATE PartTabelleBenutzDef SET RevBez = '01'");
    addDocument(QStringLiteral("PartTabelle"), {{"DokuBez", "a"}, {"RevBez", "01"}, {"Status", 3}});
    addDocument(QStringLiteral("PartTabelle"), {{"DokuBez", "b"}, {"RevBez", "01"}, {"Status", 1}});
    // Only status 3 is visible now, so every list below may draw on the rows of a alone.
    seeStates({3});
    dialog->FillUserDefNames(kUserDef, false);
    EXPECT_EQ(texts(*dialog->DLstBenutzDefName), QStringList({"Kunde", "Spedition"}));
    dialog->BenutzerDefWertTabelle(kUserDef, "Kunde");
    EXPECT_EQ(texts(*dialog->DLstBenutzDefWert), QStringList({"Meier"}));
    dialog->FillAdditionalUserDefCombos(kUserDef);
    EXPECT_EQ(dialog->LblAnzEigenBenutzDef[0]->text(), "1") << "Ute of a, not Max of b";
}

TEST_F(UserDefListsTest, PairsTakeSlotsOncePerNameUpToFive)
{
    dialog->FillUserDefNames(kUserDef, false);
    pickPair("Kunde", "Meier");
    // The repeated name is dropped without a box, which is why the count stays at 1 and one info
    // row remains.
    pickPair("Kunde", "Meier");
    EXPECT_EQ(state.Filter.FilterCount[0], 1);
    EXPECT_EQ(state.Filter.FilterArray[0][0][1].toString(), "Kunde");
    EXPECT_EQ(state.Filter.FilterArray[0][0][2].toString(), "Meier");
    EXPECT_EQ(infoRows(), QStringList({"BenutzDef|Kunde|Meier"}));

    // Sets the count without filling slots. The next pair needs a name not yet in the info rows,
    // since a repeated one would return before the limit is checked.
    state.Filter.FilterCount[0] = 5;
    ui.expectBoxContaining("SE-Filtern: Anzahl Filterwerte", "Es können maximal 5 benutzerdefinierte Eigenschaften");
    pickPair("Spedition", "*");
    EXPECT_EQ(state.Filter.FilterCount[0], 5);
}

TEST_F(UserDefListsTest, TwoAdditionalValuesAtMostAndTheyLockThePairs)
{
    dialog->FillAdditionalUserDefCombos(kUserDef);
    EXPECT_EQ(dialog->LblAnzEigenBenutzDef[0]->text(), "2");
    // The authors are Max and Ute; the combo shows the last of them.
    EXPECT_EQ(dialog->CbEigenBenutzDef[0]->text(), "Ute");
    dialog->CbEigenBenutzDef_Click(0, ui::ComboButton);
    EXPECT_EQ(state.Filter.UserDefExtraCount[0], 0);
    // Two choices of the same author fill both places, so the third click meets the limit and adds
    // no row.
    dialog->CbEigenBenutzDef_Click(0, ui::ComboText);
    dialog->CbEigenBenutzDef_Click(0, ui::ComboText);
    EXPECT_EQ(state.Filter.UserDefFilter.ZusBenutzDefAutor, "Ute");
    ui.expectBox("SE-Filtern: Anzahl Filterwerte",
                 "Von den Eigenschaften\nProjekt / Autor / Bearbeiter / Material\n"
                 "können maximal 2 Filterwerte ausgewählt werden.");
    dialog->CbEigenBenutzDef_Click(0, ui::ComboText);
    EXPECT_EQ(infoRows().size(), 2);
    EXPECT_FALSE(state.Filter.windows.UserDefNamesUnlocked);
}

TEST_F(UserDefListsTest, ATableWithoutProjektCountsNone)
{
    // The missing column is reached last in the fill and gives a count of 0 without a box.
    connection.execute("ALTER TABLE SheetMTabelleBenutzDef DROP COLUMN Projekt");
    dialog->FillAdditionalUserDefCombos("SheetMTabelleBenutzDef");
    EXPECT_EQ(dialog->LblAnzEigenBenutzDef[3]->text(), "0");
    // The fill returns early at the missing column, and the flag must be lowered on that way too.
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);
}

}  // namespace

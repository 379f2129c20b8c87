/*
 * Checks the page for user-defined properties through its real controls: which names and values
 * are listed, which text box is open, and when a deletion tick is accepted. The fixture stores a
 * few properties for two document tables before the window starts, and the tests choose entries as
 * a user would. Choosing a name loads its values, choosing a value closes the name's box, and the
 * ticks compare box and list, so most tests walk that path in this order.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/ui/ComboChoice.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class UserPropPageTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        prepareDatabase();
        // This address makes Lieferant the one property name that counts as a receiver.
        connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Lieferant')");
        // Farbe has two values to list and two to leave out, Leer has nothing but an empty one,
        // and Lieferant holds paths, as receivers do.
        const char* rows[][2] = {{"Farbe", "rot"},  {"Farbe", "blau"},
                                 {"Farbe", ""},     {"Farbe", " "},
                                 {"Leer", ""},      {"Lieferant", "/auftrag/A1.txt"},
                                 {"Lieferant", "/auftrag/A2.txt"}};
        for (const auto& row : rows)
            connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('1', 'A', ?, ?)",
                               {row[0], row[1]});
        // A single name in another table, so a change of table shows in the list.
        connection.execute("INSERT INTO DraftTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('2', 'A', 'Blatt', '1')");
        // Comes after the inserts, because the first test expects the names to be listed without
        // choosing a table.
        start();
        window->SSTabLinkContent->setCurrentIndex(3);
    }
    // Returns the texts in list order. The queries ask for no order, so tests expecting several
    // entries sort them before comparing.
    QStringList items(QComboBox* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->itemText(i));
        return texts;
    }
    // The entry picked from the open list; with the drop-down button only (ComboButton), the
    // entry is shown and the list opened and left.
    void choose(QComboBox* list, const QString& text, int area = ui::ComboList)
    {
        // The page must be in front, since the list can be opened and clicked only while it is
        // shown.
        window->TabMain->setCurrentIndex(2);
        ASSERT_TRUE(testing_combo::shown(*list));
        if (area != ui::ComboButton) {
            ASSERT_TRUE(testing_combo::pickByClick(*list, text)) << text.toStdString();
            return;
        }
        // Setting the index shows the entry without a pick by the user. Opening the list and
        // leaving it with Escape then produces the drop-down press alone.
        list->setCurrentIndex(list->findText(text));
        ASSERT_TRUE(testing_combo::openList(*list));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(testing_combo::listClosed(*list));
    }
};

TEST_F(UserPropPageTest, NamesAndValuesOfTheChosenTableWithoutEmptyValues)
{
    EXPECT_EQ(window->UserPropertyTable, "PartTabelleBenutzDef");
    QStringList names = items(window->DCBenutzDefName);
    names.sort();
    EXPECT_EQ(names, QStringList({"Farbe", "Leer", "Lieferant"}));
    EXPECT_EQ(window->Label[110]->text(), "3");
    EXPECT_EQ(window->CmEditBenutzDef->text(), "Editieren Name");

    // The name stands in the list, but pressing the drop-down button is no choice, so the text box
    // stays empty.
    choose(window->DCBenutzDefName, "Farbe", ui::ComboButton);
    EXPECT_TRUE(window->TxtBenutzDefName->text().isEmpty());
    choose(window->DCBenutzDefName, "Farbe");
    EXPECT_EQ(window->TxtBenutzDefName->text(), "Farbe");
    QStringList values = items(window->DCBenutzDefWert);
    values.sort();
    EXPECT_EQ(values, QStringList({"blau", "rot"}));
    EXPECT_EQ(window->Label[111]->text(), "2");
    EXPECT_TRUE(window->TxtBenutzDefWert->isReadOnly());

    choose(window->DCBenutzDefWert, "rot");
    EXPECT_EQ(window->CmEditBenutzDef->text(), "Editieren Wert");
    // Choosing a value empties and locks the name's box: one of the two is edited at a time.
    EXPECT_TRUE(window->TxtBenutzDefName->text().isEmpty());
    EXPECT_TRUE(window->TxtBenutzDefName->isReadOnly());
    EXPECT_EQ(window->TxtBenutzDefWert->text(), "rot");
    EXPECT_FALSE(window->TxtBenutzDefWert->isReadOnly());

    // The name is offered although its one value is empty; the value list then stays empty and the
    // count reads 0.
    choose(window->DCBenutzDefName, "Leer");
    EXPECT_EQ(window->DCBenutzDefWert->count(), 0);
    EXPECT_EQ(window->Label[111]->text(), "0");

    // Button 3 is the drawings' table. Its names replace those of the parts, and the name chosen
    // before is dropped.
    window->OpBenutzDefTabelle[3]->setChecked(true);
    EXPECT_EQ(window->PropertyDocTable, "DraftTabelle");
    EXPECT_EQ(window->UserPropertyTable, "DraftTabelleBenutzDef");
    EXPECT_EQ(window->Label[80]->text(), "Achtung: Vorgang gilt für die Dokumente der Zeichnungen!");
    EXPECT_EQ(items(window->DCBenutzDefName), QStringList({"Blatt"}));
    EXPECT_TRUE(window->TxtBenutzDefName->text().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

// A name typed into the list and left by Tab is taken as a pick is: its box opens with the
// name and gets the focus, which the leaving was taking elsewhere.
TEST_F(UserPropPageTest, ANameTypedAndLeftIsTakenAsAPick)
{
    window->TabMain->setCurrentIndex(2);
    ASSERT_TRUE(testing_combo::shown(*window->DCBenutzDefName));
    ASSERT_TRUE(testing_focus::tabInto(*window->DCBenutzDefName));
    // With the old text selected, typing replaces it instead of adding to it.
    window->DCBenutzDefName->lineEdit()->selectAll();
    // Not among the stored names, so the text cannot have been matched to a list entry.
    ASSERT_TRUE(testing_combo::type(QStringLiteral("Gewicht")));
    // Tab moves the focus on by itself; that the name's box has it afterwards shows that the
    // handler's setFocus came out last.
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    EXPECT_EQ(window->TxtBenutzDefName->text(), "Gewicht");
    EXPECT_FALSE(window->TxtBenutzDefName->isReadOnly());
    EXPECT_TRUE(window->TxtBenutzDefName->hasFocus());
}

TEST_F(UserPropPageTest, ReceiversAreListedByFileNameAndProposedForDeletion)
{
    // The tick alone rebuilds the list of names; no table is chosen again.
    window->ChReceiver->setChecked(true);
    EXPECT_EQ(items(window->DCBenutzDefName), QStringList({"Lieferant"}));
    EXPECT_EQ(window->Label[110]->text(), "1");
    choose(window->DCBenutzDefName, "Lieferant");
    EXPECT_TRUE(window->ChDeletBenutzDef[0]->isChecked());
    // The box is locked by the deletion mark, as choosing a name would otherwise leave it open.
    EXPECT_TRUE(window->TxtBenutzDefName->isReadOnly());
    QStringList values = items(window->DCBenutzDefWert);
    values.sort();
    EXPECT_EQ(values, QStringList({"A1.txt", "A2.txt"}));
    EXPECT_EQ(window->ReceiverValuePairs.size(), 2);
    // The list shows the file name, so this pair is what leads back to the stored path.
    EXPECT_TRUE(window->ReceiverValuePairs.contains(std::pair<QString, QString>("A1.txt", "/auftrag/A1.txt")));
    choose(window->DCBenutzDefWert, "A1.txt");
    EXPECT_EQ(window->TxtBenutzDefWert->text(), "A1.txt");
    // Choosing a single value withdraws the proposal to delete the whole property.
    EXPECT_FALSE(window->ChDeletBenutzDef[0]->isChecked());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropPageTest, DeletionTicksNeedTheChosenEntry)
{
    struct Case {
        int tick;
        const char* typed;  // into the tick's text box after choosing Farbe and rot
        const char* box;  // empty: the tick is accepted
    };
    // Each tick is tried with an empty text, one differing only in case and the exact one, and
    // only the last is accepted.
    const Case cases[] = {
        {0, "", "Es ist keine benutzerdef. Eigenschaft zum Löschen ausgewählt!"},
        {0, "farbe", "Name der linken Spalte ist NICHT gleich Name der rechten Spalte!"},
        {0, "Farbe", ""},
        {1, "", "Es ist kein benutzerdef. Wert zum Löschen ausgewählt!"},
        {1, "Rot", "Name der linken Spalte ist NICHT gleich Name der rechten Spalte!"},
        {1, "rot", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Choosing anew in each round puts back the text and the state the round before has
        // changed.
        choose(window->DCBenutzDefName, "Farbe");
        if (c.tick == 1)
            choose(window->DCBenutzDefWert, "rot");
        QLineEdit* box = c.tick == 0 ? window->TxtBenutzDefName : window->TxtBenutzDefWert;
        box->setText(QString::fromUtf8(c.typed));
        // Queued before the tick is set, because the refusal box opens inside setChecked.
        if (*c.box)
            ui.queueAnswer(ui::Answer::Ok);
        window->ChDeletBenutzDef[size_t(c.tick)]->setChecked(true);
        const QString title = c.tick == 0 ? "Benutzerdef. Eigenschaft löschen" : "Benutzerdef. Wert löschen";
        if (*c.box) {
            EXPECT_TRUE(boxShown(title, QString::fromUtf8(c.box)));
        }
        // An empty message stands for acceptance: the tick then stays and the box is locked. After
        // a refusal the tick is off again and the box open.
        EXPECT_EQ(window->ChDeletBenutzDef[size_t(c.tick)]->isChecked(), !*c.box);
        EXPECT_EQ(box->isReadOnly(), !*c.box);
        // Takes back an accepted tick, which must unlock the box; after a refusal it is off
        // already and nothing changes.
        window->ChDeletBenutzDef[size_t(c.tick)]->setChecked(false);
        EXPECT_FALSE(box->isReadOnly());
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(UserPropPageTest, TheWorkListAsSourceLeavesTheSpecialTablesOut)
{
    // At the start the work list is the source, so the special tables, from button 5 on, cannot be
    // chosen.
    EXPECT_FALSE(window->OpBenutzDefTabelle[5]->isEnabled());
    window->OpWorkOnFileBenutzDef[1]->click();
    EXPECT_TRUE(window->OpBenutzDefTabelle[5]->isEnabled());
    window->OpBenutzDefTabelle[5]->setChecked(true);
    EXPECT_EQ(window->PropertyDocTable, "STbl1Tabelle");
    EXPECT_EQ(window->PropertyTableWord, "Normteile");
    // Going back to the work list disables the special tables but does not undo the choice: button
    // 5 stays checked.
    window->OpWorkOnFileBenutzDef[0]->click();
    EXPECT_FALSE(window->OpBenutzDefTabelle[7]->isEnabled());
    EXPECT_TRUE(window->OpBenutzDefTabelle[5]->isChecked());
}

}  // namespace

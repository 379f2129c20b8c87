/*
 * Checks which nodes BuildExtendedNodes hangs below the root of a table's tree, and when. Each
 * test sets up the document record of a table, gives its tree a fresh root and compares the texts
 * of the children. Node choice depends on the record, the satellite rows in the database and the
 * tree options; a flag for each table stops a second build until the row is forgotten.
 */
#include "tormida/infopages/InfoPagesTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

class ExtendedNodes : public InfoPagesTest {
protected:
    // The record of table tableIndex, with a tree whose root "Eigenschaften" gets the nodes.
    browser::BrowserDocument& record(int tableIndex = 1)
    {
        // Tables are counted from 1, the array from 0. The reference points into the browser's own
        // record, so changes made by a test are what the page reads.
        browser::BrowserDocument& document = browser->BrowserDocumentRecord[size_t(tableIndex - 1)];
        document.DokuBez = QStringLiteral("Welle");
        document.RevBez = QStringLiteral("0");
        document.filename = QStringLiteral("/cad/Welle.par");
        return document;
    }
    QTreeWidgetItem* root(int tableIndex = 1)
    {
        QTreeWidget* tree = browser->TreeView[size_t(tableIndex - 1)];
        // Clearing deletes the earlier items, so a root returned by a previous call must not be
        // used again.
        tree->clear();
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, QStringLiteral("Eigenschaften"));
        return item;
    }
    static QStringList childTexts(QTreeWidgetItem* item)
    {
        // Direct children only, in tree order, so comparisons also check the order of the nodes.
        QStringList texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
    // A property, a dispatch and an additional document of Welle.
    void fillSatellites()
    {
        // The recipient is what turns the K01 property below into a dispatch; Farbe stays an
        // ordinary property.
        addRecipient(QStringLiteral("K01"));
        addProperty(QStringLiteral("Farbe"), QStringLiteral("rot"));
        addProperty(QStringLiteral("K01"), QStringLiteral("/orders/pc1/mueller/Versand060315143022.txt"));
        connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, "
                                          "ZusDokuDateiname) VALUES ('/cad/Welle.par', '/docs/a.txt', 'a.txt')"));
    }
};

TEST_F(ExtendedNodes, FollowOptionsAndRecord)
{
    fillSatellites();
    const QStringList all{"Hauptmerkmale / -werte", "Benutzerdef. Eigenschaften", "Versendet an",
                          "Stichwörter / Kommentar", "Zusätzl. Dokumente"};
    struct Case {
        const char* name;
        int tableIndex;
        std::function<void(browser::BrowserDocument&)> set;
        QStringList expected;
    };
    // Each case sets only what decides its nodes. C alone is enough for the characteristics node,
    // but D alone is not, as the structure path starts at C. The main values count by their sum:
    // 2.5 and -2.5 give 0, so no node. Keywords or a comment alone are enough for the node they
    // share.
    const Case cases[] = {
        {"everything", 1,
         [](auto& r) {
             r.Hauptmerkmal[0] = "Welle";
             r.Stichwoerter = "rund";
         },
         all},
        {"only C", 1, [](auto& r) { r.Hauptmerkmal[2] = "Antrieb"; },
         {"Hauptmerkmale / -werte", "Benutzerdef. Eigenschaften", "Versendet an", "Zusätzl. Dokumente"}},
        {"only D", 1, [](auto& r) { r.Hauptmerkmal[3] = "Welle"; },
         {"Benutzerdef. Eigenschaften", "Versendet an", "Zusätzl. Dokumente"}},
        {"values summing to 0", 1,
         [](auto& r) {
             r.Hauptwert[0] = 2.5;
             r.Hauptwert[3] = -2.5;
         },
         {"Benutzerdef. Eigenschaften", "Versendet an", "Zusätzl. Dokumente"}},
        {"special table", 7,
         [](auto& r) {
             r.Hauptmerkmal[0] = "Welle";
             r.Kommentar = "neu";
         },
         {"Hauptmerkmale / -werte", "Stichwörter / Kommentar"}},
    };
    for (const Case& c : cases) {
        // The record and the flags outlive a case. Without the reset, old values would add nodes,
        // and a set flag would stop the next build for table 1.
        browser->BrowserDocumentRecord = {};
        pages->ExtendedNodesBuilt.fill(false);
        c.set(record(c.tableIndex));
        QTreeWidgetItem* parent = root(c.tableIndex);
        // Table 7 reads its properties from a table of its own, so the Farbe row in the part table
        // does not count for it. The node then comes second, after the characteristics.
        if (c.tableIndex == 7)
            connection.execute(QStringLiteral("INSERT INTO STbl2TabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                                              "VALUES ('Welle', '0', 'Farbe', 'blau')"));
        pages->BuildExtendedNodes(c.tableIndex, parent);
        QStringList expected = c.expected;
        if (c.tableIndex == 7)
            expected.insert(1, QStringLiteral("Benutzerdef. Eigenschaften"));
        EXPECT_EQ(childTexts(parent), expected) << c.name;
        // The node built last is the current one.
        EXPECT_EQ(pages->CurrentTreeNode, parent->child(parent->childCount() - 1)) << c.name;
    }
    // The sum of 2.5 and -2.5 left the characteristics page empty.
    browser->BrowserDocumentRecord = {};
    pages->ExtendedNodesBuilt.fill(false);
    record().Hauptwert[0] = 2.5;
    record().Hauptwert[1] = -2.5;
    // A path left from an earlier document, which the build has to remove even though it adds no
    // characteristics node.
    pages->LblPfadDateiVorlage->setText("/alt.dft");
    pages->BuildExtendedNodes(1, root());
    EXPECT_EQ(pages->DataGridMerkWert.model->rowCount(), 0);
    EXPECT_TRUE(pages->LblPfadDateiVorlage->text().isEmpty());
}

TEST_F(ExtendedNodes, AreBuiltOncePerRowAndOnExpand)
{
    record().Hauptmerkmal[0] = QStringLiteral("Welle");
    QTreeWidgetItem* parent = root();
    new QTreeWidgetItem(parent);  // "Dateieigenschaften", so that the root can expand
    // The first expansion builds the nodes; the second must find the flag set and add none.
    parent->setExpanded(true);
    parent->setExpanded(false);
    parent->setExpanded(true);
    EXPECT_EQ(childTexts(parent).count("Hauptmerkmale / -werte"), 1);
    // Forgetting the row resets the flag and the current node but leaves the items in the tree.
    // Building again under the same root therefore gives the text twice.
    pages->forgetShownRow(1);
    EXPECT_EQ(pages->CurrentTreeNode, nullptr);
    pages->BuildExtendedNodes(1, parent);
    EXPECT_EQ(childTexts(parent).count("Hauptmerkmale / -werte"), 2);
}

TEST_F(ExtendedNodes, OptionsOffFillNothing)
{
    fillSatellites();
    state.TreeviewOptions.fill(false);
    record().Hauptmerkmal[0] = QStringLiteral("Welle");
    record().Stichwoerter = QStringLiteral("rund");
    // Old text that must survive: an option that is off skips the fill altogether and does not
    // clear the page.
    pages->TextKeywords->setPlainText(QStringLiteral("alt"));
    QTreeWidgetItem* parent = root();
    pages->BuildExtendedNodes(1, parent);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(pages->TextKeywords->toPlainText(), "alt");
    for (const infopages::PageGrid* grid :
         {&pages->DataGridMerkWert, &pages->DataGridBenutzDef, &pages->DataGridSendTo, &pages->DataGridZusDoku})
        EXPECT_EQ(grid->rows, nullptr);
}

TEST_F(ExtendedNodes, AFailingFillShowsItsBoxAndTheRestAreBuilt)
{
    fillSatellites();
    // Properties and dispatches both need the address table to tell recipients apart, so dropping
    // it makes exactly these two fills fail.
    connection.execute(QStringLiteral("DROP TABLE Adresstabelle"));
    record().Hauptmerkmal[0] = QStringLiteral("Welle");
    record().Kommentar = QStringLiteral("neu");
    // The boxes are announced in the order of the fills, properties before dispatches, each with
    // its own answer.
    ui.expectBox(QStringLiteral("Ermitteln der benutzerdefinierten Eigenschaften"),
                 QStringLiteral("Fehler beim Ermitteln der benutzerdefinierten Eigenschaften!"));
    ui.queueAnswer(ui::Answer::Ok);
    ui.expectBox(QStringLiteral("Ermitteln der Versandinformationen"),
                 QStringLiteral("Fehler beim Ermitteln der Versandinformationen!"));
    ui.queueAnswer(ui::Answer::Ok);
    QTreeWidgetItem* parent = root();
    pages->BuildExtendedNodes(1, parent);
    // A failed fill counts as nothing found, so its node is missing, while the nodes after it are
    // still built.
    EXPECT_EQ(childTexts(parent),
              QStringList({"Hauptmerkmale / -werte", "Stichwörter / Kommentar", "Zusätzl. Dokumente"}));
}

}  // namespace

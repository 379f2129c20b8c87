/*
 * Checks how dispatches are recognised, listed and opened, and that the remaining user-defined
 * properties land on their own page. The tests put recipients and properties into the database,
 * load a page for one document and revision, and compare the grid rows as joined text. The
 * protocol test works with files under an order directory and follows CmSendToClick through direct
 * opening, archive search and refusal.
 */
#include "tormida/infopages/InfoPagesTest.h"

#include "tormida/infopages/OrderStamp.h"

#include "platform/db/RecordsetTableModel.h"

#include <QDir>
#include <QFile>

namespace {

TEST(OrderStamp, ReadsTheStampBeforeTheExtension)
{
    struct Case {
        const char* path;
        QDateTime expected;
    };
    // The stamp is twelve digits, year to second, with the year counted from 2000: 060315143022 is
    // 15.03.2006 14:30:22, and 99 means 2099. The last three have no valid stamp: six digits only,
    // month 13, and a name too short to hold one.
    const Case cases[] = {
        {"/o/Versand060315143022.txt", QDateTime(QDate(2006, 3, 15), QTime(14, 30, 22))},
        {"/o/Versand991231235959.txt", QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))},
        {"/o/Versand060315.txt", QDateTime()},
        {"/o/Versand061315143022.txt", QDateTime()},
        {"kurz.txt", QDateTime()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(infopages::dispatchTimeOf(QString::fromUtf8(c.path)).value_or(QDateTime()), c.expected) << c.path;
}

class DispatchPage : public InfoPagesTest {
protected:
    bool load() { return pages->InfoSendTo(QStringLiteral("PartTabelleBenutzDef"), "Welle", "0"); }
};

TEST_F(DispatchPage, ListsDispatchesToRecipientsOldestFirst)
{
    addRecipient("K01");
    addRecipient("O'Neil");
    addProperty("K01", "/o/pc1/mueller/Versand070101080000.txt");
    addProperty("K01", "/o/pc1/mueller/Versand070101080000.txt");  // the same dispatch twice
    // The apostrophe checks that a recipient's name survives the match with the address table.
    addProperty("O'Neil", "/o/pc1/mueller/Versand060315143022.txt");
    addProperty("K01", "/o/pc1/mueller/Versand991231235959.txt");
    // From here on no property may appear: no stamp, no recipient of that name, no value, and a
    // revision other than the "0" that load asks for.
    addProperty("K01", "/o/pc1/mueller/ohne-Stempel.txt");
    addProperty("Farbe", "rot");
    addProperty("K01", QVariant());
    addProperty("K01", "/o/Versand050101000000.txt", "Welle", "1");
    ASSERT_TRUE(load());
    EXPECT_EQ(gridRows(pages->DataGridSendTo),
              QStringList({"15.03.2006 14:30:22|O'Neil|Versand060315143022.txt|/o/pc1/mueller/Versand060315143022.txt",
                           "01.01.2007 08:00:00|K01|Versand070101080000.txt|/o/pc1/mueller/Versand070101080000.txt",
                           "31.12.2099 23:59:59|K01|Versand991231235959.txt|/o/pc1/mueller/Versand991231235959.txt"}));
    // The order of the first property added, not of the oldest dispatch in the top row.
    EXPECT_EQ(pages->CurrentSendToOrder, "/o/pc1/mueller/Versand070101080000.txt");
    EXPECT_FALSE(pages->SendToDGBinding);

    // Without addresses no property counts as a dispatch, and the second load must also remove the
    // earlier rows and order.
    connection.execute("DELETE FROM Adresstabelle");
    EXPECT_FALSE(load());
    EXPECT_EQ(pages->DataGridSendTo.model->rowCount(), 0);
    EXPECT_TRUE(pages->CurrentSendToOrder.isEmpty());
}

TEST_F(DispatchPage, ViewOpensOnlyProtocolsBelowTheOrderDirectory)
{
    state.OrderDirectory = rootPath("orders");
    const QString present = writeFile("orders/pc1/mueller/Versand060315143022.txt");
    pages->CurrentSendToOrder = present;
    pages->CmSendToClick();
    EXPECT_EQ(ui.openedDocuments(), QStringList({present}));

    // The archived name differs in case from the one asked for and lies in a subfolder, so the
    // search must ignore case and descend. The other file is there to be passed over.
    const QString archived = writeFile("orders/Auftragsarchiv/2006/VERSAND070101080000.txt");
    writeFile("orders/Auftragsarchiv/anderes.txt");
    pages->CurrentSendToOrder = rootPath("orders/pc1/mueller/Versand070101080000.txt");
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "Soll im Archiv nach der Datei gesucht werden?",
                           ui::Answer::Yes);
    pages->CmSendToClick();
    EXPECT_EQ(ui.openedDocuments().last(), archived);

    // This order is neither in place nor archived: Yes leads to a second box, while No below ends
    // the click after the first.
    pages->CurrentSendToOrder = rootPath("orders/pc1/mueller/Versand080101080000.txt");
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "archiviert", ui::Answer::Yes);
    ui.expectBoxContaining("Im Archiv nicht vorhanden", "Versand080101080000.txt\r\n\r\nist im Archiv nicht vorhanden!");
    pages->CmSendToClick();
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "archiviert", ui::Answer::No);
    pages->CmSendToClick();

    // Both files exist, so they reach the check without an archive search. One lies outside the
    // order directory, the other inside it with the wrong extension.
    for (const QString& refused : {writeFile("elsewhere/Versand060315143022.txt"),
                                   writeFile("orders/pc1/mueller/Versand060315143022.sh")}) {
        pages->CurrentSendToOrder = refused;
        ui.expectBoxContaining("Starten der zugehörigen Anwendung", "konnte nicht gestartet werden");
        pages->CmSendToClick();
    }
    // Still the two files opened above: none of the later clicks started anything.
    EXPECT_EQ(ui.openedDocuments().size(), 2);
}

TEST_F(DispatchPage, PropertiesPageShowsTheOtherRows)
{
    addRecipient("K01");
    // Left out because its name is a recipient, which makes it a dispatch.
    addProperty("K01", "/o/Versand060315143022.txt");
    addProperty("Farbe", "rot");
    // A repeated pair of name and value is shown once, while the same name with another value
    // keeps its own row.
    addProperty("Farbe", "rot");
    addProperty("Farbe", "blau");
    addProperty(QVariant(), "ohne Namen");
    addProperty("Gewicht", "3 kg", "O'Neil", "A");
    addProperty("Alt", "x", "Welle", "1");
    ASSERT_TRUE(pages->InfoBenutzDef("PartTabelleBenutzDef", "Welle", "0"));
    QStringList rows = gridRows(pages->DataGridBenutzDef);
    // Sorted here so that the test does not depend on the order of the grid's rows.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"Farbe|blau", "Farbe|rot"}));
    EXPECT_TRUE(pages->InfoBenutzDef("PartTabelleBenutzDef", "O'Neil", "A"));
    EXPECT_EQ(gridRows(pages->DataGridBenutzDef), QStringList({"Gewicht|3 kg"}));
    EXPECT_FALSE(pages->InfoBenutzDef("PartTabelleBenutzDef", "Niemand", "0"));
    EXPECT_EQ(pages->DataGridBenutzDef.model->rowCount(), 0);
}

}  // namespace

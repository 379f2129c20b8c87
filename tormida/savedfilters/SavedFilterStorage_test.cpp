#include "tormida/savedfilters/SavedFilterStorage.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/database/DatabaseTest.h"

namespace {

class SavedFilterStorageTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
    }

    void addRow(const QString& user, const QString& group, const QString& type, const QString& name,
                const QString& text)
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                           {user, group, type, name, text});
    }

    // "Feld1|Feld3|Feld4|Feld5" of every 'Filterwerte' row, in insertion order.
    QStringList storedRows()
    {
        QStringList rows;
        db::Recordset all(connection,
                          QStringLiteral("SELECT * FROM Ini WHERE Feld2 = 'Filterwerte' ORDER BY ") + db::kRowKey, {},
                          db::LockType::ReadOnly);
        for (; !all.eof(); all.moveNext())
            rows.append(
                QStringList({all["Feld1"].text(), all["Feld3"].text(), all["Feld4"].text(), all["Feld5"].text()})
                    .join(u'|'));
        return rows;
    }

    static QStringList listRows(db::Recordset& list)
    {
        QStringList rows;
        for (list.moveFirst(); !list.eof(); list.moveNext())
            rows.append(list["Filtername"].text() + u'|' + list["Filterstring"].text());
        return rows;
    }

    static void append(db::Recordset& list, const QString& name, const QString& text)
    {
        list.addNew();
        list["Filtername"].setValue(name);
        list["Filterstring"].setValue(text);
        list.update();
    }

    QString user = QStringLiteral("O'Neil");
    savedfilters::SavedFilterContext context{connection, user, ui, nullptr};
};

TEST_F(SavedFilterStorageTest, LoadTakesOnlyTheUsersRowsOfTheTypeWordInWrittenOrder)
{
    addRow(user, "Filterwerte", "Part", "Wellen", "Projekt\\W*\\0\\Projekt|");
    addRow("mueller", "Filterwerte", "Part", "Fremd", "x|");
    addRow(user, "Filterwerte", "Draft", "Zeichnungen", "y|");
    addRow(user, "Suchen/Filtern", "Part", "Text0", "z");
    addRow(user, "Filterwerte", "part", "Flansche", "Projekt\\F*\\0\\Projekt|");

    const std::shared_ptr<db::Recordset> list = savedfilters::newSavedFilterList();
    EXPECT_EQ(list->fieldName(0), "Filtername");
    EXPECT_EQ(list->fieldName(1), "Filterstring");
    savedfilters::LoadSavedFilters(context, "Part", *list);
    EXPECT_EQ(listRows(*list), QStringList({"Wellen|Projekt\\W*\\0\\Projekt|", "Flansche|Projekt\\F*\\0\\Projekt|"}));

    const std::shared_ptr<db::Recordset> none = savedfilters::newSavedFilterList();
    savedfilters::LoadSavedFilters(context, "STbl3", *none);
    EXPECT_EQ(none->recordCount(), 0);
}

TEST_F(SavedFilterStorageTest, StoreReplacesTheTablesRowsWithWholeStrings)
{
    addRow(user, "Filterwerte", "Part", "Alt", "a|");
    addRow(user, "Filterwerte", "Draft", "Bleibt", "b|");
    addRow("mueller", "Filterwerte", "Part", "Fremd", "c|");
    const QString longText = QString(299, u'x') + u'|';

    const std::shared_ptr<db::Recordset> list = savedfilters::newSavedFilterList();
    append(*list, "Lang", longText);
    append(*list, "Kurz", "k|");
    savedfilters::StoreSavedFilters(context, "Part", *list);
    EXPECT_TRUE(list->eof());
    EXPECT_EQ(storedRows(), QStringList({"O'Neil|Draft|Bleibt|b|", "mueller|Part|Fremd|c|",
                                         "O'Neil|Part|Lang|" + longText, "O'Neil|Part|Kurz|k|"}));

    const std::shared_ptr<db::Recordset> again = savedfilters::newSavedFilterList();
    savedfilters::LoadSavedFilters(context, "Part", *again);
    EXPECT_EQ(listRows(*again), QStringList({"Lang|" + longText, "Kurz|k|"}));

    savedfilters::StoreSavedFilters(context, "Part", *savedfilters::newSavedFilterList());
    EXPECT_EQ(storedRows(), QStringList({"O'Neil|Draft|Bleibt|b|", "mueller|Part|Fremd|c|"}));
}

TEST_F(SavedFilterStorageTest, StoreFailingAfterTheDeleteKeepsTheOldRows)
{
    addRow(user, "Filterwerte", "Weld", "Alt", "a|");
    connection.runScript("CREATE TRIGGER refuse BEFORE INSERT ON Ini WHEN NEW.Feld4 = 'kaputt' "
                         "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;");
    const std::shared_ptr<db::Recordset> list = savedfilters::newSavedFilterList();
    append(*list, "Neu", "n|");
    append(*list, "kaputt", "k|");
    ui.expectBox("SE-Filtern: Zurückschreiben der Filterwerte in die Ini-Tabelle",
                 "Fehler beim Zurückschreiben der Filterwerte in die Ini-Tabelle!");
    ui.expectBoxContaining("Fehlermeldung", "\r\n\r\nOK =               Programm fortsetzen");

    savedfilters::StoreSavedFilters(context, "Weld", *list);

    EXPECT_EQ(storedRows(), QStringList({"O'Neil|Weld|Alt|a|"}));
    EXPECT_FALSE(ui.boxes().at(1).text.contains("Es wird empfohlen"));
    EXPECT_EQ(list->recordCount(), 2);
}

TEST_F(SavedFilterStorageTest, LoadFailureIsReportedAndCancelEndsTheProgram)
{
    connection.execute("DROP TABLE Ini");
    const std::shared_ptr<db::Recordset> list = savedfilters::newSavedFilterList();
    ui.expectBox("SE-Filtern: Aufbereiten der Filterwerte aus Ini-Tabelle",
                 "Fehler beim Aufbereiten der Filterwerte aus Ini-Tabelle!");
    ui.expectBoxContaining("Fehlermeldung", "Fehler Nr. ", ui::Answer::Cancel);
    EXPECT_THROW(savedfilters::LoadSavedFilters(context, "Part", *list), ui::ProgramEnded);
    EXPECT_EQ(list->recordCount(), 0);
}

}  // namespace

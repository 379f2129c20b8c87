/*
 * Runs the whole loader with its default steps on database files and checks what the state holds
 * afterwards. One database is loaded successfully first; further loads then either fail, and must
 * leave connection, settings and saved filters as they were, or succeed and must replace them all.
 * Each box a load will show needs its answer queued beforehand, so the number of answers follows
 * from the rows a test writes.
 */
#include "tormida/startup/SettingsLoader.h"

#include "platform/db/Recordset.h"
#include "schema/Schema.h"
#include "tormida/startup/LoaderTest.h"

#include <QFile>

namespace {

const QString kMissingTableText = QStringLiteral("Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                                                 "oder es fehlt die Ini-Tabelle in der Datenbank!");

class SettingsLoaderTest : public LoaderTest {
protected:
    // Loads the test's database with every step, answering the boxes of its empty groups.
    void loadAll()
    {
        // Has to come before the load, as it prepares the database for the steps behind the
        // rights.
        prepareForAllSteps(connection);
        for (int box = 0; box < 3; ++box)  // 'Bezeichnung', 'Tabelle', 'Pfadname'
            ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(startup::OpenDatabaseAndLoadSettings(state, databasePath()));
        for (int box = 0; box < 3; ++box)
            EXPECT_TRUE(boxShownContaining("Modul: Falscher Eintrag Ini-Tabelle", "Falscher Eintrag bei '"));
    }

    // Checks the state still holds the test database's connection and settings.
    void expectFirstDatabaseKept(const QString& savedName)
    {
        EXPECT_EQ(state.DbPath, databasePath());
        // Querying through the state's connection shows that it is still open and still leads to
        // the first database. The query takes the first row it gets, so a test using this check
        // writes a single 'Filterwerte' row.
        db::Recordset saved(state.DbConnection, "SELECT Feld4 FROM Ini WHERE Feld2 = 'Filterwerte'", {},
                            db::LockType::ReadOnly);
        EXPECT_EQ(saved["Feld4"].text(), savedName);
        EXPECT_EQ(state.SpecialTableNames[0], "Sondertabelle1");
        // Slot 3 belongs to the type word Draft, under which the calling test stores its filter.
        ASSERT_TRUE(state.SavedFilterRecordset[3]);
        state.SavedFilterRecordset[3]->moveFirst();
        EXPECT_EQ(state.SavedFilterRecordset[3]->field("Filtername").text(), savedName);
    }
};

TEST_F(SettingsLoaderTest, EveryStepRunsAndTheSavedFiltersAreListedPerTable)
{
    addRow(state.UserName, "Filterwerte", "Draft", "Zeichnungen 2007", "Kalender\\>= 01.01.07\\20\\Erstellt|");
    addRow(state.UserName, "Filterwerte", "STbl3", "Sonder", "Projekt\\S*\\0\\Projekt|");
    // Same table word but another user: if this row were read, slot 3 would count 2.
    addRow("schulz", "Filterwerte", "Draft", "Fremd", "x|");
    loadAll();
    EXPECT_EQ(state.DbPath, databasePath());
    EXPECT_TRUE(state.DbConnection.isOpen());
    EXPECT_EQ(state.OfflinePlotProgram, "Quandor");
    for (size_t i = 0; i < state.SavedFilterRecordset.size(); ++i) {
        ASSERT_TRUE(state.SavedFilterRecordset[i]);
        // Draft is slot 3 and STbl3 slot 7. The other slots must hold an empty list, not a null
        // pointer, which the assertion above checks.
        EXPECT_EQ(state.SavedFilterRecordset[i]->recordCount(), i == 3 || i == 7 ? 1 : 0) << i;
    }
    state.SavedFilterRecordset[7]->moveFirst();
    EXPECT_EQ(state.SavedFilterRecordset[7]->field("Filterstring").text(), "Projekt\\S*\\0\\Projekt|");
    // The last call must have switched the busy display off again.
    EXPECT_EQ(ui.busyCalls().constLast(), false);
}

TEST_F(SettingsLoaderTest, FailuresKeepTheLoadedDatabaseAndItsSettings)
{
    addRow(state.UserName, "Filterwerte", "Draft", "Meiner", "a|");
    loadAll();

    const QString broken = rootPath("kaputt.kvdb");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but its 2048 equal bytes form no database, so the load fails at the
    // connection, before any step has set its own text.
    file.write(QByteArray(2048, 'x'));
    file.close();
    queueErrorExitAnswers();
    EXPECT_FALSE(startup::OpenDatabaseAndLoadSettings(state, broken));
    EXPECT_TRUE(errorExitShown("Verbindung zur Datenbank"));
    // The error exit shows two boxes; the first of them, second from the end, starts with the path
    // of the file that failed.
    EXPECT_TRUE(ui.boxes().at(ui.boxes().size() - 2).text.startsWith(broken + "\r\n\r\n"));
    expectFirstDatabaseKept("Meiner");

    const QString noIni = rootPath("ohne-ini.kvdb");
    // A sound database that lacks only Ini takes the other way out: a single warning in place of
    // the two boxes of the error exit.
    schema::createDatabase(noIni).execute("DROP TABLE Ini");
    ui.expectBox("Modul: Ini-Tabelle fehlt", kMissingTableText);
    EXPECT_FALSE(startup::OpenDatabaseAndLoadSettings(state, noIni));
    EXPECT_EQ(ui.boxes().constLast().icon, ui::Icon::Warning);
    expectFirstDatabaseKept("Meiner");
    EXPECT_EQ(ui.busyCalls().constLast(), false);
}

TEST_F(SettingsLoaderTest, SecondDatabaseReplacesSettingsAndSavedFilters)
{
    addRow(state.UserName, "Filterwerte", "Part", "Erste", "a|");
    // With this row the group 'Tabelle' is no longer empty, so its box stays away and two answers
    // are enough for the first load.
    addRow("!KV_Ini", "Tabelle", "Sondertabelle1", "Normteile");
    prepareForAllSteps(connection);
    for (int box = 0; box < 2; ++box)
        ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(startup::OpenDatabaseAndLoadSettings(state, databasePath()));
    EXPECT_EQ(state.SpecialTableNames[0], "Normteile");

    const QString second = rootPath("zweite.kvdb");
    db::Connection other = schema::createDatabase(second);
    prepareForAllSteps(other);
    // These rows make mueller a known user in the second database too; otherwise the welcome would
    // appear and need a fourth answer.
    for (int status = 0; status <= 5; ++status)
        other.execute(
            "INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', 'Berechtigung', ?, '1', '0')",
            {QString(QString::number(status) + "_Status")});
    other.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', 'Filterwerte', 'Part', "
                  "'Zweite', 'b|')");
    for (int box = 0; box < 3; ++box)
        ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(startup::OpenDatabaseAndLoadSettings(state, second));

    EXPECT_EQ(state.DbPath, second);
    // The second database has no name row, so 'Normteile' here would mean that a setting of the
    // first one had survived.
    EXPECT_EQ(state.SpecialTableNames[0], "Sondertabelle1");
    state.SavedFilterRecordset[0]->moveFirst();
    // One entry, not two: the list is built anew and not extended.
    EXPECT_EQ(state.SavedFilterRecordset[0]->recordCount(), 1);
    EXPECT_EQ(state.SavedFilterRecordset[0]->field("Filtername").text(), "Zweite");
}

TEST_F(SettingsLoaderTest, UserWithAnApostropheFindsHisRows)
{
    // The apostrophe would end a string literal if a step pasted the name into its SQL, so the
    // rows are found only when the name is handled as a value.
    state.UserName = "O'Neil";
    for (int status = 0; status <= 5; ++status)
        addRow(state.UserName, "Berechtigung", QString(QString::number(status) + "_Status"), status == 2 ? "1" : "0", "0");
    addRow(state.UserName, "Suchen/Filtern", "Text0", "Welle*");
    addRow(state.UserName, "Filterwerte", "Weld", "Rahmen", "r|");
    loadAll();
    EXPECT_EQ(state.RightsClause, " WHERE ( Status = 2)");
    EXPECT_EQ(state.SearchTermHistory[0], "Welle*");
    EXPECT_EQ(state.SavedFilterRecordset[4]->recordCount(), 1);
    // His six rows and the six already there. Had his rows not been found, he would have been
    // entered as a new user with six more.
    EXPECT_EQ(groupRows("Berechtigung").size(), 12);
}

}  // namespace

#include "brenvik/startup/SettingsLoader.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/RightsBoxes.h"
#include "common/settings/WelcomeBoxes.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/runtime/Error.h"
#include "testing/database/DatabaseTest.h"

#include <QFile>

#include <stdexcept>

namespace {

const QString kErrorExitTitle = QStringLiteral("Fehler beim Öffnen der Datenbank");

QString errorExitText(const QString& dbPath, const QString& step)
{
    return dbPath + "\r\n\r\nFehler beim Öffnen, Lesen oder Bearbeiten der Datenbank!\r\n\r\nFehler bei: " + step +
           "\r\n\r\nMögliche Ursache:\r\n"
           "- Datenbank ist schreibgeschützt.\r\n"
           "- Vergleichen sie den Aufbau ihrer Tabellen mit der neuesten Template.\r\n"
           "- Falscher Eintrag beim Editieren der Ini-Tabelle.\r\n"
           "- Alle Benutzer der Datenbank benötigen 'Vollzugriff'.\r\n"
           "   Überprüfen Sie die Sicherheitseinstellungen der Datenbank.";
}

const QStringList kSixRights{
    "     0 (Verfügbar)            Ja",  "     1 (In Arbeit)              Ja", "     2 (Wird geprüft)        Ja",
    "     3 (Freigegeben)        Ja",    "     4 (Festgeschrieben)  Ja",       "     5 (Ungültig)               Ja",
};

class SettingsLoaderTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.UserName = "mueller";
        state.DbPath = databasePath();
    }

    void addRow(const QVariant& feld3, const QVariant& feld4, const QVariant& feld5 = QVariant(),
                const QString& group = "Berechtigung", const QString& owner = "mueller")
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                           {owner, group, feld3, feld4, feld5});
    }

    // Every row of Ini in insertion order, "Feld1|Feld2|Feld3|Feld4|Feld5", Null as "-".
    QStringList iniRows()
    {
        QStringList rows;
        db::Recordset all(connection, QStringLiteral("SELECT * FROM Ini ORDER BY ") + db::kRowKey, {},
                          db::LockType::ReadOnly);
        for (; !all.eof(); all.moveNext()) {
            QStringList fields;
            for (const char* name : {"Feld1", "Feld2", "Feld3", "Feld4", "Feld5"})
                fields.append(all[name].isNull() ? QStringLiteral("-") : all[name].text());
            rows.append(fields.join(u'|'));
        }
        return rows;
    }

    bool load(const std::vector<startup::SettingsStep>& laterSteps = {})
    {
        return startup::OpenDatabaseAndLoadSettings(state, laterSteps);
    }

    void expectAllPermissions() const
    {
        for (int16_t permission : state.Permissions)
            EXPECT_EQ(permission, 1);
    }

    BrenvikState state;
};

TEST_F(SettingsLoaderTest, DatabaseWithoutSettingsTableTakesTheMissingTableExit)
{
    const QString other = rootPath("fremd.kvdb");
    db::Connection::createEmpty(other).execute("CREATE TABLE Sonstiges (Wert TEXT)");
    state.DbPath = other;
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShown("Modul: Ini-Tabelle fehlt", "Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                                                     "oder es fehlt die Ini-Tabelle in der Datenbank!"));
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Warning);
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(state.DbPath, "");
    EXPECT_EQ(db::Connection::open(other).columns("Sonstiges").size(), 1);
    EXPECT_FALSE(db::Connection::open(other).tableExists("Ini"));
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
}

TEST_F(SettingsLoaderTest, FileThatIsNoDatabaseFailsTheConnectionStep)
{
    const QString notADatabase = rootPath("kein.kvdb");
    QFile file(notADatabase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    state.DbPath = notADatabase;
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShown(kErrorExitTitle, errorExitText(notADatabase, "Verbindung zur Datenbank")));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    EXPECT_EQ(state.DbPath, notADatabase);
    EXPECT_FALSE(state.DbConnection.isOpen());
}

TEST_F(SettingsLoaderTest, NewUserGetsRightsRowsMarksAndWelcome)
{
    addRow("BearbeitenVon", QVariant(), "/alt", "Sicherung");
    addRow("0_Status", "1", "5", "Berechtigung", "schmidt");
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(load());

    EXPECT_EQ(iniRows(), QStringList({
                             "mueller|Sicherung|BearbeitenVon|-|/alt",
                             "schmidt|Berechtigung|0_Status|1|5",
                             "mueller|Berechtigung|0_Status|1|5",
                             "mueller|Berechtigung|1_Status|1|1",
                             "mueller|Berechtigung|2_Status|1|0",
                             "mueller|Berechtigung|3_Status|1|0",
                             "mueller|Berechtigung|4_Status|1|0",
                             "mueller|Berechtigung|5_Status|1|0",
                             "mueller|Sicherung|BearbeitenVon|-|leer",
                         }));
    for (int16_t mark : state.PropertyMarks)
        EXPECT_EQ(mark, 1);
    expectAllPermissions();

    ASSERT_EQ(ui.boxes().size(), 1);
    const ui::Box& welcome = ui.boxes().at(0);
    EXPECT_EQ(welcome.title, "Brenvik");
    EXPECT_EQ(welcome.icon, ui::Icon::None);
    EXPECT_EQ(welcome.buttons, ui::Buttons::Ok);
    const QStringList lines = welcome.text.split("\r\n");
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines.mid(0, 17), QStringList({"**********************************************", "",
                                             "                              W i l l k o m m e n", "",
                                             "                                       bei", "",
                                             "                              K e l v a n a", "",
                                             "**********************************************", "",
                                             "Sie werden als Anwender:", "", "mueller", "", "in Kelvana angemeldet.",
                                             "", "Ihre Berechtigung ist:"}));
    EXPECT_EQ(lines.mid(17, 6), kSixRights);
    EXPECT_EQ(lines.mid(23), QStringList({
                                 "",
                                 "Ihre Berechtigung zum Löschen in 'Tormida' ist:",
                                 "     0 (Verfügbar)            Eigene Doku. aus DB u. Verzeichnis",
                                 "     1 (In Arbeit)              Eigene Dokumente aus Datenbank",
                                 "     2 (Wird geprüft)        Nein",
                                 "     3 (Freigegeben)        Nein",
                                 "     4 (Festgeschrieben)  Nein",
                                 "     5 (Ungültig)               Nein",
                                 "",
                                 "Alle in 'Brenvik' geöffneten Dokumente können aus",
                                 "Datenbank und Verzeichnis gelöscht werden.",
                             }));

    const QStringList afterFirstStart = iniRows();
    BrenvikState second;
    second.ui = &ui;
    second.UserName = "mueller";
    second.DbPath = databasePath();
    EXPECT_TRUE(startup::OpenDatabaseAndLoadSettings(second, {}));
    EXPECT_EQ(iniRows(), afterFirstStart);
    EXPECT_EQ(ui.boxes().size(), 1);
}

TEST_F(SettingsLoaderTest, IncompleteRightsAreNoticedAndOnlyTheLastStatusRowIsAdded)
{
    const char* values[] = {"1", "0", "1", "1", "1"};
    for (int status = 0; status < 5; ++status)
        addRow(QString(QString::number(status) + "_Status"), values[status], "0");
    const QStringList before = iniRows();
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(load());

    EXPECT_TRUE(boxShown("Brenvik", startup::incompleteRightsText()));
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::None);
    const QStringList lines = ui.boxes().at(0).text.split("\r\n");
    EXPECT_EQ(lines.mid(0, 14), QStringList({"*******************************", "",
                                             "                 W i l l k o m m e n", "",
                                             "                          bei", "", "                 K e l v a n a", "",
                                             "*******************************", "", "Als Anwender von Brenvik werden",
                                             "Ihnen alle Berechtigungen zugeteilt.", "", "Ihre Berechtigung ist:"}));
    EXPECT_EQ(lines.mid(14), kSixRights);
    EXPECT_EQ(iniRows(), before + QStringList({"mueller|Berechtigung|5_Status|1|-"}));
    expectAllPermissions();
}

TEST_F(SettingsLoaderTest, RightsSumDecidesTheNotice)
{
    struct Case {
        QList<QPair<QString, QString>> rows;  // key, Feld4
        bool notice;
    };
    const Case cases[] = {
        {{{"0_Status", "1"}, {"1_Status", "1"}, {"2_Status", "1"}, {"3_Status", "1"}, {"4_Status", "1"}, {"5_Status", "1"}},
         false},
        {{{"0_STATUS", "2"}, {"1_status", "2"}, {"2_Status", "2"}, {"3_Status", "0"}, {"4_Status", "0"}, {"5_Status", "0"}},
         false},
        {{{"0_Status", "1"}, {"x_Status", "9"}, {"2_Status", "ja"}, {"3_Status", ""}, {"4_Status", "1"}, {"5_Status", "2,5"}},
         true},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        for (const auto& [key, value] : c.rows)
            addRow(key, value);
        const QStringList before = iniRows();
        if (c.notice)
            ui.queueAnswer(ui::Answer::Ok);
        const qsizetype boxesBefore = ui.boxes().size();

        EXPECT_TRUE(load());
        EXPECT_EQ(ui.boxes().size() - boxesBefore, c.notice ? 1 : 0);
        EXPECT_EQ(iniRows(), before);
        expectAllPermissions();
    }
}

TEST_F(SettingsLoaderTest, UnreadableRightsRowFailsTheReadingStep)
{
    struct Case {
        QVariant key;
        QVariant value;
    };
    const Case cases[] = {{QVariant(), "1"}, {"2_Status", "40000"}};
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        addRow("0_Status", "1");
        addRow(c.key, c.value);
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        state.DbPath = databasePath();

        EXPECT_FALSE(load());
        EXPECT_TRUE(boxShown(kErrorExitTitle, errorExitText(databasePath(), "Berechtigung lesen")));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
        EXPECT_EQ(state.DbPath, databasePath());
    }
}

TEST_F(SettingsLoaderTest, LaterStepsRunInOrderAndAFailureNamesItsStep)
{
    for (int status = 0; status <= 5; ++status)
        addRow(QString(QString::number(status) + "_Status"), "1");
    static QStringList ran;
    ran.clear();
    const std::vector<startup::SettingsStep> steps{
        {"Lesen der Allgemeinen Werte", [](BrenvikState& s) { ran.append("6:" + s.UserName); }},
        {"Lesen der Bezeichnungen", [](BrenvikState&) { ran.append("7"); }},
        {"Lesen der Namen der Sondertabellen",
         [](BrenvikState&) -> void { throw runtime::Error(3265, "ADODB.Recordset", "Element nicht gefunden."); }},
        {"Prüfen der Tabellen", [](BrenvikState&) { ran.append("26"); }},
    };
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(load(steps));
    EXPECT_EQ(ran, QStringList({"6:mueller", "7"}));
    EXPECT_TRUE(boxShown(kErrorExitTitle, errorExitText(databasePath(), "Lesen der Namen der Sondertabellen")));
    EXPECT_TRUE(boxShown("Fehlermeldung", "Fehler Nr. 3265 wurde erzeugt durch \r\nADODB.Recordset\r\n"
                                          "Element nicht gefunden.\r\n\r\nEs wird empfohlen das Programm abzubrechen!"
                                          "\r\n\r\nOK =               Programm fortsetzen\r\nAbbrechen =   Programm beenden"));
    EXPECT_TRUE(state.DbConnection.isOpen());
}

}  // namespace

/*
 * Runs the settings loader against a real database and checks three results: the values in the
 * state, the boxes shown and the rows left in the Ini table. A test usually fills the table with a
 * complete set of rows that gives no box, then removes or changes the rows it is about and calls
 * load. An answer is queued beforehand for each box the test expects, and noFurtherBoxes then
 * shows that nothing else came up. The fixture's connection prepares and inspects the file, while
 * the loader opens its own from DbPath.
 */
#include "quandor/shell/SettingsLoader.h"

#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/ProgramEnded.h"
#include "quandor/shell/QuandorState.h"
#include "schema/Schema.h"
#include "testing/database/IniTest.h"

#include <QDir>

namespace {

const QString kWrongEntryTitle = QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle");
// Title of the first of the two boxes of a failed load; the second one is titled 'Fehlermeldung'
// and carries the error number.
const QString kFailureTitle = QStringLiteral("Fehler beim Öffnen der Datenbank");

// Keeps one state per test. Tests that load several times reuse it, so their later passes also
// show that values of an earlier load do not linger.
class QuandorLoaderTest : public IniTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the lines below use the ui, the database path and the root
        // folder that the fixture inherits.
        IniTest::SetUp();
        ui.setProgramName(QStringLiteral("Quandor"));
        state.ui = &ui;
        // The state reaches the ui in two places, directly and through its events. Both get the
        // same one, so a box from either side meets the same queue of answers.
        state.events.ui = &ui;
        state.UserName = QStringLiteral("mueller");
        state.DbPath = databasePath();
        // readStartFolder falls back to this folder when the user has no usable working folder of
        // his own, and takes it without checking that it exists.
        state.SEDocumentsFolder = rootPath(QStringLiteral("SolidEdge_Dokumente"));
        QDir().mkpath(state.SEDocumentsFolder);
    }

    // A database whose settings give no box: the user's rights and every group read.
    void addCompleteSettings(db::Connection& on)
    {
        // Feld5 may be left out and is then bound as an empty QVariant, which the table holds as
        // Null.
        const auto add = [&on](const QVariant& f1, const QVariant& f2, const QVariant& f3, const QVariant& f4,
                               const QVariant& f5 = QVariant()) {
            on.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                       {f1, f2, f3, f4, f5});
        };
        // Six statuses with "1" in Feld4 add up to 6. That is not below the limit of 5, so no
        // notice comes, and with '5_Status' present the load has no rights row to add.
        for (int status = 0; status <= 5; ++status)
            add("mueller", "Berechtigung", QString(QString::number(status) + "_Status"), "1", "0");
        add("!KV_Ini", "Allgemein", "AbStatus", "2");
        add("!KV_Ini", "Allgemein", "DiffUhr", "3");
        // Exactly two characters, so the load splits them into the separator "_" and the first
        // symbol "a".
        add("!KV_Ini", "Allgemein", "RevTrennBez", "_a");
        add("!KV_Ini", "Allgemein", "ZusDokuTrenn", "§");
        // The order directory stands in Feld5, not in Feld4. It must be present, or the load shows
        // the box about 'Plot' and 'Pfadname'.
        add("!KV_Ini", "Plot", "Pfadname", QVariant(), root());
        add("!KV_Ini", "Bezeichnung", "Projekt", "Auftrag");
        add("!KV_Ini", "Bezeichnung", "Firma", "Kunde");
        // Only the first special table gets a name; the others keep their default names, which the
        // first test checks on the third one.
        add("!KV_Ini", "Tabelle", "Sondertabelle1", "Normteile");
        // Two colours times five sheets give the ten rows that the load requires. Feld4 names
        // sheet and colour, for example "A0/Mono", and Feld5 the printer, which is the same for
        // both colours of a sheet.
        for (const char* colour : {"Color", "Mono"})
            for (int sheet = 0; sheet <= 4; ++sheet)
                add("!KV_Ini", "Plot", "Printer", QStringLiteral("A%1/%2").arg(sheet).arg(QLatin1String(colour)),
                    QStringLiteral("Drucker A%1").arg(sheet));
        add("!KV_Ini", "Plot", "PDF", "A0-A4/Color", "PDF-Drucker");
    }

    // Without a key the whole group goes, for every user, since Feld1 is not looked at. For 'Plot'
    // that would take the path, the printers and the PDF row together, so the tests name a key
    // there.
    void deleteRows(const QString& group, const QString& key = QString())
    {
        if (key.isEmpty())
            connection.execute("DELETE FROM Ini WHERE Feld2 = ?", {group});
        else
            connection.execute("DELETE FROM Ini WHERE Feld2 = ? AND Feld3 = ?", {group, key});
    }

    // Changes an existing row only. For a key that is not in the table the update hits nothing, so
    // addCompleteSettings has to run first.
    void setGeneral(const QString& key, const QVariant& value)
    {
        connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld2 = 'Allgemein' AND Feld3 = ?", {value, key});
    }

    bool load() { return shell::OpenDatabaseAndLoadSettings(state); }

    QuandorState state;
};

// The base case for the other tests: no answer is queued, so the complete rows must load without a
// question or a warning.
TEST_F(QuandorLoaderTest, CompleteSettingsLoadWithoutABox)
{
    addCompleteSettings(connection);
    ASSERT_TRUE(load());
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(state.DbConnection.isOpen());
    EXPECT_EQ(state.AbStatus, 2);
    EXPECT_EQ(state.DiffUhr, 3);
    EXPECT_EQ(state.RevSeparator, "_");
    EXPECT_EQ(state.RevFirstSymbol, "a");
    EXPECT_EQ(state.ZusDokuSeparator, "§");
    EXPECT_EQ(state.OrderDirectory, root());
    EXPECT_EQ(state.ConfiguredOrderDirectory, root());
    EXPECT_EQ(state.PropertyDisplayNames[QuandorNameProjekt], "Auftrag");
    EXPECT_EQ(state.PropertyDisplayNames[QuandorNameFirma], "Kunde");
    EXPECT_EQ(state.SpecialTableNames[0], "Normteile");
    // The index counts from 0, so entry 2 is the third table. It has no row here and shows the
    // default name with its number.
    EXPECT_EQ(state.SpecialTableNames[2], "Sondertabelle3");
    EXPECT_EQ(state.PrinterAssignment[0], "Drucker A0");
    EXPECT_EQ(state.PrinterAssignment[9], "Drucker A4");
    EXPECT_EQ(state.PdfWriterName, "PDF-Drucker");
    // The working folder "leer" of a new user names no folder: the local documents folder.
    EXPECT_EQ(state.StartFolder, state.SEDocumentsFolder);
}

// The refusal has to come before the database is opened: the state's connection stays closed, and
// DbPath keeps its value, unlike in the case of the missing settings table.
TEST_F(QuandorLoaderTest, AWriteProtectedFileIsRefusedBeforeAnyConnection)
{
    addCompleteSettings(connection);
    // The fixture lets go of the file before its attribute changes, so that no open connection of
    // the test is involved in the refusal.
    connection.close();
    ASSERT_TRUE(os::setReadOnly(databasePath(), true));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShown(QStringLiteral("Datenbank"),
                         databasePath() + "\r\n\r\nDie Datenbank ist schreibgeschützt!\r\n\r\n"
                                          "Die Datenbank von Kelvana darf nicht schreibgeschützt sein."));
    EXPECT_FALSE(state.DbConnection.isOpen());
    EXPECT_EQ(state.DbPath, databasePath());
    // Takes both changes back, so the file is writable and the fixture's connection open again
    // when the test ends.
    os::setReadOnly(databasePath(), false);
    connection = db::Connection::open(databasePath());
}

TEST_F(QuandorLoaderTest, AFileWithoutTheSettingsTableEmptiesDbPath)
{
    const QString other = rootPath(QStringLiteral("Fremd.kvdb"));
    // One unrelated table makes this a database that can be opened, so the load gets as far as
    // looking for the settings and fails on the Ini table alone.
    db::Connection::createEmpty(other).execute("CREATE TABLE Sonstiges (Feld1 TEXT)");
    state.DbPath = other;
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShown(QStringLiteral("Modul: Ini-Tabelle fehlt"),
                         "Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                         "oder es fehlt die Ini-Tabelle in der Datenbank!"));
    EXPECT_TRUE(state.DbPath.isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

// Eight rows are six rights and two 'Sicherung' entries. They are written because the user has no
// rights row at all; a single missing status is treated differently, see the next test.
TEST_F(QuandorLoaderTest, ANewUserGetsEightRowsAndTheWelcome)
{
    addCompleteSettings(connection);
    deleteRows("Berechtigung");
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load());
    // The frame of this greeting is 46 stars wide, while the notice for an existing user has 44
    // and other indents, so the two expected texts cannot share their head.
    const QString stars(46, u'*');
    const QString welcome =
        stars + "\r\n\r\n" + QString(30, u' ') + "W i l l k o m m e n\r\n\r\n" + QString(39, u' ') + "bei\r\n\r\n" +
        QString(30, u' ') + "K e l v a n a\r\n\r\n" + stars +
        "\r\n\r\nSie werden als Anwender:\r\n\r\nmueller\r\n\r\nin Kelvana angemeldet.\r\n\r\n"
        "Ihre Berechtigung ist:\r\n"
        "     0 (Verfügbar)            Ja\r\n     1 (In Arbeit)              Ja\r\n"
        "     2 (Wird geprüft)        Ja\r\n     3 (Freigegeben)        Ja\r\n"
        "     4 (Festgeschrieben)  Ja\r\n     5 (Ungültig)               Ja\r\n\r\n"
        "Ihre Berechtigung zum Löschen in 'Tormida' ist:\r\n"
        "     0 (Verfügbar)            Eigene Doku. aus DB u. Verzeichnis\r\n"
        "     1 (In Arbeit)              Eigene Dokumente aus Datenbank\r\n"
        "     2 (Wird geprüft)        Nein\r\n     3 (Freigegeben)        Nein\r\n"
        "     4 (Festgeschrieben)  Nein\r\n     5 (Ungültig)               Nein\r\n\r\n"
        "Alle in 'Brenvik' geöffneten Dokumente können aus\r\nDatenbank und Verzeichnis gelöscht werden.";
    // The box is opened with an empty title and appears under the program name set in SetUp.
    EXPECT_TRUE(boxShown(QStringLiteral("Quandor"), welcome));
    EXPECT_TRUE(noFurtherBoxes());
    // Each entry reads user, key, Feld4 and Feld5. Feld4 grants the status and Feld5 is the right
    // to delete: 5 for status 0, 1 for status 1 and 0 for the rest, matching the lines of the
    // welcome text.
    EXPECT_EQ(groupRows("Berechtigung"),
              (QStringList{"mueller|0_Status|1|5", "mueller|1_Status|1|1", "mueller|2_Status|1|0",
                           "mueller|3_Status|1|0", "mueller|4_Status|1|0", "mueller|5_Status|1|0"}));
    // The "-" marks a Null in Feld4; the word "leer" in Feld5 is stored as text.
    EXPECT_EQ(groupRows("Sicherung"), (QStringList{"mueller|BearbeitenVon|-|leer", "mueller|SpeichernIn|-|leer"}));
}

TEST_F(QuandorLoaderTest, ExistingRightsStayAsTheyAreAndTheNoticeNeedsTwoMissing)
{
    struct Case {
        QStringList deniedStatuses;
        bool withoutStatus5;
        bool notice;
    };
    // One denied status leaves a sum of 5, which is not below 5, so no notice comes. In the second
    // case two are denied and '5_Status' is missing: 6 - 2 - 1 = 3, so the notice comes and the
    // missing row is added.
    const Case cases[] = {{{"0_Status"}, false, false}, {{"0_Status", "3_Status"}, true, true}};
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        addCompleteSettings(connection);
        for (const QString& status : c.deniedStatuses)
            connection.execute("UPDATE Ini SET Feld4 = '0' WHERE Feld2 = 'Berechtigung' AND Feld3 = ?", {status});
        if (c.withoutStatus5)
            deleteRows("Berechtigung", "5_Status");
        // Taken after the rows are changed and before the load, so the comparison below shows that
        // the denied statuses keep their "0" although the notice says that all are granted.
        const QStringList before = groupRows("Berechtigung");
        if (c.notice)
            ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(load());
        if (c.notice) {
            const QString stars(44, u'*');
            EXPECT_TRUE(boxShown(QStringLiteral("Quandor"), stars + "\r\n\r\n" + QString(17, u' ') + "W i l l k o m m e n\r\n\r\n" +
                                                QString(26, u' ') + "bei\r\n\r\n" + QString(17, u' ') +
                                                "K e l v a n a\r\n\r\n" + stars +
                                                "\r\n\r\nAls Anwender von Selvrin/in-out/check werden\r\n"
                                                "Ihnen alle Berechtigungen zugeteilt.\r\n\r\nIhre Berechtigung ist:\r\n"
                                                "     0 (Verfügbar)            Ja\r\n     1 (In Arbeit)              Ja\r\n"
                                                "     2 (Wird geprüft)        Ja\r\n     3 (Freigegeben)        Ja\r\n"
                                                "     4 (Festgeschrieben)  Ja\r\n     5 (Ungültig)               Ja"));
        }
        EXPECT_TRUE(noFurtherBoxes()) << c.deniedStatuses.join(',').toStdString();
        // The added row carries "1" in Feld4 and Null in Feld5, so no right to delete is written
        // with it.
        EXPECT_EQ(groupRows("Berechtigung"),
                  c.withoutStatus5 ? before + QStringList{"mueller|5_Status|1|-"} : before);
    }
}

TEST_F(QuandorLoaderTest, GeneralValuesAndTheirDefaults)
{
    struct Case {
        QString key;
        QString value;
        int16_t abStatus;
        int16_t diffUhr;
        QString separator;
        QString firstSymbol;
        QString zusDoku;
    };
    // Each case changes one key and expects the other values as addCompleteSettings wrote them.
    // "-" has one character and "-01" three, so both give "-" and "1" instead of being split. "x"
    // is no number and gives 0, "-2" keeps its sign, and an empty 'ZusDokuTrenn' gives "@".
    const Case cases[] = {
        {"RevTrennBez", "_a", 2, 3, "_", "a", "§"},
        {"RevTrennBez", "-", 2, 3, "-", "1", "§"},
        {"RevTrennBez", "-01", 2, 3, "-", "1", "§"},
        {"AbStatus", "x", 0, 3, "_", "a", "§"},
        {"DiffUhr", "-2", 2, -2, "_", "a", "§"},
        {"ZusDokuTrenn", "", 2, 3, "_", "a", "@"},
    };
    for (const Case& c : cases) {
        // The table is emptied in each pass, because addCompleteSettings only inserts and a second
        // set would double the rows.
        connection.execute("DELETE FROM Ini");
        addCompleteSettings(connection);
        setGeneral(c.key, c.value);
        ASSERT_TRUE(load());
        EXPECT_EQ(state.AbStatus, c.abStatus) << c.key.toStdString() << " " << c.value.toStdString();
        EXPECT_EQ(state.DiffUhr, c.diffUhr);
        EXPECT_EQ(state.RevSeparator, c.separator);
        EXPECT_EQ(state.RevFirstSymbol, c.firstSymbol);
        EXPECT_EQ(state.ZusDokuSeparator, c.zusDoku);
    }
    // With the whole group gone the load warns once and takes a set of defaults. They differ from
    // those of a bad value: the first symbol is "A" here but "1" for a 'RevTrennBez' of the wrong
    // length.
    deleteRows("Allgemein");
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load());
    EXPECT_TRUE(boxShown(kWrongEntryTitle, "Falscher Eintrag bei 'Allgemein'in der Ini-Tabelle!\r\n"
                                           "Es werden die Defaultwerte eingetragen."));
    EXPECT_EQ(state.AbStatus, 0);
    EXPECT_EQ(state.DiffUhr, 1);
    EXPECT_EQ(state.RevSeparator, "-");
    EXPECT_EQ(state.RevFirstSymbol, "A");
    EXPECT_EQ(state.ZusDokuSeparator, "@");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(QuandorLoaderTest, PrinterRowsByTheirCount)
{
    struct Case {
        int rows;
        bool warned;
        QString firstSlot;
        int rowsAfter;
    };
    // Ten rows are the only count that fills the slots. None at all is no error: the load inserts
    // ten rows without a warning, but leaves the slots empty for this run. Nine or eleven give the
    // warning, empty slots and an unchanged table.
    const Case cases[] = {{0, false, "", 10}, {9, true, "", 9}, {10, false, "Drucker A0", 10}, {11, true, "", 11}};
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        addCompleteSettings(connection);
        if (c.rows == 0)
            deleteRows("Plot", "Printer");
        if (c.rows == 9)
            connection.execute("DELETE FROM Ini WHERE Feld3 = 'Printer' AND Feld4 = 'A4/Mono'");
        // A second row for the same sheet and colour brings the count to eleven; the load must not
        // choose between the two printers.
        if (c.rows == 11)
            addRow("!KV_Ini", "Plot", "Printer", "A0/Color", "Zweiter");
        if (c.warned)
            ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(load());
        if (c.warned) {
            EXPECT_TRUE(boxShown(QStringLiteral("Plotter/Drucker ermitteln"),
                                 "Fehler bei den Angaben 'Printer' für 'Plotter/Drucker ermitteln'!\r\n"
                                 "Überprüfen Sie die Angaben und Starten Sie 'Tormida' erneut."));
        }
        EXPECT_TRUE(noFurtherBoxes()) << c.rows;
        EXPECT_EQ(state.PrinterAssignment[0], c.firstSlot) << c.rows;
        // Slot 5 is compared with slot 0 so that a partly filled assignment shows up as well.
        EXPECT_EQ(state.PrinterAssignment[5].isEmpty(), c.firstSlot.isEmpty());
        db::Recordset printers(connection, "SELECT Feld5 FROM Ini WHERE Feld3 = 'Printer'", {}, db::LockType::ReadOnly);
        EXPECT_EQ(printers.recordCount(), c.rowsAfter);
    }
}

// The first load inserts the missing row but does not take its text into the state. Only the
// second load reads it back and gives "Keine Angabe", so the same database gives two different
// results in a row.
TEST_F(QuandorLoaderTest, AMissingPdfRowIsInsertedAndTheNameStaysEmpty)
{
    addCompleteSettings(connection);
    deleteRows("Plot", "PDF");
    ASSERT_TRUE(load());
    EXPECT_TRUE(state.PdfWriterName.isEmpty());
    ASSERT_TRUE(load());
    EXPECT_EQ(state.PdfWriterName, "Keine Angabe");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(QuandorLoaderTest, ANullSpecialTableNameFailsNamingItsStep)
{
    addCompleteSettings(connection);
    // The row exists but its name is Null, which is a failure; a row that is missing altogether
    // would just give the default name.
    addRow("!KV_Ini", "Tabelle", "Sondertabelle2", QVariant());
    // Two answers, because the box that names the step is followed by the module's error box.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShown(kFailureTitle, databasePath() +
                                            "\r\n\r\nFehler beim Öffnen, Lesen oder Bearbeiten der Datenbank!\r\n\r\n"
                                            "Mögliche Ursache:\r\nLesen der Namen der Sondertabellen\r\n"
                                            "Alle Benutzer der Datenbank benötigen 'Vollzugriff'.\r\n"
                                            "Überprüfen Sie die Sicherheitseinstellungen der Datenbank."));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. ")));
    EXPECT_TRUE(noFurtherBoxes());
}

// The file cannot be opened, so no step has begun. The line under 'Mögliche Ursache:' that
// otherwise names the step is therefore empty, which is what the expected text looks for.
TEST_F(QuandorLoaderTest, AMissingFileFailsBeforeAnyStep)
{
    state.DbPath = rootPath(QStringLiteral("fehlt.kvdb"));
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(load());
    EXPECT_TRUE(boxShownContaining(kFailureTitle, QStringLiteral("Mögliche Ursache:\r\n\r\nAlle Benutzer")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr.  53 ")));
}

// The first load fills the state with values that the second database lacks. Whatever the second
// load fails to reset would differ from a fresh state that reads the same file.
TEST_F(QuandorLoaderTest, ASecondLoadGivesWhatAFirstLoadOfThatDatabaseGives)
{
    addCompleteSettings(connection);
    ASSERT_TRUE(load());

    const QString second = rootPath(QStringLiteral("Zweite.kvdb"));
    {
        // The block ends the life of this connection before the loader opens the same file.
        db::Connection other = schema::createDatabase(second);
        addCompleteSettings(other);
        // 'AbStatus' stays, so the group is not empty and the defaults with their warning are not
        // used. The other three keys are simply missing, which is the case where an old value
        // could survive.
        other.execute("DELETE FROM Ini WHERE Feld2 = 'Allgemein' AND Feld3 <> 'AbStatus'");
        other.execute("DELETE FROM Ini WHERE Feld2 = 'Bezeichnung' AND Feld3 = 'Projekt'");
        other.execute("DELETE FROM Ini WHERE Feld3 = 'Pfadname'");
    }
    state.DbPath = second;
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load());
    EXPECT_TRUE(boxShown(kWrongEntryTitle, "Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));

    QuandorState fresh;
    fresh.ui = &ui;
    fresh.UserName = state.UserName;
    fresh.DbPath = second;
    fresh.SEDocumentsFolder = state.SEDocumentsFolder;
    // The missing 'Pfadname' gives its box in each load, so the fresh state needs an answer of its
    // own.
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(shell::OpenDatabaseAndLoadSettings(fresh));
    EXPECT_TRUE(boxShown(kWrongEntryTitle, "Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));

    EXPECT_EQ(state.DiffUhr, fresh.DiffUhr);
    // 0 is neither the 3 of the first database nor the 1 that a missing group gives: it is the
    // value of a load that finds the group without this key.
    EXPECT_EQ(state.DiffUhr, 0);
    EXPECT_EQ(state.RevSeparator, fresh.RevSeparator);
    EXPECT_EQ(state.ZusDokuSeparator, fresh.ZusDokuSeparator);
    EXPECT_EQ(state.OrderDirectory, fresh.OrderDirectory);
    // The first load had set this to the root folder, so an empty text shows that it was cleared.
    EXPECT_TRUE(state.OrderDirectory.isEmpty());
    EXPECT_EQ(state.PropertyDisplayNames, fresh.PropertyDisplayNames);
    EXPECT_EQ(state.PrinterAssignment, fresh.PrinterAssignment);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

/*
 * Checks the five steps that read display names, special table names, the order directory, the
 * save folder and the working folders. The tests follow one pattern: prepare rows and old values
 * in state, run a step by its title, then compare the fields and, where the step may write, the
 * rows of the group. In those rows the parts are user, key, fourth and fifth column, and "-"
 * stands for Null.
 */
#include "brenvik/startup/SettingsStepTest.h"

namespace {

const QString kNamesStep = QStringLiteral("Lesen der Bezeichnungen");
const QString kTablesStep = QStringLiteral("Lesen der Namen der Sondertabellen");
const QString kOrderStep = QStringLiteral("Lesen Pfadname zum Versand- u. Plotverzeichnis");
const QString kSaveFolderStep = QStringLiteral("Lesen Ursprungsverzeichnis / Bearbeiten von");
const QString kWorkingStep = QStringLiteral("Lesen Arbeitsverzeichnis");
const QString kWrongEntryTitle = QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle");

using NameFolderSettingsTest = SettingsStepTest;

TEST_F(NameFolderSettingsTest, WithoutNameRowsAllFourteenDefaultsAndTheBoxAtEveryRun)
{
    const QStringList defaults{"Autor",    "Bearbeiter", "Erstellt", "Firma", "Geändert", "Hauptmerkmal A", "Hauptmerkmal B",
                               "Kategorie", "Manager",   "Material", "Projekt", "Thema",  "Titel",          "Stichwörter"};
    // The second run must warn again: the defaults go only into state and not into the table, so
    // the group is still without rows.
    for (int run = 0; run < 2; ++run) {
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_TRUE(runStep(kNamesStep));
        EXPECT_TRUE(boxShown(kWrongEntryTitle,
                             "Falscher Eintrag bei 'Bezeichnung'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen."));
        EXPECT_EQ(QStringList(state.PropertyDisplayNames.begin(), state.PropertyDisplayNames.end()), defaults);
    }
    EXPECT_TRUE(groupRows("Bezeichnung").isEmpty());
}

TEST_F(NameFolderSettingsTest, NameRowsByKeyInAnyCase)
{
    // An old value on a name whose row will not match, to show that the step leaves such a name as
    // it was.
    state.PropertyDisplayNames[startup::NameGeaendert] = "vorher";
    addRow("!KV_Ini", "Bezeichnung", "MATERIAL", "Werkstoff");
    // A row that exists but is empty or Null gives the default name, here "Firma" and below
    // "Stichwörter".
    addRow("!KV_Ini", "Bezeichnung", "firma", "");
    addRow("!KV_Ini", "Bezeichnung", "Hauptmerkmal a", "Länge");
    addRow("!KV_Ini", "Bezeichnung", "Stichwörter", QVariant());
    // Only upper and lower case are ignored. "Geaendert" is not "Geändert" and "Hauptmerkmal_B" is
    // not "Hauptmerkmal B", so these two rows change nothing.
    addRow("!KV_Ini", "Bezeichnung", "Geaendert", "ohne Umlaut");
    addRow("!KV_Ini", "Bezeichnung", "Hauptmerkmal_B", "Unterstrich");

    EXPECT_TRUE(runStep(kNamesStep));

    EXPECT_EQ(state.PropertyDisplayNames[startup::NameMaterial], "Werkstoff");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameFirma], "Firma");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameHauptmerkmalA], "Länge");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameStichwoerter], "Stichwörter");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameGeaendert], "vorher");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameHauptmerkmalB], "");
    // A name without a row gets no default as long as the group has other rows; it keeps the empty
    // text it had.
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameTitel], "");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(NameFolderSettingsTest, SpecialTableNames)
{
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(runStep(kTablesStep));
    EXPECT_TRUE(boxShown(kWrongEntryTitle,
                         "Falscher Eintrag bei 'Tabelle'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen."));
    EXPECT_EQ(state.SpecialTableNames, (std::array<QString, 3>{"Sondertabelle1", "Sondertabelle2", "Sondertabelle3"}));

    // An empty value is taken as it is here, unlike with the display names. The fourth key has no
    // place in the array and is passed over, and the third name falls to its default because it
    // has no row.
    addRow("!KV_Ini", "Tabelle", "SONDERTABELLE1", "Normteile");
    addRow("!KV_Ini", "Tabelle", "sondertabelle2", "");
    addRow("!KV_Ini", "Tabelle", "Sondertabelle4", "Zuviel");
    EXPECT_TRUE(runStep(kTablesStep));
    EXPECT_EQ(state.SpecialTableNames, (std::array<QString, 3>{"Normteile", "", "Sondertabelle3"}));

    // The rows from above are still there, so the Null value alone makes this run fail.
    addRow("!KV_Ini", "Tabelle", "sondertabelle3", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kTablesStep));
    EXPECT_TRUE(errorExitShown(kTablesStep));
}

TEST_F(NameFolderSettingsTest, OrderDirectoryOnlyWhenItsFolderExists)
{
    // Both fields get an old value, because a run without a row must leave them alone, while a row
    // with a bad folder must empty them.
    state.OrderDirectory = state.SharedOrderDirectory = "/vorher";
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(runStep(kOrderStep));
    EXPECT_TRUE(boxShown(kWrongEntryTitle, "Falscher Eintrag bei 'Plot'u. 'Pfadname' in der Ini-Tabelle!"));
    EXPECT_EQ(state.OrderDirectory, "/vorher");
    EXPECT_EQ(state.SharedOrderDirectory, "/vorher");

    const QString existing = folder("Versand");
    struct Case {
        QVariantList stored;  // Feld5 of the 'Pfadname' rows in order
        QString expected;
    };
    // The last row decides even when it is the bad one: a missing folder followed by an existing
    // one gives the existing one, the reverse order gives empty text and not the earlier good
    // folder.
    const Case cases[] = {
        {{existing}, existing},
        {{rootPath("fehlt")}, ""},
        {{QVariant()}, ""},
        {{""}, ""},
        {{rootPath("fehlt"), existing}, existing},
        {{existing, rootPath("fehlt")}, ""},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Plot'");
        // The path belongs in the fifth column, so the fourth is filled with Null.
        for (const QVariant& stored : c.stored)
            addRow("!KV_Ini", "Plot", "Pfadname", QVariant(), stored);
        EXPECT_TRUE(runStep(kOrderStep));
        EXPECT_EQ(state.OrderDirectory, c.expected);
        EXPECT_EQ(state.SharedOrderDirectory, c.expected);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(NameFolderSettingsTest, SaveFolderRowIsAddedAndAMissingFolderFallsBack)
{
    // No row exists for the user yet, so this run adds one with the documents folder.
    EXPECT_TRUE(runStep(kSaveFolderStep));
    EXPECT_EQ(state.CurrentSaveFolder, state.SEDocumentsFolder);
    EXPECT_EQ(groupRows("Sicherung"), QStringList{"mueller|BearbeitenVon|-|" + state.SEDocumentsFolder});

    const QString kept = folder("Bearbeiten");
    // Three ways to have no usable folder, a name that is no folder, a deleted path and Null, and
    // then one that exists.
    for (const auto& [stored, expected] : {std::pair(QVariant("leer"), state.SEDocumentsFolder),
                                           std::pair(QVariant(rootPath("gelöscht")), state.SEDocumentsFolder),
                                           std::pair(QVariant(), state.SEDocumentsFolder),
                                           std::pair(QVariant(kept), kept)}) {
        connection.execute("UPDATE Ini SET Feld5 = ? WHERE Feld2 = 'Sicherung'", {stored});
        // Without this the result of the case before could pass for the result of this one.
        state.CurrentSaveFolder.clear();
        EXPECT_TRUE(runStep(kSaveFolderStep));
        EXPECT_EQ(state.CurrentSaveFolder, expected);
        // A bad path leads to a fallback in state, not to a second row.
        EXPECT_EQ(groupRows("Sicherung").size(), 1);
    }
}

TEST_F(NameFolderSettingsTest, WorkingFoldersOfTheFiveTypesAndThePrinterAssignmentEmptied)
{
    const QString parts = folder("Teile");
    // One type has its row already; the other four must be added by the step.
    addRow(state.UserName, "Sicherung", "SpeichernIn", "Part", parts);
    state.AssignedPrinters.fill("alt");

    EXPECT_TRUE(runStep(kWorkingStep));

    EXPECT_EQ(state.WorkingFolder[1], parts);
    for (int type : {2, 3, 4, 6})
        EXPECT_EQ(state.WorkingFolder[size_t(type)], state.SEDocumentsFolder) << type;
    // The added rows hold an empty fifth column, not the documents folder that state shows. The
    // rows come in the order Part, SheetM, Assemb, Draft, Weld, which is not the order of their
    // type numbers.
    EXPECT_EQ(groupRows("Sicherung"), QStringList({"mueller|SpeichernIn|Part|" + parts, "mueller|SpeichernIn|SheetM|",
                                                   "mueller|SpeichernIn|Assemb|", "mueller|SpeichernIn|Draft|",
                                                   "mueller|SpeichernIn|Weld|"}));
    for (const QString& printer : state.AssignedPrinters)
        EXPECT_EQ(printer, "");
}

}  // namespace

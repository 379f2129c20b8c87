/*
 * Checks the panel's storing buttons against a real Ini table: each test fills the boxes, calls
 * CmPlotEigenClick with a button index and then reads the table, the session state and the message
 * boxes. The rows start with the value "alt", so anything still reading "alt" was not touched.
 * Refusals are as important as successes here: a refused value must leave both the table and the
 * state as they were. Answers are queued before the click, because the messages open during it.
 */
#include "tormida/plotlist/OrderPanelTest.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "testing/database/RowNumberTaken.h"

namespace {

class PlotDefaultsStoreTest : public OrderPanelTest {
protected:
    void SetUp() override
    {
        OrderPanelTest::SetUp();
        // The spellings "printer" and "PLOTSCALE" are deliberate: keys must be found whatever
        // their case. "Other" and the group "Andere" are bystanders that no store may change.
        for (const char* group : {"Plot", "PDF"})
            for (const char* key : {"printer", "PaperSize", "ColorMode", "NumCopies", "Orientation", "PLOTSCALE", "Other"})
                addIni(group, key, "alt");
        addIni("PDF", "Pfadname", "1", "/alt");
        addIni("Andere", "Printer", "alt");
    }
    void addIni(const QString& group, const QString& key, const QString& value, const QString& value5 = {})
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', ?, ?, ?, ?)",
                           {group, key, value, value5});
    }
    QString ini(const QString& group, const QString& key, const QString& column = "Feld4")
    {
        db::Recordset row(connection, "SELECT " + column + " AS v FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = ? "
                                      "AND Feld3 = ?", {group, key});
        return row.recordCount() ? row["v"].text() : "<none>";
    }
    // The panel's plot-data boxes as the user left them.
    void enter(const QString& copies, const QString& scale)
    {
        // The boxes only show the values; no list row takes them.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        // The blockers last until the method returns, so each text set below passes without its
        // handler running.
        for (QComboBox* box : panel->CbPlotDaten)
            quiet.push_back(std::make_unique<QSignalBlocker>(box));
        panel->CbPlotDaten[0]->setCurrentText("HP 800");
        panel->CbPlotDaten[1]->setCurrentText("DIN A1");
        panel->CbPlotDaten[3]->setCurrentText(copies);
        panel->CbPlotDaten[4]->setCurrentText(scale);
        panel->ChPlotSendTo[4]->setChecked(true);
        panel->OpPlotSendTo[1]->setChecked(true);
    }
};

TEST_F(PlotDefaultsStoreTest, PlotAndPdfDefaultsAreCheckedThenStoredTogether)
{
    struct Case {
        const char* kind;
        const char* copies;
        const char* scale;
        bool stored;
    };
    // Three groups: kinds without defaults of their own, which stay silent; plot entries with a
    // bad number, where 70000 does not fit 16 bits; and two that are stored. The refused ones must
    // come first, since they expect the Plot rows still to read "alt".
    const Case cases[] = {
        {"PlotSendTo", "3", "2", false}, {"TIFF", "3", "2", false}, {"DirectMail", "3", "2", false},
        {"Plot", "x", "1,5", false},     {"Plot", "3", "abc", false}, {"Plot", "70000", "1", false},
        {"Plot", "3", "1.5", true},      {"PDF", "600", "0,5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.copies + " " + c.scale);
        state.CurrentOrderKind = c.kind;
        const settings::OutputDefaults plotBefore = state.PlotDefaults;
        enter(c.copies, c.scale);
        // Names the kinds that can be refused with a message; an actual refusal also needs stored
        // to be false.
        const bool refused = QByteArrayView(c.kind) == "Plot" || QByteArrayView(c.kind) == "PDF";
        if (refused && !c.stored) {
            // Two answers, because a reported failure opens two boxes: the general message and the
            // one with the error's own text.
            ui.queueAnswer(ui::Answer::Ok);
            ui.queueAnswer(ui::Answer::Ok);
        }
        panel->CmPlotEigenClick(1);
        if (refused && !c.stored) {
            EXPECT_TRUE(boxShown("Plotauftrag erstellen", "Fehler beim Ändern der Plotdaten oder Offline-Daten!"));
            EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Typen unverträglich"));
        }
        EXPECT_TRUE(noFurtherBoxes());
        const QString group = QByteArrayView(c.kind) == "PDF" ? "PDF" : "Plot";
        if (!c.stored) {
            EXPECT_EQ(ini("Plot", "printer"), "alt") << "nothing changed";
            // A bad value must not get halfway: the set in the session state keeps its number too.
            EXPECT_EQ(state.PlotDefaults.NumCopies, plotBefore.NumCopies);
            continue;
        }
        EXPECT_EQ(ini(group, "printer"), "HP 800") << "a lower-case key is one of the six";
        EXPECT_EQ(ini(group, "PaperSize"), "DIN A1");
        EXPECT_EQ(ini(group, "NumCopies"), c.copies);
        EXPECT_EQ(ini(group, "Orientation"), "Hochformat");
        // The point typed in "1.5" must arrive in the table as a comma.
        EXPECT_EQ(ini(group, "PLOTSCALE"), QString::fromLatin1(c.scale).replace('.', ','));
        EXPECT_EQ(ini(group, "Other"), "alt");
        EXPECT_EQ(ini("Andere", "Printer"), "alt");
        const settings::OutputDefaults& set = group == u"PDF" ? state.PdfDefaults : state.PlotDefaults;
        EXPECT_EQ(set.Printer, "HP 800");
        EXPECT_EQ(set.NumCopies, QByteArrayView(c.kind) == "PDF" ? 600 : 3);
        if (group == u"PDF") {
            // The tick for black was set by enter, yet a PDF store neither writes the colour row
            // nor leaves the session set in black.
            EXPECT_EQ(ini("PDF", "ColorMode"), "alt") << "the PDF colour row keeps its value";
            EXPECT_EQ(state.PdfDefaults.ColorMode, "In Farbe");
            EXPECT_DOUBLE_EQ(state.PdfDefaults.PlotScale, 0.5);
        } else {
            EXPECT_EQ(ini("Plot", "ColorMode"), "Schwarz");
            EXPECT_DOUBLE_EQ(state.PlotDefaults.PlotScale, 1.5);
        }
    }

    // Without any row of the group there is nothing to update, which is answered with a message
    // and not with an exception.
    connection.execute("DELETE FROM Ini WHERE Feld2 = 'PDF'");
    state.CurrentOrderKind = "PDF";
    ui.queueAnswer(ui::Answer::Ok);
    panel->CmPlotEigenClick(1);
    EXPECT_TRUE(boxShown("", "Der neue Standard 'PDF' kann nicht eingetragen werden!\r\n\r\nMögliche Ursache.\r\n"
                             "- Die Ini-Tabelle wurde falsch editiert."));
}

TEST_F(PlotDefaultsStoreTest, GeneratedPasswordLengths)
{
    struct Case {
        const char* text;
        int length;
        const char* warning;  // a part of the warning, or none
    };
    // Text that is no number, zero and negative numbers fall back to 8; "20" is cut to 16. "08" is
    // read as a plain 8, and a short length such as 3 is accepted without a warning.
    const Case cases[] = {
        {"abc", 8, "ist keine Zahl!"}, {"0", 8, "muss > 0 sein!"}, {"-3", 8, "muss > 0 sein!"},
        {"20", 16, "auf max. 16 begrenzt!"}, {"16", 16, nullptr}, {"08", 8, nullptr}, {"3", 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        panel->TxtPassword[1]->setText(c.text);
        if (c.warning)
            ui.queueAnswer(ui::Answer::Ok);
        panel->CmPlotEigenClick(3);
        if (c.warning) {
            EXPECT_TRUE(boxShownContaining("Länge des Passworts", c.warning));
        }
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(panel->TxtPassword[0]->text().size(), c.length);
        // The length box must show the length used, not the one typed.
        EXPECT_EQ(panel->TxtPassword[1]->text(), QString::number(c.length));
    }
    panel->TxtPassword[0]->setText("bleibt");
    // Too large for the number type, so the call fails before a password is made and the old one
    // stays in its box.
    panel->TxtPassword[1]->setText("70000");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    panel->CmPlotEigenClick(3);
    EXPECT_TRUE(boxShown("Plotauftrag erstellen", "Fehler beim Ändern der Plotdaten oder Offline-Daten!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Überlauf"));
    EXPECT_EQ(panel->TxtPassword[0]->text(), "bleibt");
}

TEST_F(PlotDefaultsStoreTest, ZipSettingsStoreTheSealedPasswordOrRefuseIt)
{
    secrets::installZipDefaults(connection);
    // Level 3 is the one that is later found in the table under the key "Schnell".
    panel->OpCprLevel[3]->click();
    EXPECT_EQ(state.ZipLevel, 3);
    panel->TxtPassword[0]->setText("geheim");
    panel->CmPlotEigenClick(2);
    EXPECT_TRUE(noFurtherBoxes()) << "a user without a zip row: nothing stored, nothing said";

    // From here on the user has a zip row, so the length of the password is checked.
    addIni("ZipDaten", "Normal", "alt");
    const secrets::ZipPasswordSeal seal(connection);
    // The two lengths just outside the allowed range, 0 and 17.
    for (const QString& refused : {QString(), QString(17, 'x')}) {
        panel->TxtPassword[0]->setText(refused);
        ui.queueAnswer(ui::Answer::Ok);
        panel->CmPlotEigenClick(2);
        EXPECT_TRUE(boxShown("Angabe Passwort", "Das Passwort muss 1 bis 16 Zeichen lang sein!\r\n\r\n"
                                                "Die Zip-Daten wurden nicht gespeichert."));
        EXPECT_EQ(ini("ZipDaten", "Normal"), "alt");
    }
    // Sixteen characters is the longest password accepted.
    panel->TxtPassword[0]->setText(QString(16, 'y'));
    panel->CmPlotEigenClick(2);
    // Read without naming the key, because storing a new level changes the key itself, here from
    // "Normal" to "Schnell".
    db::Recordset row(connection, "SELECT Feld3, Feld4 FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = 'ZipDaten'");
    EXPECT_EQ(row["Feld3"].text(), "Schnell");
    EXPECT_NE(row["Feld4"].text(), QString(16, 'y')) << "never stored in clear";
    // Opening the seal must give back the password exactly, which shows that the changed text is
    // not just a damaged one.
    EXPECT_EQ(seal.clear(row["Feld4"].text()), QString(16, 'y'));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotDefaultsStoreTest, ZipSettingsWaitingForTheLockLeaveTheRowThatTookTheirNumber)
{
    secrets::installZipDefaults(connection);
    addIni("ZipDaten", "Normal", "alt");
    panel->TxtPassword[0]->setText("geheim");
    row_number_taken::expectTheIniRowThatTookTheNumberLeftAlone(connection, [this](const db::Connection& own) {
        // The store has to run over the connection handed in, so the panel's state is switched to
        // it for the click.
        state.DbConnection = own;
        panel->CmPlotEigenClick(2);
    });
    // Puts the test's own connection back before anything else is read or stored.
    state.DbConnection = connection;
    // The user's row is gone by now; the store must not bring it back, and it says nothing about
    // that.
    EXPECT_EQ(ini("ZipDaten", "Normal"), "<none>");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PlotDefaultsStoreTest, PdfStoragePlaceWithBothOrNoBoxIsThree)
{
    struct Case {
        bool beside, folder;
        int place;
    };
    pdfFolder->setText("/pdf/neu");
    // Covers all four combinations of the two boxes; both and neither share the place 3.
    for (const Case& c : {Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 3}, Case{false, false, 3}}) {
        // Both boxes are set in every round, so nothing carries over from the case before.
        savePdf[0]->setChecked(c.beside);
        savePdf[1]->setChecked(c.folder);
        panel->CmPlotEigenClick(4);
        EXPECT_EQ(ini("PDF", "Pfadname"), QString::number(c.place));
        // The folder is stored whichever place is chosen, also when the PDF goes beside the
        // drawing.
        EXPECT_EQ(ini("PDF", "Pfadname", "Feld5"), "/pdf/neu");
        EXPECT_EQ(state.PdfDefaults.StoragePlace, c.place);
    }
    EXPECT_TRUE(noFurtherBoxes());
    // Takes away the row that holds the place, so that the store has nothing to change and must
    // say so.
    connection.execute("DELETE FROM Ini WHERE Feld3 = 'Pfadname'");
    ui.queueAnswer(ui::Answer::Ok);
    panel->CmPlotEigenClick(4);
    EXPECT_TRUE(boxShownContaining("", "Der neue Standard kann nicht eingetragen werden!"));
    // An index without an action must pass without a message.
    panel->CmPlotEigenClick(9);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

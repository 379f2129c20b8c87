/*
 * Runs single loader steps against a real database and compares the resulting state, the boxes
 * shown and the Ini rows left behind. Steps are picked by their display text, and the same text is
 * expected in the error exit when a step fails. Each test first puts values into the state that
 * differ from the expected ones, or runs several rows of a case table, so a step that writes
 * nothing would be noticed. Boxes need their answers queued before the step runs.
 */
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/startup/SettingsStepTest.h"
#include "brenvik/startup/SettingsSteps.h"
#include "platform/db/Recordset.h"

namespace {

// These texts must equal the step texts of the loader's list, since runSwitches selects by
// comparing them.
const QString kCheckInOutStep = QStringLiteral("Lesen CheckInOut Ja/Nein");
const QString kForwardStep = QStringLiteral("Lesen Forward Ja/Nein");
const QString kNotifyStep = QStringLiteral("Lesen ob Nachrichten sofort mitgeteilt werden.");
const QString kMarksStep = QStringLiteral("Lesen ob Eigenschaften in den Comboboxen markiert Ja/Nein");
const QString kEventsStep = QStringLiteral("Lesen aktives Tormida Ja/Nein?");
const QString kIntervalStep = QStringLiteral("Lesen Zeitintervall");
const QString kMissingTitle = QStringLiteral("Modul: Falscher oder fehlender Eintrag Ini-Tabelle");

class SwitchSettingsTest : public SettingsStepTest {
protected:
    // Runs both switch steps in one call and in the loader's own order, because the forwarding
    // step depends on the CheckInOutOn value that the other has just set.
    bool runSwitches()
    {
        std::vector<startup::SettingsStep> steps;
        for (const startup::SettingsStep& step : startup::settingsSteps())
            if (step.text == kCheckInOutStep || step.text == kForwardStep)
                steps.push_back(step);
        return startup::OpenDatabaseAndLoadSettings(state, steps);
    }
};

TEST_F(SwitchSettingsTest, MissingSwitchRowsSpellOutTheExpectedRow)
{
    // Starting from 1 shows that a missing row actively switches off.
    state.CheckInOutOn = state.ForwardOn = 1;
    // One answer for each of the two missing rows.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(runSwitches());

    EXPECT_TRUE(boxShown(kMissingTitle, "Falscher oder fehlender Eintrag bei 'OnOff' u. 'CheckInOut' in der Ini-Tabelle!\r\n"
                                        "Die im Intervall vorgenommene Überprüfung von:\r\n"
                                        "- Beendigung 'In Arbeit'\r\n"
                                        "- Beendigung 'In Durchsicht'\r\n"
                                        "wird nicht durchgeführt.\r\n\r\n"
                                        "Eintrag muß lauten:\r\n\r\n"
                                        "Spalte 'Feld1' = '!KV_Ini'\r\n"
                                        "Spalte 'Feld2' = 'OnOff'\r\n"
                                        "Spalte 'Feld3' = 'CheckInOut'\r\n"
                                        "Spalte 'Feld4' = '1' für Ja oder '0' für Nein"));
    EXPECT_TRUE(boxShown(kMissingTitle, "Falscher oder fehlender Eintrag bei 'OnOff' u. 'Forward' in der Ini-Tabelle!\r\n"
                                        "Die im Intervall vorgenommene Überprüfung von:\r\n"
                                        "- Workflow\r\n"
                                        "- Weiterleiten von Dokumenten\r\n"
                                        "wird nicht durchgeführt.\r\n\r\n"
                                        "Eintrag muß lauten:\r\n\r\n"
                                        "Spalte 'Feld1' = '!KV_Ini'\r\n"
                                        "Spalte 'Feld2' = 'OnOff'\r\n"
                                        "Spalte 'Feld3' = 'Forward'\r\n"
                                        "Spalte 'Feld4' = '1' für Ja oder '0' für Nein"));
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Warning);
    EXPECT_EQ(state.CheckInOutOn, 0);
    EXPECT_EQ(state.ForwardOn, 0);
    EXPECT_EQ(state.CheckInOutRecordset, nullptr);
    // Unlike the notification and event steps, these only report a missing row and add none.
    EXPECT_TRUE(groupRows("OnOff").isEmpty());
}

TEST_F(SwitchSettingsTest, SwitchValuesAndWhereTheCheckInOutTableOpens)
{
    struct Case {
        const char* checkInOut;
        const char* forward;
        int16_t checkInOutOn;
        int16_t forwardOn;
        bool tableOpen;
    };
    // "0" and "1" opens the table in the forwarding step, "1" and "Ja" in the check-in/out step.
    // With "2" and "1" neither condition holds: 2 is not 1, and it is not 0 either. "Ja" is no
    // number and reads as 0.
    const Case cases[] = {
        {"1", "1", 1, 1, true}, {"0", "1", 0, 1, true},  {"2", "1", 2, 1, false},
        {"Ja", "0", 0, 0, false}, {"1", "Ja", 1, 0, true}, {"0", "0", 0, 0, false},
    };
    // One known row lets the count below show that the table was really read.
    connection.execute("INSERT INTO CheckInOut (filenameNutzer) VALUES ('a.par')");
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'OnOff'");
        addRow("!KV_Ini", "OnOff", "CheckInOut", c.checkInOut);
        addRow("!KV_Ini", "OnOff", "Forward", c.forward);
        // The steps never clear this pointer, so without the reset an earlier case's recordset
        // would count as open in a later one.
        state.CheckInOutRecordset.reset();

        EXPECT_TRUE(runSwitches());

        EXPECT_EQ(state.CheckInOutOn, c.checkInOutOn) << c.checkInOut;
        EXPECT_EQ(state.ForwardOn, c.forwardOn) << c.forward;
        ASSERT_EQ(state.CheckInOutRecordset != nullptr, c.tableOpen) << c.checkInOut << "/" << c.forward;
        if (c.tableOpen) {
            EXPECT_EQ(state.CheckInOutRecordset->recordCount(), 1);
            EXPECT_FALSE(state.CheckInOutRecordset->eof());
        }
    }
    // "Ja" is present, only not numeric, so it must not bring up the box for missing rows.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SwitchSettingsTest, MissingCheckInOutTableFailsTheStepThatOpensIt)
{
    connection.execute("DROP TABLE CheckInOut");
    // With "0" the first step does not touch the dropped table, so the failure has to come from
    // the forwarding step, whose text the error exit must show.
    addRow("!KV_Ini", "OnOff", "CheckInOut", "0");
    addRow("!KV_Ini", "OnOff", "Forward", "1");
    queueErrorExitAnswers();
    EXPECT_FALSE(runSwitches());
    EXPECT_TRUE(errorExitShown(kForwardStep));
}

TEST_F(SwitchSettingsTest, NotifyRowsOfANewUserAreAddedAndAnnounceBothAtOnce)
{
    state.ForwardOn = 0;
    state.NotifyImmediately = {false, false};
    EXPECT_TRUE(runStep(kNotifyStep));
    EXPECT_TRUE(groupRows("Nachricht").isEmpty()) << "only with forwarding on";

    state.ForwardOn = 1;
    // The same user and word under another program word must not count as this program's row; a
    // new one is added beside it.
    addRow(state.UserName, "Nachricht", "Weiterleiten", "Tormida", "1");
    EXPECT_TRUE(runStep(kNotifyStep));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(groupRows("Nachricht"), QStringList({"mueller|Weiterleiten|Tormida|1", "mueller|Weiterleiten|Brenvik|0",
                                                   "mueller|Workflow|Brenvik|1"}));

    // The second run reads what the first one wrote: "0" for forwarding now gives false, "1" for
    // workflow stays true.
    EXPECT_TRUE(runStep(kNotifyStep));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{false, true}));

    // The respelled program word leads to no fourth row, and "2" counts as true because it is not
    // 0. For workflow, "ja" is no number and gives false.
    connection.execute("UPDATE Ini SET Feld4 = 'BRENVIK', Feld5 = '2' WHERE Feld3 = 'Weiterleiten' AND Feld4 = 'Brenvik'");
    connection.execute("UPDATE Ini SET Feld5 = 'ja' WHERE Feld3 = 'Workflow'");
    EXPECT_TRUE(runStep(kNotifyStep));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(groupRows("Nachricht").size(), 3);
}

TEST_F(SwitchSettingsTest, PropertyMarksByExactWord)
{
    state.PropertyMarks.fill(0);
    EXPECT_TRUE(runStep(kMarksStep));
    EXPECT_EQ(state.PropertyMarks, (std::array<int16_t, 7>{1, 1, 1, 1, 1, 1, 1}));

    // Zeros make visible which entries the step writes. "x" is no number and counts as 1, "Titel"
    // is 1, "Material" stays 0, and the lower-case "projekt" is ignored, which leaves exactly two
    // ones.
    state.PropertyMarks.fill(0);
    addRow(state.UserName, "Eigenschaften", "Material", "0");
    addRow(state.UserName, "Eigenschaften", "Kategorie", "x");
    addRow(state.UserName, "Eigenschaften", "Titel", "1");
    addRow(state.UserName, "Eigenschaften", "projekt", "1");
    EXPECT_TRUE(runStep(kMarksStep));
    EXPECT_EQ(state.PropertyMarks, (std::array<int16_t, 7>{0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(groupRows("Eigenschaften").size(), 4);
}

TEST_F(SwitchSettingsTest, EventsRowIsAddedWhenNoneHoldsZeroOrOne)
{
    // A row of the right group whose Feld3 is neither "0" nor "1" is left alone, and the step adds
    // its own row after it.
    addRow(state.UserName, "ActiveBrenvik", "ja");
    state.EventsActive = 0;
    EXPECT_TRUE(runStep(kEventsStep));
    EXPECT_EQ(state.EventsActive, 1);
    EXPECT_EQ(groupRows("ActiveBrenvik"), QStringList({"mueller|ja|-|-", "mueller|1|-|-"}));

    // Now a "0" row exists, so the step reads it and the count stays at two.
    connection.execute("UPDATE Ini SET Feld3 = '0' WHERE Feld3 = '1' AND Feld2 = 'ActiveBrenvik'");
    EXPECT_TRUE(runStep(kEventsStep));
    EXPECT_EQ(state.EventsActive, 0);
    EXPECT_EQ(groupRows("ActiveBrenvik").size(), 2);
}

TEST_F(SwitchSettingsTest, IntervalAndItsText)
{
    struct Case {
        QVariant stored;  // invalid: no row
        int32_t interval;
        const char* text;
    };
    // "abc" falls back to 0 like a missing row, negative numbers pass through unchanged, and 65535
    // is the largest value that is taken without a box.
    const Case cases[] = {
        {QVariant(), 0, " (Zeitintervall = 0,0 Sek.)"},   {"10000", 10000, " (Zeitintervall = 10,0 Sek.)"},
        {"1500", 1500, " (Zeitintervall = 1,5 Sek.)"},     {"abc", 0, " (Zeitintervall = 0,0 Sek.)"},
        {"-500", -500, " (Zeitintervall = -0,5 Sek.)"},    {"65535", 65535, " (Zeitintervall = 65,5 Sek.)"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'WriteDB'");
        if (c.stored.isValid())
            addRow("!KV_Ini", "WriteDB", "Zeitinterval", c.stored);
        EXPECT_TRUE(runStep(kIntervalStep));
        EXPECT_EQ(state.WriteDbInterval, c.interval) << c.stored.toString().toStdString();
        EXPECT_EQ(state.WriteDbIntervalText, c.text);
    }
    EXPECT_TRUE(noFurtherBoxes());

    connection.execute("DELETE FROM Ini WHERE Feld2 = 'WriteDB'");
    // Covers the second accepted spelling together with a value above the limit.
    addRow("!KV_Ini", "WriteDB", "Timeinterval", "70000");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(runStep(kIntervalStep));
    EXPECT_TRUE(boxShown("Zeitintervall", "Der Maximalwert für den Zeitintervall ist 65.535"));
    EXPECT_EQ(state.WriteDbInterval, 65535);
    EXPECT_EQ(state.WriteDbIntervalText, " (Zeitintervall = 65,5 Sek.)");
    // The cap applies to the state only; the stored row keeps its 70000.
    EXPECT_EQ(groupRows("WriteDB"), QStringList{"!KV_Ini|Timeinterval|70000|-"});

    // 3000000000 lies above 2147483647, the largest 32-bit integer, so the step fails instead of
    // capping.
    connection.execute("UPDATE Ini SET Feld4 = '3000000000' WHERE Feld2 = 'WriteDB'");
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kIntervalStep));
    EXPECT_TRUE(errorExitShown(kIntervalStep));
}

}  // namespace

/*
 * Runs the settings loader's steps for the switches, notification rows, event flag, interval and
 * start table against rows written to the Ini table. A test first writes its rows and queues the
 * answers for the boxes it expects, then calls load with the step names in running order.
 * Afterwards it compares the loaded state, the rows now in the table and the boxes shown. The
 * notification step is listed after the two switch steps because its work depends on whether
 * forwarding is on.
 */
#include "platform/db/Recordset.h"
#include "tormida/startup/LoaderTest.h"

namespace {

// The step names select what load runs, and the error exit is checked by the same text, so they
// must agree with the loader's names letter for letter.
const QString kCheckInOutStep = QStringLiteral("Lesen CheckInOut Ja/Nein");
const QString kForwardStep = QStringLiteral("Lesen Forward Ja/Nein");
const QString kNotifyStep = QStringLiteral("Lesen ob Nachrichten sofort mitgeteilt werden.");
const QString kActiveStep = QStringLiteral("Lesen aktives Tormida Ja/Nein?");
const QString kIntervalStep = QStringLiteral("Lesen Zeitintervall");
const QString kStartTableStep = QStringLiteral("Lesen Starttabelle");

class SwitchStepsTest : public LoaderTest {
protected:
    // The group 'OnOff' goes to Feld2, the switch name to Feld3 and the value to Feld4; Feld5
    // stays Null.
    void addSwitch(const QString& key, const QString& value) { addRow("!KV_Ini", "OnOff", key, value); }
};

TEST_F(SwitchStepsTest, SwitchesReadOneAsOnAndAnythingElseAsOff)
{
    struct Case {
        const char* stored;
        int16_t on;
    };
    // Just the exact text "1" switches on. A different number, a word and an empty text are all
    // off, without a box.
    for (const Case& c : {Case{"1", 1}, Case{"0", 0}, Case{"2", 0}, Case{"ja", 0}, Case{"", 0}}) {
        // Without the delete, the second pass would find two rows for the same switch.
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'OnOff'");
        addSwitch("CheckInOut", c.stored);
        addSwitch("Forward", c.stored);
        ASSERT_TRUE(load({kCheckInOutStep, kForwardStep})) << c.stored;
        EXPECT_EQ(state.CheckInOutOn, c.on) << c.stored;
        EXPECT_EQ(state.ForwardOn, c.on) << c.stored;
        // The pass with "1" comes first, so the later passes also show that a recordset from an
        // earlier load does not survive a load with the switch off.
        EXPECT_EQ(bool(state.CheckInOutRecordset), c.on == 1) << "the table is opened only for a switch on";
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SwitchStepsTest, ATableCheckInOutThatCannotBeOpenedSwitchesOffSilently)
{
    // The switch row says "1", so the failing open of the table is the one reason for the switch
    // to end as 0.
    connection.execute("DROP TABLE CheckInOut");
    addSwitch("CheckInOut", "1");
    addSwitch("Forward", "1");
    ASSERT_TRUE(load({kCheckInOutStep, kForwardStep}));
    EXPECT_EQ(state.CheckInOutOn, 0);
    // Forwarding goes off too, although its own row says "1". A stored "0" for CheckInOut does not
    // have this effect: the notification test below still gets its rows with that setting.
    EXPECT_EQ(state.ForwardOn, 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SwitchStepsTest, AMissingSwitchRowIsSpelledOutAndNotInserted)
{
    addSwitch("CheckInOut", "1");
    // The box is answered during load, so the answer must be queued before it.
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load({kCheckInOutStep, kForwardStep}));
    EXPECT_TRUE(boxShown("Modul: Falscher oder fehlender Eintrag Ini-Tabelle",
                         "Falscher oder fehlender Eintrag bei 'OnOff' u. 'Forward' in der Ini-Tabelle!\r\n"
                         "Die im Intervall vorgenommene Überprüfung von:\r\n"
                         "- Workflow\r\n"
                         "- Weiterleiten von Dokumenten\r\n"
                         "wird nicht durchgeführt.\r\n\r\n"
                         "Eintrag muss lauten:\r\n\r\n"
                         "Spalte 'Feld1' = '!KV_Ini'\r\n"
                         "Spalte 'Feld2' = 'OnOff'\r\n"
                         "Spalte 'Feld3' = 'Forward'\r\n"
                         "Spalte 'Feld4' = '1' für Ja oder '0' für Nein"));
    EXPECT_EQ(state.ForwardOn, 0);
    EXPECT_EQ(state.CheckInOutOn, 1);
    // groupRows joins Feld1, Feld3, Feld4 and Feld5 with bars and writes "-" for Null. The single
    // row shows that no 'Forward' row was added.
    EXPECT_EQ(groupRows("OnOff"), QStringList({"!KV_Ini|CheckInOut|1|-"}));
}

TEST_F(SwitchStepsTest, NotificationsOfANewUserAreAddedAndOn)
{
    addSwitch("CheckInOut", "0");
    addSwitch("Forward", "1");
    ASSERT_TRUE(load({kCheckInOutStep, kForwardStep, kNotifyStep}));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{true, true}));
    // In this group Feld4 holds the program and Feld5 the value, unlike the switches with their
    // value in Feld4.
    EXPECT_EQ(groupRows("Nachricht"),
              QStringList({"mueller|Weiterleiten|Tormida|1", "mueller|Workflow|Tormida|1"}));
}

TEST_F(SwitchStepsTest, TheCreatorsRowsTakePrecedenceAndAreNeverWritten)
{
    addSwitch("CheckInOut", "1");
    addSwitch("Forward", "1");
    // The creator's row decides by being there, not by its value: "0" for Weiterleiten and "1" for
    // Workflow both end in false, the second even though Tormida's own row says "1".
    addRow(state.UserName, "Nachricht", "Weiterleiten", "Brenvik", "0");
    addRow(state.UserName, "Nachricht", "Workflow", "Tormida", "1");
    addRow(state.UserName, "Nachricht", "Workflow", "Brenvik", "1");
    ASSERT_TRUE(load({kCheckInOutStep, kForwardStep, kNotifyStep}));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{false, false}));
    // Tormida has no Weiterleiten row here, and the count of three shows that none is added beside
    // the creator's.
    EXPECT_EQ(groupRows("Nachricht").size(), 3);
}

TEST_F(SwitchStepsTest, WithoutForwardingNoNotificationRowIsReadOrWritten)
{
    addSwitch("CheckInOut", "1");
    addSwitch("Forward", "0");
    // The pair differs from the default {false, false} and from a new user's {true, true}, so
    // finding it again proves that the step keeps the earlier values when forwarding is off.
    state.NotifyImmediately = {true, false};
    ASSERT_TRUE(load({kCheckInOutStep, kForwardStep, kNotifyStep}));
    EXPECT_EQ(state.NotifyImmediately, (std::array<bool, 2>{true, false}));
    EXPECT_TRUE(groupRows("Nachricht").isEmpty());
}

TEST_F(SwitchStepsTest, TheEventsRowHoldsItsValueInFeld3)
{
    // An empty list in stored means that the user has no row; rows is the group as it must look
    // after the load.
    struct Case {
        QStringList stored;
        int16_t flag;
        QStringList rows;
    };
    // A missing row is added with "0". For "2" the wrong row stays and a second one with "0" is
    // added after it, so the flag is 0.
    const Case cases[] = {
        {{}, 0, {"mueller|0|-|-"}},
        {{"1"}, 1, {"mueller|1|-|-"}},
        {{"2"}, 0, {"mueller|2|-|-", "mueller|0|-|-"}},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'ActiveTormida'");
        for (const QString& value : c.stored)
            addRow(state.UserName, "ActiveTormida", value);
        ASSERT_TRUE(load({kActiveStep}));
        EXPECT_EQ(state.ActiveFinderFlag, c.flag) << c.stored.join(',').toStdString();
        EXPECT_EQ(groupRows("ActiveTormida"), c.rows);
    }
}

TEST_F(SwitchStepsTest, TheIntervalIsCappedAndCaptioned)
{
    struct Case {
        const char* stored;  // nullptr: no row
        int32_t interval;
        const char* caption;
    };
    // The caption is the interval divided by 1000 with one decimal and a comma: 1500 gives 1,5. A
    // text that is no number counts as 0, and 70000 is cut to 65535, shown as 65,5.
    const Case cases[] = {
        {nullptr, 0, " (Zeitintervall = 0,0 Sek.)"},
        {"5000", 5000, " (Zeitintervall = 5,0 Sek.)"},
        {"1500", 1500, " (Zeitintervall = 1,5 Sek.)"},
        {"zehn", 0, " (Zeitintervall = 0,0 Sek.)"},
        {"70000", 65535, " (Zeitintervall = 65,5 Sek.)"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'WriteDB'");
        if (c.stored)
            addRow("!KV_Ini", "WriteDB", "Timeinterval", c.stored);
        // The cap is the one case that raises a box, so an answer is queued for that pass alone.
        if (c.interval == 65535)
            ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(load({kIntervalStep}));
        EXPECT_EQ(state.WriteDbInterval, c.interval);
        EXPECT_EQ(state.WriteDbIntervalCaption, QString::fromUtf8(c.caption));
    }
    EXPECT_TRUE(boxShown("Zeitintervall", "Der Maximalwert für den Zeitintervall ist 65.535"));
    EXPECT_TRUE(noFurtherBoxes());
    // The one row left is the "70000" stored by the last pass.
    EXPECT_TRUE(groupRows("WriteDB").size() == 1) << "nothing is inserted";
}

TEST_F(SwitchStepsTest, TheStartTableIsACaptionOfTheFiveFileTables)
{
    // The fixture starts without a row for this user, so the default caption is both loaded and
    // written.
    ASSERT_TRUE(load({kStartTableStep}));
    EXPECT_EQ(state.StartTable, "Bauteile");
    EXPECT_EQ(groupRows("Starttabelle"), QStringList({"mueller|Bauteile|-|-"}));

    struct Case {
        const char* stored;
        const char* table;
    };
    // The caption must match exactly, including case, and must belong to a file table.
    // "zeichnungen" and "Sondertabelle1" therefore fall back to "Bauteile".
    for (const Case& c : {Case{"Zeichnungen", "Zeichnungen"}, Case{"Schweißteile", "Schweißteile"},
                          Case{"zeichnungen", "Bauteile"}, Case{"Sondertabelle1", "Bauteile"}, Case{"", "Bauteile"}}) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Starttabelle'");
        addRow(state.UserName, "Starttabelle", QString::fromUtf8(c.stored));
        ASSERT_TRUE(load({kStartTableStep}));
        EXPECT_EQ(state.StartTable, QString::fromUtf8(c.table)) << c.stored;
        // The fallback applies to the state alone; the stored text is left as it was.
        EXPECT_EQ(groupRows("Starttabelle"), QStringList({"mueller|" + QString::fromUtf8(c.stored) + "|-|-"}));
    }
}

TEST_F(SwitchStepsTest, ANumberBeyondSixteenBitsFailsTheStep)
{
    // 40000 lies above 32767, the largest int16_t. Unlike "ja", which is read as off, it makes the
    // step fail and load return false.
    addSwitch("CheckInOut", "40000");
    queueErrorExitAnswers();
    EXPECT_FALSE(load({kCheckInOutStep}));
    EXPECT_TRUE(errorExitShown(kCheckInOutStep));
}

}  // namespace

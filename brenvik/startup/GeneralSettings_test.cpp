/*
 * Checks the step that reads the office-wide group 'Allgemein' into nine fields of state. A test
 * puts rows into the Ini table, runs the step by its title through the fixture and compares the
 * fields as one joined text. Table and state live on between runs inside a test, so the case loops
 * delete the group before they add the next row.
 */
#include "brenvik/startup/SettingsStepTest.h"

namespace {

const QString kGeneralStep = QStringLiteral("Lesen der Allgemeinen Werte");

class GeneralSettingsTest : public SettingsStepTest {
protected:
    void addGeneral(const QVariant& key, const QVariant& value) { addRow("!KV_Ini", "Allgemein", key, value); }

    // The nine values as one text, to compare a whole case at once.
    QString values() const
    {
        // With the defaults this gives "0|1|0|-|A|F|F|@|;": the fourth part is the revision
        // separator, the fifth the first revision symbol, and the two switches follow as T or F.
        return QStringList{QString::number(state.AbStatus), QString::number(state.DiffUhr), state.RevNullBez,
                           state.RevSeparator, state.RevFirstSymbol, state.RevTwoDigit ? "T" : "F",
                           state.ShowRevNull ? "T" : "F", state.ZusDokuSeparator, state.KeywordSeparator}
            .join(u'|');
    }
};

TEST_F(GeneralSettingsTest, MissingGroupWarnsAndKeepsTheDefaults)
{
    // Values unlike the defaults, so that the comparison below proves the step resets the fields
    // even when it finds no row.
    state.AbStatus = 7;
    state.RevTwoDigit = true;
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(runStep(kGeneralStep));

    EXPECT_TRUE(boxShown("Modul: Falscher Eintrag Ini-Tabelle",
                         "Falscher Eintrag bei 'Allgemein'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen."));
    EXPECT_EQ(ui.boxes().at(0).icon, ui::Icon::Warning);
    EXPECT_EQ(values(), "0|1|0|-|A|F|F|@|;");
    EXPECT_TRUE(groupRows("Allgemein").isEmpty());
}

TEST_F(GeneralSettingsTest, ValuesAndTheirFallbacks)
{
    struct Case {
        QVariant key;
        QVariant value;
        const char* expected;  // the nine values after the step
    };
    // A decimal comma is read and a half goes to the even neighbour: "2,5" gives 2, "3,5" gives 4.
    // A fallback can differ from the default: DiffUhr is 1 without a row, but 0 for "x" or Null.
    // 'revtrennbez' wants two characters, so "_B" gives "_" and "B", while one or three characters
    // give "-" and "1" instead of "-" and "A".
    const Case cases[] = {
        {"abstatus", "3", "3|1|0|-|A|F|F|@|;"},
        {"abstatus", "2,5", "2|1|0|-|A|F|F|@|;"},
        {"abstatus", "3,5", "4|1|0|-|A|F|F|@|;"},
        {"abstatus", "viel", "0|1|0|-|A|F|F|@|;"},
        {"diffuhr", "x", "0|0|0|-|A|F|F|@|;"},
        {"DiffUhr", QVariant(), "0|0|0|-|A|F|F|@|;"},
        {"revnullbez", " ", "0|1| |-|A|F|F|@|;"},
        {"revnullbez", "", "0|1|0|-|A|F|F|@|;"},
        {"revtrennbez", "_B", "0|1|0|_|B|F|F|@|;"},
        {"revtrennbez", "-", "0|1|0|-|1|F|F|@|;"},
        {"revtrennbez", "abc", "0|1|0|-|1|F|F|@|;"},
        {"RevZweiStellig", "1", "0|1|0|-|A|T|F|@|;"},
        {"revzweistellig", "11", "0|1|0|-|A|F|F|@|;"},
        {"revzweistellig", "2", "0|1|0|-|A|F|F|@|;"},
        {"SHOWREVNULL", "1", "0|1|0|-|A|F|T|@|;"},
        {"showrevnull", "", "0|1|0|-|A|F|F|@|;"},
        {"zusdokutrenn", "#", "0|1|0|-|A|F|F|#|;"},
        {"txtstichtrenn", "", "0|1|0|-|A|F|F|@|;"},
        {"txtstichtrenn", ",", "0|1|0|-|A|F|F|@|,"},
        {"unbekannt", "9", "0|1|0|-|A|F|F|@|;"},
        {QVariant(), "9", "0|1|0|-|A|F|F|@|;"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Allgemein'");
        addGeneral(c.key, c.value);
        EXPECT_TRUE(runStep(kGeneralStep));
        EXPECT_EQ(values(), c.expected) << c.key.toString().toStdString() << " = " << c.value.toString().toStdString();
    }
    // No answer was queued for these cases: a value that falls back does so without a box.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(GeneralSettingsTest, LastRowOfAKeyWins)
{
    addGeneral("revnullbez", "-");
    addGeneral("RevNullBez", "NULL");
    EXPECT_TRUE(runStep(kGeneralStep));
    EXPECT_EQ(state.RevNullBez, "NULL");
}

TEST_F(GeneralSettingsTest, UnconvertibleValuesTakeTheErrorExit)
{
    // 40000 lies above the 16-bit limit 32767 and -32769 one below -32768. "J" and "," are single
    // characters that are no number; the two-character "11" in the table above just gives false.
    for (const auto& [key, value] : {std::pair("revzweistellig", "J"), std::pair("showrevnull", ","),
                                     std::pair("abstatus", "40000"), std::pair("diffuhr", "-32769")}) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'Allgemein'");
        addGeneral(key, value);
        queueErrorExitAnswers();
        EXPECT_FALSE(runStep(kGeneralStep)) << key;
        EXPECT_TRUE(errorExitShown(kGeneralStep)) << key;
    }
}

}  // namespace

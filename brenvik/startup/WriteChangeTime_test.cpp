/*
 * Checks which change-time rows of Ini startup::WriteChangeTime touches for a given document type
 * code, and which boxes appear when the table cannot be written. SetUp marks the rows with 'alt',
 * and writtenKeys() lists those whose mark has been replaced.
 */
#include "brenvik/startup/WriteChangeTime.h"

#include "brenvik/startup/StartupTest.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

namespace {

class WriteChangeTimeTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        for (const char* key : {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                               {QString::fromUtf8(key)});
    }

    // The keys whose change time was written.
    QStringList writtenKeys()
    {
        QStringList keys;
        db::Recordset rows(connection,
                           QStringLiteral("SELECT Feld3 FROM Ini WHERE Feld4 <> 'alt' ORDER BY ") + db::kRowKey, {},
                           db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            keys.append(rows["Feld3"].text());
        return keys;
    }
};

TEST_F(WriteChangeTimeTest, EachTypeCodeWritesItsTablesRow)
{
    struct Case {
        int16_t docType;
        QStringList written;
    };
    // The table is not reset between cases, so the expected keys add up: code 6 still shows DRAFT
    // from code 2. They appear in the insertion order of SetUp, which puts PART first although it
    // is written last.
    const Case cases[] = {
        {0, {}}, {5, {}}, {7, {}}, {2, {"DRAFT"}}, {6, {"DRAFT", "WELD"}}, {1, {"PART", "DRAFT", "WELD"}},
    };
    for (const Case& c : cases) {
        startup::WriteChangeTime(state, c.docType);
        EXPECT_EQ(writtenKeys(), c.written) << c.docType;
    }
}

TEST_F(WriteChangeTimeTest, FailureWarnsWithTheProgramsTitle)
{
    connection.execute("DROP TABLE Ini");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    // The code must be one that has a table, since others write nothing and could not fail.
    startup::WriteChangeTime(state, 3);
    EXPECT_TRUE(boxShown("Brenvik", "Fehler beim Eintrag Änderungszeit in 'Ini' der DB!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
}

}  // namespace

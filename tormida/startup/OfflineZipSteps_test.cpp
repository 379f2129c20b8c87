#include "common/secrets/ZipPasswordSeal.h"
#include "platform/crypto/SecretBox.h"
#include "platform/db/Recordset.h"
#include "tormida/startup/LoaderTest.h"

#include <QFile>

namespace {

const QString kOfflineStep = QStringLiteral("Lesen der Einstellung zum Offline-Plotten 'Anwender'");
const QString kZipStep = QStringLiteral("Lesen der ZIP-Daten 'Anwender'");

class OfflineZipStepsTest : public LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        secrets::installZipDefaults(connection);
    }

    QString defaultPassword() const { return secrets::ZipPasswordSeal(connection).DefaultZipPassword(); }

    // Feld3 and the clear password of the user's zip row.
    QString zipRow() const
    {
        db::Recordset row(connection, "SELECT Feld3, Feld4 FROM Ini WHERE Feld1 = 'mueller' AND Feld2 = 'ZipDaten'", {},
                          db::LockType::ReadOnly);
        return row["Feld3"].text() + "|" + secrets::ZipPasswordSeal(connection).clear(row["Feld4"].text());
    }

    // True when no zip row holds a password in clear.
    bool everyZipPasswordSealed() const
    {
        db::Recordset rows(connection, "SELECT Feld4 FROM Ini WHERE Feld2 = 'ZipDaten'", {}, db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            if (!crypto::isSealed(rows["Feld4"].text()))
                return false;
        return true;
    }
};

TEST_F(OfflineZipStepsTest, ANewUserGetsBothRowsWithTheDefaults)
{
    ASSERT_TRUE(load({kOfflineStep, kZipStep}));
    EXPECT_EQ(state.CurrentOrderKind, "Plot");
    EXPECT_EQ(state.OutputNameOption, "(1)");
    EXPECT_EQ(state.CurrentModelOrderKind, "Export");
    EXPECT_EQ(groupRows("OfflineDaten"), QStringList({"mueller|Plot|(1)|Export"}));
    EXPECT_EQ(state.ZipLevel, 0);
    EXPECT_EQ(state.ZipPassword, defaultPassword());
    EXPECT_EQ(zipRow(), "Normal|" + defaultPassword());
    EXPECT_TRUE(everyZipPasswordSealed());
}

// A key file that other accounts may write is used, and told of once in the program's run,
// however often the database is loaded.
TEST_F(OfflineZipStepsTest, AKeyFileOpenToOtherAccountsIsToldOnceAndUsed)
{
    ASSERT_TRUE(QFile::setPermissions(databasePath() + ".key", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    ui.expectBoxContaining("Schlüsseldatei", "(Zugriffsrechte 0660)");
    ASSERT_TRUE(load({kZipStep}));
    ASSERT_TRUE(load({kZipStep}));
    EXPECT_EQ(state.ZipPassword, defaultPassword());
}

TEST_F(OfflineZipStepsTest, OfflineTasksAreReadAsTheirCanonicalWordsOrRepaired)
{
    struct Case {
        QVariantList stored;
        const char* values;  // CurrentOrderKind|OutputNameOption|CurrentModelOrderKind
        const char* row;
    };
    const Case cases[] = {
        {{"", "(2)", "BOM"}, "Plot|(1)|Export", "mueller|Plot|(1)|Export"},
        {{"tiff", "(2)", "bom"}, "TIFF|(2)|BOM", "mueller|tiff|(2)|bom"},
        {{"PlotSendTo", "(2)", "BOM"}, "Plot|(2)|BOM", "mueller|Plot|(2)|BOM"},
        {{"Leer", "(3)", "Leer"}, "Plot|(1)|Export", "mueller|Plot|(1)|Export"},
        {{"directmail", " (1)", "SendTo"}, "DirectMail|(1)|Export", "mueller|directmail|(1)|Export"},
        {{"PDF", "", ""}, "PDF|(1)|Export", "mueller|PDF|(1)|Export"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'OfflineDaten'");
        addRow(state.UserName, "OfflineDaten", c.stored[0], c.stored[1], c.stored[2]);
        ASSERT_TRUE(load({kOfflineStep}));
        EXPECT_EQ(QStringList({state.CurrentOrderKind, state.OutputNameOption, state.CurrentModelOrderKind}).join('|'),
                  QString::fromUtf8(c.values));
        EXPECT_EQ(groupRows("OfflineDaten"), QStringList({QString::fromUtf8(c.row)}));
    }
}

TEST_F(OfflineZipStepsTest, ANullOfflineValueFailsTheStep)
{
    addRow(state.UserName, "OfflineDaten", "Plot", QVariant(), "Export");
    queueErrorExitAnswers();
    EXPECT_FALSE(load({kOfflineStep}));
    EXPECT_TRUE(errorExitShown(kOfflineStep));
}

TEST_F(OfflineZipStepsTest, ZipLevelWordsCompareExactlyAndClearPasswordsAreSealed)
{
    addRow(state.UserName, "ZipDaten", "normal", "geheim");
    ASSERT_TRUE(load({kZipStep}));
    EXPECT_EQ(state.ZipLevel, 0);
    EXPECT_EQ(state.ZipPassword, "geheim");
    EXPECT_EQ(zipRow(), "Normal|geheim");
    EXPECT_TRUE(everyZipPasswordSealed());

    connection.execute("DELETE FROM Ini WHERE Feld2 = 'ZipDaten' AND Feld1 = 'mueller'");
    addRow(state.UserName, "ZipDaten", "Schnell", "");
    ASSERT_TRUE(load({kZipStep}));
    EXPECT_EQ(state.ZipLevel, 3);
    EXPECT_EQ(state.ZipPassword, defaultPassword());
    EXPECT_EQ(zipRow(), "Schnell|" + defaultPassword());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineZipStepsTest, APasswordOverSixteenCharactersGivesTheDefaultForTheRunAndStays)
{
    const secrets::ZipPasswordSeal seal(connection);
    addRow(state.UserName, "ZipDaten", "Maximum", seal.seal("sechzehnZeichen!"));
    ASSERT_TRUE(load({kZipStep}));
    EXPECT_EQ(state.ZipLevel, 1);
    EXPECT_EQ(state.ZipPassword, "sechzehnZeichen!");

    connection.execute("DELETE FROM Ini WHERE Feld2 = 'ZipDaten' AND Feld1 = 'mueller'");
    addRow(state.UserName, "ZipDaten", "Maximum", "siebzehn Zeichen!");
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(load({kZipStep}));
    EXPECT_TRUE(boxShownContaining("ZIP-Daten 'Anwender'", "länger als 16 Zeichen"));
    EXPECT_EQ(state.ZipPassword, defaultPassword());
    EXPECT_EQ(zipRow(), "Maximum|siebzehn Zeichen!") << "the row keeps the password, sealed";
    EXPECT_TRUE(everyZipPasswordSealed());
}

}  // namespace

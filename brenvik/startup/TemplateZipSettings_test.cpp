/*
 * Checks the template step and the zip step of the loader against a real database and a real key
 * file. Each test writes Ini rows, runs a step by its display text and compares both the state and
 * the rows afterwards, since the zip step may rewrite what it reads. Passwords are compared in
 * clear text through the seal, while the stored form is only tested for its prefix. The failing
 * cases expect the loader's error exit.
 */
#include "brenvik/startup/SettingsStepTest.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

#include <QFile>

namespace {

const QString kTemplateStep = QStringLiteral("Lesen der Pfadnamen zur Template");
const QString kZipStep = QStringLiteral("Lesen der ZIP-Daten 'Anwender'");

class TemplateZipSettingsTest : public SettingsStepTest {
protected:
    // The user's 'ZipDaten' rows as level and clear password; every stored password must be sealed.
    QStringList zipRows()
    {
        // Built from the test's own connection, so it can open what the step has sealed. A row
        // comes back as, for example, "Normal|geheim".
        const secrets::ZipPasswordSeal seal(connection);
        QStringList rows;
        db::Recordset all(
            connection,
            QStringLiteral("SELECT Feld3, Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = 'ZipDaten' ORDER BY ")
                + db::kRowKey,
            {state.UserName}, db::LockType::ReadOnly);
        for (; !all.eof(); all.moveNext()) {
            const QString stored = all["Feld4"].text();
            EXPECT_TRUE(stored.startsWith("kvs1:")) << "a password at rest must be sealed";
            rows.append(all["Feld3"].textOrEmpty() + "|" + seal.clear(stored));
        }
        return rows;
    }

    // Asks the seal for the default, so no test has to spell it out.
    QString defaultPassword() { return secrets::ZipPasswordSeal(connection).DefaultZipPassword(); }
};

TEST_F(TemplateZipSettingsTest, TemplatesByExactTypeWord)
{
    // A leftover entry shows that a user without rows gets all five entries emptied.
    state.TemplatePaths[1] = {"alt.dft", "/alt/alt.dft"};
    EXPECT_TRUE(runStep(kTemplateStep));
    for (const auto& entry : state.TemplatePaths)
        EXPECT_EQ(entry, (std::array<QString, 2>{"", ""}));

    // Set again because the run above cleared it. The rows below include none for "Draft", so this
    // entry must survive.
    state.TemplatePaths[1] = {"alt.dft", "/alt/alt.dft"};
    addRow(state.UserName, "Template", "Pfadname", "Part", "/vorlagen/Norm Teil.par");
    addRow(state.UserName, "Template", "Pfadname", "Weld", "schweiss.pwd");
    // "part" and "Assembly" are not exact type words. The first must not replace entry 0, and
    // entry 2 stays empty.
    addRow(state.UserName, "Template", "Pfadname", "part", "/falsch/klein.par");
    addRow(state.UserName, "Template", "Pfadname", "Part", "");  // a further row of the type, emptied by the store
    addRow(state.UserName, "Template", "Pfadname", "Assembly", "/falsch/bg.asm");
    // A Null type word is skipped before the path is looked at, so the Null path beside it does no
    // harm.
    addRow(state.UserName, "Template", "Pfadname", QVariant(), QVariant());
    // The file name is split off at backslashes too; "schweiss.pwd" above has no folder and
    // therefore appears as both name and path.
    addRow(state.UserName, "Template", "Pfadname", "SheetM", "C:\\Vorlagen\\blech.psm");
    EXPECT_TRUE(runStep(kTemplateStep));
    EXPECT_EQ(state.TemplatePaths[0], (std::array<QString, 2>{"Norm Teil.par", "/vorlagen/Norm Teil.par"}));
    EXPECT_EQ(state.TemplatePaths[1], (std::array<QString, 2>{"alt.dft", "/alt/alt.dft"}));
    EXPECT_EQ(state.TemplatePaths[2], (std::array<QString, 2>{"", ""}));
    EXPECT_EQ(state.TemplatePaths[3], (std::array<QString, 2>{"blech.psm", "C:\\Vorlagen\\blech.psm"}));
    EXPECT_EQ(state.TemplatePaths[4], (std::array<QString, 2>{"schweiss.pwd", "schweiss.pwd"}));
    // The step only reads: all seven rows are still there.
    EXPECT_EQ(groupRows("Template").size(), 7);

    // The first row of a known type has its path read, and Null there throws. The same Null in a
    // second "Part" row would have been skipped.
    addRow(state.UserName, "Template", "Pfadname", "Draft", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kTemplateStep));
    EXPECT_TRUE(errorExitShown(kTemplateStep));
}

TEST_F(TemplateZipSettingsTest, NewUserGetsNormalAndTheSealedDefault)
{
    EXPECT_TRUE(runStep(kZipStep));
    EXPECT_EQ(state.ZipLevel, 0);
    EXPECT_EQ(state.ZipPassword, defaultPassword());
    // The step has also stored the new row, and zipRows checks that its password is sealed.
    EXPECT_EQ(zipRows(), QStringList{"Normal|" + defaultPassword()});
}

// A key file that other accounts may read is used, and told of once in the program's run.
TEST_F(TemplateZipSettingsTest, AKeyFileOpenToOtherAccountsIsToldOnceAndUsed)
{
    // Owner read and write plus read for group and others is the 0644 named in the box.
    ASSERT_TRUE(QFile::setPermissions(databasePath() + ".key", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ui.expectBoxContaining("Schlüsseldatei", "(Zugriffsrechte 0644)");
    EXPECT_TRUE(runStep(kZipStep));
    // Only one box is expected for the two runs, so a second notice would not be covered.
    EXPECT_TRUE(runStep(kZipStep));
    EXPECT_EQ(state.ZipPassword, defaultPassword());
}

TEST_F(TemplateZipSettingsTest, LevelWordsAndPasswordRules)
{
    const secrets::ZipPasswordSeal seal(connection);
    // Sixteen characters are the longest password that is used; the seventeenth tips it over to
    // the default.
    const QString sixteen = "abcdefghijklmnop";
    const QString seventeen = sixteen + "q";
    struct Case {
        QString level;
        QString stored;  // as it stands in Feld4 before the step
        int16_t zipLevel;
        QString password;  // "" for the default
        QString row;       // level and clear password after the step; "" for the default password
    };
    // Level words match by exact spelling: "schnell" and the empty word end as "Normal" with level
    // 0. "klar" is stored in clear and must be sealed afterwards. The seventeen-character password
    // gives the default in the state, but its row keeps the long one, sealed if it was not.
    const Case cases[] = {
        {"Schnell", seal.seal("geheim"), 3, "geheim", "Schnell|geheim"},
        {"Maximum", seal.seal("geheim"), 1, "geheim", "Maximum|geheim"},
        {"Minimum", "klar", 2, "klar", "Minimum|klar"},
        {"schnell", seal.seal("geheim"), 0, "geheim", "Normal|geheim"},
        {"", seal.seal("geheim"), 0, "geheim", "Normal|geheim"},
        {"Normal", "", 0, "", "Normal|"},
        {"Normal", seal.seal(""), 0, "", "Normal|"},
        {"Normal", seal.seal(sixteen), 0, sixteen, "Normal|" + sixteen},
        {"Normal", seal.seal(seventeen), 0, "", "Normal|" + seventeen},
        {"Normal", seventeen, 0, "", "Normal|" + seventeen},
    };
    for (const Case& c : cases) {
        // Each case needs to be the user's only row, because the step reads the first one.
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'ZipDaten' AND Feld1 = ?", {state.UserName});
        addRow(state.UserName, "ZipDaten", c.level, c.stored);
        EXPECT_TRUE(runStep(kZipStep));
        const QString expectedPassword = c.password.isEmpty() ? defaultPassword() : c.password;
        QString expectedRow = c.row;
        // A row text that ends in the separator stands for the default password, which is known
        // only at run time.
        if (expectedRow.endsWith(u'|'))
            expectedRow += defaultPassword();
        EXPECT_EQ(state.ZipLevel, c.zipLevel) << c.level.toStdString();
        EXPECT_EQ(state.ZipPassword, expectedPassword) << c.level.toStdString();
        EXPECT_EQ(zipRows(), QStringList{expectedRow}) << c.level.toStdString();
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(TemplateZipSettingsTest, NullPasswordOrMissingKeyOrDefaultTakesTheErrorExit)
{
    addRow(state.UserName, "ZipDaten", "Normal", QVariant());
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kZipStep));
    EXPECT_TRUE(errorExitShown(kZipStep));

    // No user is named in the condition, so the row that holds the default goes as well, and the
    // step has nothing to give a new user.
    connection.execute("DELETE FROM Ini WHERE Feld2 = 'ZipDaten'");
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kZipStep));
    EXPECT_TRUE(errorExitShown(kZipStep));
    // The failed step must not leave a half-made row behind.
    EXPECT_TRUE(groupRows("ZipDaten").isEmpty()) << "no user row without a default";

    ASSERT_TRUE(QFile::remove(databasePath() + ".key"));
    queueErrorExitAnswers();
    EXPECT_FALSE(runStep(kZipStep));
    EXPECT_TRUE(errorExitShown(kZipStep));
}

}  // namespace

/*
 * Drives the zip page of the mail task through its widgets and click handlers, against a test
 * database and a scripted message box. Expected boxes are announced before the click that raises
 * them, and results are then read back from the widgets or from the user's row in table Ini. The
 * cases cover the length box, masking, the coupling of the two zip boxes, and storing a password
 * with and without an existing row.
 */
#include "brenvik/mail/MailTaskTest.h"

#include "common/orders/PasswordGenerator.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class ZipTabTest : public MailTaskTest {
protected:
    // Reads one column of the zip row of user maier. The column name is put into the statement as
    // text because a column can't be a bound parameter.
    QString stored(const QString& column)
    {
        db::Recordset rows(connection, QStringLiteral("SELECT %1 FROM Ini WHERE Feld1 = 'maier' AND Feld2 = 'ZipDaten'")
                                           .arg(column));
        // The marker for a missing row differs from an empty string, so a test can tell "no row"
        // from "row with an empty field".
        return rows.recordCount() == 0 ? QStringLiteral("(kein Eintrag)") : rows.field(0).textOrEmpty();
    }
};

TEST_F(ZipTabTest, TheLengthBoxIsReadAsANumberFromOneToSixteen)
{
    const QString title = QStringLiteral("Länge des Passworts");
    const QString notPositive = QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts muss > 0 sein!\r\n\r\n"
                                               "Es werden 8 Stellen verwendet.");
    const QString tooLong = QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts ist auf max. 16 begrenzt!"
                                           "\r\n\r\nEs werden 16 Stellen verwendet.");
    const QString noNumber = QStringLiteral("Die Angabe zu der Anzahl Stellen des Passworts ist keine Zahl!\r\n\r\n"
                                            "Es werden 8 Stellen verwendet.");
    // An empty message means that no box is expected; shown is the text left in the length box
    // after the click.
    const struct Case {
        const char* typed;
        QString message;
        const char* shown;
        int length;
    } cases[] = {
        {"5", {}, "5", 5},          {" 5", {}, "5", 5},          {"5,0", {}, "5", 5},
        {"0", notPositive, "8", 8}, {"-3", notPositive, "8", 8}, {"17", tooLong, "16", 16},
        {"x", noNumber, "8", 8},    {"", noNumber, "8", 8},      {"16", {}, "16", 16},
    };
    // The cases share one task, so each one starts with the boxes as the previous one left them,
    // and only the length is typed anew.
    for (const Case& c : cases) {
        if (!c.message.isEmpty())
            ui.expectBox(title, c.message);
        task->TxtPassword[1]->setText(QString::fromUtf8(c.typed));
        task->CmPassword_Click(0);
        EXPECT_EQ(task->TxtPassword[1]->text(), QString::fromLatin1(c.shown)) << c.typed;
        const QString password = task->TxtPassword[0]->text();
        EXPECT_EQ(password.size(), c.length) << c.typed;
        // I, l and 1 are easily confused when read aloud or copied, so a generated password must
        // not contain them.
        for (const QChar excluded : {u'I', u'l', u'1'})
            EXPECT_FALSE(password.contains(excluded)) << password.toStdString();
    }
}

TEST_F(ZipTabTest, ALengthBeyondSixteenBitsEndsInTheErrorBox)
{
    ui.expectBox(QStringLiteral("Länge des Passworts"), QStringLiteral("Fehler beim Erstellen des Passworts!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Überlauf"));
    // 40000 is above 32767, the largest signed 16-bit number. It must end in the overflow error
    // and not in the "max. 16" message that 17 gets.
    task->TxtPassword[1]->setText(QStringLiteral("40000"));
    task->CmPassword_Click(0);
}

TEST_F(ZipTabTest, ThePasswordBoxStartsWithTheInstallationDefaultMaskedAndChZipEnablesPassword)
{
    EXPECT_EQ(task->TxtPassword[0]->text(), secrets::ZipPasswordSeal(connection).DefaultZipPassword());
    EXPECT_EQ(task->TxtPassword[0]->echoMode(), QLineEdit::Password);
    task->ShowPassword->setChecked(true);
    EXPECT_EQ(task->TxtPassword[0]->echoMode(), QLineEdit::Normal);

    EXPECT_FALSE(workbench->ChZip[1]->isEnabled());
    // setChecked() doesn't emit clicked(), so this passes only when the enabling hangs on a signal
    // for the changed state.
    workbench->ChZip[0]->setChecked(true);
    EXPECT_TRUE(workbench->ChZip[1]->isEnabled());
    workbench->ChZip[0]->setChecked(false);
    EXPECT_FALSE(workbench->ChZip[1]->isEnabled());
}

TEST_F(ZipTabTest, StoringWritesTheLoadedLevelsWordAndTheSealedPasswordOrRefusesABadOne)
{
    connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('maier', 'ZipDaten', "
                                      "'Normal', 'alt')"));
    // Set after the page was built, so the word "Schnell" expected below can only come from the
    // state and not from a radio button.
    state.ZipLevel = 3;
    const QString refusal = QStringLiteral("Das Passwort muss 1 bis 16 Zeichen lang sein!\r\n\r\n"
                                           "Die Zip-Daten wurden nicht gespeichert.");
    // Lengths 0 and 17 lie just outside the permitted 1 to 16; the old value "alt" must survive
    // both.
    for (const QString& bad : {QString(), QStringLiteral("a").repeated(17)}) {
        ui.expectBox(QStringLiteral("Angabe Passwort"), refusal);
        task->TxtPassword[0]->setText(bad);
        task->CmPassword_Click(1);
        EXPECT_EQ(stored(QStringLiteral("Feld4")), QStringLiteral("alt"));
    }
    const QString sixteen = QStringLiteral("Ab3dEf6hJk9mNp2q");
    task->TxtPassword[0]->setText(sixteen);
    task->CmPassword_Click(1);
    EXPECT_EQ(stored(QStringLiteral("Feld3")), QStringLiteral("Schnell"));
    const QString feld4 = stored(QStringLiteral("Feld4"));
    // The field must not hold the plain password, yet the seal must give back exactly what was
    // typed.
    EXPECT_NE(feld4, sixteen);
    EXPECT_EQ(secrets::ZipPasswordSeal(connection).clear(feld4), sixteen);
}

// Storing changes an existing row only: without one, no row is created and no box tells the user.
TEST_F(ZipTabTest, WithoutTheUsersRowNothingIsStored)
{
    task->TxtPassword[0]->setText(QStringLiteral("geheim"));
    task->CmPassword_Click(1);
    EXPECT_EQ(stored(QStringLiteral("Feld4")), QStringLiteral("(kein Eintrag)"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

/*
 * Reads a user's rights, the general values and the working folder from the Ini table and puts the
 * values into the state, entering missing rights rows on the way. The steps share the state's
 * connection, which must be open before the first of them. openRightsRows delivers the rows that
 * checkExistingRights walks through; enterNewUserRights writes the full set for a user without
 * any. Failures leave as exceptions, so a step that throws may have set part of its values.
 */
#include "quandor/shell/SettingsSteps.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "common/settings/WelcomeBoxes.h"
#include "common/startup/SettingsLoad.h"
#include "common/startup/WelcomeText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/QuandorState.h"

#include <QFileInfo>

#include <optional>

namespace shell {

namespace settings_steps {

    const QString kRightsGroup = QStringLiteral("Berechtigung");
    const QString kGeneralGroup = QStringLiteral("Allgemein");
    // The error numbers of a number beyond 16 bits and of a Null where a text is read.
    constexpr int kOverflowNumber = 6;
    constexpr int kInvalidUseOfNull = 94;
    // Below this many granted statuses the user is told that Quandor grants them all.
    constexpr int kRightsNoticeBelow = 5;

    // A stored number as a 16-bit integer: 0 for a text that is no number; beyond 16 bits
    // throws.
    int16_t int16Of(const QuandorState& state, const QString& text)
    {
        // Asked first, so that an empty result further down can only mean a number out of range.
        // "x" gives 0, "-2" gives -2, and "40000" throws.
        if (!runtime::isNumeric(text))
            return 0;
        const std::optional<int16_t> value = runtime::textToInt16(text);
        if (!value)
            throw runtime::Error(kOverflowNumber, state.ui->programName(), QStringLiteral("Überlauf"));
        return *value;
    }

    // Lists all statuses as granted whatever the rows say, since Quandor does not apply the stored
    // denials.
    QString incompleteRightsText()
    {
        return (startup::welcomeGreeting(startup::WelcomeFrame::Long) + QStringList{
                    QString(),
                    QStringLiteral("Als Anwender von Selvrin/in-out/check werden"),
                    QStringLiteral("Ihnen alle Berechtigungen zugeteilt."),
                    QString(),
                    QStringLiteral("Ihre Berechtigung ist:"),
                } + settings::allRightsLines())
            .join(QStringLiteral("\r\n"));
    }

    void showWelcome(const QuandorState& state, const QString& text)
    {
        // The title is left empty; the box then appears under the program name.
        state.ui->message(ui::Box{QString(), text, ui::Icon::None, ui::Buttons::Ok, 0});
    }

}  // namespace settings_steps

using namespace settings_steps;

bool openRightsRows(db::Recordset& rights, const QuandorState& state)
{
    return startup::openRightsOfSuite([&] {
        settings::openIniRows(rights, state.DbConnection, QStringLiteral("*"), {state.UserName, kRightsGroup},
                              db::LockType::ReadOnly);
    });
}

void enterNewUserRights(QuandorState& state)
{
    {
        // The second look at the table and the inserts share one transaction, and the commit comes
        // after the last row. A throw on the way does not reach it, so a user is not committed
        // with only some of his rows.
        db::Transaction transaction(state.DbConnection);
        db::Recordset enteredMeanwhile;
        settings::openIniRows(enteredMeanwhile, state.DbConnection, QStringLiteral("Feld1"),
                              {state.UserName, kRightsGroup}, db::LockType::ReadOnly);
        if (enteredMeanwhile.recordCount() == 0) {
            // Indexed by the status and written to Feld5: status 0 gets "5", status 1 gets "1",
            // the others "0". Feld4 is "1" for all six.
            const char* const deleteRights[] = {"5", "1", "0", "0", "0", "0"};
            for (int status = 0; status < 6; ++status)
                settings::insertIniRow(state.DbConnection,
                                       {state.UserName, kRightsGroup, QString(QString::number(status) + QStringLiteral("_Status")),
                                        QStringLiteral("1"), QString::fromLatin1(deleteRights[status])});
            // readStartFolder later reads 'SpeichernIn'. Its "leer" is a plain word and no path,
            // so the local documents folder is used unless a folder of that name exists.
            for (const char* key : {"BearbeitenVon", "SpeichernIn"})
                settings::insertIniRow(state.DbConnection, {state.UserName, QStringLiteral("Sicherung"),
                                                            QString::fromLatin1(key), QVariant(), QStringLiteral("leer")});
        }
        transaction.commit();
    }
    // Shown after the transaction's block has ended, so the database is not held while the box
    // waits for the user. It also comes when the rows were found to be there already.
    showWelcome(state, settings::newUserWelcomeText(state.UserName));
}

void checkExistingRights(QuandorState& state, db::Recordset& rights)
{
    // A sum of the Feld4 numbers, which is a count as long as they are 0 or 1: six rows with two
    // at 0 give 4, and the notice comes.
    int granted = 0;
    for (rights.moveFirst(); !rights.eof(); rights.moveNext()) {
        // A Null key stops the whole step, whereas a key that is no status is passed over and a
        // Null in Feld4 adds 0.
        if (rights["Feld3"].isNull())
            throw runtime::Error(kInvalidUseOfNull, state.ui->programName(),
                                 QStringLiteral("Unzulässige Verwendung von Null"));
        const QString key = runtime::lower(rights["Feld3"].text());
        for (int status = 0; status < 6; ++status)
            if (key == QString::number(status) + QStringLiteral("_status"))
                granted += int16Of(state, rights["Feld4"].textOrEmpty());
    }
    // Judged before the row below is inserted, so a missing '5_Status' counts as not granted in
    // this run.
    if (granted < kRightsNoticeBelow)
        showWelcome(state, incompleteRightsText());
    settings::insertUnlessPresent(state.DbConnection, {state.UserName, kRightsGroup, QStringLiteral("5_Status")},
                                  {state.UserName, kRightsGroup, QStringLiteral("5_Status"), QStringLiteral("1")});
}

void readGeneralValues(QuandorState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, kGeneralGroup}, db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(kGeneralGroup));
        state.AbStatus = 0;
        state.DiffUhr = 1;
        state.RevSeparator = QStringLiteral("-");
        state.RevFirstSymbol = QStringLiteral("A");
        state.ZusDokuSeparator = QStringLiteral("@");
        return;
    }
    // Reading starts at the row the recordset stands on after opening. With duplicate keys the
    // last row wins, and a key without a row leaves its value in the state untouched, so old
    // values must be cleared before this step.
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        const QString value = rows["Feld4"].textOrEmpty();
        if (key == u"abstatus") {
            state.AbStatus = int16Of(state, value);
        } else if (key == u"diffuhr") {
            state.DiffUhr = int16Of(state, value);
        } else if (key == u"revtrennbez") {
            // "_a" gives "_" and "a". Any other length, such as "-01", is not split and gives "-"
            // and "1".
            const bool twoCharacters = value.size() == 2;
            state.RevSeparator = twoCharacters ? value.left(1) : QStringLiteral("-");
            state.RevFirstSymbol = twoCharacters ? value.mid(1) : QStringLiteral("1");
        } else if (key == u"zusdokutrenn") {
            state.ZusDokuSeparator = value.isEmpty() ? QStringLiteral("@") : value;
        }
    }
}

void readStartFolder(QuandorState& state)
{
    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld5"),
                          {state.UserName, QStringLiteral("Sicherung"), QStringLiteral("SpeichernIn")},
                          db::LockType::ReadOnly);
    // The count is checked first, because without a row there is no field to read; no row and an
    // empty Feld5 are then treated alike.
    const QString folder = rows.recordCount() == 0 ? QString() : rows["Feld5"].textOrEmpty();
    // A folder that is gone, or a path that names a file, falls back as well.
    state.StartFolder = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : state.SEDocumentsFolder;
}

}  // namespace shell

#include "brenvik/startup/RightsSteps.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/RightsBoxes.h"
#include "common/settings/WelcomeBoxes.h"
#include "common/startup/SettingsLoad.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <array>
#include <exception>
#include <optional>

namespace startup {

namespace {

const QString kRightsGroup = QStringLiteral("Berechtigung");
const QString kStatusSuffix = QStringLiteral("_Status");
const QString kLastStatusKey = QStringLiteral("5_Status");
// A sum of rights below this means some status was not granted.
constexpr int kAllRightsSum = 6;
// The error number of a value beyond the range of its integer type.
constexpr int kRightsOverflowNumber = 6;

void openRights(db::Recordset& rights, const BrenvikState& state, db::LockType lock)
{
    rights.open(state.DbConnection, QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ?"),
                {state.UserName, kRightsGroup}, lock);
}

void insertRow(const BrenvikState& state, const QString& group, const QString& key, const QVariant& value,
               const QVariant& secondValue)
{
    state.DbConnection.execute(
        QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
        {state.UserName, group, key, value, secondValue});
}

void showUntitled(const BrenvikState& state, const QString& text)
{
    state.ui->message(ui::Box{QString(), text, ui::Icon::None, ui::Buttons::Ok, 0});
}

// True for the keys '0_Status' to '5_Status' in any letter case.
bool isRightsKey(const QString& key)
{
    const QString lowered = runtime::lower(key);
    for (int status = 0; status <= 5; ++status)
        if (lowered == QString::number(status) + runtime::lower(kStatusSuffix))
            return true;
    return false;
}

}  // namespace

bool openRightsRows(db::Recordset& rights, const BrenvikState& state)
{
    return startup::openRightsOfSuite([&] { openRights(rights, state, db::LockType::ReadOnly); });
}

void enterNewUserRights(BrenvikState& state)
{
    // The finder's delete right per status: own documents from database and folder, own
    // documents from the database, then none.
    static const std::array<QString, 6> deleteRights{"5", "1", "0", "0", "0", "0"};
    {
        db::Transaction transaction(state.DbConnection);
        db::Recordset enteredMeanwhile;
        openRights(enteredMeanwhile, state, db::LockType::ReadOnly);
        if (enteredMeanwhile.recordCount() == 0) {
            for (int status = 0; status <= 5; ++status)
                insertRow(state, kRightsGroup, QString::number(status) + kStatusSuffix, QStringLiteral("1"),
                          deleteRights[status]);
            insertRow(state, QStringLiteral("Sicherung"), QStringLiteral("BearbeitenVon"), QVariant(),
                      QStringLiteral("leer"));
        }
        transaction.commit();
    }
    state.PropertyMarks.fill(1);
    showUntitled(state, settings::newUserWelcomeText(state.UserName));
}

int sumRights(BrenvikState& state, db::Recordset& rights)
{
    int sum = 0;
    for (rights.moveFirst(); !rights.eof(); rights.moveNext()) {
        if (!isRightsKey(rights["Feld3"].text()))
            continue;
        const QString value = rights["Feld4"].textOrEmpty();
        if (!runtime::isNumeric(value))
            continue;
        const std::optional<int16_t> right = runtime::textToInt16(value);
        if (!right)
            throw runtime::Error(kRightsOverflowNumber, state.ui->programName(), QStringLiteral("Überlauf"));
        sum += *right;
    }
    return sum;
}

void evaluateRights(BrenvikState& state, int rightsSum)
{
    if (rightsSum < kAllRightsSum)
        showUntitled(state, incompleteRightsText());
    db::Transaction transaction(state.DbConnection);
    db::Recordset lastStatus;
    lastStatus.open(state.DbConnection,
                    QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?"),
                    {state.UserName, kRightsGroup, kLastStatusKey}, db::LockType::ReadOnly);
    if (lastStatus.recordCount() == 0)
        insertRow(state, kRightsGroup, kLastStatusKey, QStringLiteral("1"), QVariant());
    transaction.commit();
}

}  // namespace startup

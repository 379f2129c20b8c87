#include "tormida/startup/RightsSteps.h"

#include "common/startup/SettingsLoad.h"
#include "common/startup/WelcomeText.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/StepNumbers.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

#include <array>
#include <optional>

namespace startup {

namespace {

    const QString kRightsGroup = QStringLiteral("Berechtigung");
    const QString kStatusSuffix = QStringLiteral("_Status");
    // The error number of a Null where a text is read.
    constexpr int kInvalidUseOfNull = 94;
    // A new user sees the released and the fixed documents and may delete nothing.
    constexpr std::array<int16_t, 6> kNewUserVisible{0, 0, 0, 1, 1, 0};
    // The condition on Status of a user who may see no state: no document has this status.
    const QString kNoStatusCondition = QStringLiteral(" Status = -1");

    void openRights(db::Recordset& rights, const TormidaState& state, const FinderSettings& fresh)
    {
        rights.open(fresh.DbConnection,
                    QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? ORDER BY ") + db::kRowKey,
                    {state.UserName, kRightsGroup}, db::LockType::ReadOnly);
    }

    void insertRow(const FinderSettings& fresh, const QVariantList& fields)
    {
        fresh.DbConnection.execute(
            QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"), fields);
    }

}  // namespace

bool openRightsRows(db::Recordset& rights, const TormidaState& state, const FinderSettings& fresh)
{
    return startup::openRightsOfSuite([&] { openRights(rights, state, fresh); });
}

void enterNewUserRights(const TormidaState& state, FinderSettings& fresh)
{
    {
        db::Transaction transaction(fresh.DbConnection);
        db::Recordset enteredMeanwhile;
        openRights(enteredMeanwhile, state, fresh);
        if (enteredMeanwhile.recordCount() == 0) {
            for (size_t status = 0; status < kNewUserVisible.size(); ++status)
                insertRow(fresh, {state.UserName, kRightsGroup, QString(QString::number(status) + kStatusSuffix),
                                  QString::number(kNewUserVisible[status]), QStringLiteral("0")});
            for (const char* key : {"BearbeitenVon", "SpeichernIn"})
                insertRow(fresh, {state.UserName, QStringLiteral("Sicherung"), QString::fromLatin1(key), QVariant(),
                                  QVariant()});
        }
        transaction.commit();
    }
    fresh.StatusVisible = kNewUserVisible;
    fresh.StatusDeleteRight.fill(0);
    state.ui->message(ui::Box{QString(), newUserWelcomeText(state.UserName), ui::Icon::None, ui::Buttons::Ok, 0});
}

void readUserRights(const TormidaState& state, FinderSettings& fresh, db::Recordset& rights)
{
    for (rights.moveFirst(); !rights.eof(); rights.moveNext()) {
        const QString key = runtime::lower(rights["Feld3"].textOrEmpty());
        if (key.isEmpty())
            throw runtime::Error(kInvalidUseOfNull, state.ui->programName(),
                                 QStringLiteral("Unzulässige Verwendung von Null"));
        for (size_t status = 0; status < fresh.StatusVisible.size(); ++status) {
            if (key != QString::number(status) + runtime::lower(kStatusSuffix))
                continue;
            fresh.StatusVisible[status] = int16OfSetting(state, rights["Feld4"].textOrEmpty());
            fresh.StatusDeleteRight[status] = int16OfSetting(state, rights["Feld5"].textOrEmpty());
        }
    }
}

void evaluateRights(FinderSettings& fresh)
{
    QStringList pieces;
    for (size_t status = 0; status < fresh.StatusVisible.size(); ++status)
        if (fresh.StatusVisible[status] == 1)
            pieces.append(QStringLiteral("Status = ") + QString::number(status));
    if (pieces.size() == int(fresh.StatusVisible.size())) {
        fresh.RightsClause.clear();
        fresh.RightsAndClause.clear();
        return;
    }
    const QString firstPiece = pieces.isEmpty() ? kNoStatusCondition : u' ' + pieces.takeFirst();
    QString further;
    for (const QString& piece : pieces)
        further += QStringLiteral(" OR ") + piece;
    // Only a first status 0 goes into the WHERE form without its leading blank.
    const QString whereFirst = firstPiece == QStringLiteral(" Status = 0") ? firstPiece.mid(1) : firstPiece;
    fresh.RightsClause = QStringLiteral(" WHERE (") + whereFirst + further + u')';
    fresh.RightsAndClause = QStringLiteral(" AND (") + firstPiece + further + u')';
}

QString newUserWelcomeText(const QString& userName)
{
    const QString blanks5(5, u' ');
    return (newUserWelcomeLines(WelcomeFrame::Narrow, userName) + QStringList{
        blanks5 + QStringLiteral("0 (Verfügbar)") + QString(12, u' ') + QStringLiteral("Nein"),
        blanks5 + QStringLiteral("1 (In Arbeit)") + QString(14, u' ') + QStringLiteral("Nein"),
        blanks5 + QStringLiteral("2 (Wird geprüft)") + QString(8, u' ') + QStringLiteral("Nein"),
        blanks5 + QStringLiteral("3 (Freigegeben)") + QString(8, u' ') + QStringLiteral("Ja"),
        blanks5 + QStringLiteral("4 (Festgeschrieben)") + QString(2, u' ') + QStringLiteral("Ja"),
        blanks5 + QStringLiteral("5 (Ungültig)") + QString(15, u' ') + QStringLiteral("Nein"),
            })
        .join(QStringLiteral("\r\n"));
}

}  // namespace startup

#include "brenvik/startup/WorkingFolders.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

#include <exception>
#include <optional>

namespace startup {

namespace {

// The error number of an index outside an array's bounds.
constexpr int kFolderIndexOutOfRange = 9;
const QString kGroup = QStringLiteral("Sicherung");
const QString kKey = QStringLiteral("SpeichernIn");

// The folder of the user's first row of the type word; nothing when there is no row.
std::optional<QString> storedWorkingFolder(const BrenvikState& state, const QString& typeWord)
{
    db::Recordset rows(state.DbConnection,
                       QStringLiteral("SELECT DISTINCT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? "
                                      "AND Feld4 = ? ORDER BY ")
                           + db::kRowKey,
                       {state.UserName, kGroup, kKey, typeWord}, db::LockType::ReadOnly);
    if (rows.recordCount() == 0)
        return std::nullopt;
    return rows["Feld5"].textOrEmpty();
}

// Adds the user's row of the type word with an empty folder, unless another program
// added one meanwhile.
void addWorkingFolderRow(const BrenvikState& state, const QString& typeWord)
{
    db::Transaction transaction(state.DbConnection);
    if (!storedWorkingFolder(state, typeWord))
        state.DbConnection.execute(
            QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
            {state.UserName, kGroup, kKey, typeWord, QStringLiteral("")});
    transaction.commit();
}

}  // namespace

void ReadWorkingFolders(BrenvikState& state, int16_t index, const QString& typeWord)
{
    try {
        if (index < 0 || index >= int16_t(state.WorkingFolder.size()))
            throw runtime::Error(kFolderIndexOutOfRange, state.ui->programName(),
                                 QStringLiteral("Index außerhalb des gültigen Bereichs"));
        const std::optional<QString> folder = storedWorkingFolder(state, typeWord);
        if (!folder)
            addWorkingFolderRow(state, typeWord);
        state.WorkingFolder[index] = folder && QFileInfo(*folder).isDir() ? *folder : state.SEDocumentsFolder;
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, state.MainWindow, QStringLiteral("Lesen der Arbeitsverzeichnisse"),
                      QStringLiteral("Fehler beim Lesen der Arbeitsverzeichnisse"), caught);
    }
}

}  // namespace startup

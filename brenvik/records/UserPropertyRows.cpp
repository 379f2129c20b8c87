#include "brenvik/records/UserPropertyRows.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

namespace records {

namespace {

constexpr int kNameLength = 50;
constexpr int kValueLength = 255;
constexpr int kCopyLength = 50;

const QString kUserPropArea = QStringLiteral("Bereich: benutzerdefinierte Eigenschaft");
const QString kWriteFailure = QStringLiteral("Fehler beim Eintrag ZusDoku oder BenutzDef in DB!");
const QString kDeleteTitle = QStringLiteral("Modul: Löschen BenutzDef");
const QString kUserPropertyDeleteFailure = QStringLiteral("Fehler beim Löschen der benutzdef. Eigenschaften in DB!");

QString writeFailureText(const QString& context)
{
    return context + kLineBreak + kLineBreak + kWriteFailure;
}

// The quoted table for a statement; a path of no CAD file names none and fails.
QString tableSql(int targetTable, const QString& filePath)
{
    const QString table = userPropertyTableFor(targetTable, filePath);
    if (table.isEmpty())
        throw db::Error(
            db::Error::Kind::NoSuchTable,
            QStringLiteral("Zur Datei '%1' gehört keine Tabelle der benutzerdefinierten Eigenschaften.").arg(filePath));
    return db::Connection::quoteIdentifier(table);
}

// The columns a row repeats from its document.
struct OwnerCopies {
    int Status = 0;
    QString Autor;
    QString Bearbeiter;
    QString Material;
    QString Projekt;

    bool operator==(const OwnerCopies&) const = default;
};

class Reconcile {
public:
    Reconcile(db::Recordset& rows, DocumentRecord& record, const QString& userName, QString& context)
        : rows_(rows),
          record_(record),
          owner_{record.Status, record.Autor, userName, record.Material, record.Projekt},
          hasProjekt_(rows.fieldIndex(QStringLiteral("Projekt")) >= 0),
          context_(context)
    {
    }

    // First pass: each stored row is kept and refreshed when the list holds its name,
    // deleted otherwise; matched list entries are emptied.
    void matchStoredRows()
    {
        for (rows_.moveFirst(); !rows_.eof(); rows_.moveNext()) {
            const QString name = rows_["Name"].text();
            const QString value = rows_["Wert"].text();
            const OwnerCopies stored = storedCopies();
            context_ =
                kUserPropArea + kLineBreak + QStringLiteral("Name: ") + name + kLineBreak + QStringLiteral("Wert: ") + value;
            BenutzDefEntry* entry = listEntryNamed(name);
            if (!entry) {
                rows_.deleteRow();
                continue;
            }
            if (entry->Wert != value) {
                entry->Wert.truncate(kValueLength);
                rows_["Wert"].setValue(entry->Wert);
                writeCopies();
                rows_.update();
            } else if (!(stored == owner_)) {
                writeCopies();
                rows_.update();
            }
            *entry = BenutzDefEntry{};
        }
    }

    // Second pass: every list entry left with a value becomes a new row.
    void insertRemainingEntries()
    {
        for (BenutzDefEntry& entry : record_.BenutzDef) {
            if (entry.Wert.isEmpty())
                continue;
            entry.Name.truncate(kNameLength);
            entry.Wert.truncate(kValueLength);
            rows_.addNew();
            rows_["DokuBez"].setValue(record_.DokuBez);
            rows_["RevBez"].setValue(record_.RevBez);
            rows_["Name"].setValue(entry.Name);
            rows_["Wert"].setValue(entry.Wert);
            rows_["Type"].setValue(entry.Type);
            writeCopies();
            rows_.update();
        }
    }

private:
    QString textOrEmpty(const QString& column) { return rows_[column].textOrEmpty(); }

    OwnerCopies storedCopies()
    {
        const db::Field status = rows_["Status"];
        return OwnerCopies{status.isNull() ? 0 : static_cast<int>(status.integer()), textOrEmpty("Autor"),
                           textOrEmpty("Bearbeiter"), textOrEmpty("Material"),
                           hasProjekt_ ? textOrEmpty("Projekt") : QString()};
    }

    BenutzDefEntry* listEntryNamed(const QString& name)
    {
        for (BenutzDefEntry& entry : record_.BenutzDef)
            if (runtime::equalsNoCase(entry.Name, name))
                return &entry;
        return nullptr;
    }

    void writeCopies()
    {
        rows_["Status"].setValue(owner_.Status);
        rows_["Autor"].setValue(owner_.Autor.left(kCopyLength));
        rows_["Bearbeiter"].setValue(owner_.Bearbeiter.left(kCopyLength));
        rows_["Material"].setValue(owner_.Material.left(kCopyLength));
        if (hasProjekt_)
            rows_["Projekt"].setValue(owner_.Projekt.left(kCopyLength));
    }

    db::Recordset& rows_;
    DocumentRecord& record_;
    const OwnerCopies owner_;
    const bool hasProjekt_;
    QString& context_;
};

// The first stage inside the caller's transaction; the warning names the row being worked.
void writeUserProps(BrenvikState& state, DocumentRecord& record, const QString& filePath)
{
    QString context = kUserPropArea;
    try {
        if (!UserPropExists(record))
            return;
        db::Recordset rows(state.DbConnection,
                           QStringLiteral("SELECT * FROM ") + tableSql(state.TargetTable, filePath)
                               + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                           {record.DokuBez, record.RevBez});
        Reconcile reconcile(rows, record, state.UserName, context);
        reconcile.matchStoredRows();
        reconcile.insertRemainingEntries();
    } catch (const std::exception& caught) {
        throw WriteFailure(startup::kModuleErrorTitle, writeFailureText(context),
                           startup::errorOf(caught, state.ui->programName()));
    }
}

}  // namespace

QString userPropertyTableFor(int targetTable, const QString& filePath)
{
    if (targetTable >= 1 && targetTable <= specialTables().size())
        return userPropertyTableOf(specialTables().at(targetTable - 1));
    return userPropertyTableOf(documentTableOf(FileFormatFromExtension(filePath)));
}

void WriteUserPropsAndZusDoku(BrenvikState& state, DocumentRecord& record, const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    const std::vector<PreparedLink> links = PrepareUserPropsAndZusDoku(state, record, filePath);
    writeInOneTransaction(state, startup::kModuleErrorTitle, writeFailureText(kUserPropArea),
                          [&] { WriteUserPropsAndZusDokuRows(state, record, filePath, links); });
}

std::vector<PreparedLink> PrepareUserPropsAndZusDoku(BrenvikState& state, const DocumentRecord& record,
                                                     const QString& filePath)
{
    if (filePath.isEmpty() || state.TargetTable > 0)
        return {};
    return PrepareZusDokuLinks(state, record);
}

void WriteUserPropsAndZusDokuRows(BrenvikState& state, DocumentRecord& record, const QString& filePath,
                                  const std::vector<PreparedLink>& links)
{
    if (filePath.isEmpty())
        return;
    writeUserProps(state, record, filePath);
    WriteZusDokuLinkRows(state, record, links);
}

bool UserPropExists(const DocumentRecord& record)
{
    for (const BenutzDefEntry& entry : record.BenutzDef)
        if (!entry.Name.isEmpty())
            return true;
    return false;
}

void DeleteUserProps(BrenvikState& state, const QString& workbenchPath, const QString& dokuBez, const QString& revBez)
{
    if (workbenchPath.isEmpty())
        return;
    writeInOneTransaction(state, kDeleteTitle, kUserPropertyDeleteFailure,
                          [&] { DeleteUserPropRows(state, workbenchPath, dokuBez, revBez); });
}

void DeleteUserPropRows(BrenvikState& state, const QString& workbenchPath, const QString& dokuBez,
                        const QString& revBez)
{
    if (workbenchPath.isEmpty())
        return;
    runOwnedStep(state, kDeleteTitle, kUserPropertyDeleteFailure, [&] {
        state.DbConnection.execute(QStringLiteral("DELETE FROM ") + tableSql(state.TargetTable, workbenchPath)
                                       + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                                   {dokuBez, revBez});
    });
}

}  // namespace records

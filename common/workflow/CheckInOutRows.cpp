#include "common/workflow/CheckInOutRows.h"

#include "common/records/DocumentTables.h"
#include "common/workflow/RowSupport.h"
#include "platform/cad/DocumentType.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Ui.h"

namespace workflow {

namespace {

const QString kOwnRowCondition =
    QStringLiteral("ADNutzer = ? AND AnwenderNutzer = ? AND RechnerNutzer = ? AND ") + kRowPath;

// The table a work row's name is looked up in: its file type's, the drawings' for any other file.
QString lookUpTableOf(const QString& path)
{
    const QString table = records::documentTableOf(int(cad::documentTypeOfPath(path)));
    return table.isEmpty() ? records::kDraftTabelle : table;
}

Row ownRow(const Context& context, int16_t kind, const QString& dokuBez, const QString& revBez,
           const QString& dateiname, const QString& filename)
{
    return Row{dokuBez, revBez,           dateiname, kind, context.userName, context.computerName,
               runtime::Clock::now(), filename, storedComment(context)};
}

void showLockBox(const Context& context, int16_t kind, const QString& filename)
{
    const QString lines = filename + QStringLiteral("\r\n\r\nDatensatz konnte nicht gelöscht werden!");
    context.ui->focus(context.mainWindow);
    if (context.program == Program::Creator) {
        context.ui->message(ui::Box{QString(), lines + QStringLiteral("\r\nWenden Sie sich an ihren Administrator."),
                                    ui::Icon::None, ui::Buttons::Ok, 0});
        return;
    }
    const QString title = kind == kind::InWork ? QStringLiteral("Löschen Datensatz")
                                               : QStringLiteral("Löschen Eintrag 'In Durchsicht'");
    context.ui->message(ui::Box{title, lines, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

// This user's rows of the kind on this computer for the file, in the order written.
db::Recordset ownRows(const Context& context, int16_t kind, const QString& filename, db::LockType lock)
{
    return db::Recordset(context.connection,
                         QStringLiteral("SELECT * FROM CheckInOut WHERE ") + kOwnRowCondition
                             + QStringLiteral(" ORDER BY ") + db::kRowKey,
                         {kind, context.userName, context.computerName, filename}, lock);
}

// Deletes the first own row of the kind for the file.
bool deleteOwnRow(const Context& context, int16_t kind, const QString& filename, const QString& failureText)
{
    if (context.checkInOutOn != 1 || filename.isEmpty())
        return true;
    try {
        // A look without the lock spares it when there is nothing to delete; the row is then
        // read again under it, since a number read before waiting for the lock could meanwhile
        // belong to another user's row.
        if (ownRows(context, kind, filename, db::LockType::ReadOnly).eof())
            return true;
        db::Transaction transaction(context.connection);
        db::Recordset rows = ownRows(context, kind, filename, db::LockType::Optimistic);
        if (rows.eof())
            return true;
        rows.deleteRow();
        transaction.commit();
        return true;
    } catch (const std::exception& caught) {
        if (isLockConflict(caught))
            showLockBox(context, kind, filename);
        else
            reportRowFailure(context, failureText, caught);
        return false;
    }
}

// Runs the delete statement in one transaction.
bool deleteRowsBy(const Context& context, const QString& statement, const QVariantList& values)
{
    try {
        db::Transaction transaction(context.connection);
        context.connection.execute(statement, values);
        transaction.commit();
        return true;
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Löschen Workflow!"), caught);
        return false;
    }
}

}  // namespace

void RegisterInWork(const Context& context, QString& dokuBez, QString& revBez, const QString& dateiname,
                    const QString& filename)
{
    if (context.checkInOutOn != 1 || (context.program == Program::Finder && filename.isEmpty()))
        return;
    try {
        // A look without the lock spares it when the row stands as it should.
        const db::Recordset held = ownRows(context, kind::InWork, filename, db::LockType::ReadOnly);
        if (!held.eof() && held.textAt(0, held.fieldIndex(QStringLiteral("DokuBezNutzer"))) != kLeer
            && held.textAt(0, held.fieldIndex(QStringLiteral("RevBezNutzer"))) != kLeer) {
            dokuBez = orLeer(dokuBez);
            revBez = orLeer(revBez);
            return;
        }
        // The document's names for a new row, looked up before the write lock, since the
        // look-up may show its own boxes; a row that stands is renewed without it.
        QString foundDokuBez;
        QString foundRevBez;
        const bool found = held.eof() && (dokuBez.isEmpty() || revBez.isEmpty()) && context.findDocumentByFileName
                           && context.findDocumentByFileName(lookUpTableOf(filename), filename, foundDokuBez,
                                                             foundRevBez)
                                  .value_or(false);
        // Read again under the write lock: a number read before waiting for it could
        // meanwhile belong to another user's row.
        db::Transaction transaction(context.connection);
        db::Recordset rows = ownRows(context, kind::InWork, filename, db::LockType::Optimistic);
        if (rows.eof()) {
            if (found) {
                dokuBez = foundDokuBez;
                revBez = foundRevBez;
            }
            dokuBez = orLeer(dokuBez);
            revBez = orLeer(revBez);
            insertRow(context.connection, ownRow(context, kind::InWork, dokuBez, revBez, dateiname, filename));
            transaction.commit();
            return;
        }
        dokuBez = orLeer(dokuBez);
        revBez = orLeer(revBez);
        if (rows["DokuBezNutzer"].textOrEmpty() != kLeer && rows["RevBezNutzer"].textOrEmpty() != kLeer)
            return;
        setRow(rows, ownRow(context, kind::InWork, dokuBez, revBez, dateiname, filename));
        transaction.commit();
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Eintrag 'In Arbeit'!"), caught);
    }
}

void RegisterInReview(const Context& context, const QString& dokuBez, const QString& revBez,
                      const QString& dateiname, const QString& filename)
{
    if (context.checkInOutOn != 1)
        return;
    const int16_t kind = context.reviewKind();
    const QString revision = context.program == Program::Creator ? orLeer(revBez) : revBez;
    try {
        if (!rowKeysWhere(context.connection, kOwnRowCondition,
                          {kind, context.userName, context.computerName, filename})
                 .isEmpty())
            return;
        const Row row = ownRow(context, kind, dokuBez, revision, dateiname, filename);
        db::Transaction transaction(context.connection);
        insertRow(context.connection, row);
        transaction.commit();
    } catch (const std::exception& caught) {
        reportRowFailure(context, QStringLiteral("Fehler beim Eintrag 'In Durchsicht'!"), caught);
    }
}

bool DeleteInWorkEntry(const Context& context, const QString& filename)
{
    return deleteOwnRow(context, kind::InWork, filename, QStringLiteral("Fehler beim Löschen Eintrag 'In Arbeit'!"));
}

bool DeleteInReviewEntry(const Context& context, const QString& filename)
{
    return deleteOwnRow(context, context.reviewKind(), filename,
                        QStringLiteral("Fehler beim Löschen Eintrag 'In Durchsicht'!"));
}

bool DeleteInReviewEntriesOfMachine(const Context& context)
{
    if (context.checkInOutOn != 1)
        return true;
    try {
        db::Transaction transaction(context.connection);
        context.connection.execute(
            QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer = ? AND RechnerNutzer = ?"),
            {context.reviewKind(), context.computerName});
        transaction.commit();
        return true;
    } catch (const std::exception& caught) {
        if (isLockConflict(caught))
            return true;
        reportRowFailure(context, QStringLiteral("Fehler beim Löschen Eintrag 'In Durchsicht'!"), caught);
        return false;
    }
}

bool DeleteEntriesOfKind(const Context& context, int16_t kind, const QString& filename)
{
    return deleteRowsBy(context, QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer = ? AND ") + kRowPath,
                        {kind, filename});
}

bool DeleteWorkflowEntries(const Context& context, const QString& filename)
{
    return deleteRowsBy(context, QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer > 4 AND ") + kRowPath,
                        {filename});
}

}  // namespace workflow

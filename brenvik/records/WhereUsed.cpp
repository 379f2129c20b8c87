/*
 * Looks up where a document is used and leaves the answer in the program state as a list held in
 * memory. Both functions take the same path: a query chosen by container kind runs with the
 * document's path, its rows are copied behind a leading status field, and the copy is put into the
 * state. The result says whether there are rows. An empty list therefore means that nothing was
 * found, while a null list means that the lookup failed.
 */
#include "brenvik/records/WhereUsed.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/ContainingDocuments.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"

#include <QStringList>

#include <memory>

namespace records {

namespace {

const QString kOpen = QStringLiteral("Offen");

// A new list with the status field and the four copied fields, filled from the rows of
// the query; the query's columns are the copied fields' sources, in order.
std::shared_ptr<db::Recordset> listOf(const db::Connection& connection, const QStringList& fields,
                                      const QString& sql, const QString& path)
{
    auto list = std::make_shared<db::Recordset>();
    for (const QString& field : fields)
        list->appendField(field, db::FieldType::Text);
    list->open();
    // The path is bound as a parameter, so a quote in a name such as O'Neil.par cannot break the
    // statement.
    db::Recordset rows(connection, sql, {path}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        list->addNew();
        list->field(0).setValue(kOpen);
        // Field 0 is the status, so query column 0 goes to field 1 and column 3 to field 4. A
        // query with more columns than copied fields would run past the end of the list.
        for (int column = 0; column < rows.fieldCount(); ++column)
            list->field(column + 1).setValue(rows.field(column).value());
        list->update();
    }
    return list;
}

bool hasRows(const std::shared_ptr<db::Recordset>& list)
{
    if (list->recordCount() == 0)
        return false;
    // Puts the cursor back on the first row after the filling moved it.
    list->moveFirst();
    return true;
}

}  // namespace

bool FindContainingAssemblies(BrenvikState& state, int docType, const QString& fullPath)
{
    try {
        // The assignment happens only once the list is complete, so the state never holds a
        // half-filled one.
        state.ContainingAssemblies =
            listOf(state.DbConnection,
                   {QStringLiteral("AssembStatus"), QStringLiteral("AssembDokuBez"), QStringLiteral("AssembRevBez"),
                    QStringLiteral("AssembDateiname"), QStringLiteral("Assembfilename")},
                   containingQuery(ContainerKind::Assembly, docType).sql, fullPath);
        return hasRows(state.ContainingAssemblies);
    } catch (const std::exception& caught) {
        // Without this the list of an earlier lookup would stay and pass for the answer about this
        // document.
        state.ContainingAssemblies.reset();
        startup::reportFailure(*state.ui, nullptr, QString(),
                               QStringLiteral("Fehler beim Prüfen auf Eingebaut in Baugruppe!"), caught);
        return false;
    }
}

bool FindContainingDrawings(BrenvikState& state, const QString& fullPath)
{
    try {
        state.ContainingDrawings = listOf(
            state.DbConnection,
            {QStringLiteral("StatusDraft"), QStringLiteral("DokuBezDraft"), QStringLiteral("RevBezDraft"),
             QStringLiteral("DateinameDraft"), QStringLiteral("filenameDraft")},
            containingQuery(ContainerKind::Drawing).sql, fullPath);
        return hasRows(state.ContainingDrawings);
    } catch (const std::exception& caught) {
        // As with the assemblies, a failed lookup must not leave the previous document's drawings
        // behind.
        state.ContainingDrawings.reset();
        startup::reportFailure(*state.ui, nullptr, QString(),
                               QStringLiteral("Fehler beim Prüfen auf Enthalten in Zeichnung!"), caught);
        return false;
    }
}

}  // namespace records

/*
 * Builds and runs the basic reads and writes on CheckInOut that the workflow procedures share. A
 * Row is flattened by valuesOf into nine values, which insertRow binds to a new row and setRow
 * assigns to the current one. heldIdentity and rowKeysWhere supply what a later write by row
 * number needs, and the last two functions sort and report failures.
 */
#include "common/workflow/RowSupport.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/ui/Ui.h"

namespace workflow {

namespace {

constexpr qsizetype kCommentLength = 255;

QVariantList valuesOf(const Row& row)
{
    // The order must match both the column list in insertRow and the array in setRow, since values
    // are paired with columns by position alone.
    return {row.dokuBez, row.revBez,   row.dateiname, row.kind,     row.anwender,
            row.rechner, row.time,     row.filename,  row.kommentar};
}

}  // namespace

QString orLeer(const QString& text)
{
    return text.isEmpty() ? kLeer : text;
}

QString storedComment(const Context& context)
{
    // A reference, so the cut also changes the program's own variable: of 300 characters the first
    // 45 are lost there too. The pointer must be set.
    QString& comment = *context.messageComment;
    if (comment.size() > kCommentLength)
        comment = comment.right(kCommentLength);
    return comment;
}

void insertRow(const db::Connection& connection, const Row& row)
{
    connection.execute(QStringLiteral("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, "
                                      "ADNutzer, AnwenderNutzer, RechnerNutzer, DateTimeNutzer, filenameNutzer, "
                                      "KommentarNutzer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       valuesOf(row));
}

void setRow(db::Recordset& rows, const Row& row)
{
    static const char* const columns[] = {"DokuBezNutzer", "RevBezNutzer",  "DateinameNutzer",
                                          "ADNutzer",      "AnwenderNutzer", "RechnerNutzer",
                                          "DateTimeNutzer", "filenameNutzer", "KommentarNutzer"};
    const QVariantList values = valuesOf(row);
    for (qsizetype i = 0; i < values.size(); ++i)
        rows[QString::fromLatin1(columns[i])].setValue(values.at(i));
    // All nine values are assigned first and stored by this one call.
    rows.update();
}

QList<db::ColumnValue> heldIdentity(db::Recordset& rows)
{
    // Time and comment are not part of the identity, so a row where only those changed still
    // counts as the same one.
    QList<db::ColumnValue> held;
    for (const char* column : {"ADNutzer", "AnwenderNutzer", "RechnerNutzer", "filenameNutzer"})
        held.append({QString::fromLatin1(column), rows[QString::fromLatin1(column)].value()});
    return held;
}

QList<qint64> rowKeysWhere(const db::Connection& connection, const QString& condition, const QVariantList& values)
{
    // The condition goes into the statement as it stands and needs one placeholder for each entry
    // of values, in the same order.
    db::Recordset rows(connection,
                       QStringLiteral("SELECT ") + db::kRowKey + QStringLiteral(" AS RowKey FROM CheckInOut WHERE ")
                           + condition + QStringLiteral(" ORDER BY ") + db::kRowKey,
                       values, db::LockType::ReadOnly);
    QList<qint64> ids;
    for (; !rows.eof(); rows.moveNext())
        ids.append(rows["RowKey"].integer());
    return ids;
}

bool isLockConflict(const std::exception& caught)
{
    // The pointer form of the cast gives null for other exception types, which then count as no
    // conflict instead of throwing.
    const auto* error = dynamic_cast<const db::Error*>(&caught);
    return error && (error->kind() == db::Error::Kind::Locked || error->kind() == db::Error::Kind::RowChanged);
}

void reportRowFailure(const Context& context, const QString& text, const std::exception& caught)
{
    const runtime::Error error = startup::errorOf(caught, context.ui->programName());
    context.ui->focus(context.mainWindow);
    context.ui->message(ui::Box{QString(), text, ui::Icon::None, ui::Buttons::Ok, 0});
    startup::ShowErrorBox(*context.ui, error);
}

}  // namespace workflow

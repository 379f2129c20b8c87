#include "testing/database/RowNumberTaken.h"

#include "platform/db/Recordset.h"

#include <QStringList>

namespace row_number_taken {

const char* nameOf(CheckInOutForm form)
{
    return form == CheckInOutForm::KeptNumbers ? "numbers kept" : "numbers reused";
}

void useForm(const db::Connection& connection, CheckInOutForm form)
{
    if (form == CheckInOutForm::KeptNumbers)
        return;
    connection.runScript(QStringLiteral(
        "DROP TABLE CheckInOut;"
        "CREATE TABLE CheckInOut (DokuBezNutzer VARCHAR(100) COLLATE NOCASE_DE, RevBezNutzer VARCHAR(10) COLLATE "
        "NOCASE_DE, DateinameNutzer VARCHAR(255) COLLATE NOCASE_DE, ADNutzer SMALLINT, AnwenderNutzer VARCHAR(255) "
        "COLLATE NOCASE_DE, RechnerNutzer VARCHAR(255) COLLATE NOCASE_DE, DateTimeNutzer DATETIME, filenameNutzer "
        "VARCHAR(255) COLLATE NOCASE_DE, KommentarNutzer VARCHAR(255) COLLATE NOCASE_DE);"
        "CREATE INDEX CheckInOut_filenameNutzer ON CheckInOut (filenameNutzer);"));
}

qint64 replaceLastRow(const db::Connection& other)
{
    other.execute(QStringLiteral("DELETE FROM CheckInOut WHERE rowid = (SELECT max(rowid) FROM CheckInOut)"));
    other.execute(QStringLiteral("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                                 "AnwenderNutzer, RechnerNutzer, filenameNutzer, KommentarNutzer) "
                                 "VALUES ('F1', 'A', 'fremd.par', 1, 'schulz', 'CAD-2', '/cad/fremd.par', 'fremd')"));
    return other.firstRow(QStringLiteral("SELECT max(rowid) FROM CheckInOut"))->at(0).toLongLong();
}

QStringList rowsOf(const db::Connection& connection)
{
    db::Recordset all(connection, QStringLiteral("SELECT * FROM CheckInOut ORDER BY rowid"), {}, db::LockType::ReadOnly);
    QStringList lines;
    for (; !all.eof(); all.moveNext())
        lines.append(QStringList{all["ADNutzer"].textOrEmpty(), all["AnwenderNutzer"].textOrEmpty(),
                                 all["RechnerNutzer"].textOrEmpty(), all["filenameNutzer"].textOrEmpty(),
                                 all["KommentarNutzer"].textOrEmpty()}
                         .join(QLatin1Char(' ')));
    return lines;
}

}  // namespace row_number_taken

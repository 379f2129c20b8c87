/*
 * Sets up the state the row tests share and turns table contents into comparable text. SetUp
 * freezes the clock, context() ties a workflow context to the fixture's ui, connection and comment
 * variable, addRow fills the table, and rows() reads it back. A context points into the fixture
 * and must not outlive it.
 */
#include "common/workflow/WorkflowTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"

workflow::Row message(int16_t kind, const QString& from, const QString& to, const QString& comment)
{
    // In a message row the sender stands in the user column and the addressee in the computer
    // column. The time is left invalid for addRow to fill in.
    return workflow::Row{QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("Welle.par"), kind, from, to,
                         QDateTime(), kPath, comment};
}

void WorkflowTest::SetUp()
{
    DatabaseTest::SetUp();
    runtime::Clock::set(now);
}

void WorkflowTest::TearDown()
{
    runtime::Clock::reset();
    DatabaseTest::TearDown();
}

workflow::Context WorkflowTest::context(workflow::Program program)
{
    workflow::Context result;
    result.program = program;
    result.ui = &ui;
    result.connection = connection;
    result.userName = QStringLiteral("mueller");
    result.computerName = QStringLiteral("PC7");
    result.checkInOutOn = 1;
    result.messageComment = &messageComment;
    // The lambda captures this copy by value, so it does not depend on the fixture's member
    // through this.
    const db::Connection tables = connection;
    result.findDocumentByFileName = [tables](const QString& table, const QString& path, QString& dokuBez,
                                             QString& revBez) -> std::optional<bool> {
        db::Recordset found(tables, QStringLiteral("SELECT DokuBez, RevBez FROM ") + table
                                        + QStringLiteral(" WHERE filename = ?"),
                            {path}, db::LockType::ReadOnly);
        // No match gives false and leaves both output texts as they were; this lookup never
        // returns an empty optional.
        if (found.eof())
            return false;
        dokuBez = found["DokuBez"].textOrEmpty();
        revBez = found["RevBez"].textOrEmpty();
        return true;
    };
    return result;
}

void WorkflowTest::addRow(workflow::Row row)
{
    // The default lies six days before the frozen now, so a test can tell a renewed time
    // (07.03.05) from a kept one (01.03.05).
    if (!row.time.isValid())
        row.time = earlier;
    workflow::insertRow(connection, row);
}

QStringList WorkflowTest::rows() const
{
    // Sorted by row key so that expected lists can rely on the order. DateinameNutzer is not part
    // of the line, so a difference there goes unnoticed by a comparison.
    db::Recordset all(connection, QStringLiteral("SELECT * FROM CheckInOut ORDER BY ") + db::kRowKey, {},
                      db::LockType::ReadOnly);
    QStringList lines;
    for (; !all.eof(); all.moveNext())
        lines.append(QStringList{all["ADNutzer"].textOrEmpty(), all["AnwenderNutzer"].textOrEmpty(),
                                 all["RechnerNutzer"].textOrEmpty(), all["DokuBezNutzer"].textOrEmpty(),
                                 all["RevBezNutzer"].textOrEmpty(), all["filenameNutzer"].textOrEmpty(),
                                 runtime::dateTimeText(all["DateTimeNutzer"].dateTime()),
                                 all["KommentarNutzer"].textOrEmpty()}
                         .join(QLatin1Char(' ')));
    return lines;
}

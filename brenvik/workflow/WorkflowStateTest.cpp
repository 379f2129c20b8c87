#include "brenvik/workflow/WorkflowStateTest.h"

#include "common/workflow/RowSupport.h"
#include "platform/runtime/Clock.h"
#include "testing/database/RowNumberTaken.h"

void WorkflowStateTest::SetUp()
{
    DatabaseTest::SetUp();
    runtime::Clock::set(now);
    state.ui = &ui;
    state.DbConnection = connection;
    state.DatabaseOpen = true;
    state.UserName = QStringLiteral("mueller");
    state.ComputerName = QStringLiteral("PC7");
    state.CheckInOutOn = 1;
    state.ForwardOn = 1;
    state.WriteDbInterval = 2000;
    state.WriteDbIntervalText = QStringLiteral(" (Zeitintervall = 2,0 Sek.)");
}

void WorkflowStateTest::TearDown()
{
    runtime::Clock::reset();
    DatabaseTest::TearDown();
}

void WorkflowStateTest::addRow(int kind, const QString& user, const QString& computer, const QString& path,
                               const QString& comment)
{
    workflow::insertRow(connection, workflow::Row{QStringLiteral("W1"), QStringLiteral("A"), QStringLiteral("Welle.par"),
                                                  static_cast<int16_t>(kind), user, computer, earlier, path, comment});
}

QStringList WorkflowStateTest::rows() const
{
    return row_number_taken::checkInOutLines(connection);
}

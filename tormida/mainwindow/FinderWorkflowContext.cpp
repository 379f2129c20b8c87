#include "tormida/mainwindow/FinderWorkflowContext.h"

#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "tormida/startup/TormidaState.h"

#include <exception>

namespace mainwindow {

workflow::Context finderContext(TormidaState& state)
{
    workflow::Context context;
    context.program = workflow::Program::Finder;
    context.ui = state.ui;
    context.mainWindow = state.MainWindow;
    context.connection = state.DbConnection;
    context.userName = state.UserName;
    context.computerName = state.ComputerName;
    context.checkInOutOn = state.CheckInOutOn;
    context.messageComment = &state.MessageComment;
    const db::Connection connection = state.DbConnection;
    // The table is one of the document tables the check-in/out rows name, never outside input.
    context.findDocumentByFileName = [connection](const QString& table, const QString& path, QString& dokuBez,
                                                  QString& revBez) -> std::optional<bool> {
        try {
            db::Recordset rows(connection, QStringLiteral("SELECT DokuBez, RevBez FROM ") + table
                                               + QStringLiteral(" WHERE ") + db::samePath(QStringLiteral("filename")),
                               {path}, db::LockType::ReadOnly);
            if (rows.eof())
                return false;
            dokuBez = rows["DokuBez"].textOrEmpty();
            revBez = rows["RevBez"].textOrEmpty();
            return true;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    return context;
}

}  // namespace mainwindow

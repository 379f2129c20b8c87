#include "tormida/workflow/UsersLists.h"

#include "common/startup/Failure.h"
#include "common/workflow/ShownRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <array>

namespace workflow {

namespace userslists {

constexpr std::array<const char*, 9> kCopiedColumns{"DokuBezNutzer",  "RevBezNutzer",   "DateinameNutzer",
                                                    "ADNutzer",       "AnwenderNutzer", "RechnerNutzer",
                                                    "DateTimeNutzer", "filenameNutzer", "KommentarNutzer"};

}  // namespace userslists

std::shared_ptr<db::Recordset> BuildUsersRecordset()
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField(QStringLiteral("Message"), db::FieldType::Text);
    for (const char* column : userslists::kCopiedColumns) {
        const QString name = QString::fromLatin1(column);
        const db::FieldType type = name == QLatin1String("ADNutzer")         ? db::FieldType::Integer
                                   : name == QLatin1String("DateTimeNutzer") ? db::FieldType::DateTime
                                                                             : db::FieldType::Text;
        list->appendField(name, type);
    }
    list->open();
    return list;
}

bool CheckNotifyMark(const mainwindow::WatchList& list, const QString& path)
{
    if (path.isEmpty())
        return false;
    for (const auto& entry : list)
        if (entry[5] == path)
            return true;
    return false;
}

std::shared_ptr<db::Recordset> ListUsersEntries(TormidaState& state, UsersView view, bool withOwn)
{
    const bool inWork = view == UsersView::InWork;
    std::shared_ptr<db::Recordset> list = BuildUsersRecordset();
    if (state.CheckInOutOn == 0)
        return list;
    try {
        QString sql = QStringLiteral("SELECT * FROM CheckInOut WHERE ADNutzer = ?");
        QVariantList parameters{inWork ? 1 : 2};
        if (!withOwn) {
            sql += QStringLiteral(" AND NOT (AnwenderNutzer = ? AND RechnerNutzer = ?)");
            parameters << state.UserName << state.ComputerName;
        }
        db::Recordset rows(state.DbConnection, sql, parameters, db::LockType::ReadOnly);
        const mainwindow::WatchList& watched = inWork ? state.WatchListInWork : state.WatchListInReview;
        for (; !rows.eof(); rows.moveNext()) {
            list->addNew();
            const QString path = rows[QStringLiteral("filenameNutzer")].value().toString();
            (*list)[QStringLiteral("Message")].setValue(CheckNotifyMark(watched, path) ? QStringLiteral("J")
                                                                                       : QStringLiteral("N"));
            for (const char* column : userslists::kCopiedColumns) {
                const QString name = QString::fromLatin1(column);
                (*list)[name].setValue(rows[name].value());
            }
            list->update();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(
            *state.ui, state.MainWindow,
            inWork ? QStringLiteral("DA-Zada: Erstellen der CheckInOut-Liste 'In Arbeit'")
                   : QStringLiteral("DA-Zada: Erstellen CheckInOut-Liste 'In Durchsicht'"),
            inWork ? QStringLiteral("Fehler beim Erstellen der CheckInOut-Liste 'In Arbeit'!")
                   : QStringLiteral("Fehler beim Erstellen CheckInOut-Liste 'In Durchsicht'!"),
            caught);
        return nullptr;
    }
    return list;
}

std::shared_ptr<db::Recordset> ListEntriesOfComputer(TormidaState& state, bool inWork, bool inReview)
{
    if (state.CheckInOutOn == 0)
        return nullptr;
    // Only this user's rows: the computer may be shared by several users.
    QString sql = QStringLiteral("SELECT * FROM CheckInOut WHERE RechnerNutzer = ? AND AnwenderNutzer = ?");
    QVariantList parameters{state.ComputerName, state.UserName};
    if (!inWork) {
        sql += QStringLiteral(" AND ADNutzer = 2");
    } else if (!inReview) {
        sql += QStringLiteral(" AND ADNutzer = 1");
    }
    try {
        auto rows = std::make_shared<db::Recordset>(state.DbConnection, sql, parameters, db::LockType::Optimistic);
        if (!rows->eof())
            rows->moveFirst();
        return rows;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Erstellen CheckInOut-Liste für Rechner"),
                               QStringLiteral("Fehler beim Erstellen CheckInOut-Liste für Rechner!"), caught);
        return nullptr;
    }
}

bool DeleteEntriesOfComputer(TormidaState& state, db::Recordset& rows)
{
    if (!rows.isOpen() || rows.recordCount() == 0)
        return true;
    try {
        bool all = true;
        db::Transaction transaction(state.DbConnection);
        // A row gone or changed since the list was read (its number perhaps taken by another
        // user's row) is left alone; a deleted row's successor is the next current row.
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            all = deleteWhileUnchanged(rows) && all;
        transaction.commit();
        return all;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Löschen aller Nutzer"),
                               QStringLiteral("Fehler beim Löschen aller Nutzer für Rechner: ") + state.ComputerName
                                   + QStringLiteral("!"),
                               caught);
        return false;
    }
}

int freeWatchSlot(const mainwindow::WatchList& list)
{
    for (size_t slot = 0; slot < list.size(); ++slot)
        if (list[slot][5].isEmpty())
            return int(slot);
    return -1;
}

bool FindDocumentRow(TormidaState& state, const QString& name, const QString& revision, db::Recordset& table)
{
    if (name.isEmpty() || revision.isEmpty() || !table.isOpen() || table.recordCount() == 0)
        return false;
    try {
        const int nameField = table.fieldIndex(QStringLiteral("DokuBez"));
        const int revisionField = table.fieldIndex(QStringLiteral("RevBez"));
        // Compares the shown rows' keys without moving through them: nothing is shown on the way.
        for (int row = 0; row < table.recordCount(); ++row) {
            if (table.valueAt(row, nameField).toString().compare(name, Qt::CaseInsensitive) == 0
                && table.valueAt(row, revisionField).toString().compare(revision, Qt::CaseInsensitive) == 0) {
                table.setAbsolutePosition(row + 1);
                return true;
            }
        }
        table.moveFirst();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Suchen nach Dokumentname und Revision"),
                               QStringLiteral("Fehler beim Suchen nach Dokumentname und Revision!"), caught);
    }
    return false;
}

}  // namespace workflow

#include "scripts/dbtool/OfficeSettings.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "common/settings/OrderDirectoryMark.h"
#include "common/settings/StartRows.h"
#include "platform/db/Connection.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "scripts/dbtool/StagedDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

// The error number of a path that cannot be written.
constexpr int kFileAccessNumber = 75;

// The keys of the change-time rows, one per document table.
constexpr const char16_t* kChangeTimeKeys[] = {u"PART", u"DRAFT", u"ASSEMB", u"SHEETM", u"WELD"};

void insertRow(const db::Connection& connection, const QString& group, const QString& key, const QVariant& feld4)
{
    settings::insertIniRow(connection, {settings::kSuiteMarker, group, key, feld4});
}

}  // namespace

QString orderDirectoryOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + QStringLiteral("/Auftraege");
}

void createOfficeDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill,
                          std::optional<gid_t> group)
{
    const QString notCreated = QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: ").arg(path);
    const auto refused = [&](const QString& why, int error) {
        return runtime::systemError(kFileAccessNumber, QStringLiteral("kelvana-db"), notCreated + why, error);
    };
    // The folder first: one that is missing or may not be written is named with why, before
    // any file in it fails.
    const QString folder = QFileInfo(path).absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        throw refused(QStringLiteral("In den Ordner %1 kann nicht geschrieben werden").arg(folder), errno);
    // The order directory is a configured root the programs never make: the new office's
    // one lies beside its database, where the administrator creating it can write. The
    // tool marks it, so that its mount point is not taken for it while a share is away.
    const QString orders = orderDirectoryOf(path);
    const bool ordersExisted = QFileInfo(orders).isDir();
    if (!ordersExisted && ::mkdir(QFile::encodeName(orders).constData(), 0777) != 0)
        throw refused(QStringLiteral("Das Verzeichnis %1 kann nicht angelegt werden").arg(orders), errno);
    const QString markName = QString::fromUtf16(settings::kOrderDirectoryMarkName);
    const os::OpenFolder ordersFolder = os::OpenFolder::openRoot(orders);
    const bool markExisted = ordersFolder.kind(markName) != os::EntryKind::Missing;
    // What a failed build made here goes again: the mark, and the directory while empty.
    const auto removeMade = [&] {
        if (!markExisted)
            ordersFolder.removeFile(markName);
        if (!ordersExisted)
            QDir().rmdir(orders);
    };
    try {
        // Its folders below are the group's too: each takes the group and its rights.
        if (group && !ordersExisted)
            shareWithGroup(orders, *group, 02770);
        buildDatabase(
            path,
            [&](const db::Connection& connection) {
                settings::insertStartRows(connection, orders);
                settings::markOrderDirectory(connection, ordersFolder);
                if (fill)
                    fill(connection);
            },
            group);
    } catch (const runtime::Error& error) {
        removeMade();
        if (error.description().startsWith(notCreated))
            throw;
        throw runtime::Error(error.number(), error.source(), notCreated + error.description(), error.cause());
    } catch (...) {
        removeMade();
        throw;
    }
}

void writeDemoOfficeSettings(const db::Connection& connection)
{
    // The switches are on, so that the demo shows check-in/out and the workflow.
    connection.execute(QStringLiteral("UPDATE Ini SET Feld4 = '1' WHERE Feld1 = ? AND Feld2 = 'OnOff' "
                                      "AND Feld3 IN ('CheckInOut', 'Forward')"),
                       {settings::kSuiteMarker});
    connection.execute(QStringLiteral("UPDATE Ini SET Feld4 = '10000' WHERE Feld1 = ? AND Feld2 = 'WriteDB' "
                                      "AND Feld3 = 'Timeinterval'"),
                       {settings::kSuiteMarker});
    // The demo's documents are its last write: their time plus one minute, as a writer stores it.
    const QString changeTime = runtime::generalDateText(runtime::Clock::now().addSecs(60));
    for (const char16_t* key : kChangeTimeKeys)
        insertRow(connection, QStringLiteral("WriteDB"), QString::fromUtf16(key), changeTime);
}

}  // namespace tools

#include "scripts/dbtool/OfficeSettings.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "common/settings/StartRows.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "scripts/dbtool/StagedDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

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

void createOfficeDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill)
{
    // The order directory is a configured root the programs never make: the new office's
    // one lies beside its database, where the administrator creating it can write.
    const QString orders = orderDirectoryOf(path);
    const bool ordersExisted = QFileInfo(orders).isDir();
    if (!ordersExisted && !QDir().mkdir(orders))
        throw runtime::Error(kFileAccessNumber, QStringLiteral("kelvana-db"),
                             QStringLiteral("Das Verzeichnis kann nicht angelegt werden: %1").arg(orders));
    try {
        buildDatabase(path, [&](const db::Connection& connection) {
            settings::insertStartRows(connection, orders);
            if (fill)
                fill(connection);
        });
    } catch (...) {
        if (!ordersExisted)
            QDir().rmdir(orders);
        throw;
    }
}

void writeDemoOfficeSettings(const db::Connection& connection)
{
    // The switches are on, so that the demo shows check-in/out and the workflow.
    connection.execute(QStringLiteral("UPDATE Ini SET Feld4 = '1' WHERE Feld1 = ? AND Feld2 = 'OnOff' "
                                      "AND Feld3 IN ('CheckInOut', 'Forward')"),
                       {settings::kSuiteMarker});
    insertRow(connection, QStringLiteral("WriteDB"), QStringLiteral("Zeitinterval"), QStringLiteral("10000"));
    // The demo's documents are its last write: their time plus one minute, as a writer stores it.
    const QString changeTime = runtime::generalDateText(runtime::Clock::now().addSecs(60));
    for (const char16_t* key : kChangeTimeKeys)
        insertRow(connection, QStringLiteral("WriteDB"), QString::fromUtf16(key), changeTime);
}

}  // namespace tools

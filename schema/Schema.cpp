#include "schema/Schema.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

namespace schema {

db::Connection createDatabase(const QString& path)
{
    db::Connection connection = db::Connection::createEmpty(path);
    try {
        db::Transaction transaction(connection);
        // The groups do not refer to each other, so the files run in name order.
        const QDir scripts(QStringLiteral(":/schema"));
        for (const QString& name : scripts.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile script(scripts.filePath(name));
            if (!script.open(QIODevice::ReadOnly))
                throw db::Error(db::Error::Kind::General, QStringLiteral("Das Schema %1 fehlt.").arg(name));
            connection.runScript(QString::fromUtf8(script.readAll()));
        }
        transaction.commit();
    } catch (...) {
        connection.close();
        QFile::remove(path);
        throw;
    }
    return connection;
}

}  // namespace schema

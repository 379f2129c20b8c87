#include "schema/Schema.h"

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

namespace schema {

namespace {

// A script holding a placeholder is a template: it runs once for each of the words.
struct Placeholder {
    QString name;
    QStringList words;
};

const QStringList kFileTypeWords = {"Part", "Draft", "Assemb", "SheetM", "Weld"};

const QList<Placeholder> kPlaceholders = {
    {"{TypeWord}", kFileTypeWords + QStringList{"STbl1", "STbl2", "STbl3"}},
    {"{FileTypeWord}", kFileTypeWords},
    {"{TitleBlockNo}", {"01", "02", "03", "04", "05", "06"}},
    {"{LayoutNo}", {"01", "02", "03", "04"}},
};

// The scripts a file's text stands for: one per word of the placeholder it holds, or the text itself.
QStringList expanded(const QString& text)
{
    for (const Placeholder& placeholder : kPlaceholders) {
        if (!text.contains(placeholder.name))
            continue;
        QStringList scripts;
        for (const QString& word : placeholder.words)
            scripts.append(QString(text).replace(placeholder.name, word));
        return scripts;
    }
    return {text};
}

}  // namespace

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
            for (const QString& sql : expanded(QString::fromUtf8(script.readAll())))
                connection.runScript(sql);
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

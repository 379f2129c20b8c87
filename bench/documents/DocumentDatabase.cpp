/*
 * Creates an empty database in the temporary folder and fills each named table with the documents
 * that row() makes up. Each table's own column list supplies the insert's names and placeholders,
 * so row() has to give one value per column in table order. Its values follow from i alone, so
 * other code can call it again to learn a stored document's name.
 */
#include "bench/documents/DocumentDatabase.h"

#include "platform/db/Transaction.h"
#include "schema/Schema.h"

#include <QDateTime>
#include <QStringList>

DocumentDatabase::DocumentDatabase(int rowCount, const QStringList& tables)
{
    path = folder.filePath("Bench.kvdb");
    connection = schema::createDatabase(path);
    for (const QString& table : tables) {
        QStringList columns, marks;
        for (const db::ColumnInfo& column : connection.columns(table)) {
            columns.append(column.name);
            marks.append("?");
        }
        const QString insert =
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", "));
        db::Transaction transaction(connection);
        for (int i = 0; i < rowCount; ++i)
            connection.execute(insert, row(i));
        transaction.commit();
    }
}

QVariantList DocumentDatabase::row(int i)
{
    const QString name = QString("DOC-%1").arg(i, 6, 10, QChar('0'));
    // The qint64 keeps the product from overflowing int beyond i = 667,542. Steps of 3217 seconds
    // put document 9,794 just past midnight of 1 January 2016.
    const QDateTime created = QDateTime(QDate(2015, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 3217);
    const QString file = name + ".par";
    QVariantList values = {name, "A", file, QString("C:\\Kelvana\\Teile\\" + file), "Konstrukteur",
                           created, "", i % 6, 0, 0, 0, "", QString("P%1 Anlage").arg(i % 100),
                           "S235JR", 0.0, "", created.addDays(30), "meier",
                           "Bohrung geändert, Maße angepasst", created.addDays(31), 0, "", "",
                           QString("Welle " + name), "Antrieb", "Müller", "Kelvana GmbH", "Teile",
                           "Welle; Antrieb; Stahl", QString("Kommentar zu " + name + " mit etwas längerem Text"),
                           "Normal.par", ""};
    // These seven texts are the same in every document, so a filter on them alone narrows nothing.
    for (const char* characteristic : {"Welle", "Antrieb", "Getriebe", "Stufe 1", "Lager", "Ø 40", "gehärtet"})
        values.append(QString::fromUtf8(characteristic));
    // Document 4000 gets 1000, 1001 and so on up to 1006.
    for (int v = 0; v < 7; ++v)
        values.append(i * 0.25 + v);
    for (const char* alias : {"Länge", "Breite", "Höhe", "Durchmesser", "Masse", "Radius", "Winkel"})
        values.append(QString::fromUtf8(alias));
    values.append(0);
    return values;
}

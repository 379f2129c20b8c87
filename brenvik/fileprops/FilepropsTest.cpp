/*
 * Gives the link tests a comparable view of their results: table rows are flattened into sorted
 * strings, and custom items are read or set directly in the file. The sample folder is written as
 * "~", so expectations hold wherever the samples lie.
 */
#include "brenvik/fileprops/FilepropsTest.h"

#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"

QStringList FilepropsTest::rows(const QString& table, const QStringList& columns)
{
    db::Recordset rows(connection, QStringLiteral("SELECT * FROM ") + table, {}, db::LockType::ReadOnly);
    QStringList result;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList values;
        for (const QString& column : columns)
            values << rows[column].textOrEmpty().replace(samples.folder, QStringLiteral("~"));
        result << values.join(u'|');
    }
    // The query has no ORDER BY, so sorting gives a fixed order to compare with; duplicate rows
    // stay visible.
    result.sort();
    return result;
}

QVariant FilepropsTest::customValue(const QString& path, const QString& name)
{
    cad::FileProperties file;
    file.open(path, true);
    const cad::PropertyItem* item = file.item(QStringLiteral("Custom")).find(name);
    return item ? item->value() : QVariant();
}

void FilepropsTest::setCustom(const QString& path, const QList<std::pair<QString, QVariant>>& items)
{
    cad::FileProperties file;
    file.open(path, false);
    for (const auto& [name, value] : items)
        file.item(QStringLiteral("Custom")).add(name, value);
    file.save();
}

void FilepropsTest::mountSamplesAsShare()
{
    // The folder is captured by value, so each call builds the same table.
    state.mounts = [folder = samples.folder] {
        return os::MountTable::fromText(QStringLiteral("//srv/cad %1 cifs rw 0 0\n").arg(folder));
    };
}

::testing::AssertionResult FilepropsTest::failureShown(const QString& title, const QString& text)
{
    ::testing::AssertionResult warning = boxShown(title, text);
    // A failed first check is returned at once, so the result names the box that was wrong.
    if (!warning)
        return warning;
    return boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Es wird empfohlen das Programm abzubrechen!"));
}

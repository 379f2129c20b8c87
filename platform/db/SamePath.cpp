/*
 * Builds condition texts for path columns; the caller binds the values. The column goes in
 * unquoted, so a qualified name such as z.Part works.
 */
#include "platform/db/SamePath.h"

#include <QStringList>

namespace db {

namespace {

    // The named parameter for name, or for the column when name is empty: letters, digits
    // and "_" of it ("v.PfadAssembPart" gives ":v_PfadAssembPart").
    QString parameter(const QString& column, const QString& name)
    {
        QString word = name.isEmpty() ? column : name;
        // Letters beyond ASCII become "_" too. Names that differ only in replaced characters, such
        // as "a.b" and "a_b", end up as one parameter.
        for (QChar& c : word)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
                c = u'_';
        return u':' + word;
    }

}  // namespace

QString samePath(const QString& column, const QString& name)
{
    return samePathAs(column, parameter(column, name));
}

QString samePathAs(const QString& column, const QString& other)
{
    return u'(' + column + QStringLiteral(" = ") + other + QStringLiteral(" AND ") + column + QStringLiteral(" = ")
           + other + QStringLiteral(" COLLATE BINARY)");
}

QString samePathIn(const QString& column, int count, const QString& name)
{
    const QString base = parameter(column, name);
    QStringList marks;
    // For filename and count 2 the list is ":filename1, :filename2"; it stands twice in the
    // condition but takes two values.
    for (int i = 1; i <= count; ++i)
        marks.append(base + QString::number(i));
    const QString list = marks.join(QStringLiteral(", "));
    return u'(' + column + QStringLiteral(" IN (") + list + QStringLiteral(") AND ") + pathBytes(column)
           + QStringLiteral(" IN (") + list + QStringLiteral("))");
}

QString pathBytes(const QString& column)
{
    return column + QStringLiteral(" COLLATE BINARY");
}

}  // namespace db

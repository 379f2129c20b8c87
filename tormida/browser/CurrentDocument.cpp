/*
 * Remembers a row by its name and revision rather than its position, and makes it current again
 * later; a second search goes by the stored path. When a search fails in a recordset with rows,
 * the first row becomes current.
 */
#include "tormida/browser/CurrentDocument.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"

namespace browser {

namespace currentdocument {

QString quotedCriterionValue(const QString& value)
{
    // O'Neil becomes 'O''Neil', so the apostrophe does not end the value.
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace currentdocument

std::optional<DocumentKey> currentDocumentOf(db::Recordset& rows)
{
    if (rows.recordCount() <= 0 || rows.bof() || rows.eof())
        return std::nullopt;
    return DocumentKey{rows["DokuBez"].textOrEmpty(), rows["RevBez"].textOrEmpty()};
}

void returnToDocument(db::Recordset& rows, const std::optional<DocumentKey>& key)
{
    using currentdocument::quotedCriterionValue;
    // Both at once means no rows, and so no first row to go to.
    if (rows.bof() && rows.eof())
        return;
    if (key
        && rows.find(QStringLiteral("DokuBez = ") + quotedCriterionValue(key->DokuBez) + QStringLiteral(" AND RevBez = ")
                         + quotedCriterionValue(key->RevBez),
                     db::FindStart::FirstRow))
        return;
    rows.moveFirst();
}

bool findDocumentByPath(db::Recordset& rows, const QString& path)
{
    if (rows.bof() && rows.eof())
        return false;
    // Names that differ in letter case are two files: the stored bytes decide.
    const int field = rows.fieldIndex(QStringLiteral("filename"));
    // A missing column is an error, not a path that was not found.
    if (field < 0)
        throw db::Error(db::Error::Kind::NoSuchField, QStringLiteral("filename"));
    const QByteArray wanted = path.toUtf8();
    for (int index = 0; index < rows.recordCount(); ++index) {
        if (rows.textBytesAt(index, field) == wanted) {
            // index counts from 0, positions from 1.
            rows.setAbsolutePosition(index + 1);
            return true;
        }
    }
    rows.moveFirst();
    return false;
}

}  // namespace browser

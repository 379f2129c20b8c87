#include "tormida/browser/CurrentDocument.h"

#include "platform/db/Recordset.h"

namespace browser {

namespace currentdocument {

QString quotedCriterionValue(const QString& value)
{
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
    if (rows.find(QStringLiteral("filename = ") + currentdocument::quotedCriterionValue(path), db::FindStart::FirstRow))
        return true;
    rows.moveFirst();
    return false;
}

}  // namespace browser

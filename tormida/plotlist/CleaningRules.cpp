/*
 * Thins out a plot list by status, by repeated file name and by revision. The status rule deletes
 * rows from the recordset it is given. The other two group row numbers by a lower-cased field,
 * mark the rows that must go and leave the copying to one shared step. They do not touch the
 * source rows while marking, so row numbers stay valid from grouping to copying, and an error on
 * the way leaves the list as it was.
 */
#include "tormida/plotlist/CleaningRules.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "tormida/plotlist/PlotListFile.h"

#include <QHash>
#include <algorithm>
#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace plotlist {

namespace cleaningrules {

const std::array<const char*, 5> kDocumentFields{"DokuBez", "RevBez", "Dateiname", "filename", "Status"};
const std::array<const char*, 6> kPlotFields{"Printer", "PaperSize", "ColorMode", "NumCopies", "Orientation",
                                             "Plotscale"};

// A revision of digits only as its number; none for any other text. Throws outside 16 bits.
std::optional<int> revisionNumber(const QString& revision)
{
    // An empty text would pass the digit loop and then fail in toInt, raising the overflow error
    // instead of counting as no number.
    if (revision.isEmpty())
        return std::nullopt;
    // isDigit also accepts digits of other scripts, so the second test limits the text to ASCII
    // digits.
    for (const QChar c : revision)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const int number = revision.toInt(&ok);
    // toInt fails beyond the range of int, and the second test catches the rest: "32767" passes,
    // "32768" throws.
    if (!ok || number > 32767)
        throw runtime::Error(6, QStringLiteral("Tormida"), QStringLiteral("Überlauf"));
    return number;
}

// Compares whole texts, so "ab" lies in the range, while "zb" and an empty text do not. Callers
// lower-case first, because "B" sorts before "a".
bool fromAToZ(const QString& text)
{
    return text >= QStringLiteral("a") && text <= QStringLiteral("z");
}

// The list rebuilt from the rows not marked, or list itself when none is.
std::shared_ptr<db::Recordset> rebuilt(const std::shared_ptr<db::Recordset>& list, const std::vector<bool>& marked)
{
    // marked must hold one entry for each row of list. With no mark set the caller gets the same
    // object back, not a copy.
    if (std::find(marked.begin(), marked.end(), true) == marked.end()) {
        if (list->recordCount() > 0)
            list->moveFirst();
        return list;
    }
    std::shared_ptr<db::Recordset> kept = newPlotList();
    for (int row = 0; row < list->recordCount(); ++row) {
        if (marked[size_t(row)])
            continue;
        kept->addNew();
        for (const char* field : kDocumentFields)
            (*kept)[QString::fromLatin1(field)].setValue(list->valueAt(row, list->fieldIndex(QString::fromLatin1(field))));
        // A row without a printer gets 0 for the two number fields and empty text for the other
        // plot fields, whatever the source row held there.
        const bool withPlotData = !list->valueAt(row, list->fieldIndex(QStringLiteral("Printer"))).toString().isEmpty();
        for (const char* field : kPlotFields) {
            const QString name = QString::fromLatin1(field);
            const bool number = name == QLatin1String("NumCopies") || name == QLatin1String("Plotscale");
            (*kept)[name].setValue(withPlotData ? list->valueAt(row, list->fieldIndex(name))
                                                : number ? QVariant(0) : QVariant(QString()));
        }
        kept->update();
    }
    if (kept->recordCount() > 0)
        kept->moveFirst();
    return kept;
}

// The rows of list grouped by the lower-cased text of field, each group in list order.
QHash<QString, QList<int>> groupsBy(db::Recordset& list, const QString& field)
{
    // Rows are appended in ascending order, so the first entry of a group is its earliest row.
    // Rows with an empty field form a group of their own.
    QHash<QString, QList<int>> groups;
    const int index = list.fieldIndex(field);
    for (int row = 0; row < list.recordCount(); ++row)
        groups[list.valueAt(row, index).toString().toLower()].append(row);
    return groups;
}

}  // namespace cleaningrules

int lowerRevision(const QString& first, const QString& second)
{
    using namespace cleaningrules;
    const QString a = first.toLower();
    const QString b = second.toLower();
    const std::optional<int> na = revisionNumber(a);
    const std::optional<int> nb = revisionNumber(b);
    // Leading zeros do not count, so "01" and "1" are equal and neither ranks lower. A number
    // above 99 does not compare: "5" against "100" gives 0.
    if (na && nb) {
        if (*na < 0 || *na > 99 || *nb < 0 || *nb > 99 || *na == *nb)
            return 0;
        return *na < *nb ? -1 : 1;
    }
    // Of the numbers only 0 compares with a text: "0" ranks below "b" and "ab", but "1" against
    // "b" gives 0.
    if (na)
        return *na == 0 && fromAToZ(b) ? -1 : 0;
    if (nb)
        return *nb == 0 && fromAToZ(a) ? 1 : 0;
    if (a.size() != 1 || b.size() != 1 || !fromAToZ(a) || !fromAToZ(b) || a == b)
        return 0;
    return a < b ? -1 : 1;
}

void DeleteNoStatus2or3or4(db::Recordset& list, int16_t status)
{
    if (list.recordCount() == 0)
        return;
    // The loop relies on moveNext after deleteRow reaching the row behind the deleted one. If it
    // went further, the second of two adjacent unwanted rows would stay.
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        const int rowStatus = list[QStringLiteral("Status")].value().toInt();
        if (status == 2 ? rowStatus != 2 : (rowStatus != 3 && rowStatus != 4))
            list.deleteRow();
    }
    if (list.recordCount() > 0)
        list.moveFirst();
}

std::shared_ptr<db::Recordset> DeleteDouble(const std::shared_ptr<db::Recordset>& list)
{
    using namespace cleaningrules;
    std::vector<bool> marked(size_t(list->recordCount()), false);
    // QHash hands out the groups in no fixed order. That does no harm, since the marks are kept by
    // row number and the copying follows the list.
    for (const QList<int>& rows : groupsBy(*list, QStringLiteral("Dateiname")))
        for (qsizetype i = 1; i < rows.size(); ++i)
            marked[size_t(rows[i])] = true;
    return rebuilt(list, marked);
}

std::shared_ptr<db::Recordset> DeleteLowRev(const std::shared_ptr<db::Recordset>& list)
{
    using namespace cleaningrules;
    std::vector<bool> marked(size_t(list->recordCount()), false);
    const int revisionField = list->fieldIndex(QStringLiteral("RevBez"));
    for (const QList<int>& rows : groupsBy(*list, QStringLiteral("DokuBez"))) {
        // Compares each row of a group with the later ones. For revisions 2, 1, 3 the first pass
        // marks 1 and then 2, so 3 stays. A row that is marked itself still goes on to rule out
        // lower ones. Pairs that do not compare leave both rows.
        for (qsizetype k = 0; k + 1 < rows.size(); ++k) {
            for (qsizetype i = k + 1; i < rows.size(); ++i) {
                if (marked[size_t(rows[i])])
                    continue;
                const int lower = lowerRevision(list->valueAt(rows[k], revisionField).toString(),
                                                list->valueAt(rows[i], revisionField).toString());
                if (lower != 0)
                    marked[size_t(lower < 0 ? rows[k] : rows[i])] = true;
            }
        }
    }
    return rebuilt(list, marked);
}

}  // namespace plotlist

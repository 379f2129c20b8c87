/*
 * Reads which columns a bill of materials shows and turns an item into the text of one such cell.
 * ReadBomColumns gives captions, names and two widths; BomTextCellOf then picks the item's field
 * by the column name, trying the plain text fields first and the numbered families last. The
 * column width matters to a cell only for missing dates and for main values, where it sets the
 * blanks; other texts come back unpadded.
 */
#include "quandor/offline/BomColumns.h"

#include "common/bom/FindBenutzDefValue.h"
#include "platform/db/Connection.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Numbers.h"

#include <QDateTime>

namespace offline {

namespace bom_columns {

    // The position of a name here is the index textField uses, so this list and the array there
    // must keep the same order and length; Material, for example, is 3 in both.
    const QStringList kTextNames = {
        QStringLiteral("DokuBez"),   QStringLiteral("RevBez"),     QStringLiteral("Projekt"),
        QStringLiteral("Material"),  QStringLiteral("Autor"),      QStringLiteral("Bearbeiter"),
        QStringLiteral("Titel"),     QStringLiteral("Thema"),      QStringLiteral("Manager"),
        QStringLiteral("Firma"),     QStringLiteral("Kategorie"),  QStringLiteral("Stichwoerter"),
        QStringLiteral("Kommentar"), QStringLiteral("Vorlage"),    QStringLiteral("Dateiname")};

    // index must be a position found in kTextNames, 0 to 14.
    QString textField(const records::BomItem& item, qsizetype index)
    {
        const QString* fields[] = {&item.DokuBez, &item.RevBez,  &item.Projekt,   &item.Material,     &item.Autor,
                                   &item.Bearbeiter, &item.Titel, &item.Thema,    &item.Manager,      &item.Firma,
                                   &item.Kategorie, &item.Stichwoerter, &item.Kommentar, &item.Vorlage,
                                   &item.Dateiname};
        return *fields[index];
    }

    // "dd.mm.yy", or blanks of width when value holds no date.
    QString dateCell(const QVariant& value, int width)
    {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? runtime::dateText(date.date()) : QString(width, QLatin1Char(' '));
    }

}  // namespace bom_columns

std::vector<BomColumn> ReadBomColumns(const db::Connection& connection, const QString& table)
{
    std::vector<BomColumn> columns;
    // A table name cannot be bound as a parameter, so it is quoted into the text as an identifier,
    // while the two filter values are bound. DISTINCT folds rows that agree in all three fields
    // into one column.
    for (const QVariantList& row : connection.allRows(
             QStringLiteral("SELECT DISTINCT Feld2, Feld4, Feld6 FROM ") + db::Connection::quoteIdentifier(table)
                 + QStringLiteral(" WHERE Feld1 = ? AND Feld3 = ?"),
             {QStringLiteral("Modell"), -1})) {
        const std::optional<double> width = runtime::parseNumber(row.value(2).toString());
        // Text that is no number gives 0 for both widths. A half goes to the even neighbour, so
        // 6.5 gives 6 and 7.5 gives 8 characters, while the workbook keeps the fraction; a
        // negative width becomes 0.
        columns.push_back({row.value(0).toString(), row.value(1).toString(),
                           width ? std::max(0, static_cast<int>(runtime::roundHalfEven(*width))) : 0,
                           width ? std::max(0.0, *width) : 0});
    }
    return columns;
}

QString FormatMainValue(double value, int width)
{
    if (value == 0)
        return QString(width, QLatin1Char(' '));
    return runtime::formatNumber(value, 3).rightJustified(width);
}

std::optional<BomTextCell> BomTextCellOf(const records::BomItem& item, const BomColumn& column,
                                         const QString& localPath)
{
    using namespace bom_columns;
    const QString& name = column.name;
    if (const qsizetype index = kTextNames.indexOf(name); index >= 0)
        return BomTextCell{textField(item, index)};
    if (name == QLatin1String("filename"))
        return BomTextCell{localPath};
    if (name == QLatin1String("StckZahl"))
        return BomTextCell{QString::number(item.StckZahl), true};
    if (name == QLatin1String("Status"))
        return BomTextCell{QString::number(item.Status)};
    if (name == QLatin1String("Erstellt"))
        return BomTextCell{dateCell(item.Erstellt, column.width), true};
    if (name == QLatin1String("Geaendert"))
        return BomTextCell{dateCell(item.Geaendert, column.width), true};
    // The letter follows from the slot: slot 0 answers to Hauptmerkmal_A and Hauptwert_a. The
    // first family takes capitals and the second small letters, and the comparison respects case.
    for (int i = 0; i < records::kMainValues; ++i) {
        if (name == QStringLiteral("Hauptmerkmal_") + QChar(u'A' + i))
            return BomTextCell{item.Hauptmerkmal[size_t(i)]};
        if (name == QStringLiteral("Hauptwert_") + QChar(u'a' + i))
            return BomTextCell{FormatMainValue(item.Hauptwert[size_t(i)], column.width), true};
    }
    // The number only shows that the name belongs to this family. The value is looked up by the
    // column's caption, so BenutzDef_0 with the caption Lieferant can show a value kept in another
    // slot of the item.
    for (int i = 0; i < records::kBomUserDefSlots; ++i)
        if (name == QStringLiteral("BenutzDef_") + QString::number(i))
            return BomTextCell{bom::FindBenutzDefValue(item, column.caption)};
    return std::nullopt;
}

}  // namespace offline

/*
 * Reads one of the six title-block tables into a layout indexed by field ID. ReadTitleBlockTable
 * fetches the rows, entryOf converts the cells of each, and the offsets are added at the end.
 * Problems with the table as a whole or with an ID are told as warnings, and reading goes on if
 * there are rows at all. A cell that cannot be converted throws runtime::Error instead, and no
 * layout is returned.
 */
#include "brenvik/titleblock/TitleBlockTable.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QVariant>

namespace titleblock {

namespace titleblocktable {

constexpr int kInvalidUseOfNull = 94;
constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;

const QString kTableTitle = QStringLiteral("Schriftkopftabelle");

[[noreturn]] void fail(int number, const QString& description)
{
    throw runtime::Error(number, QStringLiteral("Brenvik"), description);
}

// A cell that must hold a value: Null is the empty cell.
const QVariant& required(const QVariant& cell)
{
    if (cell.isNull())
        fail(kInvalidUseOfNull, QStringLiteral("Unzulässige Verwendung von Null"));
    // Returns the caller's own cell, so the reference is valid only as long as the row is.
    return cell;
}

// Text cells go through the runtime's number parser, other types through QVariant; either way a
// cell that is no number is a type mismatch and not a 0.
double number(const QVariant& cell)
{
    const QVariant& value = required(cell);
    if (value.typeId() == QMetaType::QString) {
        const std::optional<double> parsed = runtime::parseNumber(value.toString());
        if (!parsed)
            fail(kTypeMismatch, QStringLiteral("Typen unverträglich"));
        return *parsed;
    }
    bool ok = false;
    const double result = value.toDouble(&ok);
    if (!ok)
        fail(kTypeMismatch, QStringLiteral("Typen unverträglich"));
    return result;
}

// Fractions are accepted and rounded by toInt16; a value outside the 16-bit range is an overflow,
// not cut off.
int16_t whole(const QVariant& cell)
{
    const std::optional<int16_t> result = runtime::toInt16(number(cell));
    if (!result)
        fail(kOverflow, QStringLiteral("Überlauf"));
    return *result;
}

// Millimetres to metres; 0 stays 0.
double metres(const QVariant& cell)
{
    const double millimetres = number(cell);
    return millimetres == 0.0 ? 0.0 : millimetres / 1000;
}

// German and English words are understood in upper or lower case. Other text has to be a number:
// "1" is true, "0" is false, and an unknown word throws a type mismatch.
bool flag(const QVariant& cell)
{
    const QVariant& value = required(cell);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == u"ja" || text == u"yes" || text == u"wahr" || text == u"true")
            return true;
        if (text == u"nein" || text == u"no" || text == u"falsch" || text == u"false")
            return false;
    }
    return number(value) != 0.0;
}

// An empty string is accepted here; only Null fails.
QString text(const QVariant& cell)
{
    return required(cell).toString();
}

void warn(BrenvikState& state, QWidget* focusWindow, const QString& title, const QString& text)
{
    state.ui->focus(focusWindow);
    state.ui->inform(title, text, ui::Icon::Warning);
}

// The index in the row is the number of the FeldN column, so the SELECT must keep its order.
// Columns 5 and 6 hold width and height, not the second corner: a Y of 100 and a height of 5 give
// Y1 = 0.1 and Y2 = 0.095, as the box extends downwards.
TitleBlockEntry entryOf(const QVariantList& row)
{
    TitleBlockEntry entry;
    entry.PrintFlag = flag(row.at(2));
    entry.X1 = metres(row.at(3));
    entry.Y1 = metres(row.at(4));
    entry.X2 = entry.X1 + metres(row.at(5));
    entry.Y2 = entry.Y1 - metres(row.at(6));
    entry.MaxLength = whole(row.at(7));
    entry.Alignment = text(row.at(8));
    entry.FontName = text(row.at(9));
    entry.TextSize = metres(row.at(10));
    entry.Bold = flag(row.at(11));
    entry.Italic = flag(row.at(12));
    entry.Underline = flag(row.at(13));
    return entry;
}

}  // namespace titleblocktable

// Accepts exactly "Schriftkopf01" to "Schriftkopf06", case included. The name becomes part of the
// SQL text, so no other name gets as far as the query.
bool isTitleBlockTableName(const QString& name)
{
    for (int i = 1; i <= 6; ++i)
        if (name == QStringLiteral("Schriftkopf0%1").arg(i))
            return true;
    return false;
}

std::optional<TitleBlockLayout> ReadTitleBlockTable(BrenvikState& state, QWidget* focusWindow, const QString& table,
                                                    double offsetX, double offsetY)
{
    using namespace titleblocktable;
    QList<QVariantList> rows;
    if (isTitleBlockTableName(table) && state.DbConnection.tableExists(table))
        rows = state.DbConnection.allRows(
            QStringLiteral("SELECT Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6, Feld7, Feld8, Feld9, Feld10, "
                           "Feld11, Feld12, Feld13 FROM ")
            + db::Connection::quoteIdentifier(table));
    // A name that is not accepted, a missing table and an empty one all end here with the same
    // message.
    if (rows.isEmpty()) {
        warn(state, focusWindow, QString(),
             QStringLiteral("Kein Zugriff auf Schriftkopf-Tabelle!\r\n\r\nMögliche Ursache:\r\n"
                            "- Die Schriftkopftabelle '")
                 + table + QStringLiteral("' ist nicht vorhanden.\r\n- Der in 'Blattformat' eingetragene Name ist falsch."));
        return std::nullopt;
    }
    TitleBlockLayout layout;
    for (const QVariantList& row : rows) {
        const int id = whole(row.at(0));
        // Checked before the layout is indexed. The row is skipped after its warning, and the
        // others are still read.
        if (id < 1 || id > kFieldCount) {
            warn(state, focusWindow, kTableTitle,
                 QStringLiteral("Falscher Eintrag in der Schriftkopftabelle bei ID-Nr!\r\n\r\n"
                                "Die Werte in der ersten Spalte müssen zwischen 1 und 50 liegen."));
            continue;
        }
        // Rows are placed by ID, so the query needs no sorting; if an ID occurs twice, the row
        // read later replaces the earlier one.
        layout[id] = entryOf(row);
        // ID 35 fills index 0 and ID 44 index 9. Only these rows need a value in the second
        // column; in the others it is not looked at.
        if (id >= 35 && id <= 44)
            layout.propertyNames.at(static_cast<size_t>(id - 35)) = text(row.at(1));
    }
    // Counts the rows read, including those skipped for their ID. Both warnings leave the layout
    // usable.
    if (rows.size() < kFieldCount)
        warn(state, focusWindow, kTableTitle,
             QStringLiteral("Schriftkopf-Tabelle ist unvollständig!\r\n\r\nEs sollten 50 Einträge vorhanden sein."));
    else if (rows.size() > kFieldCount)
        warn(state, focusWindow, kTableTitle,
             QStringLiteral("Schriftkopf-Tabelle ist falsch aufgebaut!\r\n\r\nSie enthält mehr als 50 Einträge."));
    // Added after the conversion, so the offsets are in metres. Both corners move alike, and the
    // size of the box stays the same.
    for (TitleBlockEntry& entry : layout.entries) {
        entry.X1 += offsetX;
        entry.X2 += offsetX;
        entry.Y1 += offsetY;
        entry.Y2 += offsetY;
    }
    return layout;
}

}  // namespace titleblock

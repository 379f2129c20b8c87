/*
 * The table holds one row for each document tab, and the position in it links the tab index, the
 * one-based table index and the per-table arrays of the browser's state. The loaders and the
 * toolbar read a row to learn the table name, the watch slot and the panel to empty.
 * countCaptionOf draws on the same rows for the first five tables and on the caller's names for
 * the last three.
 */
#include "tormida/browser/TableDesigns.h"

#include "common/records/DocumentTables.h"
#include "tormida/startup/TypeTables.h"

namespace browser {

const std::array<TableDesign, 8>& tableDesigns()
{
    static const std::array<TableDesign, 8> designs{{
        {records::kPartTabelle, QStringLiteral("Bauteile"), CheckPart, 3, false},
        {records::kSheetMTabelle, QStringLiteral("Blechteile"), CheckSheetM, 5, true},
        {records::kAssembTabelle, QStringLiteral("Baugruppen"), CheckAssemb, 7, true},
        {records::kDraftTabelle, QStringLiteral("Zeichnungen"), CheckDraft, 9, true},
        {records::kWeldTabelle, QStringLiteral("Schweißteile"), CheckWeld, 11, false},
        {records::kSTbl1Tabelle, QStringLiteral("Sondertabelle1"), -1, 0, true},
        {records::kSTbl2Tabelle, QStringLiteral("Sondertabelle2"), -1, 0, true},
        {records::kSTbl3Tabelle, QStringLiteral("Sondertabelle3"), -1, 0, true},
    }};
    return designs;
}

// Index 1 reads design 0 and index 6 reads specialTableNames[0]; an index below 1 or above 8 makes
// at() throw std::out_of_range.
QString countCaptionOf(int tableIndex, const std::array<QString, 3>& specialTableNames)
{
    const QString word = tableIndex <= 5 ? tableDesigns().at(size_t(tableIndex - 1)).caption
                                         : specialTableNames.at(size_t(tableIndex - 6));
    return QStringLiteral("  Solid Edge - Dokumente, ") + word + QStringLiteral(", Anzahl: ");
}

}  // namespace browser

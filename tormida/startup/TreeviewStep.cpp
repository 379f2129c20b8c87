/*
 * Loads the user's ten switches for the structure tree from the Ini table and mends the table on
 * the way. The key list, the row texts and the option array share one index, which ties a row to
 * its option. Results go to the fresh settings, while the repairs are written straight to the
 * database.
 */
#include "tormida/startup/TreeviewStep.h"

#include "common/settings/IniRows.h"
#include "platform/db/Recordset.h"
#include "tormida/startup/TormidaState.h"

namespace startup {

// The order must follow the enum TreeviewOption, because the loop below uses the position here as
// the index into TreeviewOptions.
const std::array<QString, 10> kTreeviewKeys{
    QStringLiteral("Knoten"),    QStringLiteral("Verwendung"), QStringLiteral("TIFFDoku"),  QStringLiteral("PDFDoku"),
    QStringLiteral("Revision"),  QStringLiteral("HauptMerk"),  QStringLiteral("BenutzDef"), QStringLiteral("StichKomm"),
    QStringLiteral("ZusDoku"),   QStringLiteral("Versendet"),
};

namespace {

    const QString kTreeviewGroup = QStringLiteral("Treeview");

    struct TreeviewRowText {
        const char* description;  // Feld5 of a new row
        const char* repair;  // Feld4 written over a value other than "0" and "1"
    };

    // Same order as kTreeviewKeys. The repair value is not the value of a new row: a missing
    // "TIFFDoku" is added with "1", a wrong one becomes "0".
    constexpr std::array<TreeviewRowText, 10> kTreeviewRowTexts{{
        {"Knoten immer geöffnet", "1"},
        {"Verwendung anzeigen", "1"},
        {"TIFF-Dokumente (bei Zeichnung)", "0"},
        {"PDF-Dokumente (bei Zeichnung)", "0"},
        {"Revision", "1"},
        {"Hauptmerkmale und Hauptwerte", "0"},
        {"Benutzerdefinierte Eigenschaften", "0"},
        {"Stichwörter / Kommentar", "0"},
        {"Zusätzliche Dokumente", "0"},
        {"Versendet an", "0"},
    }};

}  // namespace

void ReadTreeviewOptions(const TormidaState& state, FinderSettings& fresh)
{
    // Starting from on lets the missing, Null and wrong cases below leave the option untouched;
    // just an exact "0" switches it off.
    fresh.TreeviewOptions.fill(true);
    for (size_t option = 0; option < kTreeviewKeys.size(); ++option) {
        // The values for Feld1, Feld2 and Feld3, used for the search and again as the start of a
        // new row.
        const QVariantList key{state.UserName, kTreeviewGroup, kTreeviewKeys[option]};
        db::Recordset rows;
        settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"), key);
        if (rows.recordCount() == 0) {
            settings::insertUnlessPresent(
                fresh.DbConnection, key,
                key + QVariantList{QStringLiteral("1"), QString::fromUtf8(kTreeviewRowTexts[option].description)});
            continue;
        }
        if (rows["Feld4"].isNull())
            continue;
        const QString value = rows["Feld4"].text();
        // The comparison is exact, so " 0" with a leading blank is not off but a wrong value.
        if (value == u"0") {
            fresh.TreeviewOptions[option] = false;
        } else if (value != u"1") {
            // TreeviewOptions is deliberately not changed along with the row: "ja" for TIFFDoku
            // becomes "0" in the table, yet the option is on now and goes off at the next load.
            rows["Feld4"].setValue(QString::fromUtf8(kTreeviewRowTexts[option].repair));
            rows.update();
        }
    }
}

}  // namespace startup

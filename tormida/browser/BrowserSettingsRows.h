#pragma once
// The per-user settings rows the browser stores when it closes: the search words, the
// start table and the order choices. Each group is written in one transaction.

#include <QString>

#include <array>

namespace db {
class Connection;
}

namespace browser {

// The tab captions that may be start tables (tabs 0 to 4); any other tab stores "Bauteile".
QString startTableCaptionOfTab(int tab);

// Replaces the user's 'Suchen/Filtern' rows by one row per non-empty word: Feld3 "Text"
// and the slot index, Feld4 the word. A word of more than 50 characters is first cut to
// its last 50, also in words.
void WriteSearchWordRows(const db::Connection& connection, const QString& userName, std::array<QString, 8>& words);

// Sets Feld3 of the user's 'Starttabelle' row to caption when the row exists and differs.
void WriteStartTableRow(const db::Connection& connection, const QString& userName, const QString& caption);

// Writes the order kinds ("Leer" for an empty one) and the output naming into the user's
// 'OfflineDaten' row when it exists; the kinds only when they differ.
void WriteOfflineDataRow(const db::Connection& connection, const QString& userName, const QString& orderKind,
                         const QString& outputNameOption, const QString& modelOrderKind);

}  // namespace browser

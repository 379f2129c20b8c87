#pragma once
// The programs' readings of the office's names: the display names of the fourteen
// standard properties (group 'Bezeichnung') and the captions of the special tables
// (group 'Tabelle'). They only read.

#include <QString>

#include <array>

namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace settings {

// The display names in the programs' property order: Autor, Bearbeiter, Erstellt, Firma,
// Geändert, Hauptmerkmal A, Hauptmerkmal B, Kategorie, Manager, Material, Projekt,
// Thema, Titel, Stichwörter.
using DisplayNames = std::array<QString, 14>;

// What becomes of a name that no 'Bezeichnung' row names while others are there.
enum class UnnamedProperty { KeepsItsName, GetsTheDefault };

// The fourteen display names the programs take without a 'Bezeichnung' row.
DisplayNames defaultDisplayNames();
// The three captions the programs take without a 'Tabelle' row.
std::array<QString, 3> defaultSpecialTableNames();

// names from the 'Bezeichnung' rows: keys in any case; an empty or Null value gives the
// default name; a name without a row as unnamed says. Without rows: the warning box and
// all fourteen defaults.
void readDisplayNames(const db::Connection& connection, ui::Ui& ui, DisplayNames& names, UnnamedProperty unnamed);
// names from the 'Tabelle' rows, the defaults "Sondertabelle1" to "Sondertabelle3"
// first; a value is taken as stored, also when empty (a Null throws). Without rows: the
// warning box.
void readSpecialTableNames(const db::Connection& connection, ui::Ui& ui, std::array<QString, 3>& names);

}  // namespace settings

#pragma once
// The user's saved filters of one document table: per-user Ini rows of the group
// 'Filterwerte' (Feld3 the table's type word, Feld4 the name, Feld5 the filter string),
// held while the program runs in an in-memory list with the fields Filtername and
// Filterstring.

#include <QString>

#include <memory>

class QWidget;
namespace db {
class Connection;
class Recordset;
}  // namespace db
namespace ui {
class Ui;
}

namespace savedfilters {

// What the storage reads and writes with, and where it reports.
struct SavedFilterContext {
    const db::Connection& connection;
    const QString& userName;
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;  // gets the focus before a warning
};

// A new, open, empty list with the text fields Filtername and Filterstring.
std::shared_ptr<db::Recordset> newSavedFilterList();

// Appends one row per stored filter of the user and type word, in the order the rows
// were written. A failure shows its warning and the module's error box and returns;
// the rows appended before it stay.
void LoadSavedFilters(const SavedFilterContext& context, const QString& typeWord, db::Recordset& list);

// Replaces the user's stored rows of the type word by the list's rows, whole strings, in
// list order, in one transaction: a failure leaves the stored rows as they were, shows
// its warning and the module's error box, and returns. The list ends after its last row.
void StoreSavedFilters(const SavedFilterContext& context, const QString& typeWord, db::Recordset& list);

}  // namespace savedfilters

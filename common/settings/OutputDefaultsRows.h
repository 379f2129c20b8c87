#pragma once
// The user's standard output values in the settings table, as the programs' store buttons
// write them: the rows of one group, a page's choice written into them, and the storage
// place and folder of PDF or TIFF files.

#include "common/settings/OutputDefaults.h"

#include <QString>

#include <cstdint>

namespace db {
class Connection;
}
namespace ui {
class Ui;
}

namespace settings {

// What an output page offers as the user's standard, as its controls show it.
struct OutputDefaultsChoice {
    QString Printer;
    QString PaperSize;
    QString ColorMode;
    QString Copies;  // copies, or the resolution of PDF and TIFF
    QString Orientation;
    QString Scale;
    bool ColorRowKept = false;  // the ColorMode row keeps its value; memory takes ColorMode all the same
};

// What storeOutputDefaults found and wrote.
enum class DefaultsStored { NoRows, Stored, StoredWithPrinter };

// Writes choice into every row of the user's group whose upper-cased key is PRINTER,
// PAPERSIZE, COLORMODE, NUMCOPIES, ORIENTATION or PLOTSCALE, in one transaction, and then
// sets the matching fields of defaults; a key without a row changes neither. Without rows
// of the group it stores nothing. Copies or a scale that is no number throws
// runtime::Error 13 from errorSource and changes nothing.
DefaultsStored storeOutputDefaults(const db::Connection& connection, const QString& userName, const QString& group,
                                   const OutputDefaultsChoice& choice, OutputDefaults& defaults,
                                   const QString& errorSource);

// Writes place into Feld4 and folder into Feld5 of the user's first 'Pfadname' row of
// group; false, writing nothing, when there is no such row.
bool storeStoragePlace(const db::Connection& connection, const QString& userName, const QString& group, int16_t place,
                       const QString& folder);

// The box (no title, no icon, OK) saying that a standard cannot be stored: firstLine, then
// the likely cause.
void showCannotStore(ui::Ui& ui, const QString& firstLine);

}  // namespace settings

#pragma once
// The pictures of the toolbar buttons of Quandor's lists, drawn for Quandor: a small table
// with a sign of what the button does to the list, its whole or its marked row.

#include <QIcon>

namespace shell {

// Fill the work list: the table with a green plus.
QIcon fillWorkListPicture();
// List the work list as a spreadsheet: the table with a green sheet of cells.
QIcon spreadsheetListPicture();
// Delete all rows: the table with a red cross.
QIcon deleteAllRowsPicture();
// Delete the marked row: the table with its marked row and a red minus.
QIcon deleteMarkedRowPicture();
// Lock or unlock an order (the whole table) or its marked row: the table, its marked row for
// a row, with a closed or an open padlock.
QIcon lockPicture(bool row, bool locked);

}  // namespace shell

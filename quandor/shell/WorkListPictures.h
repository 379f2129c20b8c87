#pragma once
// The pictures of the work list's toolbar buttons, drawn for Quandor: a small table with a
// sign of what the button does to the work list.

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

}  // namespace shell

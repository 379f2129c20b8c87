#pragma once
// The main directories of the naming assistant's directory assistant: the user's rows
// 'Verzeichnisse' of the settings table, each main directory ("...." in Feld4) by its path in Feld5.

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
struct BrenvikState;
namespace db { class Recordset; }

namespace startup {

// The naming assistant's controls that the lists fill.
struct DirectoryAssistantControls {
    QComboBox* CbHauptVerz = nullptr;     // main directories
    QLabel* LblAnzHauptVerz = nullptr;    // their count
    QComboBox* CbUnterVerz = nullptr;     // sub directories of the chosen main directory
    QLabel* LblAnzUnterVerz = nullptr;    // their count
};

// Lists the paths of the user's main directories, each once; without any the lists keep what
// they showed. A failure warns without the error box.
void FillDirectoryAssistantLists(BrenvikState& state, const DirectoryAssistantControls& controls);

// Binds the main-directory box to recordset, which it keeps as its source, listing the
// field; shows the row count, empties the boxes' texts and the sub-directory count.
// A failure warns and shows the error box.
void FillMainDirectoryList(BrenvikState& state, const DirectoryAssistantControls& controls,
                           std::unique_ptr<db::Recordset> recordset, const QString& fieldName);

}  // namespace startup

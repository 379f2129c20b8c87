#pragma once
// The lists of a table's saved filters: the filter window's combo with its count, the
// browser's up to 25 labels, and the stored text of a name.

#include <QString>

#include <array>
#include <memory>

class QFrame;
class QIcon;
class QLabel;
class QToolButton;
class QWidget;
namespace db {
class Recordset;
}
namespace filterengine {
struct FilterModel;
}
namespace ui {
class DataCombo;
class Ui;
}  // namespace ui

namespace savedfilters {

// The combo and its count label, and where failures are reported.
struct SavedFilterCombo {
    ui::DataCombo& combo;
    QLabel& count;
    ui::Ui& ui;
    QWidget* mainWindow = nullptr;
};

// The combo lists the names and shows the last; the count is the row count, "0" when the
// only row has no name. A failure shows its box and the module's error box.
void FillSavedFilterCombo(const SavedFilterCombo& controls, const std::shared_ptr<db::Recordset>& list);
// The same after a save or delete: the count is the plain row count; a failure ends in
// the suite's error box.
void PutFilterSave(const SavedFilterCombo& controls, const std::shared_ptr<db::Recordset>& list);

// The browser's labels: the first 25 names (a box when there are more), each with the
// picture, shown and enabled, the frame 585 + 300 × (n − 1) twips high; false without rows.
bool ListSavedFilters(ui::Ui& ui, QWidget* mainWindow, db::Recordset& list, const std::array<QToolButton*, 25>& labels,
                      QFrame& frame, const QIcon& picture);

// The stored text of the first saved filter of the table (DocTableIndex) named so,
// letter case ignored; "" when none. The table's user-defined result is renewed first;
// an index outside 1 to 8 gives "" and changes nothing.
QString FilterStringOfName(filterengine::FilterModel& model,
                           const std::array<std::shared_ptr<db::Recordset>, 8>& savedFilters, int tableIndex,
                           const QString& name);

}  // namespace savedfilters

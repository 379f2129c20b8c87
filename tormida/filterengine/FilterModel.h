#pragma once
// The finder's filter model: per document table (entry DocTableIndex − 1) up to seven
// filter slots, the ranges of the main values a to g, the criterion in force and the
// in-memory lists that show the filter in the browser and the filter dialog.

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace db {
class Recordset;
}
namespace ui {
class Ui;
}

namespace filterengine {

inline constexpr int kDocTables = 8;
inline constexpr int kFilterSlots = 7;
inline constexpr int kMainValues = 7;
// The count a refused slot leaves: the table takes no further slot until it is cleared.
inline constexpr int16_t kFilterCountFull = 8;

// One slot: column 0 the field name, 1 the value, 2 the FilterKindCode (or, on the
// user-defined page, 1 the property name and 2 its value).
using FilterSlot = std::array<QVariant, 3>;
using TableSlots = std::array<FilterSlot, kFilterSlots>;
// The lower (MinWert) and upper (MaxWert) bound of each main value.
using MainValueRanges = std::array<std::array<double, 2>, kMainValues>;

// What the filter module needs of the filter dialog and the browser. The dialog sets its
// loaded flag and shown page; the hooks stand for its main-value controls and the
// browser's two grids, and may be left empty.
struct FilterWindows {
    bool FormSEFilternLoaded = false;
    int SSTabDGFilterTab = 0;  // the dialog's shown page, 0 to 2
    std::function<void(int mainValue)> emptyMainValueControls;  // CbHW(i) and TextBB(i)
    std::function<void(db::Recordset*)> bindFilterInfoGrid;  // the browser's DataGridFilterEigenMerk
    std::function<void(db::Recordset*)> bindMainValueGrid;  // the browser's DGFilternWerte

    // The dialog's choice locks: true while its lists may still take a choice.
    bool StructureTreeUnlocked = true;  // the structure tree C to G
    bool MaterialFirmUnlocked = true;  // the material and company lists
    bool UserDefNamesUnlocked = true;  // the names of user-defined properties
    bool UserDefValuesUnlocked = true;  // their values
};

struct FilterModel {
    ui::Ui* ui = nullptr;
    QWidget* MainWindow = nullptr;  // gets the focus before the module's warnings
    FilterWindows windows;

    // The status condition of the shown table: filter form " (…)", AND form " AND (…)".
    QString StatusFilterClause;
    QString StatusFilterAndClause;

    int16_t CurrentTableIndex = 1;
    std::array<TableSlots, kDocTables> FilterArray;
    std::array<int16_t, kDocTables> FilterCount{};
    std::array<QString, kDocTables> TypeFilterCriterion;
    std::array<MainValueRanges, kDocTables> FilterValueArray{};

    std::array<TableSlots, kDocTables> FilterArraySaved;
    std::array<int16_t, kDocTables> FilterCountSaved{};
    std::array<QString, kDocTables> TypeFilterCriterionSaved;

    std::shared_ptr<db::Recordset> FilterInfoRecordset;  // the dialog's filter information
    std::array<std::shared_ptr<db::Recordset>, kDocTables> TypeFilterInfoRecordset;
    std::shared_ptr<db::Recordset> MainValueRecordset;  // the dialog's main-value ranges
    std::array<std::shared_ptr<db::Recordset>, kDocTables> TypeMainValueRecordset;
};

}  // namespace filterengine

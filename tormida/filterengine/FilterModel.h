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
    std::function<void(db::Recordset*)> bindDialogFilterInfoGrid;  // the dialog's DataGridFilterEigenMerk
    std::function<bool(int box)> statusBoxTicked;  // ChFilterStat(10·tab + status)
    std::function<void(int box, bool ticked)> setStatusBox;  // ticks or unticks ChFilterStat(box)
    std::function<void(db::Recordset*)> showStatusGrid;  // DataGridStatus bound and shown; null hides it
    std::function<void(int maximum, int value)> setUserDefProgress;  // the progress bar PrgBarBenutzDef

    // The dialog's choice locks: true while its lists may still take a choice.
    bool StructureTreeUnlocked = true;  // the structure tree C to G
    bool MaterialFirmUnlocked = true;  // the material and company lists
    bool UserDefNamesUnlocked = true;  // the names of user-defined properties
    bool UserDefValuesUnlocked = true;  // their values
    bool StructureTabPrepared = false;  // the main-characteristics tab is prepared for the shown table
    QString MainValueListClause;  // the dialog's condition on structure characteristics, material and company
};

// One entry of the browser's date and text filters: field, value and QuickFilterKind
// (0 equals, 1 and 11 wildcard match, 2 created on or after, 3 changed on or after, 99 none).
struct QuickFilterEntry {
    QString fieldName;
    QVariant value;
    int16_t kind = 0;
};
using QuickFilters = std::array<QuickFilterEntry, 3>;

// The additional values of the user-defined-property filter (each compared with its
// column of a user-defined-property table; empty when not set).
struct UserDefFilterRecord {
    QString ZusBenutzDefAutor;
    QString ZusBenutzDefBearbeiter;
    QString ZusBenutzDefMaterial;
    QString ZusBenutzDefProjekt;
};

struct FilterModel {
    ui::Ui* ui = nullptr;
    QWidget* MainWindow = nullptr;  // gets the focus before the module's warnings
    FilterWindows windows;

    // Raised while code changes the dialog's controls, and while a table's Filter changes.
    bool FilterEventsSuppressed = false;
    bool FilterChanging = false;
    bool StatusClauseBusy = false;  // BuildStatusClause ticks the boxes inside a range

    // The status condition of the shown table: filter form " (…)", AND form " AND (…)".
    QString StatusFilterClause;
    QString StatusFilterAndClause;
    std::shared_ptr<db::Recordset> StatusInfoRecordset;  // Benennung "Status", Wert the range
    QuickFilters QuickFilterArray;

    int16_t CurrentTableIndex = 1;
    std::array<TableSlots, kDocTables> FilterArray;
    std::array<int16_t, kDocTables> FilterCount{};
    std::array<int16_t, kDocTables> UserDefExtraCount{};  // additional user-defined values chosen, at most 2
    std::array<QString, kDocTables> TypeFilterCriterion;
    std::array<MainValueRanges, kDocTables> FilterValueArray{};
    std::array<bool, kDocTables> MainValueRangeSet{};  // the dialog set main-value ranges for the table
    UserDefFilterRecord UserDefFilter;
    QString CurrentFilterTable;  // the user-defined-property table of the last run on that page

    std::array<TableSlots, kDocTables> FilterArraySaved;
    std::array<int16_t, kDocTables> FilterCountSaved{};
    std::array<QString, kDocTables> TypeFilterCriterionSaved;

    std::shared_ptr<db::Recordset> FilterInfoRecordset;  // the dialog's filter information
    std::array<std::shared_ptr<db::Recordset>, kDocTables> TypeFilterInfoRecordset;
    std::shared_ptr<db::Recordset> MainValueRecordset;  // the dialog's main-value ranges
    std::array<std::shared_ptr<db::Recordset>, kDocTables> TypeMainValueRecordset;
    // The characteristic and user-defined filter's result a table shows in TypeMode 11.
    std::array<std::shared_ptr<db::Recordset>, kDocTables> FilterResultRecordset;
};

}  // namespace filterengine

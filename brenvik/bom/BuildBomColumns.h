#pragma once
// The report's columns from the BOM column table: the shown model columns in their order,
// the hidden key columns, the newest revision's two columns, the drawing columns and the
// six hidden plot columns; the three row sets of the table stay open for the report.

#include "brenvik/bom/BomKindCodes.h"

#include <QString>

#include <functional>
#include <memory>

namespace db { class Connection; class Recordset; }
namespace ui { class Ui; }

namespace bom {

// What the build reads and the report window it builds for.
struct BomColumnBuild {
    const db::Connection* connection = nullptr;
    QString table;              // BomColumnTableName
    int kind = kBomList;        // BomKind
    bool newestRevision = false;  // "Neueste Revision" ticked
    bool drawings = false;        // "Zeichnungen" ticked
    UserPropertyNames* userPropertyNames = nullptr;  // captions of BenutzDef_0 to _9 go here
    // Appends one field and grid column (name, caption, width in twips) and raises counter first.
    std::function<void(const QString& name, const QString& caption, double width, int& counter)> addColumn;
    // Hides the grid column of that caption.
    std::function<void(const QString& caption)> hideColumn;
    // Removes the grid column "Ebene".
    std::function<void()> removeLevelColumn;
};

// What the build leaves for the rows and the outputs.
struct BomColumnSets {
    std::unique_ptr<db::Recordset> rsReportBOM;   // shown model rows by Feld0
    std::unique_ptr<db::Recordset> rsLastRev;     // newest-revision rows by Feld0 (with the newest revision)
    std::unique_ptr<db::Recordset> rsReportZchn;  // shown drawing rows by Feld0 (with drawings)
    bool HasQuantityColumn = false;
    int BomGridColumnIndex = 1;  // grid index of the last column made
};

// The report field names a shown model row may carry.
bool isBomModelColumn(const QString& name);
// The report field names a shown drawing row may carry.
bool isBomDrawingColumn(const QString& name);

// Builds the columns into the closed report recordset and opens it. False after a refusal
// (warning, title "Stückliste"; abortFlag set) or a failure ("Fehler bei der Erstellung der
// Spalten des Reports!" and the error box; the caller sets abortFlag).
bool BuildBomColumns(db::Recordset& report, const BomColumnBuild& build, BomColumnSets& sets, bool& abortFlag,
                     ui::Ui& ui);

}  // namespace bom

#pragma once
// The procedures of the report window that the report rows, the row display, the order
// panes and the task menus bring; they point the hooks at themselves when the window is
// made, and a hook has no default. Tests install recorders (ReportBOMHooksRecorder.h)
// and replace a single hook to steer it.

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Recordset; }

struct ReportBOMHooks {
    // Appends a report field and its grid column; raises counter by one first.
    std::function<void(db::Recordset& report, const QString& name, const QString& caption, double width,
                       int& counter)>
        AddBomColumn;
    std::function<bool()> BuildBomRecordset;      // builds and binds the report rows; false: no rows
    std::function<void()> ShowBomRowSelection;    // mirrors the current row into the labels and toggles
    std::function<void()> FillPlotChoiceLists;    // fills the order panes' lists
    std::function<void()> HidePlotColumns;        // hides the six plot columns of the grid
    std::function<void(int entry)> SelectBomTaskForAssembly;  // an entry of the model task menu
    std::function<void(int entry)> SelectBomTaskForDrawings;  // an entry of the drawing task menu

    QStringList calls;  // the calls a test's recorders saw, in order
};

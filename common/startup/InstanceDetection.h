#pragma once
// The search for the other programs' main windows before a change of database: while
// one of them runs on this desktop, the database must not be switched.

#include <QString>

class QWidget;
namespace ui { class Ui; }

namespace startup {

// Walks the top-level windows; at the first title holding the search text of
// firstOther or secondOther (tested in that order per window) tells the user that this
// program must be ended first and returns true. False when neither runs, and after a
// warning when the walk fails.
bool CheckOthersBeforeDbSwitch(ui::Ui& ui, QWidget* mainWindow, const QString& firstOther,
                               const QString& secondOther);

}  // namespace startup

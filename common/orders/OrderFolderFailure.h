#pragma once
// What the order-file routines tell when a folder of their walk cannot be opened or
// listed: each routine's warning in each program's words, then the error box where the
// routine shows one. The walk goes on with the rest.

#include "common/orders/OrderContext.h"
#include "common/startup/ErrorBox.h"

#include <QString>

#include <optional>

class QWidget;
namespace ui { class Ui; }

namespace orders {

// The routines of the order-file lists.
enum class OrderFileRoutine { List, Collect, Find };

// A routine's warning, and the error box that follows it (none where the routine shows none).
struct OrderFolderWarning {
    QString title;
    QString text;
    std::optional<startup::ErrorAdvice> errorBox;
};

// The warning of routine in program; shownFolder is the folder it names (the folder listed
// or searched, or the order directory of a collection).
OrderFolderWarning orderFolderWarning(Program program, OrderFileRoutine routine, const QString& shownFolder);

// Tells that routine of program could not open or list folder: focusWindow takes the
// focus, the warning names shownFolder, the error box (where the routine shows one) the
// folder and its failure.
void ReportOrderFolderFailure(ui::Ui& ui, QWidget* focusWindow, Program program, OrderFileRoutine routine,
                              const QString& shownFolder, const QString& folder, int error);

}  // namespace orders

/*
 * Puts a written order before the user and reports whether it was released, and opens a file with
 * the program registered for its type. The check dialog is filled from the OrderCheck it shares
 * with the caller, and the decision comes back through that same object.
 */
#include "common/orders/OrderCheck.h"

#include "common/orders/FrmPlotorder.h"
#include "common/orders/OrderContext.h"
#include "common/startup/MissingFileText.h"
#include "common/startup/NoApplicationText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

namespace orders {

bool ShowOrderCheck(OrderContext& context, OrderCheck& check, const OrderCheckLabels& labels,
                    const std::function<void()>& deleteSourceData)
{
    // Cleared before the dialog opens, so a dialog that never sets it counts as not released.
    check.OrderReleaseFlag = false;
    FrmPlotorder dialog(context, check, context.focusWindow);
    if (!labels.caption.isEmpty())
        dialog.setWindowTitle(labels.caption);
    const QFileInfo protocol(check.OrderProtocolPath);
    // Says that a name for the released copy is set, not that the copy exists.
    // PlotKVP260304050607.kvp is split into PlotKVP260304050607 and kvp, which relies on a
    // three-letter extension. With no name, the protocol's base name and txt are displayed.
    const bool released = !check.OrderFileName.isEmpty();
    dialog.LblPlotauftrag->setText(released ? check.OrderFileName.chopped(4) : protocol.completeBaseName());
    dialog.LblPlotDateiendung->setText(released ? check.OrderFileName.right(3) : QStringLiteral("txt"));
    dialog.LblPlotPfadname->setText(labels.folderText);
    dialog.LblPlotTextdatei->setText(protocol.fileName());
    dialog.LblPlotPfadTextdatei->setText(QDir::toNativeSeparators(protocol.path()));
    dialog.TxtMessage->setPlainText(check.OrderCheckMessage);
    if (deleteSourceData)
        dialog.offerSourceDataDeletion(deleteSourceData);
    context.ui.runModal(dialog);
    return check.OrderReleaseFlag;
}

void StartAssociatedApplication(ui::Ui& ui, QWidget* window, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Tested first so that a missing file and a missing program produce different messages.
    if (!QFileInfo::exists(path)) {
        ui.focus(window);
        ui.inform(QStringLiteral("Kein Eintrag im Verzeichnis"),
                  startup::missingFileText(shown),
                  ui::Icon::Warning);
        return;
    }
    ui.setBusy(true);
    const bool opened = ui.openDocument(path);
    ui.setBusy(false);
    if (!opened) {
        ui.focus(window);
        ui.inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                  startup::kApplicationOfFileText + QStringLiteral(" \r\n\r\n") + shown
                      + QStringLiteral("\r\n\r\n konnte nicht gestartet werden.\r\n\r\n"
                                       "Es gibt kein zugehöriges Programm zu diesem Datei-Typ."),
                  ui::Icon::Warning);
    }
}

}  // namespace orders

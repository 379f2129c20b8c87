/*
 * Flips an order protocol between open and done by reading its present state from the file, so a
 * repeated run needs no memory of how the last one ended.
 */
#include "testing/suddendeath/OrderStatusRewrite.h"

#include "common/startup/DatabasePathFile.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QFile>

namespace suddendeath {

QByteArray newOrderProtocol()
{
    return QByteArrayLiteral("PC12/maier/Inhaus, maier/Solid Edge/Kopie/0\r\n"
                             "Kopierauftrag vom 07.04.26\r\n"
                             "||/srv/cad/Baugruppe.asm\r\n");
}

bool toggleOrderStatus(const QString& root)
{
    QFile file(orderProtocol(root));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Trimming drops the line end, so that the last character is the status digit; an empty header
    // must be refused before back() is called.
    const QByteArray header = file.readLine().trimmed();
    file.close();
    if (header.isEmpty())
        return false;
    // A header ending in "/0" gives shown 0 and done true; one ending in "/1" asks for open again.
    const int shown = header.back() == '1' ? 1 : 0;
    orderoverview::StatusRequest request;
    request.protocol = orderProtocol(root);
    request.shownDigit = shown;
    request.done = shown == 0;
    request.orderDirectory = orderDirectory(root);
    request.now = fixedNow();
    return orderoverview::ChangeProtocolStatus(request) == orderoverview::StatusChange::Changed;
}

bool writePathFile(const QString& root, int n)
{
    ui::ScriptedUi ui;
    return startup::WriteIniDatabasePath(ui, pathFileFolder(root), pathFileTexts(root).at(n % 2));
}

}  // namespace suddendeath

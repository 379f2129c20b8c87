/*
 * Picks the order directory from the tick and records the choice, so directory and flag change
 * together.
 */
#include "common/mainwindow/LocalOrders.h"

namespace mainwindow {

void ChLocalOrderClick(bool ticked, const QString& localFolder, const QString& sharedDirectory,
                       QString& orderDirectory, bool& localOrdersOn)
{
    orderDirectory = ticked ? localFolder : sharedDirectory;
    localOrdersOn = ticked;
}

}  // namespace mainwindow

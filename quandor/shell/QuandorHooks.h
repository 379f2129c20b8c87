#pragma once
// The procedures of the offline orders, the order overview, copy and send and the
// maintenance runs that Quandor's main window calls. The window wires every hook when it is
// made; a test replaces a single hook to see or steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct QuandorHooks {
    std::function<void()> CreatePlotOrderRecordset;  // the empty list of offline orders
    std::function<void(const QString& folder)> ReadOfflineOrders;
    std::function<void()> ChOrderArchiveClick;  // shows the current offline orders or the archive
    std::function<int()> OfflineOrderCount;  // rows of the offline order list
    std::function<void(const QString& folder, int& count)> CollectOrderFiles;  // adds the files found to count
    std::function<void(int count)> BuildOrderOverview;
    std::function<void(int option)> OptOrderStatusClick;  // 0 "Offen", 1 "Erledigt", 2 "Archiv"
    std::function<void()> MapiLogoff;
    std::function<void()> MailPageSetup;  // the page "Senden" chosen for a dispatch order
    std::function<void()> SelectOrderFromFileList;  // an order file chosen in the file list

    QStringList calls;  // the calls a test's recording hooks note, in order
};

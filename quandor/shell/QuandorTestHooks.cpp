#include "quandor/shell/QuandorTestHooks.h"

void recordHookCalls(QuandorHooks& hooks)
{
    QStringList& calls = hooks.calls;
    auto recorder = [&calls](const QString& name) { return [&calls, name] { calls.append(name); }; };
    hooks.CreatePlotOrderRecordset = recorder(QStringLiteral("CreatePlotOrderRecordset"));
    hooks.ReadOfflineOrders = [&calls](const QString& folder) {
        calls.append(QStringLiteral("ReadOfflineOrders ") + folder);
    };
    hooks.ChOrderArchiveClick = recorder(QStringLiteral("ChOrderArchiveClick"));
    hooks.OfflineOrderCount = [] { return 0; };
    hooks.CollectOrderFiles = [&calls](const QString& folder, int&) {
        calls.append(QStringLiteral("CollectOrderFiles ") + folder);
    };
    hooks.BuildOrderOverview = [&calls](int count) {
        calls.append(QStringLiteral("BuildOrderOverview ") + QString::number(count));
    };
    hooks.OptOrderStatusClick = [&calls](int option) {
        calls.append(QStringLiteral("OptOrderStatusClick ") + QString::number(option));
    };
    hooks.MapiLogoff = recorder(QStringLiteral("MapiLogoff"));
    hooks.MailPageSetup = recorder(QStringLiteral("MailPageSetup"));
    hooks.SelectOrderFromFileList = recorder(QStringLiteral("SelectOrderFromFileList"));
}

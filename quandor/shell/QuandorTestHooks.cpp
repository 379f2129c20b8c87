/*
 * Replaces the hooks by recorders, so a test can compare hooks.calls with the expected sequence.
 * An entry is the hook's name, followed by a blank and the folder or number if it gets one.
 */
#include "quandor/shell/QuandorTestHooks.h"

#include "testing/core/HookCalls.h"

void recordHookCalls(QuandorHooks& hooks)
{
    // The recorders keep this reference, so hooks must outlive them and stay in place.
    QStringList& calls = hooks.calls;
    const HookCalls record(calls);
    hooks.CreatePlotOrderRecordset = record.plain("CreatePlotOrderRecordset");
    hooks.ReadOfflineOrders = [&calls](const QString& folder) {
        calls.append(QStringLiteral("ReadOfflineOrders ") + folder);
    };
    hooks.ChOrderArchiveClick = record.plain("ChOrderArchiveClick");
    // Gives a fixed answer and leaves no entry in calls.
    hooks.OfflineOrderCount = [] { return 0; };
    // Leaves the caller's count as it was, as if no files were found.
    hooks.CollectOrderFiles = [&calls](const QString& folder, int&) {
        calls.append(QStringLiteral("CollectOrderFiles ") + folder);
    };
    hooks.BuildOrderOverview = [&calls](int count) {
        calls.append(QStringLiteral("BuildOrderOverview ") + QString::number(count));
    };
    hooks.OptOrderStatusClick = [&calls](int option) {
        calls.append(QStringLiteral("OptOrderStatusClick ") + QString::number(option));
    };
    hooks.MapiLogoff = record.plain("MapiLogoff");
    hooks.MailPageSetup = record.plain("MailPageSetup");
    hooks.SelectOrderFromFileList = record.plain("SelectOrderFromFileList");
}

#pragma once
// Recording hooks of the where-used views for tests that run them without the main window
// and the favourites.

#include "tormida/whereused/WhereUsedViews.h"

namespace whereused {

// Points every hook of hooks at a recorder of its call in hooks.calls; the viewer answers
// false. hooks must not move afterwards.
inline void recordWhereUsedHookCalls(WhereUsedHooks& hooks)
{
    QStringList& calls = hooks.calls;
    hooks.CmMDIStartSE = [&calls] { calls.append(QStringLiteral("CmMDIStartSE")); };
    hooks.AddFavourite = [&calls](const QString& path, const QString& name, const QString& revision) {
        calls.append(QStringLiteral("AddFavourite(%1,%2,%3)").arg(path, name, revision));
    };
    hooks.ShowTemplateInSmartView = [&calls](const QString&, const QString&, const QString&, const QString& path) {
        calls.append(QStringLiteral("ShowTemplateInSmartView(%1)").arg(path));
        return false;
    };
}

}  // namespace whereused

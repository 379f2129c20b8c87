// The views' object: its hooks record their calls until the program points them elsewhere.

#include "tormida/whereused/WhereUsedViews.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "tormida/browser/FormDAZada.h"

namespace whereused {

WhereUsedViews::WhereUsedViews(TormidaState& state, browser::FormDAZada& browser)
    : QObject(&browser)
    , state_(state)
    , browser_(browser)
{
    hooks.CmMDIStartSE = [this] { hooks.calls.append(QStringLiteral("CmMDIStartSE")); };
    hooks.AddFavourite = [this](const QString& path, const QString& name, const QString& revision) {
        hooks.calls.append(QStringLiteral("AddFavourite(%1,%2,%3)").arg(path, name, revision));
    };
    hooks.ShowTemplateInSmartView = [this](const QString&, const QString&, const QString&, const QString& path) {
        hooks.calls.append(QStringLiteral("ShowTemplateInSmartView(%1)").arg(path));
        return false;
    };
    createControls();
    connectEvents();
}

WhereUsedViews::~WhereUsedViews() = default;

}  // namespace whereused

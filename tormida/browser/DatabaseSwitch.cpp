// The browser's share of the start page's database switch: fresh filter recordsets, the
// first tabs and the forwarding toggles of the new settings.

#include "tormida/browser/FormDAZada.h"

#include "platform/ui/ToolBar.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/startup/TormidaState.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

namespace browser {

namespace databaseswitch {

// The top toolbar's "In Benutzung.." button and its separator.
constexpr int kUsageButton = 14;
constexpr int kUsageSeparator = 15;

}  // namespace databaseswitch

void FormDAZada::CreateFilterRecordsets()
{
    filterengine::FilterModel& filter = state_.Filter;
    for (auto& list : filter.TypeFilterInfoRecordset)
        filterengine::CreateFilterInfoRecordsets(filter, list);
    for (auto& list : filter.TypeMainValueRecordset)
        filterengine::CreateMainValueRecordsets(filter, list);
    filterengine::CreateMainValueRecordsets(filter, filter.MainValueRecordset);
    if (filter.windows.bindMainValueGrid)
        filter.windows.bindMainValueGrid(filter.TypeMainValueRecordset[0].get());
}

void FormDAZada::SelectFirstTabs()
{
    SSTabDGDoku->setCurrentIndex(0);
    if (state_.Filter.windows.FormSEFilternLoaded)
        state_.Filter.windows.SSTabDGFilterTab = 0;
}

void FormDAZada::ShowForwardingToggles()
{
    using namespace databaseswitch;
    if (state_.ForwardOn == 1) {
        // The toggles take the stored switches; their switch procedure would store them again.
        for (size_t i = 0; i < TggBtForward.size(); ++i) {
            const QSignalBlocker quiet(TggBtForward[i]);
            TggBtForward[i]->setChecked(state_.NotifyImmediately[i]);
        }
        showForwardingLamps();
    }
    for (const int button : {kUsageButton, kUsageSeparator})
        ToolbarSEDokTop->setButtonVisible(button, state_.CheckInOutOn != 0);
}

}  // namespace browser

/*
 * Builds the controls first and connects them second, because connectEvents needs the grids, boxes
 * and selection models that createControls makes.
 */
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
    createControls();
    connectEvents();
}

// Defined here, where Recordset and RecordsetBinder are complete types, as the unique_ptr members
// of LinkList need them for deletion.
WhereUsedViews::~WhereUsedViews() = default;

}  // namespace whereused

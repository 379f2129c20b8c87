/*
 * Shows the link code's warnings and failures and brings link paths into the form the rows store.
 */
#include "brenvik/fileprops/LinkMessages.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"

namespace fileprops {

void warnLinks(BrenvikState& state, const QString& title, const QString& text, bool keepFocus)
{
    if (!keepFocus)
        state.ui->focus(state.MainWindow);
    state.ui->inform(title, text, ui::Icon::Warning);
}

void reportLinkFailure(BrenvikState& state, const QString& title, const QString& text, const std::exception& caught,
                       bool keepFocus)
{
    startup::reportFailure(*state.ui, keepFocus ? nullptr : state.MainWindow, title, text, caught);
}

QString storedLinkPath(BrenvikState& state, const QString& path)
{
    // The suffix is cut last: with //srv/cad mounted at /m, //srv/cad/Deckel.psm!Master becomes
    // /m/Deckel.psm, so both spellings of a link give the same row.
    return records::CutMasterSuffix(records::UncToDrive(path, *state.ui, state.MainWindow, state.mounts()));
}

}  // namespace fileprops

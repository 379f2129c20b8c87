#include "platform/ui/BeforeWindow.h"

#include "platform/ui/HeldLockCheck.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// The living actions of this thread, the latest last. A box shows on the thread that runs
// the work its actions prepare.
std::vector<BeforeWindow*>& living()
{
    thread_local std::vector<BeforeWindow*> actions;
    return actions;
}

}  // namespace

BeforeWindow::BeforeWindow(std::function<void()> action) : action_(std::move(action))
{
    living().push_back(this);
}

BeforeWindow::~BeforeWindow()
{
    std::vector<BeforeWindow*>& actions = living();
    actions.erase(std::find(actions.begin(), actions.end(), this));
}

void windowAboutToShow(const char* kind, const QString& title, const QString& text)
{
    const std::vector<BeforeWindow*>& actions = living();
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        (*action)->action_();
    checkNoLockHeld(kind, title, text);
}

}  // namespace ui

#pragma once
// The handlers of the new-document page that later work brings: the type options'
// handlers. Until then the hook records its call in calls ("OptSEDraft_Click") and does
// nothing else. A test replaces the hook to steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct NewDocPageHooks {
    std::function<void(const QString& option)> OptionSelected;  // a type option ("OptSEDraft") became selected

    QStringList calls;  // the calls of the recording hooks, in order
};

// Points every hook of hooks at a recorder of its call. hooks must not move afterwards.
void recordNewDocPageHookCalls(NewDocPageHooks& hooks);

#pragma once
// The windows the finder's main window shows after its load. Until those windows bring
// their own, each hook records its call in calls and does nothing else; a test replaces
// a single hook to see or steer it.

#include <QStringList>

#include <functional>

struct MainWindowHooks {
    std::function<void()> ShowFormDB;  // the database form, when no database is open
    std::function<void()> ShowFormDAZada;  // the document browser, when one is

    QStringList calls;  // the calls of the recording hooks, in order
};

// Points every hook of hooks at a recorder of its call. hooks must not move afterwards.
void recordHookCalls(MainWindowHooks& hooks);

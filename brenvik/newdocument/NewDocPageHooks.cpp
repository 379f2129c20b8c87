/*
 * Installs a recorder that appends the option name plus "_Click" to the caller's own list.
 */
#include "brenvik/newdocument/NewDocPageHooks.h"

void recordNewDocPageHookCalls(NewDocPageHooks& hooks)
{
    NewDocPageHooks* h = &hooks;
    hooks.OptionSelected = [h](const QString& option) { h->calls.append(option + QStringLiteral("_Click")); };
}

#pragma once
// The tests' stand-ins for the new-document page's hooks.

#include "brenvik/newdocument/NewDocumentHooks.h"

// Points every hook of hooks at a recorder of its call in hooks.calls
// ("ShowTypeWord Teil"); DrawingNameFromModel answers an empty path. hooks must not move
// afterwards.
void recordNewDocumentHookCalls(NewDocumentHooks& hooks);

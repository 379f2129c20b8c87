#pragma once
// Fixture of the workbench-state procedures' tests: a fresh database, a state as the
// start leaves it and the workbench, created and loaded on demand.

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "testing/database/DatabaseTest.h"

#include <memory>

namespace ui { class ToolBar; }

class WorkbenchStateTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and loads the workbench.
    FormDozezazAZ& workbench();

    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> form;
};

// The shown entries of a toolbar by index, e.g. "1 2 3 6".
QString shownIndexes(const ui::ToolBar& bar);

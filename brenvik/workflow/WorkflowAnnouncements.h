#pragma once
// The workflow timer of the workbench and its announcers: review requests delivered to
// this user, and answers delivered back to him.

class FormDozezazAZ;
struct BrenvikState;

namespace workflow {

// Each delivered request (kind 6) addressed to this user in turn: OK keeps it (7), Cancel
// releases the workflow toggle and ends. A failure asks whether to stop the announcements.
void MessageWorkFlowManager(BrenvikState& state, FormDozezazAZ& workbench);

// The first delivered answer (11, 31, 41, 51) addressed to this user, marked read before it
// is shown: Yes keeps it, No deletes it, Cancel gives it back its delivered kind and releases
// the workflow toggle. A failure asks whether to stop the announcements.
void MessageWorkFlowUser(BrenvikState& state, FormDozezazAZ& workbench);

// The tick of TimerWorkflow: the timer held while the announcers of the pressed toggles
// run, then restarted as RestartWorkflowTimer does; a failure asks whether to stop, Yes
// leaving the timer off and both toggles released.
void TimerWorkflow_Timer(BrenvikState& state, FormDozezazAZ& workbench);

// Starts TimerWorkflow with the interval WriteDbInterval when that is above 0 and
// forwarding is on; otherwise the timer stays off.
void RestartWorkflowTimer(const BrenvikState& state, FormDozezazAZ& workbench);

// Points the workbench's timer hook at TimerWorkflow_Timer.
void connectWorkflowTimer(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace workflow

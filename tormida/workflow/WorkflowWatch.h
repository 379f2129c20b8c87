#pragma once
// The browser's workflow watch: each pass announces the review requests, the reviewers'
// answers and the forwarded documents addressed to the user, and the two switches for
// immediate notices, which refuse to turn on while Brenvik gives the same notices and
// store their state in the user's 'Nachricht' rows.

#include <QIcon>

#include <array>
#include <functional>

class QAbstractButton;
class QTimer;
struct TormidaState;

namespace workflow {

// The browser's controls of the watch.
struct WorkflowControls {
    std::array<QAbstractButton*, 2> TggBtForward{};   // 0 forwarded documents, 1 workflow messages
    std::array<QAbstractButton*, 2> LblMsgForward{};  // their lamps
    QIcon lampOn;                                    // picture 7 and 8 of ImgForward
    QIcon lampOff;
    QTimer* TimerWorkflow = nullptr;
    std::function<bool()> loading;  // the browser's load is running: a switch turned on does not wait
    int switchWaitMs = 3000;        // the wait before a switch turned on looks at Brenvik's row
};

// One pass: stops the timer, announces what the switches allow, starts the timer again
// while WriteDbInterval is at least 1. A failure of the pass asks whether to stop the notices.
void TimerWorkflow_Timer(TormidaState& state, WorkflowControls& controls);

// Each review request (6) in turn; OK marks it read (7), Cancel turns the workflow switch off.
void MessageWorkFlowManager(TormidaState& state, WorkflowControls& controls);
// The first reviewer's answer (11, 31, 41, 51), marked read before its box; No deletes it,
// Cancel turns the workflow switch off and gives the row its delivered code back.
void MessageWorkFlowUser(TormidaState& state, WorkflowControls& controls);
// The first forwarded document (91), marked read (92) before its box; No deletes it, Cancel
// turns the forwarding switch off and gives the row its delivered code back.
void MessageInfoToUser(TormidaState& state, WorkflowControls& controls);

// A switch changed: turned on it waits, then refuses while Brenvik's row of its kind is on
// (turning itself off again); the lamp follows and the user's own row stores the state.
void TggBtForward_Click(TormidaState& state, WorkflowControls& controls, int index);

}  // namespace workflow

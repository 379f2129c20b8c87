#pragma once
// Steps 14 to 19 of the settings loader: the check-in/out and forwarding switches, the
// user's notification switches, property marks and event switch, and the interval of
// the watch timers. Words in the rows compare exactly.

struct BrenvikState;

namespace startup {

// Step 14: CheckInOutOn from 'OnOff'/'CheckInOut' (a missing row: the box that spells it
// out, off); when on, CheckInOutRecordset opens the whole table CheckInOut.
void ReadCheckInOutSwitch(BrenvikState& state);
// Step 15: ForwardOn from 'OnOff'/'Forward' likewise; when on and check-in/out is off,
// CheckInOutRecordset opens here.
void ReadForwardSwitch(BrenvikState& state);
// Step 16 (only with ForwardOn 1): NotifyImmediately from the user's 'Nachricht' rows of
// Brenvik; a missing row is added ("0" for forwarded documents, "1" for workflow) and
// announces at once in this run.
void ReadNotifySwitches(BrenvikState& state);
// Step 17: PropertyMarks from the user's 'Eigenschaften' rows; without rows all seven are 1.
void ReadPropertyMarks(BrenvikState& state);
// Step 18: EventsActive from the user's 'ActiveBrenvik' row "0" or "1"; a missing row is
// added with "1".
void ReadEventsActive(BrenvikState& state);
// Step 19: WriteDbInterval and WriteDbIntervalText from 'WriteDB'/'Zeitinterval' or
// 'Timeinterval'; above 65535 the box and 65535.
void ReadWriteDbInterval(BrenvikState& state);

}  // namespace startup

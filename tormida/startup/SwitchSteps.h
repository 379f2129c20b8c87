#pragma once
// The loader's steps on the switches of check-in/out and forwarding, the user's
// notifications, the following of CAD events, the interval of the watches and the table
// the browser shows first. Switches read 1 as on and anything else as off.

struct FinderSettings;
struct TormidaState;

namespace startup {

// CheckInOutOn from '!KV_Ini'/'OnOff'/'CheckInOut' (missing: the wrong-row box, off);
// when on, CheckInOutRecordset opens the table CheckInOut, and a table that cannot be
// opened switches it off silently. Empties CheckInOutUsageText.
void ReadCheckInOutSwitch(const TormidaState& state, FinderSettings& fresh);
// ForwardOn from 'OnOff'/'Forward' likewise; when on and check-in/out is off, the
// presence test of the table is made here.
void ReadForwardSwitch(const TormidaState& state, FinderSettings& fresh);
// With ForwardOn 1: NotifyImmediately from the user's 'Nachricht' rows of both kinds; a
// kind without rows gets the finder's row ("Tormida", 1) and announces at once; Brenvik's
// row holding 1 takes precedence. Otherwise both slots keep the state's values.
void ReadNotifySwitches(const TormidaState& state, FinderSettings& fresh);
// ActiveFinderFlag from the user's 'ActiveTormida' row "0" or "1" (value in Feld3); a
// missing row is added with "0".
void ReadActiveFinderFlag(const TormidaState& state, FinderSettings& fresh);
// WriteDbInterval and WriteDbIntervalCaption from 'WriteDB'/'Zeitinterval' or
// 'Timeinterval' (missing: 0); above 65535 the box and 65535.
void ReadWriteDbInterval(const TormidaState& state, FinderSettings& fresh);
// StartTable from the user's 'Starttabelle' row (value in Feld3; missing: added with
// "Bauteile"); an empty or unknown caption gives "Bauteile" in memory only.
void ReadStartTable(const TormidaState& state, FinderSettings& fresh);

}  // namespace startup

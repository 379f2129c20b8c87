#pragma once
// The one clock of the suite. Kelvana code never asks Qt or the system for the time:
// "now" comes from here, so tests can set and advance it.

#include <QDateTime>

namespace runtime {

class Clock {
public:
    // The current local date and time (seconds resolution is what the programs store).
    static QDateTime now();
    // Milliseconds of a monotonic clock, for intervals and time-outs.
    static qint64 monotonicMs();
    // Has local time conversions read the zone file once instead of on every conversion
    // (the C library checks the file each time while TZ is unset): a program calls it at
    // its start, before any thread runs. A TZ already set stays.
    static void readZoneOnce();

    // Tests: freeze the wall clock at a fixed time (the monotonic clock follows advances).
    static void set(const QDateTime& fixed);
    // Tests: move the frozen clock on (wall and monotonic).
    static void advance(qint64 milliseconds);
    // Tests: hold the monotonic clock still as well, so that only advance() moves it, for
    // a rule of time that must not depend on how fast the machine runs.
    static void holdMonotonic();
    // Tests: back to the real clocks (a held monotonic clock runs again).
    static void reset();
};

}  // namespace runtime

#include "platform/runtime/Clock.h"

#include <QElapsedTimer>

#include <mutex>
#include <optional>

namespace runtime {

namespace {

// The clock's one shared state: a frozen wall time while tests hold it, the milliseconds
// that advance() has added to the monotonic clock, and where a test holds that clock still.
struct ClockState {
    std::mutex mutex;
    std::optional<QDateTime> frozen;
    QElapsedTimer monotonic;
    qint64 advancedMs = 0;
    std::optional<qint64> monotonicHeldAt;

    ClockState() { monotonic.start(); }
};

ClockState& state()
{
    static ClockState instance;
    return instance;
}

QDateTime wholeSeconds(QDateTime dateTime)
{
    const QTime time = dateTime.time();
    dateTime.setTime(QTime(time.hour(), time.minute(), time.second()));
    return dateTime;
}

}  // namespace

QDateTime Clock::now()
{
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    if (clock.frozen)
        return wholeSeconds(*clock.frozen);
    // Whole seconds taken before the one conversion to local time (zones differ from UTC
    // by whole seconds): called at every step of long runs.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

qint64 Clock::monotonicMs()
{
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    return clock.monotonicHeldAt.value_or(clock.monotonic.elapsed()) + clock.advancedMs;
}

void Clock::set(const QDateTime& fixed)
{
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    clock.frozen = fixed;
}

void Clock::advance(qint64 milliseconds)
{
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    // Advancing a running clock freezes it at the real time first.
    if (!clock.frozen)
        clock.frozen = QDateTime::currentDateTime();
    clock.frozen = clock.frozen->addMSecs(milliseconds);
    // A monotonic clock only moves forward, whatever a test does to the wall clock.
    if (milliseconds > 0)
        clock.advancedMs += milliseconds;
}

void Clock::holdMonotonic()
{
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    if (!clock.monotonicHeldAt)
        clock.monotonicHeldAt = clock.monotonic.elapsed();
}

void Clock::reset()
{
    // The monotonic clock keeps what advances added, and a held one runs on from the real
    // time, which is later: it never runs backwards.
    ClockState& clock = state();
    std::lock_guard lock(clock.mutex);
    clock.frozen.reset();
    clock.monotonicHeldAt.reset();
}

void Clock::readZoneOnce()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

}  // namespace runtime

#pragma once
// Local time under another time zone while the object lives: sets TZ and has the C
// library read that zone, then restores the previous TZ.

#include <QByteArray>

class ScopedTimeZone {
public:
    // Switches local time to the zone (a TZ value such as "Europe/Berlin").
    explicit ScopedTimeZone(const char* zone);
    // Switches back to the zone before.
    ~ScopedTimeZone();

    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
    bool hadPrevious_ = false;
};

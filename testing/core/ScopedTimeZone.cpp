#include "testing/core/ScopedTimeZone.h"

#include <QtGlobal>

#include <ctime>

ScopedTimeZone::ScopedTimeZone(const char* zone)
    : previous_(qgetenv("TZ")), hadPrevious_(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    // The C library reads the zone once per change of TZ; tzset makes that happen now.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (hadPrevious_)
        qputenv("TZ", previous_);
    else
        qunsetenv("TZ");
    tzset();
}

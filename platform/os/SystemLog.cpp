#include "platform/os/SystemLog.h"

#include <syslog.h>

namespace os {

void logSystemWarning(const QString& text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    // Without openlog() the tag is the program's own name.
    ::syslog(LOG_USER | LOG_WARNING, "%s", line.toUtf8().constData());
}

}  // namespace os

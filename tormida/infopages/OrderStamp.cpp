/*
 * Cuts the last sixteen characters into twelve stamp digits and an extension, then lets QDate and
 * QTime reject impossible values such as month 13.
 */
#include "tormida/infopages/OrderStamp.h"

namespace infopages {

std::optional<QDateTime> dispatchTimeOf(const QString& path)
{
    if (path.size() < 16)
        return std::nullopt;
    const QString stamp = path.right(16).left(12);
    // Checked character by character, because toInt would also accept a sign, as in "+5".
    for (const QChar ch : stamp)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    auto part = [&stamp](int at) { return stamp.mid(at, 2).toInt(); };
    const QDate date(2000 + part(0), part(2), part(4));
    const QTime time(part(6), part(8), part(10));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

}  // namespace infopages

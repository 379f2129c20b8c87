#include "common/orders/OrderClaims.h"

#include "platform/os/OpenFolder.h"
#include "platform/runtime/Text.h"

namespace orders {

QString ClaimedName(const QString& name, const QString& executor)
{
    return name + kClaimMark + executor;
}

QString releasedNameOf(const QString& name)
{
    const qsizetype claim = name.indexOf(kClaimMark);
    return claim < 0 ? name : name.left(claim);
}

QSet<QString> claimedReleasedNames(const QString& orderDirectory)
{
    QSet<QString> claimed;
    for (const QString& name : os::OpenFolder::openRoot(orderDirectory).list({{}, false}).files)
        if (name.contains(kClaimMark))
            claimed.insert(runtime::upper(releasedNameOf(name)));
    return claimed;
}

}  // namespace orders

#pragma once
// The finder's eight document tables by DocTableIndex (1 to 8): their type words, which
// key the saved filters, in index order.

#include <QString>

#include <array>

namespace filterengine {

inline const std::array<QString, 8> kDocTableTypeWords{
    QStringLiteral("Part"), QStringLiteral("SheetM"), QStringLiteral("Assemb"), QStringLiteral("Draft"),
    QStringLiteral("Weld"), QStringLiteral("STbl1"),  QStringLiteral("STbl2"),  QStringLiteral("STbl3"),
};

}  // namespace filterengine

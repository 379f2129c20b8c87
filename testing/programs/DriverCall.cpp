/*
 * Reads a driver's two arguments and provides its immediate exit.
 */
#include "testing/programs/DriverCall.h"

#include "testing/programs/DriverUi.h"

#include <cstdlib>

namespace signaldriver {

std::optional<DriverCall> readDriverCall(int argc, char** argv)
{
    if (argc != 3)
        return std::nullopt;
    return DriverCall{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
}

QString deletedDocument(const QString& root)
{
    return root + QStringLiteral("/cad/Welle.par");
}

void leaveState()
{
    // Unlike exit, _Exit runs no static destructors or atexit handlers on the way out.
    std::_Exit(kStateLeft);
}

}  // namespace signaldriver

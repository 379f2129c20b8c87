/*
 * Matches only the end of the given name, so a path and a bare file name answer alike.
 */
#include "testing/sourceguard/TestSupport.h"

#include <QRegularExpression>

namespace sourceguard {

bool isTestSupport(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((_test\.cpp|(Tests?|Fixture|Recorder|TestTree|TestTable)\.(h|cpp))$)"));
    return pattern.match(name).hasMatch();
}

}  // namespace sourceguard

/*
 * Tells tests and their support from production code by the ending of the name alone, minding
 * case.
 */
#include "testing/sourceguard/SourceFiles.h"

#include <QRegularExpression>

namespace sourceguard {

bool isTestSupport(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(R"((_test\.cpp|Tests?\.(h|cpp)|Fixture\.(h|cpp))$)"));
    return pattern.match(name).hasMatch();
}

}  // namespace sourceguard

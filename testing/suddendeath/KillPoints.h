#pragma once
// For tests: a program ended by SIGKILL at fixed system calls. strace runs it once to list
// the calls it makes from a given line on; then strace runs it again for each listed call of
// the kinds that change files, ending it on entering that call (strace's own injection,
// counted per kind of call from the program's start, so the same call each time).

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace suddendeath {

// The occurrence-th call of its kind (say "renameat2") since the program started.
struct KillPoint {
    QByteArray call;
    int occurrence = 0;
};

// A program as strace starts it.
struct TracedProgram {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// The calls that change files or their names, which a kill point is set on.
const QList<QByteArray>& fileChangingCalls();

// The calls of the kinds in fileChangingCalls that run makes from the first call whose line
// names from on (a path, or a mark such as "close(-7201)"); every strideOfWrites-th only of
// the page writes (write, pwrite64), which all leave the same. whyNot tells why there are
// none: no strace, or a sandbox that forbids tracing, or a run that failed.
std::vector<KillPoint> killPointsOf(const TracedProgram& run, const QByteArray& from, int strideOfWrites,
                                    QString& whyNot);

// Runs run until point ends it; true when it ended by SIGKILL there, false when it ended
// otherwise (output then holds what it wrote).
bool runKilledAt(const TracedProgram& run, const KillPoint& point, QString& output);

}  // namespace suddendeath

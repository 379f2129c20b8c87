#pragma once
// For tests: the writer processes of the test helper concurrent_writer (its modes are
// told there), started, read and stopped as the multi-process tests of the database need.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace writer_processes {

// Starts the helper on the database in a mode with a tag, and with a busy timeout when
// timeoutMs is above 0; not yet waited for.
void startWriter(QProcess& process, const QString& database, const QString& mode, const QString& tag,
                 int timeoutMs = 0);
// The next line of the writer, trimmed; waits far longer than it takes (empty when it ended).
QByteArray nextLine(QProcess& process);
// The next line of the writer other than "waiting".
QByteArray nextReply(QProcess& process);
// Stops the writer (SIGSTOP) and waits until the kernel shows it stopped; false when it
// did not stop within a limit far beyond any machine's delay.
bool stop(const QProcess& process);
// Lets a stopped writer go on (SIGCONT).
void resume(const QProcess& process);

}  // namespace writer_processes

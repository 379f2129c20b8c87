#pragma once
// Another user's writes beside a benchmark's run: a second process (the benchmark
// program started again) that writes one short transaction every few milliseconds into
// the same database and times each from its begin to its commit, so that the benchmark
// tells how long another workstation waits for the run's locks.

#include <QProcess>
#include <QString>

#include <vector>

namespace benchsupport {

// The argument that makes the benchmark program the other user's writer.
inline constexpr char kOtherUserArgument[] = "--other-user";

// The writer's main, for the program started with kOtherUserArgument and the database's
// path: writes until its standard input closes, then prints each write's time in ms.
int runOtherUser(const QString& databasePath);

class OtherUserWrites {
public:
    // Starts the writer on the database and waits until it has written once.
    explicit OtherUserWrites(const QString& databasePath);
    // Ends the writer (when not yet stopped).
    ~OtherUserWrites();
    OtherUserWrites(const OtherUserWrites&) = delete;
    OtherUserWrites& operator=(const OtherUserWrites&) = delete;

    // Whether the writer is writing.
    bool started() const { return started_; }
    // Ends the writer and gives the times of its writes in ms (empty when it failed).
    std::vector<double> stop();

private:
    QProcess process_;
    bool started_ = false;
};

// The median and the longest of the times, as "median X ms, longest Y ms (N writes)".
QString describeWaits(std::vector<double> times);

}  // namespace benchsupport

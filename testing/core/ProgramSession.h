#pragma once
// A session that program processes started by a test share with it: one runtime folder in
// the test's root (private to the user, as a desktop session's is), and every other folder
// of the program pointed into the root, so that the test sees the window-title entries
// the programs register and nothing touches the real home folder.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

class QProcess;

class ProgramSession {
public:
    // Points this process's runtime folder at root/xdg and its other folders back to the
    // real ones (the programs' own environment carries root's); restores all on destruction.
    explicit ProgramSession(const QString& root);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // The environment of a program process: offscreen windows, home, configuration,
    // machine configuration and runtime folders in root.
    QProcessEnvironment environment() const;

private:
    QString root_;
    QByteArray previousRuntime_;
};

// Sends SIGTERM and checks that the process then ends in order: normally and with exit
// code 0, so its own handler ended it (the signal's default action would kill it), within
// limitMs, which judges a hang and not the machine's speed (on a quiet machine each program
// ends within 2 s). Prints how long the end took.
::testing::AssertionResult endsOnSigterm(QProcess& process, int limitMs = 120000);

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

// Sends SIGTERM and checks that the process then ends normally within limitMs with exit code 0.
::testing::AssertionResult endsOnSigterm(QProcess& process, int limitMs = 2000);

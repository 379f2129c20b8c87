#pragma once
// The offline executor of the claim tests (quandor/offline/claim_holder.cpp) as a process
// of its own on an order directory: started, waited for where it stops, killed.

#include <QProcess>
#include <QStringList>

class ExecutorProcess {
public:
    // Starts program on directory as computer in mode, its plots logged to log, its documents
    // those the database registers.
    ExecutorProcess(const QString& program, const QString& directory, const QString& computer, const QString& mode,
                    const QString& log, const QString& database)
    {
        process_.start(program, {directory, computer, mode, log, database});
    }
    ~ExecutorProcess()
    {
        if (process_.state() != QProcess::NotRunning)
            kill();
    }

    // The line it prints where it stops, without its line end; empty when it ended first.
    QString waitForStop()
    {
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(-1);
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // Lets one that stopped after reading ("queued") go on with its rows.
    void proceed()
    {
        process_.write("\n");
        process_.waitForBytesWritten(-1);
    }
    // Ends it with SIGKILL and waits until it has ended.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(-1);
    }
    // Waits until it ends by itself; its exit code, -1 when it crashed.
    int waitForEnd()
    {
        process_.waitForFinished(-1);
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

private:
    QProcess process_;
};

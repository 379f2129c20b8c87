/*
 * Finds the mail program, starts it with a list of arguments and turns its outcome into a text:
 * empty for success, otherwise the reason for the user. The check for a missing client and the
 * hand-over each look the program up anew, so one that vanishes in between is still reported. A
 * program that outlives the wait is left running, and its process object then owns itself.
 */
#include "platform/mail/DesktopMailClient.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace mail {

namespace desktop_mail_client {

constexpr int kQueryWaitMs = 5000;

// The program's executable: a path as it stands, a bare name searched in PATH.
QString executableOf(const QString& program)
{
    // A relative path with a slash counts from the current directory, and PATH is not searched for
    // it.
    if (program.contains(u'/')) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// The desktop entry that handles "mailto:" links, by xdg-mime; empty when none.
QString mailtoHandler()
{
    QProcess query;
    query.setProcessChannelMode(QProcess::SeparateChannels);
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/mailto")});
    // A query that did not start, hung, crashed or failed counts as no handler. The kill and
    // second wait end a hung one before its object is destroyed.
    if (!query.waitForFinished(kQueryWaitMs) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace desktop_mail_client

DesktopMailClient::DesktopMailClient(QString program, std::chrono::milliseconds wait)
    : program_(std::move(program)), wait_(wait)
{
}

QString DesktopMailClient::defaultProgram()
{
    // A variable that is set but empty counts as not set.
    const QString configured = qEnvironmentVariable("KELVANA_MAIL_PROGRAM");
    return configured.isEmpty() ? QStringLiteral("xdg-email") : configured;
}

QString DesktopMailClient::missingClient() const
{
    if (desktop_mail_client::executableOf(program_).isEmpty())
        return QStringLiteral("Das E-Mail-Programm '%1' ist nicht vorhanden.").arg(program_);
    // Comparing the file name makes "/usr/bin/xdg-email" undergo the same check as the bare name.
    if (QFileInfo(program_).fileName() == QLatin1String("xdg-email") && desktop_mail_client::mailtoHandler().isEmpty())
        return QStringLiteral("Für E-Mail-Adressen ist kein E-Mail-Programm eingerichtet.");
    return {};
}

QString DesktopMailClient::handOver(const QStringList& arguments, std::shared_ptr<const AttachmentCopies> copies)
{
    const QString executable = desktop_mail_client::executableOf(program_);
    if (executable.isEmpty())
        return QStringLiteral("Das E-Mail-Programm '%1' ist nicht vorhanden.").arg(program_);
    // On the heap, since the process may outlive this call; each path below has to delete it or
    // arrange for that.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Standard output is dropped, while standard error stays readable for the refusal's text.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(executable, arguments);
    if (!process->waitForStarted()) {
        const QString reason = process->errorString();
        delete process;
        return QStringLiteral("Das E-Mail-Programm '%1' konnte nicht gestartet werden: %2").arg(program_, reason);
    }
    // waitForFinished also returns false for a process that has already ended, so the state
    // decides whether it is still running.
    if (!process->waitForFinished(static_cast<int>(wait_.count())) && process->state() != QProcess::NotRunning) {
        // The client holds its compose window: the process keeps running on its own and
        // its object goes when it ends (destroying it now would end the client); the
        // attachments' copies go with it.
        QObject::connect(process, &QProcess::finished, process, [process, copies] { process->deleteLater(); });
        return {};
    }
    const bool ok = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    // Output and exit code are read before the process object is deleted.
    const QString message = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    const int code = process->exitCode();
    delete process;
    if (ok)
        return {};
    return message.isEmpty() ? QStringLiteral("Das E-Mail-Programm '%1' hat die Nachricht abgelehnt (Ende %2).").arg(program_).arg(code)
                             : message;
}

}  // namespace mail

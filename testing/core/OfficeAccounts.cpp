/*
 * Makes throwaway system accounts and groups with the system's account tools and runs code or
 * programs under them. Names carry the process id of their maker, so a later run can find and
 * delete what a dead test process left behind. The object deletes what it made when it ends, so an
 * OfficeAccount pointer must not be used after that. Both ways of running as an account switch
 * identity through becomeAccount(), one in a thread of its own, the other in a child process.
 */
#include "testing/core/OfficeAccounts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Every name made here starts so, followed by the maker's process id and "x".
const QString kPrefix = QStringLiteral("kvt");

// The names of passwd or group file lines made by a test process that is gone.
QStringList namesOfGoneMakers(const QString& file)
{
    // The digits up to the "x" are the maker's process id: "kvt4711x1clerk" gives 4711.
    static const QRegularExpression made(QStringLiteral("^kvt(\\d+)x[a-z0-9]*$"));
    QStringList gone;
    QFile lines(file);
    if (!lines.open(QIODevice::ReadOnly))
        return gone;
    for (const QByteArray& line : lines.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line.left(line.indexOf(':')));
        const QRegularExpressionMatch match = made.match(name);
        // Signal 0 is not delivered and only tests whether the process exists. Only ESRCH counts
        // as gone; a process that may not be signalled gives EPERM and is still alive.
        if (match.hasMatch() && ::kill(match.captured(1).toInt(), 0) != 0 && errno == ESRCH)
            gone << name;
    }
    return gone;
}

// Takes the thread (or, in a child, the process) over to account's user and groups.
bool becomeAccount(uid_t uid, gid_t gid, const std::vector<gid_t>& groups)
{
    // The raw system calls change the calling thread alone, whereas the C library's wrappers would
    // change every thread of the process. The user comes last, because giving up root also gives
    // up the right to set groups.
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0 && ::syscall(SYS_setresgid, gid, gid, gid) == 0
           && ::syscall(SYS_setresuid, uid, uid, uid) == 0;
}

std::vector<gid_t> allGroups(const OfficeAccount& account)
{
    // setgroups replaces the whole list, so the account's own group is put in with the others.
    std::vector<gid_t> groups{account.gid};
    groups.insert(groups.end(), account.groups.begin(), account.groups.end());
    return groups;
}

}  // namespace

OfficeAccounts::OfficeAccounts()
{
    if (::geteuid() != 0) {
        whyNot_ = QStringLiteral("making accounts takes root's rights");
        return;
    }
    for (const QString& name : namesOfGoneMakers(QStringLiteral("/etc/passwd")))
        run(QStringLiteral("userdel"), {name});
    // The group file is read after the accounts are deleted, since userdel may already have
    // removed a group of the same name and groupdel refuses a group that is still some user's
    // primary one.
    for (const QString& name : namesOfGoneMakers(QStringLiteral("/etc/group")))
        run(QStringLiteral("groupdel"), {name});
    // Drops any message run() left about a leftover it could not delete.
    whyNot_.clear();
}

OfficeAccounts::~OfficeAccounts()
{
    for (const auto& account : accounts_)
        run(QStringLiteral("userdel"), {account->name});
    for (const QString& group : groups_)
        run(QStringLiteral("groupdel"), {group});
}

QString OfficeAccounts::uniqueName(const QString& tag)
{
    QString clean = tag.toLower();
    clean.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    // For process 4711 and a first name tagged "Sach-Bearbeiter 1" this gives
    // "kvt4711x1sachbearbeit": the tag loses its hyphen and space and is cut to 12 characters. The
    // counter keeps equal tags apart.
    return kPrefix + QString::number(::getpid()) + QLatin1Char('x') + QString::number(++made_) + clean.left(12);
}

bool OfficeAccounts::run(const QString& program, const QStringList& arguments)
{
    // The account tools lock the passwd and group files: another test making accounts at
    // the same time makes them refuse for a moment.
    for (int attempt = 0; attempt < 240; ++attempt) {
        QProcess tool;
        // Brings the tool's error messages into readAll(), where the search for "lock" needs them.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        if (!tool.waitForFinished(60000)) {
            whyNot_ = program + QStringLiteral(" did not run: ") + tool.errorString();
            return false;
        }
        const QByteArray said = tool.readAll();
        if (tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
            return true;
        whyNot_ = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                  + QString::fromLocal8Bit(said).trimmed();
        if (!said.contains("lock"))
            return false;
        // With up to 240 attempts, the pauses add up to 60 seconds at most, besides the time the
        // tools take.
        QThread::msleep(250);
    }
    return false;
}

QString OfficeAccounts::addGroup(const QString& tag)
{
    if (!available())
        return {};
    const QString name = uniqueName(tag);
    if (!run(QStringLiteral("groupadd"), {name}))
        return {};
    // Noted only once groupadd has succeeded, so the destructor deletes no group that was not made
    // here.
    groups_ << name;
    return name;
}

gid_t OfficeAccounts::groupId(const QString& group) const
{
    const struct group* entry = ::getgrnam(group.toUtf8().constData());
    return entry != nullptr ? entry->gr_gid : gid_t(-1);
}

const OfficeAccount* OfficeAccounts::addAccount(const QString& tag, const QStringList& groups)
{
    if (!available())
        return nullptr;
    const QString name = uniqueName(tag);
    // No home folder is made, the account gets a group of its own name, and its shell admits no
    // login.
    QStringList arguments{QStringLiteral("-M"), QStringLiteral("-U"), QStringLiteral("-s"), QStringLiteral("/usr/sbin/nologin")};
    if (!groups.isEmpty())
        arguments << QStringLiteral("-G") << groups.join(QLatin1Char(','));
    if (!run(QStringLiteral("useradd"), arguments << name))
        return nullptr;
    auto account = std::make_unique<OfficeAccount>();
    account->name = name;
    if (const struct passwd* entry = ::getpwnam(name.toUtf8().constData())) {
        account->uid = entry->pw_uid;
        account->gid = entry->pw_gid;
    }
    for (const QString& group : groups)
        account->groups.push_back(groupId(group));
    accounts_.push_back(std::move(account));
    // The vector holds owning pointers, so this address stays valid when later accounts make it
    // grow.
    return accounts_.back().get();
}

bool runAsAccount(const OfficeAccount& account, const std::function<void()>& work)
{
    bool became = false;
    const std::vector<gid_t> groups = allGroups(account);
    // The identity ends with this thread, so the caller's thread keeps its own and needs no switch
    // back. work must not let an exception out, as that would end the whole process.
    std::thread thread([&] {
        became = becomeAccount(account.uid, account.gid, groups);
        if (became)
            work();
    });
    thread.join();
    return became;
}

void startProgramAs(QProcess& process, const OfficeAccount& account, const QString& program,
                    const QStringList& arguments, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec. The group list is built beforehand and captured by
    // value, so that the child need not allocate memory there.
    process.setChildProcessModifier([groups = allGroups(account), uid = account.uid, gid = account.gid] {
        // Ends the child rather than let the program start with the caller's rights.
        if (!becomeAccount(uid, gid, groups))
            ::_exit(127);
        ::umask(022);
    });
    process.start(program, arguments);
}

AccountRun runProgramAs(const OfficeAccount& account, const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    startProgramAs(process, account, program, arguments, environment);
    AccountRun outcome;
    if (!process.waitForStarted(30000))
        return outcome;
    if (!process.waitForFinished(timeoutMs)) {
        // A killed program does not count as a normal exit, so exitCode keeps its initial value,
        // while the output read so far is still returned.
        process.kill();
        process.waitForFinished(10000);
    }
    outcome.output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    return outcome;
}

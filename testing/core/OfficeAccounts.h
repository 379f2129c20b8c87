#pragma once
// Real accounts of this machine for the tests of an office of several users: groups and
// accounts made by groupadd and useradd (each account with its personal group, as Debian
// gives every account one) and removed again when the object ends. Making them takes
// root's rights: without them available() is false and the test skips.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include <sys/types.h>

class QProcess;

// One account made for a test.
struct OfficeAccount {
    QString name;
    uid_t uid = 0;
    gid_t gid = 0;              // its personal group
    std::vector<gid_t> groups;  // its further groups
};

class OfficeAccounts {
public:
    // Removes what an earlier test process that is gone left of its accounts and groups.
    OfficeAccounts();
    // Removes every account and group it made.
    ~OfficeAccounts();
    OfficeAccounts(const OfficeAccounts&) = delete;
    OfficeAccounts& operator=(const OfficeAccounts&) = delete;

    // Whether accounts can be made here; why not otherwise.
    bool available() const { return whyNot_.isEmpty(); }
    const QString& whyNot() const { return whyNot_; }

    // Makes a group named after tag; its name (empty when it could not be made, whyNot() tells).
    QString addGroup(const QString& tag);
    // The id of a group made by addGroup.
    gid_t groupId(const QString& group) const;
    // Makes an account named after tag, a member of groups (made by addGroup); null when it
    // could not be made (whyNot() tells). It lives as long as this object.
    const OfficeAccount* addAccount(const QString& tag, const QStringList& groups = {});

private:
    QString uniqueName(const QString& tag);
    bool run(const QString& program, const QStringList& arguments);

    QString whyNot_;
    QStringList groups_;
    std::vector<std::unique_ptr<OfficeAccount>> accounts_;
    int made_ = 0;
};

// Runs work on a thread of its own acting as account (its user, its personal group and
// further groups, umask 022 as a login gives) and waits for it to end; false, work not run,
// when the thread could not become the account.
bool runAsAccount(const OfficeAccount& account, const std::function<void()>& work);

// The outcome of a program run as an account.
struct AccountRun {
    int exitCode = -1;  // -1 when it did not start or did not end normally
    QByteArray output;  // its standard output and error
};
// Starts program with arguments as account (user, personal group, further groups, umask 022)
// in environment, as process; not waited for.
void startProgramAs(QProcess& process, const OfficeAccount& account, const QString& program,
                    const QStringList& arguments, const QProcessEnvironment& environment);
// Runs program with arguments as account (as startProgramAs starts it) in environment, and
// waits at most timeoutMs for it to end (then kills it).
AccountRun runProgramAs(const OfficeAccount& account, const QString& program, const QStringList& arguments,
                        const QProcessEnvironment& environment, int timeoutMs = 120000);

#pragma once
// What another account of this system could do with a file, judged as the kernel judges it
// by the owner, group and mode of the file and of every folder on its way: a program that
// runs under an account of its own for the files of others (Quandor's unattended orders)
// reads and writes only where the account it acts for could itself. The way is walked
// through the door from the file system's root one folder at a time, never through a link,
// and the file is opened once on it.

#include "platform/os/OpenFolder.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

#include <sys/types.h>

struct stat;

namespace os {

// An account as its file access is judged: its user and every group it belongs to.
struct Account {
    uid_t uid = 0;
    std::vector<gid_t> groups;  // its personal group first, then its further groups
};

// The account of uid as the system's account database names it (getpwuid, getgrouplist);
// nothing when uid has no entry there. The groups of an account looked up serve again for
// ten seconds.
std::optional<Account> accountOf(uid_t uid);

// What an account is to do with a file or folder, to be combined.
enum AccessBits : unsigned { kMaySearch = 1, kMayWrite = 2, kMayRead = 4 };

// Whether account may do access (AccessBits) with the file of status by its owner, group and
// mode: the owner's bits when it is the owner, else the group's when one of its groups is the
// file's, else the others'. The superuser may do anything. ACLs are not judged.
bool permits(const Account& account, const struct stat& status, unsigned access);

// How a judgement for an account ended.
enum class AccountOutcome {
    Done,
    Missing,     // a folder on the way or the file itself is not there
    NotRegular,  // a link on the way or under the name, a relative path, a step "." or "..",
                 // no folder where one is walked, no regular file, or a file with a second name
    Denied,      // a folder on the way the account may not search, or the file or folder
                 // itself may not be used as asked
    Unknown,     // no account to judge for
    Failed,      // the system refused a look: error tells why
};

// A folder as an account reaches it.
struct AccountFolder {
    AccountOutcome outcome = AccountOutcome::Failed;
    OpenFolder folder;  // open when Done; else why not in its error() (EACCES where the account may not)
    FileIdentity identity{};
    int error = 0;  // an errno when Failed
};

// A regular file opened to read as an account reaches it.
struct AccountFile {
    AccountOutcome outcome = AccountOutcome::Failed;
    OpenFile file;  // open when Done
    FileIdentity identity{};
    QString folder;  // the path of its folder as walked
    FileIdentity folderIdentity{};
    int error = 0;  // an errno when Failed
};

// The walks of one judging account through the file system, keeping the folders it reached
// to read in (up to a bound), so that a run of many files in a few folders walks each once.
class AccountWalk {
public:
    // Walks for account; none: every judgement ends Unknown.
    explicit AccountWalk(std::optional<Account> account);

    // The account judged for.
    const std::optional<Account>& account() const { return account_; }

    // The regular file at the absolute path (its steps separated by "/" alone), opened to read
    // once its every folder was found one the account may search and the file one it may read.
    AccountFile file(const QString& path);
    // The folder at the absolute path reached as file() reaches a file's folder, the account
    // allowed access (AccessBits, search always among them) in the folder itself. Never kept.
    AccountFolder folder(const QString& path, unsigned access) const;

private:
    // The folder at path the account may search, kept.
    const AccountFolder& searchable(const QString& path);

    std::optional<Account> account_;
    std::map<QString, AccountFolder> kept_;
};

}  // namespace os

#pragma once
// The one check of a document an order names, passed before a run reads or writes anything
// of it. Anyone may write an order, and the run acts for her with rights of its own; so the
// document must be one the database registers (by the bytes of its path), reached from the
// file system's root with no link in any step of its path, and one the order's author (the
// owner of the order file) could read herself: owner, group and mode of every folder on
// the way and of the file judged against her account and its groups. The file is opened
// once there; what the run reads of it comes from that open file (a private copy of it for
// the CAD application), and it places outputs only where the author could put them. Any
// other path is refused with a text that names it.

#include "platform/os/AccountAccess.h"
#include "platform/os/OpenFolder.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace db { class Connection; }
namespace os {
class OutputFolder;
class PrivateCopy;
}  // namespace os

namespace orders {

// Which files an order may name.
enum class Registration {
    DocumentRow,  // an offline row: the filename of a row of a document table
    SentFile,     // a dispatch or copy order: that, an additional document, a TIFF document, or
                  // the configuration file beside a registered assembly, which the CAD formats send along
};

// A run's registrations, each path looked up once: in one read snapshot for a list
// (lookUp), else when it is first asked for.
class RegisteredFiles {
public:
    RegisteredFiles(const db::Connection& connection, Registration rule);

    // Looks up every path at once, in one read snapshot.
    void lookUp(const QStringList& paths);
    // Whether the database registers path under the rule (as looked up, else looked up now).
    bool registers(const QString& path) const;
    // The database asked.
    const db::Connection& connection() const { return *connection_; }

private:
    bool lookUpNow(const QString& path) const;

    const db::Connection* connection_;
    Registration rule_;
    mutable QHash<QString, bool> known_;
};

// The account of the owner of an order file (uid; none when not known), as judgements take it.
os::AccountWalk authorWalk(std::optional<quint32> owner);

// Why an order's document is refused.
enum class Refusal {
    None,
    NotRegistered,  // the database registers no such file
    NotRegular,     // a link on the way, no regular file, a second name
    Denied,         // the author could not read it
    UnknownAuthor,  // the order file's owner has no account here
    Missing,        // not there
    Unreadable,     // the system refused a look
};

class OrderDocument {
public:
    // Judges path for the author whose walk is given (its folders kept for the run's next documents).
    static OrderDocument judge(const RegisteredFiles& registered, const QString& path, os::AccountWalk& author);

    OrderDocument(OrderDocument&&) noexcept;
    OrderDocument& operator=(OrderDocument&&) noexcept;
    ~OrderDocument();

    // Whether the document passed the check; the refusal's text names the path otherwise.
    bool admitted() const { return refusal_ == Refusal::None; }
    Refusal refusal() const { return refusal_; }
    const QString& refusalText() const { return text_; }
    // Why the file could not be looked at (an errno: ENOENT when Missing); 0 otherwise.
    int error() const { return error_; }

    // The path judged, and the file opened there (open when admitted).
    const QString& path() const { return path_; }
    const os::OpenFile& file() const { return file_; }
    // The file's identity as opened.
    const os::FileIdentity& identity() const { return identity_; }
    // The author judged for.
    const std::optional<os::Account>& author() const { return author_; }

    // A private copy of the opened file under the document's name, for the CAD application,
    // made at the first call (as last saved: a brief hold of a writer waited out) and gone with
    // the document; empty when it cannot be made (copyError() tells why).
    QString privateCopy() const;
    int copyError() const;
    // Whether the path names this very file now, reached from the root with no link.
    bool stillStands() const;
    // Whether the author could change the file herself (an entry in its properties): write it,
    // and make files in its folder, where its new content takes its name.
    bool authorMayWrite() const;
    // The document's own folder, as its outputs are placed in it: the folder the check walked
    // (it takes nothing once another folder stands at its path). Not open when the document
    // was refused.
    const os::OutputFolder& ownFolder() const;

private:
    OrderDocument() = default;

    QString path_;
    Refusal refusal_ = Refusal::NotRegistered;
    QString text_;
    int error_ = 0;
    os::OpenFile file_;
    os::FileIdentity identity_{};
    QString folderPath_;
    os::FileIdentity folderIdentity_{};
    std::optional<os::Account> author_;
    mutable std::unique_ptr<os::PrivateCopy> copy_;
    mutable int copyError_ = 0;  // why no copy could be read (an errno)
    mutable std::unique_ptr<os::OutputFolder> ownFolder_;
};

// The text that refuses the file at path for an order's author as her walk ended at it
// (os::AccountWalk::file); empty when she could read it.
QString authorRefusalText(const os::AccountFile& file, const QString& path);

// A folder an order names for outputs (the PDF folder, the order's own folder), judged for
// the author: reached with no link, and one she could make files in herself.
struct AuthorFolder {
    std::unique_ptr<os::OutputFolder> folder;  // set when admitted
    QString refusalText;                       // names the folder otherwise
    bool admitted() const { return folder != nullptr; }
};
AuthorFolder writableFolderFor(const QString& path, const os::AccountWalk& author);

}  // namespace orders

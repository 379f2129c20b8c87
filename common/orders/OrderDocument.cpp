/*
 * Judges the files and folders an order names for the order's author and keeps what was opened for
 * later use. judge asks for the account, then the registration, then walks the path; the open file
 * and the identities of file and folder stay in the document. The later methods work from these
 * and compare identities, so a path that has come to name something else is noticed. Copy and
 * output folder are made when first asked for.
 */
#include "common/orders/OrderDocument.h"

#include "common/records/DocumentTables.h"
#include "common/records/RegisteredFiles.h"
#include "platform/cad/LockedFile.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateCopy.h"
#include "platform/runtime/SystemErrorText.h"

#include <cerrno>

#include <sys/stat.h>

namespace orders {

namespace order_document {

    const QString kNotThere = QStringLiteral("Datei ist im Verzeichnis nicht vorhanden!");
    const QString kUnknownAuthor = QStringLiteral("Der Besitzer der Auftragsdatei ist kein Benutzer dieses Systems!");

    // Whether an assembly registered beside the configuration file cfg names it: the same
    // bytes but for the ending, which the assembly has in any letter case.
    bool besideRegisteredAssembly(const db::Connection& connection, const QString& cfg)
    {
        if (cfg.right(4).compare(QStringLiteral(".cfg"), Qt::CaseInsensitive) != 0)
            return false;
        // Drops "cfg" but keeps the dot: "/K/Haupt.cfg" gives "/K/Haupt." and asks for
        // "/K/Haupt.asm". A row "/K/Haupt.ASM" then matches, as its stem has the same bytes; for
        // "/K/haupt.cfg" the same row is passed over.
        const QString stem = cfg.chopped(3);
        // The column's case-blind collation finds the rows; the bytes decide among them.
        static const QString query =
            QStringLiteral("SELECT filename FROM ") + records::kAssembTabelle + QStringLiteral(" WHERE filename = ?");
        for (const QVariantList& row : connection.allRows(query, {QString(stem + QStringLiteral("asm"))})) {
            const QString assembly = row.value(0).toString();
            if (assembly.chopped(3) == stem && assembly.right(3).compare(QStringLiteral("asm"), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // Gives an empty text for None and a fixed one without the path for Missing; the other texts
    // name the path. Unreadable leaves the switch and is the one case that uses error.
    QString fileRefusal(Refusal refusal, const QString& path, int error)
    {
        const QString file = QStringLiteral("Die Datei ") + path;
        switch (refusal) {
        case Refusal::None:
            return {};
        case Refusal::NotRegistered:
            return file + QStringLiteral(" ist in der Datenbank nicht eingetragen und wird nicht bearbeitet!");
        case Refusal::NotRegular:
            return file + QStringLiteral(" wird nicht bearbeitet: Ihr Pfad führt über eine Verknüpfung, oder sie ist "
                                         "keine gewöhnliche Datei!");
        case Refusal::Denied:
            return file + QStringLiteral(" wird nicht bearbeitet: Der Auftraggeber darf sie nicht lesen!");
        case Refusal::UnknownAuthor:
            return file + QStringLiteral(" wird nicht bearbeitet: ") + kUnknownAuthor;
        case Refusal::Missing:
            return kNotThere;
        case Refusal::Unreadable:
            break;
        }
        return runtime::withCause(file + QStringLiteral(" konnte nicht gelesen werden!"), error);
    }

    // Maps each outcome of a walk to a refusal; Failed leaves the switch and becomes Unreadable.
    Refusal refusalOf(os::AccountOutcome outcome)
    {
        switch (outcome) {
        case os::AccountOutcome::Done:
            return Refusal::None;
        case os::AccountOutcome::Missing:
            return Refusal::Missing;
        case os::AccountOutcome::NotRegular:
            return Refusal::NotRegular;
        case os::AccountOutcome::Denied:
            return Refusal::Denied;
        case os::AccountOutcome::Unknown:
            return Refusal::UnknownAuthor;
        case os::AccountOutcome::Failed:
            break;
        }
        return Refusal::Unreadable;
    }

    // Asks the open descriptor, not a path, so a rename in the meantime does not change the
    // answer. A closed descriptor gives nullopt, which equals no identity.
    std::optional<os::FileIdentity> identityOf(int fd)
    {
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0)
            return std::nullopt;
        return os::FileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
    }

}  // namespace order_document

// Keeps a pointer to the connection, which must outlive this object.
RegisteredFiles::RegisteredFiles(const db::Connection& connection, Registration rule)
    : connection_(&connection), rule_(rule)
{
}

bool RegisteredFiles::lookUpNow(const QString& path) const
{
    if (rule_ == Registration::DocumentRow)
        return records::DocumentTableNamesPath(*connection_, path);
    return records::DatabaseRegistersFile(*connection_, path)
           || order_document::besideRegisteredAssembly(*connection_, path);
}

void RegisteredFiles::lookUp(const QStringList& paths)
{
    // One snapshot for the whole list, so that the answers describe a single state of the database
    // even if others write meanwhile.
    const db::ReadSnapshot snapshot(*connection_);
    for (const QString& path : paths)
        if (!known_.contains(path))
            known_.insert(path, lookUpNow(path));
}

bool RegisteredFiles::registers(const QString& path) const
{
    const auto known = known_.constFind(path);
    // A path that lookUp did not take in is asked of the database at each call; the answer is not
    // stored.
    return known != known_.cend() ? *known : lookUpNow(path);
}

// An unknown owner gives a walk without an account, which judge turns into UnknownAuthor.
os::AccountWalk authorWalk(std::optional<quint32> owner)
{
    return os::AccountWalk(owner ? os::accountOf(uid_t(*owner)) : std::nullopt);
}

OrderDocument OrderDocument::judge(const RegisteredFiles& registered, const QString& path, os::AccountWalk& author)
{
    using namespace order_document;
    OrderDocument document;
    document.path_ = path;
    document.author_ = author.account();
    int error = 0;
    // The order matters: without an account nothing can be judged, and a path the database does
    // not register is refused before the file system is touched.
    if (!author.account()) {
        document.refusal_ = Refusal::UnknownAuthor;
    } else if (!registered.registers(path)) {
        document.refusal_ = Refusal::NotRegistered;
    } else {
        os::AccountFile file = author.file(path);
        document.refusal_ = refusalOf(file.outcome);
        error = file.error;
        // Takes over the open file, so that later reads use the very file that was judged.
        document.file_ = std::move(file.file);
        document.identity_ = file.identity;
        document.folderPath_ = file.folder;
        document.folderIdentity_ = file.folderIdentity;
    }
    // Missing is reported as ENOENT and Unreadable with the walk's own error; for the other
    // refusals error() stays 0.
    document.error_ = document.refusal_ == Refusal::Missing ? ENOENT : document.refusal_ == Refusal::Unreadable ? error : 0;
    document.text_ = fileRefusal(document.refusal_, path, error);
    return document;
}

// Defaulted here and not in the header, where PrivateCopy and OutputFolder are only declared and
// unique_ptr could not destroy them.
OrderDocument::OrderDocument(OrderDocument&&) noexcept = default;
OrderDocument& OrderDocument::operator=(OrderDocument&&) noexcept = default;
OrderDocument::~OrderDocument() = default;

QString OrderDocument::privateCopy() const
{
    if (!admitted())
        return {};
    // A copy once made is kept, so later calls return the same path.
    if (copy_)
        return copy_->path();
    // Read as last saved: a program writing the file just then is waited for, as the CAD
    // application waits for it when it opens a document.
    if (!cad::LockedFile::whileCopyLocked(file_.fd(), cad::kBriefHoldWait, [this] {
            copy_ = std::make_unique<os::PrivateCopy>(file_, os::splitPath(path_).name);
        })) {
        // Without an errno EAGAIN stands in, so that copyError() does not report 0 after a
        // failure.
        copyError_ = errno != 0 ? errno : EAGAIN;
        return {};
    }
    return copy_->path();
}

int OrderDocument::copyError() const
{
    // Once a copy object exists its own error counts, whatever an earlier attempt left in
    // copyError_.
    return copy_ ? copy_->error() : copyError_;
}

bool OrderDocument::stillStands() const
{
    if (!admitted())
        return false;
    // Opens the path anew from the root. A replacement with the same content has another inode and
    // fails the comparison, and so does a path that can no longer be opened.
    const os::OpenFile now = os::OpenFolder::openFromRoot(folderPath_).openFile(os::splitPath(path_).name);
    return order_document::identityOf(now.fd()) == identity_;
}

bool OrderDocument::authorMayWrite() const
{
    // Takes owner and mode from the open file as they are now, not as they were when it was
    // judged. author_ may be dereferenced because an admitted document has an account.
    struct stat status {};
    if (!admitted() || ::fstat(file_.fd(), &status) != 0 || !os::permits(*author_, status, os::kMayWrite))
        return false;
    // A new walk judges the folder's present rights, and its identity must still be that of the
    // folder the check passed through.
    const os::AccountFolder folder = os::AccountWalk(author_).folder(folderPath_, os::kMayWrite);
    return folder.outcome == os::AccountOutcome::Done && folder.identity == folderIdentity_;
}

const os::OutputFolder& OrderDocument::ownFolder() const
{
    if (!ownFolder_) {
        // Copied so that reach does not depend on this document, which may be moved while the
        // output folder lives on.
        const QString folder = folderPath_;
        const auto reach = [folder] {
            return folder.isEmpty() ? os::OpenFolder() : os::OpenFolder::openFromRoot(folder);
        };
        os::OpenFolder opened = admitted() ? reach() : os::OpenFolder();
        // The folder the check walked, or none.
        if (order_document::identityOf(opened.fd()) != folderIdentity_)
            opened = os::OpenFolder();
        ownFolder_ = std::make_unique<os::OutputFolder>(std::move(opened), reach);
    }
    return *ownFolder_;
}

QString authorRefusalText(const os::AccountFile& file, const QString& path)
{
    return order_document::fileRefusal(order_document::refusalOf(file.outcome), path, file.error);
}

AuthorFolder writableFolderFor(const QString& path, const os::AccountWalk& author)
{
    AuthorFolder judged;
    // Asks for write permission on the folder itself, which is what making files in it takes.
    os::AccountFolder folder = author.folder(path, os::kMayWrite);
    const QString named = QStringLiteral("Das Verzeichnis ") + path;
    switch (folder.outcome) {
    case os::AccountOutcome::Done: {
        const std::optional<os::Account> account = author.account();
        // The callback holds path and account by value, as it may run after the caller's walk is
        // gone. It walks anew each time, so a folder the author may no longer write to is not
        // handed out again.
        judged.folder = std::make_unique<os::OutputFolder>(std::move(folder.folder), [path, account] {
            return os::AccountWalk(account).folder(path, os::kMayWrite).folder;
        });
        break;
    }
    case os::AccountOutcome::Missing:
        judged.refusalText = named + QStringLiteral(" ist nicht vorhanden!");
        break;
    case os::AccountOutcome::NotRegular:
        judged.refusalText = named + QStringLiteral(" wird nicht beschrieben: Sein Pfad führt über eine Verknüpfung, "
                                                    "oder es ist kein Verzeichnis!");
        break;
    case os::AccountOutcome::Denied:
        judged.refusalText =
            named + QStringLiteral(" wird nicht beschrieben: Der Auftraggeber darf dort keine Dateien anlegen!");
        break;
    case os::AccountOutcome::Unknown:
        judged.refusalText = named + QStringLiteral(" wird nicht beschrieben: ") + order_document::kUnknownAuthor;
        break;
    case os::AccountOutcome::Failed:
        judged.refusalText = runtime::withCause(named + QStringLiteral(" konnte nicht geöffnet werden!"), folder.error);
        break;
    }
    // folder is set in the Done case alone; the other cases leave it null and give a text, which
    // is what admitted() tells apart.
    return judged;
}

}  // namespace orders

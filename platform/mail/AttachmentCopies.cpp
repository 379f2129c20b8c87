/*
 * Turns a mail's attachments into private copies whose paths a mail client can take as plain text.
 * The constructor does the whole job: it sweeps old folders, makes a new one, then copies each
 * file under a cleaned name and notes its path. If it throws midway, the folder member is already
 * built and is destroyed again, so a half-made set does not stay behind.
 */
#include "platform/mail/AttachmentCopies.h"

#include "platform/mail/MailClient.h"
#include "platform/mail/MailError.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/PrivateWorkFolder.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace mail {

namespace attachment_copies {

    // The folder an attachment stands in: from its shared root down without a link, or
    // the user's own folder as it stands.
    os::OpenFolder folderOf(const Attachment& attachment, const QString& folder)
    {
        return attachment.root.isEmpty() ? os::OpenFolder::openRoot(folder) : os::openFolderFrom(attachment.root, folder);
    }

    // What the private folders are for, in their names.
    const QString kWorkPurpose = QStringLiteral("mail");

    Error notFound(const QString& path)
    {
        return Error(kAttachmentNotFound, QStringLiteral("Die Dateianlage '%1' ist nicht vorhanden.").arg(path));
    }

}  // namespace attachment_copies

AttachmentCopies::AttachmentCopies(const QList<Attachment>& attachments)
{
    using namespace attachment_copies;
    // Without attachments no folder is made: folder_ stays null and paths() is empty.
    if (attachments.isEmpty())
        return;
    // What mails of this user's ended runs left (killed while their client ran) goes first.
    os::removeEndedWorkFolders(kWorkPurpose);
    folder_ = std::make_unique<os::PrivateWorkFolder>(kWorkPurpose);
    // safeName cleans just the last part of a copy's path, so the folder above it is checked here;
    // a quote or comma there would reach the client too.
    if (!folder_->isMade() || !isSafePath(folder_->path()))
        throw Error(kFailure, QStringLiteral("Für die Dateianlagen kann kein eigener Ordner angelegt werden."));
    const os::OpenFolder own = os::OpenFolder::openRoot(folder_->path());
    for (const Attachment& attachment : attachments) {
        const QString path = QFileInfo(attachment.path).absoluteFilePath();
        const os::PathParts parts = os::splitPath(path);
        // Slots follow the copies already made, so two files both named "a.zip" become "1/a.zip"
        // and "2/a.zip".
        const QString slot = QString::number(paths_.size() + 1);
        const QString name = safeName(parts.name);
        const os::OpenFolder copyFolder = own.makeFolder(slot);
        if (folderOf(attachment, parts.folder).copyTo(parts.name, copyFolder, name) != os::WriteOutcome::Done)
            throw notFound(attachment.path);
        const QString copy = copyFolder.filePath(name);
        // The copy is measured, not the source, which may still change; a negative size skips the
        // check.
        if (attachment.size >= 0 && QFileInfo(copy).size() != attachment.size)
            throw Error(kAttachmentNotFound,
                        QStringLiteral("Die Dateianlage '%1' wurde seit der Prüfung verändert.").arg(attachment.path));
        paths_.append(copy);
    }
}

// Defaulted here because the header merely declares PrivateWorkFolder, and unique_ptr needs the
// complete type to destroy it.
AttachmentCopies::AttachmentCopies(AttachmentCopies&&) noexcept = default;
AttachmentCopies& AttachmentCopies::operator=(AttachmentCopies&&) noexcept = default;
AttachmentCopies::~AttachmentCopies() = default;

QString AttachmentCopies::safeName(const QString& name)
{
    QString safe;
    for (const QChar c : name)
        safe += c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u' ' ? c : u'_';
    // Trimming comes before the check of the first character: " -x" becomes "-x" and then "_-x".
    safe = safe.simplified();
    if (safe.startsWith(u'.') || safe.startsWith(u'-'))
        safe.prepend(u'_');
    return safe.isEmpty() ? QStringLiteral("Anlage") : safe;
}

bool AttachmentCopies::isSafePath(const QString& path)
{
    static const QRegularExpression kSafe(QStringLiteral(R"(\A[\p{L}\p{N}._/-]+( [\p{L}\p{N}._/-]+)*\z)"));
    return kSafe.match(path).hasMatch();
}

}  // namespace mail

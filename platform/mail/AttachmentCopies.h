#pragma once
// The copies a message's attachments are handed over as: each file opened at the moment
// of sending without following a link, a regular file of the size the user checked,
// copied into a private folder of the user's own (mode 0700, a PrivateWorkFolder) under a name
// the mail client cannot read as more than one attachment. The folder and its copies go with
// the object; what this user's killed runs left goes at the next mail.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace os {
class PrivateWorkFolder;
}

namespace mail {

struct Attachment;

class AttachmentCopies {
public:
    // Copies every attachment, the first as "1/<name>", the next as "2/<name>", …; throws
    // Error kAttachmentNotFound for a file that is missing, no regular file, a link, or of
    // another size than checked, and kFailure when the private folder cannot be made.
    explicit AttachmentCopies(const QList<Attachment>& attachments);
    AttachmentCopies(AttachmentCopies&&) noexcept;
    AttachmentCopies& operator=(AttachmentCopies&&) noexcept;
    ~AttachmentCopies();

    // The copies' paths in the attachments' order.
    const QStringList& paths() const { return paths_; }

    // name with every character but letters, digits, ".", "-", "_" and single inner
    // blanks made "_", never starting with "." or "-"; "Anlage" for an empty name.
    static QString safeName(const QString& name);
    // Whether path holds only what safeName leaves, plus "/".
    static bool isSafePath(const QString& path);

private:
    std::unique_ptr<os::PrivateWorkFolder> folder_;
    QStringList paths_;
};

}  // namespace mail

#pragma once
// The figures of the mail page: how many attachments the order mail would carry, and the
// caption of the zip choice with the archive's size.

#include <QString>

namespace send {

// The counts of the mail page's last set-up.
struct MailAttachmentCounts {
    qint64 ZipAttachmentCount = 0;        // 1 when the zip archive existed
    qint64 FolderAttachmentCount = 0;     // files in the order folder's tree
    qint64 OrderTextAttachmentCount = 0;  // 1 when the protocol existed
};

// The archive's count with the zip chosen, else the folder's; plus the protocol's when it is attached.
qint64 MailAttachmentCount(const MailAttachmentCounts& counts, bool zipChosen, bool protocolAttached);

// "Zip-Datei als Dateianlage verwenden. Dateigrösse: " with the size in KByte (KByteText)
// and " KByte." for an archive of bytes; the plain caption for bytes below 0 (no archive).
QString ZipChoiceCaption(qint64 bytes);

}  // namespace send

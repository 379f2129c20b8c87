/*
 * Works on figures the caller has already gathered: one function picks and adds counts, the other
 * puts a size into a caption.
 */
#include "quandor/send/MailPage.h"

#include "quandor/send/OrderZip.h"

namespace send {

qint64 MailAttachmentCount(const MailAttachmentCounts& counts, bool zipChosen, bool protocolAttached)
{
    const qint64 files = zipChosen ? counts.ZipAttachmentCount : counts.FolderAttachmentCount;
    return files + (protocolAttached ? counts.OrderTextAttachmentCount : 0);
}

QString ZipChoiceCaption(qint64 bytes)
{
    const QString caption = QStringLiteral("Zip-Datei als Dateianlage verwenden.");
    // Zero is a real size and is shown as such.
    if (bytes < 0)
        return caption;
    return caption + QStringLiteral(" Dateigrösse: ") + KByteText(bytes) + QStringLiteral(" KByte.");
}

}  // namespace send

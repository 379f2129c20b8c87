/*
 * Both ways out flush the same folder list: the destructor drops the result, while flush() throws
 * on failure.
 */
#include "platform/cad/BulkSaves.h"

#include "platform/cad/CadError.h"
#include "platform/runtime/SystemErrorText.h"

namespace cad {

BulkSaves::~BulkSaves()
{
    folders_.flush();
}

void BulkSaves::flush(const QString& source)
{
    // The cause comes from errno, so nothing that may change it belongs between the flush and this
    // throw.
    if (!folders_.flush())
        throw runtime::Error(errors::FileAccess, source,
                             QStringLiteral("Datei kann nicht geschrieben werden: ihr Verzeichniseintrag ist nicht auf "
                                            "dem Datenträger (%1)")
                                 .arg(runtime::systemErrorText(errno)));
}

}  // namespace cad

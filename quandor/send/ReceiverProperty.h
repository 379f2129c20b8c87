#pragma once
// The receiver of a dispatch order written into a document: a user-defined property named
// after the recipient's Kennung, valued with the order protocol's path, in the file's
// "Custom" set and as a row of the document type's user-defined-property table.

#include <QString>

#include <chrono>
#include <memory>

namespace cad {
class AutomationFactory;
class FileProperties;
}  // namespace cad
namespace db { class Connection; }
namespace orders { class OrderDocument; }
struct EventLog;

namespace send {

// What the writer works with; SEFileProperties is the shared file-properties slot, emptied
// as the writer leaves it; log keeps the journal of the file change and tells in its
// protocol what a failed change could not put back; openWait is how long opening the file
// waits for another program's brief hold (an unattended order waits, a window does not).
struct ReceiverWriteContext {
    const db::Connection& connection;
    const cad::AutomationFactory& automation;
    std::shared_ptr<cad::FileProperties>& SEFileProperties;
    EventLog& log;
    std::chrono::milliseconds openWait{};
    // The document as its order's check admitted it: the entry goes only into the file it
    // opened, while its path still names it with no link on the way, and only where the
    // order's author could change it herself.
    const orders::OrderDocument* judged = nullptr;
};

// WriteReceiverProperty: sets or adds the receiver in the file and its database row
// (name cut to 50, value to 255 characters), the row and the change time committed only
// after the file was saved, through the journal: a commit that fails puts the file back.
// True when both are written or the path is no CAD document;
// false with reasonText (beginning with a blank) when nothing was written: a missing file (or
// one that is no longer the file judged),
// a receiver that is no Kennung of the address table, a document without a row, a
// database or file failure. Shows nothing. A journal that cannot be written
// (filejournal::JournalNotWritten) is thrown on, nothing written, so that the run stops at it.
bool WriteReceiverProperty(const ReceiverWriteContext& context, const QString& documentPath, const QString& receiver,
                           const QString& orderFilePath, QString& reasonText);

}  // namespace send

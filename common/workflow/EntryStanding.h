#pragma once
// What a deletion of a document entry judges before it asks the user: the row's status
// (where the rights depend on it), the owner it asks about or passes, and who has the file
// in work. A colleague may release the document, take it over or check it out while the
// list stays loaded or a question is open: the deletion reads the standing again inside
// its transaction and deletes only while it is the one judged; otherwise it ends the
// transaction, tells what changed, and judges again.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;
namespace db { class Connection; }
namespace ui { class Ui; }

namespace workflow {

struct EntryStanding {
    std::optional<int16_t> status;  // nothing where the deletion judges no status
    QString owner;
    QStringList inWork;  // the holders of the file's in-work rows, "user (computer)", sorted

    friend bool operator==(const EntryStanding&, const EntryStanding&) = default;
};

// The holders of path's in-work rows as EntryStanding keeps them; none while checkInOutOn
// is not 1 (the in-work rows then stop nothing). Throws db::Error.
QStringList InWorkHolders(const db::Connection& connection, int16_t checkInOutOn, const QString& path);

// Tells that the document of documentLines changed since it was judged: a box "Dokument
// geändert" that names each fact as judged and as it is now. Shown only once the
// deletion's transaction has ended.
void TellStandingChanged(ui::Ui& ui, QWidget* window, const QString& documentLines, const EntryStanding& judged,
                         const EntryStanding& now);

}  // namespace workflow

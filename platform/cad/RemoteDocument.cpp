/*
 * Forwards document operations to the session under the document's number and keeps a local copy
 * of the property sets for editing. The copy is made on the first use of properties and compared
 * with sessionItems_, the last known session state, to find the edits still to be sent. A change
 * count decides whether the copy must be refreshed. Saving methods push the edits first, so the
 * session works with them.
 */
#include "platform/cad/RemoteDocument.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/RemoteConnection.h"
#include "platform/cad/SessionCodec.h"

namespace cad {

RemoteDocument::RemoteDocument(std::shared_ptr<RemoteConnection> connection, int id)
    : connection_(std::move(connection)), id_(id)
{
}

RemoteDocument::~RemoteDocument() = default;

// Puts the document's number in front of the arguments: for document 5, saveAs with x.par becomes
// doc.saveAs with 5 and x.par.
QVariant RemoteDocument::call(const QString& member, const QVariantList& args) const
{
    return connection_->call(QStringLiteral("doc.") + member, QVariantList{id_} + args);
}

QString RemoteDocument::fullName() const
{
    return call(QStringLiteral("fullName")).toString();
}

QString RemoteDocument::path() const
{
    return call(QStringLiteral("path")).toString();
}

QString RemoteDocument::name() const
{
    return call(QStringLiteral("name")).toString();
}

DocumentType RemoteDocument::type() const
{
    return DocumentType(call(QStringLiteral("type")).toInt());
}

bool RemoteDocument::readOnly() const
{
    return call(QStringLiteral("readOnly")).toBool();
}

int RemoteDocument::status() const
{
    return call(QStringLiteral("status")).toInt();
}

// The edits go first, so they are with the session before the status changes.
void RemoteDocument::setStatus(int status)
{
    pushPropertyChanges();
    call(QStringLiteral("setStatus"), {status});
}

void RemoteDocument::activate()
{
    call(QStringLiteral("activate"));
}

void RemoteDocument::save()
{
    pushPropertyChanges();
    call(QStringLiteral("save"));
}

void RemoteDocument::saveAs(const QString& fileName)
{
    pushPropertyChanges();
    call(QStringLiteral("saveAs"), {fileName});
}

void RemoteDocument::saveAsNew(const QString& fileName)
{
    pushPropertyChanges();
    call(QStringLiteral("saveAsNew"), {fileName});
}

void RemoteDocument::close(bool saveChanges)
{
    // Without saving, the copy's edits are not sent from here.
    if (saveChanges)
        pushPropertyChanges();
    call(QStringLiteral("close"), {saveChanges});
}

// Takes two calls, one for the content and one for the type, so it is worth avoiding when the copy
// is current.
std::unique_ptr<DocumentFile> RemoteDocument::fetchCopy() const
{
    const QByteArray content = call(QStringLiteral("content")).toByteArray();
    return std::make_unique<DocumentFile>(content, type(), OpenDocumentFirstIndex);
}

PropertySets& RemoteDocument::properties()
{
    // The count first: a change after it makes the content newer, never older.
    const quint64 changes = connection_->call(QStringLiteral("changeCount")).toULongLong();
    // With a stored count of 4, a session count of 4 returns the copy as it is, and 5 refreshes
    // it. If the session changes between the count and the fetch, the older count is stored and
    // the next use just refreshes once more.
    if (!copy_) {
        copy_ = fetchCopy();
        sessionItems_ = itemsOf(copy_->properties());
    } else if (changes != copyChangeCount_) {
        refreshCopy();
    }
    copyChangeCount_ = changes;
    return copy_->properties();
}

// Brings the copy to the session's state with the copy's own edits on top, changing
// only the items that differ, so that references to the others stay valid.
void RemoteDocument::refreshCopy()
{
    PropertySets& own = copy_->properties();
    // Say the copy last saw A=1 and B=1, the program set A=2 and the session now has B=3. Pending
    // is then A=2, the fresh copy becomes A=2 and B=3, and only B is changed in the program's own
    // sets.
    const QVariantList pending = itemChanges(sessionItems_, itemsOf(own));
    const std::unique_ptr<DocumentFile> fresh = fetchCopy();
    // Must be taken before the pending edits go into the fresh copy; otherwise they would count as
    // known to the session and never be sent.
    sessionItems_ = itemsOf(fresh->properties());
    applyItemChanges(fresh->properties(), pending);
    applyItemChanges(own, itemChanges(itemsOf(own), itemsOf(fresh->properties())));
}

// Sends the differences between the copy and the last known session state. Without a copy there
// are none, but a save is still passed on.
void RemoteDocument::sendPropertyChanges(bool save)
{
    CarriedSets now = copy_ ? itemsOf(copy_->properties()) : CarriedSets();
    const QVariantList changes = copy_ ? itemChanges(sessionItems_, now) : QVariantList();
    if (changes.isEmpty() && !save)
        return;
    // The first count is compared with the copy's and the second replaces it. With the copy at 4,
    // a reply of 4 and 5 moves it to 5 and saves a fetch; a reply of 6 and 7 leaves it at 4, so
    // the next properties call refreshes.
    QVariantList counts;
    try {
        counts = call(QStringLiteral("applyProperties"), {QVariant(changes), save}).toList();
    } catch (...) {
        // A save that fails drops the changes in the session: the copy goes with them.
        if (save)
            copy_.reset();
        // After a failed push without save the copy and its edits stay, so a later push sends them
        // again.
        throw;
    }
    if (!copy_)
        return;
    // This is the state taken before the call: edits that handlers made while it waited still
    // differ from it and remain pending.
    sessionItems_ = std::move(now);
    // The copy holds the session's state when nothing else changed it since the copy was made.
    if (counts.value(0).toULongLong() == copyChangeCount_)
        copyChangeCount_ = counts.value(1).toULongLong();
}

void RemoteDocument::pushPropertyChanges()
{
    sendPropertyChanges(false);
}

// Calls the session even when there are no edits, unlike pushPropertyChanges.
void RemoteDocument::saveProperties()
{
    sendPropertyChanges(true);
}

std::vector<Occurrence> RemoteDocument::occurrences()
{
    return occurrencesFrom(call(QStringLiteral("occurrences")));
}

// Null when the session answers with an empty value; otherwise the same object as for other uses
// of that document number.
std::shared_ptr<Document> RemoteDocument::occurrenceDocument(const Occurrence& occurrence)
{
    return connection_->document(call(QStringLiteral("occurrenceDocument"), {toVariant(occurrence)}));
}

QStringList RemoteDocument::modelLinks()
{
    return call(QStringLiteral("modelLinks")).toStringList();
}

void RemoteDocument::addModelLink(const QString& fileName)
{
    call(QStringLiteral("addModelLink"), {fileName});
}

// The result is decoded from the reply's bytes and belongs to the caller; later changes in the
// session do not show in it.
DrawingSheets RemoteDocument::sheets()
{
    return DrawingSheets::decode(call(QStringLiteral("sheets")).toByteArray());
}

void RemoteDocument::addTextBox(const TextBox& box)
{
    call(QStringLiteral("addTextBox"), {toVariant(box)});
}

DocumentVariables RemoteDocument::variables()
{
    return DocumentVariables::decode(call(QStringLiteral("variables")).toByteArray());
}

// The whole job is packed into one argument, and the call returns once the session has replied.
void RemoteDocument::print(const PrintJob& job)
{
    call(QStringLiteral("print"), {toVariant(job)});
}

void RemoteDocument::saveAsImage(const ImageRequest& request)
{
    call(QStringLiteral("saveAsImage"), {toVariant(request)});
}

}  // namespace cad

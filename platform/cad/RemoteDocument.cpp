#include "platform/cad/RemoteDocument.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertyTransfer.h"
#include "platform/cad/RemoteConnection.h"
#include "platform/cad/SessionCodec.h"

namespace cad {

RemoteDocument::RemoteDocument(std::shared_ptr<RemoteConnection> connection, int id)
    : connection_(std::move(connection)), id_(id)
{
}

RemoteDocument::~RemoteDocument() = default;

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

void RemoteDocument::close(bool saveChanges)
{
    if (saveChanges)
        pushPropertyChanges();
    call(QStringLiteral("close"), {saveChanges});
}

bool RemoteDocument::copyChanged() const
{
    if (copies_.empty())
        return false;
    PropertySets& sets = copies_.back()->properties();
    for (int number = sets.firstIndex(); number < sets.firstIndex() + sets.count(); ++number) {
        if (sets.item(number).isChanged())
            return true;
    }
    return false;
}

PropertySets& RemoteDocument::properties()
{
    if (!copyChanged()) {
        const quint64 changes = connection_->call(QStringLiteral("changeCount")).toULongLong();
        if (copies_.empty() || changes != copyChangeCount_) {
            const QByteArray content = call(QStringLiteral("content")).toByteArray();
            const DocumentType kind = type();
            copies_.push_back(std::make_unique<DocumentFile>(content, kind, OpenDocumentFirstIndex));
            copyChangeCount_ = changes;
        }
    }
    return copies_.back()->properties();
}

void RemoteDocument::pushPropertyChanges()
{
    if (!copyChanged())
        return;
    const QVariantList changes = takeChangedSets(copies_.back()->properties());
    call(QStringLiteral("applyProperties"), {QVariant(changes)});
    // The session counted the change; the copy already holds it.
    copyChangeCount_ = connection_->call(QStringLiteral("changeCount")).toULongLong();
}

void RemoteDocument::saveProperties()
{
    pushPropertyChanges();
}

std::vector<Occurrence> RemoteDocument::occurrences()
{
    return occurrencesFrom(call(QStringLiteral("occurrences")));
}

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

void RemoteDocument::print(const PrintJob& job)
{
    call(QStringLiteral("print"), {toVariant(job)});
}

void RemoteDocument::saveAsImage(const ImageRequest& request)
{
    call(QStringLiteral("saveAsImage"), {toVariant(request)});
}

}  // namespace cad

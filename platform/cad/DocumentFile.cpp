/*
 * Holds a document as decoded parts beside the compound file they came from, which stays the base
 * for the next write. Loading decodes the known streams; a full save encodes them over that base
 * and then takes the written bytes as the new base. A new document has no base until its first
 * full save, so its bytes are built from the parts alone.
 */
#include "platform/cad/DocumentFile.h"

#include "platform/cad/CadError.h"
#include "platform/cad/LockedFile.h"

namespace cad {

DocumentFile::DocumentFile(DocumentType type, int firstIndex)
    : type_(type), storage_(std::make_unique<PropertyStorage>(type, firstIndex))
{
}

// original_ is declared before storage_ in the class and so is built first; storage_ reads its
// property sets from it.
DocumentFile::DocumentFile(QByteArray bytes, DocumentType type, int firstIndex)
    : type_(type), original_(std::make_unique<CompoundFile>(std::move(bytes), FilePropertiesSource)),
      storage_(std::make_unique<PropertyStorage>(*original_, firstIndex))
{
    // A missing stream is no error: the links, sheets or variables just stay empty.
    if (const auto links = original_->stream(DocumentLinks::streamName()))
        links_ = DocumentLinks::decode(*links);
    if (const auto sheets = original_->stream(DrawingSheets::streamName()))
        sheets_ = DrawingSheets::decode(*sheets);
    if (const auto variables = original_->stream(DocumentVariables::streamName()))
        variables_ = DocumentVariables::decode(*variables);
    preview_ = original_->stream(previewStreamName()).value_or(QByteArray());
}

DocumentFile DocumentFile::load(const QString& path, int firstIndex)
{
    const LockedFile file = LockedFile::open(path, LockedFile::Access::Read, FilePropertiesSource);
    return DocumentFile(file.readAll(), documentTypeOfPath(path), firstIndex);
}

QString DocumentFile::previewStreamName()
{
    return QStringLiteral("Preview");
}

CompoundFile::Changes DocumentFile::ownStreams() const
{
    // An empty part becomes nullopt instead of zero bytes; toBytes leaves such a stream out of a
    // new file.
    const auto streamOrNothing = [](bool empty, const QByteArray& bytes) {
        return empty ? std::nullopt : std::optional<QByteArray>(bytes);
    };
    CompoundFile::Changes streams = storage_->changedStreams();
    streams[DocumentLinks::streamName()] = streamOrNothing(links_.isEmpty(), links_.encode());
    streams[DrawingSheets::streamName()] = streamOrNothing(sheets_.sheets.empty(), sheets_.encode());
    streams[DocumentVariables::streamName()] = streamOrNothing(variables_.items.empty(), variables_.encode());
    streams[previewStreamName()] = streamOrNothing(preview_.isEmpty(), preview_);
    return streams;
}

QByteArray DocumentFile::toBytes() const
{
    const CompoundFile::Changes streams = ownStreams();
    if (original_)
        return original_->rewritten(streams);
    std::vector<std::pair<QString, QByteArray>> list;
    for (const auto& [name, bytes] : streams) {
        if (bytes)
            list.emplace_back(name, *bytes);
    }
    return CompoundFile::create(list);
}

void DocumentFile::save(const QString& path)
{
    // A write that throws leaves the base and the unsaved marks as they were, since both change
    // only afterwards.
    QByteArray bytes = toBytes();
    LockedFile::write(path, bytes, FilePropertiesSource);
    storage_->markSaved();
    original_ = std::make_unique<CompoundFile>(std::move(bytes), FilePropertiesSource);
}

void DocumentFile::saveInto(LockedFile& file)
{
    QByteArray bytes = toBytes();
    file.replace(bytes);
    storage_->markSaved();
    original_ = std::make_unique<CompoundFile>(std::move(bytes), FilePropertiesSource);
}

void DocumentFile::savePropertiesInto(LockedFile& file)
{
    const CompoundFile::Changes streams = storage_->changedStreams();
    if (streams.empty())
        return;
    // Patches what the file holds now, not toBytes(), which would also write unsaved links,
    // sheets, variables and preview.
    const CompoundFile written(file.readAll(), FilePropertiesSource);
    file.replace(written.rewritten(streams));
    // The base needs the same streams: dropPropertyChanges() rebuilds the sets from it.
    if (original_)
        original_ = std::make_unique<CompoundFile>(original_->rewritten(streams), FilePropertiesSource);
    storage_->markSaved();
}

void DocumentFile::dropPropertyChanges()
{
    const int firstIndex = storage_->sets().firstIndex();
    storage_ = original_ ? std::make_unique<PropertyStorage>(*original_, firstIndex)
                         : std::make_unique<PropertyStorage>(type_, firstIndex);
}

}  // namespace cad

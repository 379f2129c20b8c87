/*
 * Reads the links stored in a compound file, queues changes to them, and writes them back or
 * copies the file with new properties. Both constructors list the links through readLinks;
 * replaceLink only queues a path pair, and saveAllLinks applies the queue to links read afresh
 * from disk. A copy also starts from the file on disk, so queued pairs don't reach it.
 */
#include "platform/cad/RevisionDocument.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertyStorage.h"

#include <QFileInfo>

namespace cad {

namespace {

constexpr quint32 DocumentNumberId = 2;
constexpr quint32 RevisionId = 3;

DocumentLinks linksOf(const CompoundFile& file)
{
    // A file without the links stream counts as having no links, not as an error.
    const std::optional<QByteArray> stream = file.stream(DocumentLinks::streamName());
    return stream ? DocumentLinks::decode(*stream) : DocumentLinks();
}

}  // namespace

RevisionDocument::RevisionDocument(const QString& path, std::chrono::milliseconds wait) : path_(path)
{
    // The temporary LockedFile lives until the end of this statement, so it is still open while
    // readLinks parses.
    readLinks(LockedFile::open(path, LockedFile::Access::Copy, RevisionManagerSource, wait).readAll());
}

RevisionDocument::RevisionDocument(const QString& path, const QByteArray& bytes) : path_(path)
{
    readLinks(bytes);
}

void RevisionDocument::readLinks(const QByteArray& bytes)
{
    const CompoundFile container(bytes, RevisionManagerSource);
    for (const LinkedFile& linked : linksOf(container).linkedFiles())
        linked_.append(std::make_unique<LinkedDocument>(*this, linked.fileName, linked.count));
}

void RevisionDocument::replaceLink(const QString& oldPath, const QString& newPath)
{
    replacements_.emplace_back(oldPath, newPath);
}

void RevisionDocument::saveAllLinks(const BeforeWrite& beforeWrite)
{
    if (replacements_.empty())
        return;
    LockedFile file = LockedFile::open(path_, LockedFile::Access::Write, RevisionManagerSource);
    // Read through the handle that later writes, so no other writer can slip in between.
    const QByteArray before = file.readAll();
    const CompoundFile container(before, RevisionManagerSource);
    DocumentLinks links = linksOf(container);
    for (const auto& [oldPath, newPath] : replacements_)
        links.replace(oldPath, newPath);
    const QByteArray after = container.rewritten({{DocumentLinks::streamName(), links.encode()}});
    // Runs before the file changes: if it throws, the file stays as it was and the queue is kept.
    if (beforeWrite)
        beforeWrite(file.target(), before, after);
    file.replace(after);
    // Reached only after a successful write, so a failed save can be retried.
    replacements_.clear();
}

void RevisionDocument::copy(const QString& newPath, const QString& newRevision, const QString& newDocumentName)
{
    if (QFileInfo::exists(newPath))
        throw runtime::Error(errors::FileExists, RevisionManagerSource,
                             QStringLiteral("Die Datei ist bereits vorhanden: ") + newPath);
    const LockedFile file = LockedFile::open(path_, LockedFile::Access::Copy, RevisionManagerSource);
    QByteArray bytes = file.readAll();
    const CompoundFile container(bytes, RevisionManagerSource);
    PropertyStorage storage(container, 0);
    if (PropertySet* project = storage.sets().find(QString::fromUtf16(sets::Project))) {
        if (!newDocumentName.isEmpty())
            project->itemById(DocumentNumberId).setValue(newDocumentName);
        if (!newRevision.isEmpty())
            project->itemById(RevisionId).setValue(newRevision);
    }
    // With no changed stream, the copy gets the source's exact bytes.
    const CompoundFile::Changes changes = storage.changedStreams();
    if (!changes.empty())
        bytes = container.rewritten(changes);
    LockedFile::create(newPath, bytes, RevisionManagerSource);
}

}  // namespace cad

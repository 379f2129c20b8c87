#pragma once
// A whole CAD document file in memory: its property sets, links, drawing sheets,
// variables and optional preview picture (PNG, stream "Preview"). Streams this model
// does not know are kept and written back unchanged. The CAD session keeps its open
// documents in this form; the samples tool writes documents with it.

#include "platform/cad/CompoundFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/DocumentVariables.h"
#include "platform/cad/DrawingSheets.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/PropertyStorage.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace cad {

class LockedFile;

class DocumentFile {
public:
    // A new, empty document of that type with its standard property sets; sets and
    // items are numbered from firstIndex.
    explicit DocumentFile(DocumentType type, int firstIndex = 0);
    // The document held in bytes; throws runtime::Error (FileAccess) when they are no
    // compound file or a stream of ours is damaged.
    DocumentFile(QByteArray bytes, DocumentType type, int firstIndex = 0);

    // Reads the document at path under a shared lock (errors as LockedFile::open).
    static DocumentFile load(const QString& path, int firstIndex = 0);
    // Writes the document to path: a new file, or an existing one replaced under its
    // exclusive lock. Afterwards the document counts as saved.
    void save(const QString& path);
    // Writes the document into a file held under its exclusive lock. Afterwards the
    // document counts as saved.
    void saveInto(LockedFile& file);
    // Writes the changed property sets into a file held under its exclusive lock; the
    // file's other streams stay as they are, as do this document's other changes. The
    // property sets count as saved afterwards.
    void savePropertiesInto(LockedFile& file);
    // Drops the property sets' changes not yet saved: the sets again as the file last read
    // or saved holds them (a new document's empty sets). References into the sets are void.
    void dropPropertyChanges();
    // The document as compound-file bytes.
    QByteArray toBytes() const;

    DocumentType type() const { return type_; }
    PropertySets& properties() { return storage_->sets(); }
    DocumentLinks& links() { return links_; }
    const DocumentLinks& links() const { return links_; }
    DrawingSheets& sheets() { return sheets_; }
    const DrawingSheets& sheets() const { return sheets_; }
    DocumentVariables& variables() { return variables_; }
    const DocumentVariables& variables() const { return variables_; }
    QByteArray& preview() { return preview_; }
    const QByteArray& preview() const { return preview_; }

    // The name of the stream that holds the preview picture.
    static QString previewStreamName();

private:
    CompoundFile::Changes ownStreams() const;

    DocumentType type_;
    std::unique_ptr<CompoundFile> original_;
    std::unique_ptr<PropertyStorage> storage_;
    DocumentLinks links_;
    DrawingSheets sheets_;
    DocumentVariables variables_;
    QByteArray preview_;
};

}  // namespace cad

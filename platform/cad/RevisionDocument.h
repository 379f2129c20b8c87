#pragma once
// A document opened in the revision manager: its saved links, which can be pointed at
// other files and saved, and copies of the file. The document holds no lock between
// calls: reading takes the file's copy lock (so a document the CAD system keeps open is
// read as last saved), writing its exclusive lock, briefly.

#include "platform/cad/BeforeWrite.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/LinkedDocuments.h"

#include <QString>

#include <chrono>
#include <utility>
#include <vector>

namespace cad {

class RevisionDocument {
public:
    // Reads the links of the document at path, a writer's hold waited for as long as wait;
    // throws runtime::Error as LockedFile::open does, FileAccess when it is no document file.
    explicit RevisionDocument(const QString& path, std::chrono::milliseconds wait = {});
    // The links of the document at path from its bytes, which its holder read under the
    // file's lock; the file is not opened again. Throws runtime::Error (FileAccess) when
    // they are no document file.
    RevisionDocument(const QString& path, const QByteArray& bytes);
    RevisionDocument(const RevisionDocument&) = delete;
    RevisionDocument& operator=(const RevisionDocument&) = delete;

    // The full path of the document.
    const QString& fullName() const { return path_; }
    // The files the document links to, as saved in its file.
    LinkedDocuments& linkedDocuments() { return linked_; }

    // Writes the replaced links into the file (under its exclusive lock; the other
    // streams keep their bytes), telling beforeWrite first. Throws runtime::Error as
    // opening for writing does.
    void saveAllLinks(const BeforeWrite& beforeWrite = {});
    // Copies the file as saved, with its links, to newPath; a non-empty newRevision and
    // newDocumentName go into the copy's document number and revision. Links replaced
    // but not saved are not in the copy. Throws runtime::Error: FileExists when newPath
    // exists or appears meanwhile (a copy never replaces a file), the errors of reading
    // the document and of writing the copy.
    void copy(const QString& newPath, const QString& newRevision, const QString& newDocumentName);

    // Points the links to oldPath at newPath (LinkedDocument::replace calls it).
    void replaceLink(const QString& oldPath, const QString& newPath);

private:
    // Lists the links the document's bytes hold.
    void readLinks(const QByteArray& bytes);

    QString path_;
    LinkedDocuments linked_;
    std::vector<std::pair<QString, QString>> replacements_;
};

}  // namespace cad

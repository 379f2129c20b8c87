#pragma once
// A file that a document opened in the revision manager links to.

#include <QString>

namespace cad {

class RevisionDocument;

class LinkedDocument {
public:
    LinkedDocument(RevisionDocument& owner, QString fullName, int occurrenceCount);

    // The full path of the linked file, as the document stores it.
    const QString& fullName() const { return fullName_; }
    // How often the document links the file (each occurrence once, whatever its quantity).
    int occurrenceCount() const { return occurrenceCount_; }
    // Points every link to this file at newPath instead; saveAllLinks on the document
    // writes the change into its file.
    void replace(const QString& newPath);

private:
    RevisionDocument* owner_;
    QString fullName_;
    int occurrenceCount_;
};

}  // namespace cad

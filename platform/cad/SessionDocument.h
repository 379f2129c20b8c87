#pragma once
// A document open in the in-process session: the document file in memory (property
// sets numbered from 1), held under its file lock (exclusive when writable, admitting only
// the revision manager's copy readers where the file system lets a held lock be split;
// shared when read-only) until it is closed. A new document has no file until it is saved.

#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/LockedFile.h"

#include <QString>

#include <memory>
#include <optional>

namespace cad {

class Session;

class SessionDocument : public Document, public std::enable_shared_from_this<SessionDocument> {
public:
    // Opens the document file at fileName for the session (errors as Application::open).
    static std::shared_ptr<SessionDocument> openFile(Session& session, const QString& fileName, bool readOnly);
    // A new document named name with the content of the template file (empty: none).
    static std::shared_ptr<SessionDocument> create(Session& session, DocumentType type, const QString& name,
                                                   const QString& templateFile);
    // A read-only document of a file that is not among the open documents (the document
    // of an occurrence); null when the file cannot be read.
    static std::shared_ptr<SessionDocument> reference(Session& session, const QString& fileName);

    QString fullName() const override;
    QString path() const override;
    QString name() const override;
    DocumentType type() const override;
    bool readOnly() const override;
    int status() const override;
    void setStatus(int status) override;

    void activate() override;
    void save() override;
    void saveAs(const QString& fileName) override;
    void saveAsNew(const QString& fileName) override;
    void close(bool saveChanges = false) override;

    PropertySets& properties() override;
    void saveProperties() override;

    std::vector<Occurrence> occurrences() override;
    std::shared_ptr<Document> occurrenceDocument(const Occurrence& occurrence) override;
    QStringList modelLinks() override;
    void addModelLink(const QString& fileName) override;
    DrawingSheets sheets() override;
    void addTextBox(const TextBox& box) override;
    DocumentVariables variables() override;

    void print(const PrintJob& job) override;
    void saveAsImage(const ImageRequest& request) override;

    // The full path without the checks of the automation members (empty while new).
    const QString& filePath() const { return fullName_; }
    // The name without the checks of the automation members.
    const QString& caption() const { return name_; }
    // The document file as it stands in memory (the stand-in window draws it).
    DocumentFile& file() { return file_; }
    // Places a file into an assembly as a new occurrence (the place-part command).
    void addOccurrence(const QString& fileName);
    // Detaches the document from its session (closed or the session ended); its file
    // lock is released.
    void detach();

private:
    SessionDocument(Session& session, DocumentFile file, std::optional<LockedFile> lock, QString fullName,
                    QString name, bool readOnly);

    Session& session(const QString& member) const;
    void checkWritable(const QString& member) const;
    void writeFile();
    // Makes the file at target (absolute, of the document's kind) the document's and writes
    // it there; a file standing there is replaced unless replace is false (FileExists then).
    void saveUnder(const QString& target, bool replace);
    void exportTo(const QString& fileName);

    std::weak_ptr<Session> session_;
    bool open_ = true;
    DocumentFile file_;
    std::optional<LockedFile> lock_;
    QString fullName_;
    QString name_;
    bool readOnly_;
};

}  // namespace cad

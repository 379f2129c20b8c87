#pragma once
// A document of cadhost's session as an attached program sees it. Its property sets are
// one copy of the session's, fetched when first used and brought up to date in place
// once the session changed (the copy's own edits stay), so references into it stay
// valid. The copy's edits go back to the session item by item (added, changed, deleted
// items) before a save or close, when an event's handlers finish, and with
// saveProperties, which also writes them into the document's file.

#include "platform/cad/Document.h"
#include "platform/cad/PropertyTransfer.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace cad {

class DocumentFile;
class RemoteConnection;

class RemoteDocument : public Document {
public:
    RemoteDocument(std::shared_ptr<RemoteConnection> connection, int id);
    ~RemoteDocument() override;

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

    // Hands the copy's property edits to the session (nothing when there are none).
    void pushPropertyChanges();

private:
    QVariant call(const QString& member, const QVariantList& args = {}) const;
    std::unique_ptr<DocumentFile> fetchCopy() const;
    void refreshCopy();
    void sendPropertyChanges(bool save);

    std::shared_ptr<RemoteConnection> connection_;
    int id_;
    std::unique_ptr<DocumentFile> copy_;
    CarriedSets sessionItems_;  // the session's items as the copy last saw them
    quint64 copyChangeCount_ = 0;
};

}  // namespace cad

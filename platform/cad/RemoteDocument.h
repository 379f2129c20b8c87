#pragma once
// A document of cadhost's session as an attached program sees it. Its property sets are
// a copy of the session's, fetched when first used and fetched again once the session
// changed, as long as the copy holds no changes; changed sets go back to the session
// with saveProperties, before a save or close, and when an event's handlers finish.
// Copies replaced by a newer one are kept, so references into them stay valid.

#include "platform/cad/Document.h"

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

    // Hands changed property sets of the copy to the session (nothing when unchanged).
    void pushPropertyChanges();

private:
    QVariant call(const QString& member, const QVariantList& args = {}) const;
    bool copyChanged() const;

    std::shared_ptr<RemoteConnection> connection_;
    int id_;
    std::vector<std::unique_ptr<DocumentFile>> copies_;  // the last one is current
    quint64 copyChangeCount_ = 0;
};

}  // namespace cad

/*
 * A session and a document wrapper that change one answer, the full name. The session fetches the
 * real document, passes its full name through the function and hands out a wrapper with the
 * result. The wrapper passes all other calls on to the real document, so saving, closing or
 * setting properties acts on the session's own state.
 */
#pragma once
// For tests: the in-process CAD session, reporting the full names of its documents as
// the CAD system does for files opened over a network share or as an assembly's master
// ("//server/share/a.asm", "a.asm!Master"): a rename function turns each real full name
// into the reported one; everything else is the session's own.

#include "platform/cad/Document.h"
#include "platform/cad/Session.h"

#include <functional>
#include <memory>

namespace workflow_test {

// The reported name is fixed when the wrapper is made. After saveAs it still gives the old one;
// asking the session for the document again gives a wrapper with the name of that moment.
class RenamedDocument : public cad::Document {
public:
    RenamedDocument(std::shared_ptr<cad::Document> inner, QString fullName)
        : inner_(std::move(inner)), fullName_(std::move(fullName))
    {
    }
    QString fullName() const override { return fullName_; }
    // Path and name stay the real ones, so they need not agree with the reported full name.
    QString path() const override { return inner_->path(); }
    QString name() const override { return inner_->name(); }
    cad::DocumentType type() const override { return inner_->type(); }
    bool readOnly() const override { return inner_->readOnly(); }
    int status() const override { return inner_->status(); }
    void setStatus(int status) override { inner_->setStatus(status); }
    void activate() override { inner_->activate(); }
    void save() override { inner_->save(); }
    void saveAs(const QString& fileName) override { inner_->saveAs(fileName); }
    void saveAsNew(const QString& fileName) override { inner_->saveAsNew(fileName); }
    void close(bool saveChanges = false) override { inner_->close(saveChanges); }
    cad::PropertySets& properties() override { return inner_->properties(); }
    void saveProperties() override { inner_->saveProperties(); }
    std::vector<cad::Occurrence> occurrences() override { return inner_->occurrences(); }
    std::shared_ptr<cad::Document> occurrenceDocument(const cad::Occurrence& occurrence) override
    {
        // A document reached through an occurrence comes back unwrapped and reports its real name.
        return inner_->occurrenceDocument(occurrence);
    }
    QStringList modelLinks() override { return inner_->modelLinks(); }
    void addModelLink(const QString& fileName) override { inner_->addModelLink(fileName); }
    cad::DrawingSheets sheets() override { return inner_->sheets(); }
    void addTextBox(const cad::TextBox& box) override { inner_->addTextBox(box); }
    cad::DocumentVariables variables() override { return inner_->variables(); }
    void print(const cad::PrintJob& job) override { inner_->print(job); }
    void saveAsImage(const cad::ImageRequest& request) override { inner_->saveAsImage(request); }

private:
    // Shared with the session, so the document outlives neither holder too early.
    std::shared_ptr<cad::Document> inner_;
    QString fullName_;
};

class RenamingSession : public cad::Session {
public:
    // The function runs at each call of document(), so whatever it captures by reference must live
    // as long as the session is used.
    explicit RenamingSession(std::function<QString(const QString&)> rename) : rename_(std::move(rename)) {}
    std::shared_ptr<cad::Document> document(int index) override
    {
        std::shared_ptr<cad::Document> inner = cad::Session::document(index);
        // The name is read before inner is moved into the wrapper; after the move the pointer
        // would be empty.
        const QString reported = rename_(inner->fullName());
        return std::make_shared<RenamedDocument>(std::move(inner), reported);
    }

private:
    std::function<QString(const QString&)> rename_;
};

}  // namespace workflow_test

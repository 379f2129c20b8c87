#pragma once
// The application events of the running CAD application. A program hooks an object of
// its own (Application::hookApplicationEvents) and overrides the handlers it needs; the
// application calls them inside the call that raised the event, before that call returns.

#include <memory>

namespace cad {

class Document;

class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    // Another document became the active one (raised before afterWindowActivate).
    virtual void afterActiveDocumentChange() {}
    // A document window became the active window.
    virtual void afterWindowActivate() {}
    // The document is about to be closed.
    virtual void beforeDocumentClose(const std::shared_ptr<Document>& document) { (void)document; }
    // The document is about to be written; what the handler puts into its property sets
    // is written with it.
    virtual void beforeDocumentSave(const std::shared_ptr<Document>& document) { (void)document; }
    // The document has been written; a save under a new name has renamed it, so its full
    // name is the new one.
    virtual void afterDocumentSave(const std::shared_ptr<Document>& document) { (void)document; }
    // The application is about to end.
    virtual void beforeQuit() {}
};

}  // namespace cad

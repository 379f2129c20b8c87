#pragma once
// The main window's sink of the CAD application's events: each event goes to the main
// window's handler of that name.

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/FileUIEvents.h"

class SolidEdgeEventSink : public cad::ApplicationEvents, public cad::FileUIEvents {
public:
    // Hands every event to window, which must outlive the sink's hooks.
    explicit SolidEdgeEventSink(MDIBrenvik& window) : window_(window) {}

    void afterActiveDocumentChange() override { window_.objSEAppEvents_AfterActiveDocumentChange(); }
    void afterWindowActivate() override { window_.objSEAppEvents_AfterWindowActivate(); }
    void beforeDocumentClose(const std::shared_ptr<cad::Document>& document) override
    {
        window_.objSEAppEvents_BeforeDocumentClose(document);
    }
    void beforeDocumentSave(const std::shared_ptr<cad::Document>& document) override
    {
        window_.objSEAppEvents_BeforeDocumentSave(document);
    }
    void afterDocumentSave(const std::shared_ptr<cad::Document>& document) override
    {
        window_.objSEAppEvents_AfterDocumentSave(document);
    }
    void beforeQuit() override { window_.objSEAppEvents_BeforeQuit(); }
    void onFileNewUI() override { window_.objSEFileUIEvents_OnFileNewUI(); }
    void onCreateInPlacePartUI() override { window_.objSEFileUIEvents_OnCreateInPlacePartUI(); }

private:
    MDIBrenvik& window_;
};

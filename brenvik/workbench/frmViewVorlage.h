#pragma once
// The template preview frmViewVorlage: shows the template drawing TemplatePreviewPath in
// a drawing viewer, placed over the main window; closing it gives the workbench's
// button CmViewVorlage back its "Vorlage" state.

#include <QWidget>

class FormDozezazAZ;
struct BrenvikState;
namespace cad { class DocumentViewer; }

class frmViewVorlage : public QWidget {
    Q_OBJECT

public:
    frmViewVorlage(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent = nullptr);

    // The load: place and size by the main window, then the template; a path that does
    // not end in "dft" or a file the viewer does not load is reported, the window stays empty.
    void load();
    // The unload: the button shows "Vorlage" again and TemplatePreviewOpen is cleared.
    void unload();

    cad::DocumentViewer* SEDraftVorlage;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    BrenvikState& state_;
    FormDozezazAZ& workbench_;
};

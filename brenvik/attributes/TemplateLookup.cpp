// The template drawing of register "Hauptwerte": the lookup of the drawing marked as
// template for the document's classification, the preview button, and the mark that
// makes a drawing a template.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmViewVorlage.h"
#include "common/attributes/TemplateDrawing.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace attributes {

// A failed lookup is reported here and gives an empty string, so the caller needs no exception
// handling of its own.
QString AttributeRegisters::FVorlage(const QStringList& characteristics)
{
    try {
        int count = 0;
        return LookUpTemplateDrawing(state_.DbConnection, characteristics, count);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Ermitteln der Vorlage!"), caught);
    }
    return QString();
}

// One button both opens and closes the preview, and TemplatePreviewOpen decides which. The caption
// follows that flag: "Bezeichn." while it is set, "Vorlage" otherwise. An empty path returns
// before flag and caption are touched.
void AttributeRegisters::CmViewVorlage_Click()
{
    QPushButton* button = form_.CmViewVorlage;
    const QString path = TxtPfadDateiVorlage->text();
    if (path.isEmpty()) {
        state_.ui->inform(QStringLiteral("Vorlage"), QStringLiteral("Es ist keine Vorlage vorhanden!"),
                          ui::Icon::Warning);
        return;
    }
    if (state_.TemplatePreviewOpen) {
        button->setText(QStringLiteral("Vorlage"));
        button->setIcon(form_.ImageList[2].value(2));
        state_.TemplatePreviewOpen = false;
        if (preview_)
            preview_->close();
        return;
    }
    button->setText(QStringLiteral("Bezeichn."));
    button->setIcon(form_.ImageList[2].value(12));
    state_.TemplatePreviewOpen = true;
    if (!QFileInfo(path).isFile()) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("DA-Zada: Datei im Verzeichnis nicht vorhanden"),
                          startup::missingFileText(path),
                          ui::Icon::Warning);
        return;
    }
    // The form is constructed with the state and not with a path, so the path is put there before
    // loading.
    state_.TemplatePreviewPath = path;
    try {
        if (!preview_) {
            preview_ = new frmViewVorlage(state_, form_, &form_);
            // Qt deletes the window once it has closed, so preview_ has to be null by then for the
            // test above to build a new one.
            preview_->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Loading comes first: if it throws, show is not reached and the message below appears
        // instead.
        preview_->load();
        preview_->show();
    } catch (const std::exception&) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Vorlage kann nicht aufgerufen werden!"),
                          ui::Icon::Warning);
    }
}

void AttributeRegisters::ChVorlage_Click()
{
    // Checking the box overwrites the text of the field; unchecking it leaves the field unchanged.
    if (ChVorlage->isChecked())
        form_.TxtEigenSE[6]->setText(QStringLiteral("KV_Vorlage"));
}

}  // namespace attributes

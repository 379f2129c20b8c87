// An unsaved active document of the CAD application: the new-document page preset to its
// type and the workbench put into the state a new document needs.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <exception>

namespace mdibrenvikactivedocnew {

// The presets of a document type.
struct NewDocumentType {
    int docType;
    const char* table;
    int closePicture;  // of the workbench's ToolbarBestandB, button 14
    const char* caption;
    int createPicture;  // of the page's ImageListCm
};

const NewDocumentType kNewDocumentTypes[] = {
    {1, "PartTabelle", 7, " Neues Solid Edge-Dokument Bauteil", 2},
    {2, "DraftTabelle", 8, " Neues Solid Edge-Dokument Zeichnung", 3},
    {3, "AssembTabelle", 9, " Neues Solid Edge-Dokument Baugruppe", 4},
    {4, "SheetMTabelle", 10, " Neues Solid Edge-Dokument Blechteil", 5},
    {6, "WeldTabelle", 11, " Neues Solid Edge-Dokument Schweißteil", 6},
};

constexpr int kCloseButton = 14;  // "Schließen" of ToolbarBestandB

}  // namespace mdibrenvikactivedocnew

void MDIBrenvik::DocSolidEdgeActiveDocNew()
{
    try {
        activeDocNewSteps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Hauptform: Fehler"),
                               QStringLiteral("Fehler beim Einlesen eines leeren Dokuments mit vorhandener Template!"),
                               caught);
    }
}

void MDIBrenvik::activeDocNewSteps()
{
    using namespace mdibrenvikactivedocnew;
    if (state_.SEActiveDocType == 0)
        return;
    // The page takes this document afresh: in its normal frame, unless the CAD program has
    // just announced a part made in place.
    if (!state_.InPlacePartAnnounced)
        state_.InPlacePartMode = false;
    formNeuSE().startEntry();
    FormDozezazAZ& workbench = formDozezazAZ();
    workbench.ChAlleDaten->setChecked(false);
    for (QWidget* control : {static_cast<QWidget*>(workbench.LabelDoku[65]), static_cast<QWidget*>(workbench.LabelDoku[52]),
                             static_cast<QWidget*>(workbench.ChAlleDaten), static_cast<QWidget*>(workbench.CmRevisionenVomTeil)})
        control->hide();
    for (const NewDocumentType& type : kNewDocumentTypes) {
        if (type.docType != state_.SEActiveDocType)
            continue;
        state_.CurrentTableName = QString::fromUtf8(type.table);
        workbench.ToolbarBestandB->setButtonIcon(kCloseButton, QIcon(workbench.ImageList[0].value(type.closePicture - 1)));
        if (type.docType == 2) {
            workbench.LabelDoku[65]->show();
            workbench.LabelDoku[52]->hide();
            workbench.ChAlleDaten->show();
            workbench.CmRevisionenVomTeil->show();
        }
        FormNeuSE& page = formNeuSE();
        page.LabelDAZadaNeu[0]->setText(QString::fromUtf8(type.caption));
        page.CmErstellenNeu->setIcon(page.ImageListCm.icon(type.createPicture));
        page.selectTypeByEvent(type.docType);
    }
    loadsave::SetTaskMenuButton(workbench, QStringLiteral("Aufgabe"), true);
    workbench.hide();
    // The page shown in place of the assistant hides it, so that "Assistent" shows it again.
    if (formAssistentSE_)
        formAssistentSE_->hide();
    formNeuSE().show();
    formNeuSE().focusNameEntry();
}

/*
 * Turns the workbench over to a document just created, whose values must already be in
 * CurrentDocument. Write protection is lifted first, then toolbars, registers and pictures are
 * set, and after that the key boxes, the header and the status bar are filled from the record.
 * Hiding the new-document pages and showing the workbench come last, when its content is complete.
 */
#include "brenvik/loadsave/ShowNewDocument.h"

#include "brenvik/loadsave/ShowStatusLabel.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace loadsave {

namespace shownewdocument {

// Button positions on the two toolbars, used below to set the type's pictures.
constexpr int kEditButton = 1;       // ToolbarBestandTop
constexpr int kCloseButton = 14;     // ToolbarBestandB

}  // namespace shownewdocument

void ShowNewDocument(BrenvikState& state, FormDozezazAZ& workbench, int imageNo, int docType)
{
    using namespace shownewdocument;
    const records::DocumentRecord& document = state.CurrentDocument;
    state.CurrentReadOnly = false;
    ApplyWriteProtection(state, workbench, false);
    ShowToolbarBestandB(state, workbench, QStringLiteral("YES"));
    for (int button : {2, 8, 10, 12}) {
        workbench.ToolbarBestandA->setStyle(button, ui::ButtonStyle::Default);
        workbench.ToolbarBestandA->setValue(button, false);
    }
    for (int frame : {11, 16, 12})
        workbench.FrmArray[size_t(frame)]->hide();
    workbench.ToolbarBestandA->hide();
    workbench.ToolbarBestandB->show();
    ShowToolbarBestandTop(state, workbench, QStringLiteral("YES"));
    // Register 0 is selected before the others are enabled; the loop starts at 1 and leaves its
    // enabled state alone.
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, true);
    // Picture numbers count from 1 and the list from 0, so imageNo 3 takes entry 2.
    workbench.ToolbarBestandB->setButtonIcon(kCloseButton, QIcon(workbench.ImageList[0].value(imageNo - 1)));
    // Type 6 shares the picture of type 5 and takes entry 4; other types use their own number, so
    // type 2 takes entry 1.
    const int editPicture = docType == 6 ? 5 : docType;
    workbench.ToolbarBestandTop->setButtonIcon(kEditButton, QIcon(workbench.ImageList[1].value(editPicture - 1)));
    // Only type 2 with a stored path gets the revision button and the ticked ChAlleDaten. For
    // other types these controls stay as they were, as nothing here hides them.
    if (docType == 2 && state.SEActiveDocHasPath) {
        workbench.CmRevisionenVomTeil->show();
        workbench.LabelDoku[52]->show();
        workbench.LabelDoku[65]->hide();
        workbench.ChAlleDaten->setChecked(true);
        workbench.ChAlleDaten->show();
    }
    SetTaskMenuButton(workbench, QStringLiteral("Auswahl"), true);

    workbench.TxtDokuBezVorh->setText(document.DokuBez);
    workbench.TxtDokuBezVorh->raise();
    // The null revision fills only the box. The record and the header below keep the empty value.
    workbench.TxtRevBezVorh->setText(document.RevBez.isEmpty() ? state.RevNullBez : document.RevBez);
    workbench.TxtRevBezVorh->raise();
    workbench.TxtDateiName->setText(document.Dateiname);
    workbench.Txtfilename->setText(document.filename);
    state.NoDocumentBound = false;
    // Read before the label is overwritten, so the label must hold the bare type word on entry; a
    // header left from an earlier call would be built into the new one. With the word Bauteil, no
    // CaptionText, name KV-1 and revision A, the result is " Bestehendes Dokument Bauteil KV-1
    // Rev. A".
    const QString typeWord = workbench.LblDAZadaBestand[0]->text();
    const QString header = document.CaptionText.isEmpty()
                               ? QString(QStringLiteral(" Bestehendes Dokument ") + typeWord + QLatin1Char(' '))
                               : QString(QLatin1Char(' ') + document.CaptionText + QLatin1Char(' ') + typeWord +
                                         QLatin1Char(' '));
    workbench.LblDAZadaBestand[0]->setText(header + document.DokuBez + QStringLiteral(" Rev. ") + document.RevBez);
    workbench.ChDokuEqualDatei->setEnabled(false);
    workbench.StatusBarDozezazAZ->setPanelText(2, document.Dateiname);
    workbench.StatusBarDozezazAZ->setPanelText(4, document.Folder);
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
    ShowStatusLabel(state, workbench, 0, 0, QString());
    workbench.ListBrowserFiles(workbench.FileZurBearbSE->path());
    workbench.hooks.HideNewDocumentPages();
    workbench.show();
}

}  // namespace loadsave

// The new-document page's toolbar: the template and storage-location pickers opened and
// closed, the CAD application's unsaved active document read into the page, the entries
// cleared and the program ended; and the folder options of a new drawing.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/records/DocumentLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace formneusetoolbar {

constexpr int kTemplate = 2;
constexpr int kActiveDocument = 4;
constexpr int kClearEntries = 6;
constexpr int kStorage = 8;
constexpr int kEnd = 10;

const QString kActiveCaption = QStringLiteral("Aktive Doku");
const QString kDrawingCaption = QStringLiteral("Dateiname Zchn.");

// What reading an active document of a type sets on the page and the workbench.
struct ActiveType {
    int16_t docType;
    const char* table;
    int workbenchPicture;
    const char* heading;
    int createPicture;
    const char* word;
    QRadioButton* FormNeuSE::*option;
    void (FormNeuSE::*handler)();
};

const ActiveType kActiveTypes[] = {
    {1, "PartTabelle", 7, " Neues Solid Edge-Dokument Bauteil", 2, "Bauteil", &FormNeuSE::OptSEPart,
     &FormNeuSE::OptSEPart_Click},
    {2, "DraftTabelle", 8, " Neues Solid Edge-Dokument Zeichnung", 3, "Zeichnung", &FormNeuSE::OptSEDraft,
     &FormNeuSE::OptSEDraft_Click},
    {3, "AssembTabelle", 9, " Neues Solid Edge-Dokument Baugruppe", 4, "Baugruppe", &FormNeuSE::OptSEAssemb,
     &FormNeuSE::OptSEAssemb_Click},
    {4, "SheetMTabelle", 10, " Neues Solid Edge-Dokument Blechteil", 5, "Blechteil", &FormNeuSE::OptSESheetM,
     &FormNeuSE::OptSESheetM_Click},
    {6, "WeldTabelle", 11, " Neues Solid Edge-Dokument Schweißteil", 6, "Schweißteil", &FormNeuSE::OptSEWeld,
     &FormNeuSE::OptSEWeld_Click},
};

ui::ImageList pageToolbarImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("document-open"), QStyle::SP_DialogOpenButton));
    images.add(ui::themeIcon(QStringLiteral("edit-clear"), QStyle::SP_DialogResetButton));
    images.add(ui::themeIcon(QStringLiteral("folder"), QStyle::SP_DirIcon));
    images.add(ui::themeIcon(QStringLiteral("go-up"), QStyle::SP_FileDialogToParent));
    images.add(ui::themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    images.add(ui::themeIcon(QStringLiteral("x-office-drawing"), QStyle::SP_FileDialogDetailedView));
    return images;
}

}  // namespace formneusetoolbar

void FormNeuSE::createPageToolbar()
{
    using namespace formneusetoolbar;
    ImageListNeuSE = pageToolbarImages();
    ToolbarNeuSE = new ui::ToolBar(this);
    ToolbarNeuSE->setObjectName(QStringLiteral("ToolbarNeuSE"));
    ToolbarNeuSE->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolbarNeuSE->setIconSize(QSize(16, 16));
    ToolbarNeuSE->addSeparatorButton();
    ToolbarNeuSE->addButton(QStringLiteral("Template"), QStringLiteral("Auswahl Standardtemplate"),
                            ui::ButtonStyle::Default, ImageListNeuSE.icon(5));
    ToolbarNeuSE->addSeparatorButton();
    ToolbarNeuSE->addButton(kActiveCaption, QStringLiteral("Lesen der aktiven Solid Edge-Datei"),
                            ui::ButtonStyle::Default, ImageListNeuSE.icon(1));
    ToolbarNeuSE->addSeparatorButton();
    ToolbarNeuSE->addButton(QStringLiteral("Löschen Eingabe"), QStringLiteral("Eingabe / Auswahl löschen"),
                            ui::ButtonStyle::Default, ImageListNeuSE.icon(2));
    ToolbarNeuSE->addSeparatorButton();
    ToolbarNeuSE->addButton(QStringLiteral("Speicherort"), QStringLiteral("Auswahl Speicherort für neue SE-Datei"),
                            ui::ButtonStyle::Default, ImageListNeuSE.icon(3));
    ToolbarNeuSE->addSeparatorButton();
    ToolbarNeuSE->addButton(QStringLiteral("Beenden"));
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, ToolbarNeuSE);
    connect(ToolbarNeuSE, &ui::ToolBar::buttonClicked, this, [this](int index) { ToolbarNeuSE_ButtonClick(index); });
}

void FormNeuSE::ToolbarNeuSE_ButtonClick(int index)
{
    using namespace formneusetoolbar;
    const QString caption = ToolbarNeuSE->caption(index);
    if (ToolbarNeuSE->style(index) == ui::ButtonStyle::Separator)
        return;
    if (state_.AssistantHandOver && caption != u"Löschen Eingabe") {
        // A check button toggled by the click keeps its former state.
        if (index == kTemplate || index == kStorage)
            ToolbarNeuSE->setValue(index, ToolbarNeuSE->style(index) == ui::ButtonStyle::Check);
        state_.ui->focus(this);
        if (state_.ui->askYesNo(QStringLiteral("Eingabe löschen?"),
                                QStringLiteral("Die Aufgabe\r\n     Neues Solid Edge-Dokument\r\nmuß zuerst beendet "
                                               "werden!\r\n(<Erstellen> oder <Löschen Eingabe>)\r\n\r\n"
                                               "Möchten Sie die Eingabe löschen?")))
            hooks.ClearNewDocumentEntries();
        return;
    }
    if (caption == u"Template")
        toggleTemplatePicker();
    else if (caption == kActiveCaption || caption == kDrawingCaption)
        readActiveDocument();
    else if (caption == u"Löschen Eingabe")
        hooks.ClearNewDocumentEntries();
    else if (caption == u"Speicherort")
        toggleStoragePicker();
    else if (caption == u"Beenden") {
        state_.ui->setBusy(true);
        hooks.UnloadMainWindow();
        state_.ui->setBusy(false);
    }
}

void FormNeuSE::releasePickerButton(int index)
{
    ToolbarNeuSE->setStyle(index, ui::ButtonStyle::Default);
    ToolbarNeuSE->setValue(index, false);
}

void FormNeuSE::pressPickerButton(int index)
{
    ToolbarNeuSE->setStyle(index, ui::ButtonStyle::Check);
    ToolbarNeuSE->setValue(index, true);
}

void FormNeuSE::toggleTemplatePicker()
{
    using namespace formneusetoolbar;
    LblTempInfo->clear();
    LblTempWertInfo->clear();
    if (ToolbarNeuSE->style(kTemplate) == ui::ButtonStyle::Check) {
        FrameTemplate->hide();
        FrameInfoNew->show();
        releasePickerButton(kTemplate);
        focusNameEntry();
        return;
    }
    FrameSpeichernIn->hide();
    releasePickerButton(kStorage);
    FrameInfoNew->hide();
    FrameTemplate->show();
    pressPickerButton(kTemplate);
}

void FormNeuSE::toggleStoragePicker()
{
    using namespace formneusetoolbar;
    if (ToolbarNeuSE->style(kStorage) == ui::ButtonStyle::Check) {
        FrameSpeichernIn->hide();
        FrameInfoNew->show();
        releasePickerButton(kStorage);
        focusNameEntry();
        return;
    }
    FrameTemplate->hide();
    releasePickerButton(kTemplate);
    const QString folder = state_.WorkingFolder[size_t(state_.NewDocType)];
    if (!folder.isEmpty()) {
        OpFolderDraw[1]->setChecked(true);
        if (state_.NewDocType == 2)
            OpFolderDraw_Click(1);
        // A folder the lists cannot open or list is told; the picker opens all the same.
        try {
            DriveVerzSENew->setDrive(folder);
            DirVerzSENew->setPath(folder);
            QDir::setCurrent(folder);
            FileVerzSENew->setPath(folder);
        } catch (const std::exception& caught) {
            DirVerzSENew_Failed(caught);
        }
    } else {
        FileVerzSENew->setPath(QString());
    }
    FrameInfoNew->hide();
    FrameSpeichernIn->show();
    pressPickerButton(kStorage);
}

void FormNeuSE::closeStoragePicker()
{
    hideStoragePicker();
    focusNameEntry();
}

void FormNeuSE::hideStoragePicker()
{
    FrameSpeichernIn->hide();
    FrameInfoNew->show();
    releasePickerButton(formneusetoolbar::kStorage);
}

void FormNeuSE::showActiveButton(bool drawing)
{
    using namespace formneusetoolbar;
    ToolbarNeuSE->setCaption(kActiveDocument, drawing ? kDrawingCaption : kActiveCaption);
    ToolbarNeuSE->setButtonIcon(kActiveDocument, ImageListNeuSE.icon(drawing ? 6 : 1));
}

void FormNeuSE::resetPageToolbar()
{
    releasePickerButton(formneusetoolbar::kTemplate);
    showActiveButton(false);
}

void FormNeuSE::readActiveDocument()
{
    using namespace formneusetoolbar;
    for (QLineEdit* box : {TxtDokuBez, TxtRevBez, TxtDateiNameNeu, TxtRevBez00, TxtDateiNameNeuKIZ})
        box->clear();
    state_.EntriesChanged = false;
    hooks.CmEventSEaufON();
    FrameTemplate->hide();
    releasePickerButton(kTemplate);
    const int16_t active = state_.SEActiveDocType;
    if (active == 0) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("SE-Neu: Kein aktives Dokument"),
                          QStringLiteral("Es ist kein aktives Dokument geöffnet!"), ui::Icon::Warning);
        hooks.ClearNewDocumentEntries();
        return;
    }
    const bool drawing = active == 2;
    showActiveButton(drawing);
    if (drawing) {
        FrameSpeicherortDraw->setEnabled(true);
        for (QRadioButton* option : OpFolderDraw)
            option->setEnabled(true);
    }
    const std::shared_ptr<cad::Document> document = state_.ActiveSEDocument;
    if (state_.SEActiveDocHasPath) {
        state_.ui->focus(state_.MainWindow);
        state_.ui->inform(QStringLiteral("SE-Neu: Wechseln zu 'DA-Zada'"),
                          (document ? document->fullName() : QString())
                              + QStringLiteral("\r\n\r\nDie aktive Solid Edge-Datei ist bereits gespeichert!\r\n\r\n"
                                               "Wechseln Sie zu 'DA-Zada'"),
                          ui::Icon::Warning);
        hooks.ClearNewDocumentEntries();
        return;
    }
    if (!document)
        return;
    const QString activeName = document->name();
    const auto documentType = static_cast<int16_t>(document->type());
    for (const ActiveType& type : kActiveTypes) {
        if (type.docType != documentType)
            continue;
        state_.CurrentTableName = QString::fromLatin1(type.table);
        hooks.ShowWorkbenchTypePicture(type.workbenchPicture);
        LabelDAZadaNeu[0]->setText(QString::fromUtf8(type.heading));
        CmErstellenNeu->setIcon(ImageListCm.icon(type.createPicture));
        for (QLabel* word : {LblTemp, LblTempKIZ})
            word->setText(QString::fromUtf8(type.word));
        FrmTemplate->show();
        (this->*type.option)->setChecked(true);
        (this->*type.handler)();
        for (QLabel* file : {LblTempWert, LblTempWertKIZ})
            file->setText(activeName);
    }
    if (documentType == 2 && !drawingFolderFromModel())
        return;
    hooks.ShowWorkbenchTaskButton();
}

bool FormNeuSE::drawingFolderFromModel()
{
    const QString model = hooks.DrawingNameFromModel();
    if (model.isEmpty()) {
        state_.ui->inform(QStringLiteral("Dateiname Zeichnung"),
                          QStringLiteral("Es ist kein Modell vorhanden, aus dem der Dokumentname(=Dateiname)\r\n"
                                         "abgeleitet werden kann!"),
                          ui::Icon::Warning);
        OpFolderDraw[1]->setChecked(true);
        setFolder(state_.WorkingFolder[size_t(state_.NewDocType)]);
        return false;
    }
    QString modelDokuBez;
    QString modelRevBez;
    records::FindDokuBezByFileName(state_, model, modelDokuBez, modelRevBez);
    OpFolderDraw[0]->setChecked(true);
    setFolder(records::PathOfFile(model));
    if (TxtRevBez->text().isEmpty())
        modelRevBez.clear();
    if (!modelDokuBez.isEmpty() && (modelDokuBez != TxtDokuBez->text() || modelRevBez != TxtRevBez->text()))
        state_.ui->inform(QStringLiteral("Dokumentname nicht gleich Dateiname"),
                          QStringLiteral("Achtung:\r\nBeim Modell ist der Dokumentname NICHT\r\n"
                                         "gleich dem Dateinamen (ohne Dateiendung)!\r\nDokumentname Modell: ")
                              + modelDokuBez + QStringLiteral("\r\n")
                              + QStringLiteral("Revison Modell:").leftJustified(28) + modelRevBez
                              + QStringLiteral("\r\n") + QStringLiteral("Dateiname Modell:").leftJustified(26)
                              + records::FileNameOfPath(model)
                              + QStringLiteral("\r\n\r\nEmpfehlung:\r\nDer Dokumentname (und Revision) sollten\r\n"
                                               "aus dem Dateinamen abgeleitet werden."),
                          ui::Icon::Warning);
    return true;
}

void FormNeuSE::OpFolderDraw_Click(int index)
{
    if (index == 1) {
        setFolder(state_.WorkingFolder[2]);
        return;
    }
    if (state_.SEActiveDocType != 2) {
        setFolder(QString());
        return;
    }
    const QString folder = records::PathOfFile(hooks.DrawingNameFromModel());
    TxtPfad->setText(folder);
    TxtPfadKIZ->setText(folder);
    if (folder.isEmpty()) {
        state_.ui->inform(QStringLiteral("Speicherort Zeichnung"),
                          QStringLiteral("Es ist kein Modell vorhanden, aus dem der Speicherort\r\n"
                                         "abgeleitet werden kann!"),
                          ui::Icon::Warning);
        OpFolderDraw[1]->setChecked(true);
        OpFolderDraw_Click(1);
    }
    StatusBarNeuSE->setPanelText(4, TxtPfad->text());
}

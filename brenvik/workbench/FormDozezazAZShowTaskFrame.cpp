// The one switch between the workbench's thirteen task frames: hides frames and pop-up
// panes, releases their buttons and prepares the frame of the named task; the output
// set-ups first look at what the CAD system shows.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/output/OutputFileName.h"
#include "brenvik/records/SheetSize.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace formdozezazazshowtaskframe {

// Thrown to leave the set-up after it went back to the document frame.
struct BackToDocument {};

const QString kVisibleText = QStringLiteral("Das Dokument muss in Solid Edge sichtbar sein!");
const QString kImageSize = QStringLiteral("Das Dokument muss in der gewünschten Größe auf dem Bildschirm sichtbar sein.");

// The CAD system's active document taken as a drawing; a document of another kind fails.
std::shared_ptr<cad::Document> activeDrawing(const BrenvikState& state)
{
    if (!state.SEApplication)
        throw runtime::Error(91, QStringLiteral("Brenvik"), QStringLiteral("Objektvariable nicht festgelegt"));
    std::shared_ptr<cad::Document> document = state.SEApplication->activeDocument();
    if (document->type() != cad::DocumentType::Draft)
        throw runtime::Error(13, QStringLiteral("Brenvik"), QStringLiteral("Typen unverträglich"));
    return document;
}

// Reads the active drawing's sheet into the state's sheet data and the drawing-frame
// captions; true when its size is known.
bool detectSheet(BrenvikState& state)
{
    const std::shared_ptr<cad::Document> drawing = activeDrawing(state);
    records::DrawingFrameCaptions captions;
    records::SheetSize size{state.SheetCode, state.SheetOrientation, state.SheetHeightInches, state.SheetWidthInches};
    const bool found = records::DetectSheetSize(*drawing, state.SheetInfoText, captions, size);
    records::ShowDrawingFrameCaptions(state, captions);
    state.SheetCode = size.SheetSizeCode;
    state.SheetOrientation = size.orientation;
    state.SheetHeightInches = size.height;
    state.SheetWidthInches = size.width;
    return found;
}

}  // namespace formdozezazazshowtaskframe

void FormDozezazAZ::ShowTaskFrame(const QString& taskName)
{
    const QString activePath = activeDocumentPath();
    try {
        showTaskFrameSteps(taskName, activePath);
    } catch (const formdozezazazshowtaskframe::BackToDocument&) {
        backToDocumentFrame();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Umschalten auf Sichtbarkeit eines Frames!"), caught);
    }
}

void FormDozezazAZ::backToDocumentFrame()
{
    SSTabDataGrid->setCurrentIndex(0);
    FrmTask[0]->show();
    ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
    ToolbarBestandTop->setValue(5, false);
}

void FormDozezazAZ::showTaskFrameSteps(const QString& taskName, const QString& activePath)
{
    for (QFrame* frame : FrmTask)
        frame->hide();
    for (size_t pane : {16, 7, 14, 11, 12})
        FrmArray[pane]->hide();
    for (auto [bar, index] : {std::pair{ToolbarBestandA, 8}, {ToolbarBestandA, 10}, {ToolbarBestandA, 12},
                              {ToolbarExchange, 8}}) {
        bar->setStyle(index, ui::ButtonStyle::Default);
        bar->setValue(index, false);
    }

    if (taskName == u"InfoBestand") {
        SSTabDataGrid->setCurrentIndex(0);
        FrmTask[0]->show();
        for (auto [index, style] : {std::pair{5, ui::ButtonStyle::DropDown}, {7, ui::ButtonStyle::Default},
                                    {9, ui::ButtonStyle::Default}, {11, ui::ButtonStyle::DropDown},
                                    {13, ui::ButtonStyle::DropDown}}) {
            ToolbarBestandTop->setStyle(index, style);
            ToolbarBestandTop->setValue(index, false);
        }
    } else if (taskName == u"NeueSE") {
        FrmTask[5]->show();
        ChKopieAktuell->setChecked(true);
        ChKopieAktuell->setEnabled(activePath == Txtfilename->text());
    } else if (taskName == u"SpeichernIn") {
        FrmTask[3]->show();
    } else if (taskName == u"BearbeitenVon") {
        FrmTask[4]->show();
    } else if (taskName == u"NeueRevision") {
        FrmTask[1]->show();
    } else if (taskName == QStringLiteral("Auszüge")) {
        FrmTask[7]->show();
    } else if (taskName == u"Ersetzen") {
        FrmTask[2]->show();
    } else if (taskName == u"Schriftkopf") {
        FrmTask[6]->show();
    } else if (taskName == u"Plotauftrag") {
        preparePlotTask();
    } else if (taskName == u"PlotVersandAuftrag") {
        preparePlotDispatchTask();
    } else if (taskName == u"Versenden") {
        prepareDispatchTask();
    } else if (taskName == u"AlsBildSpeichern") {
        prepareImageTask();
    } else if (taskName == u"AlsPDFSpeichern") {
        prepareFileTask(false);
    } else if (taskName == u"AlsTIFFSpeichern") {
        prepareFileTask(true);
    }
}

void FormDozezazAZ::preparePlotTask()
{
    SSTabPlotSendTo->setCurrentIndex(0);
    SSTabPlotSendTo->setTabText(0, QStringLiteral("Plotten"));
    LblKopfOrders[5]->setText(QStringLiteral("  ") + state_.ComputerName + QLatin1Char('/') + state_.UserName);
    if (state_.SEHasActiveDocument) {
        formdozezazazshowtaskframe::detectSheet(state_);
        FrmSaveImg[6]->show();
    } else {
        state_.ui->inform(QStringLiteral("Plotten oder Offline-Plotauftrag"),
                           QStringLiteral("Es ist keine Zeichnung zum 'Plotten' in Solid Edge geöffnet!\r\n\r\n"
                                          "Öffnen Sie eine Zeichnung oder erstellen Sie einen Offline-Plotauftrag."), ui::Icon::Warning);
        FrmSaveImg[6]->hide();
    }
    for (QWidget* control : {static_cast<QWidget*>(PicSend[2]), static_cast<QWidget*>(LblSend[2]),
                             static_cast<QWidget*>(CBPlotSendTo[1]), static_cast<QWidget*>(LblAnzSendTo[1]),
                             static_cast<QWidget*>(CmPlotSendTo)})
        control->hide();
    for (QWidget* control : {static_cast<QWidget*>(ChPlotDirect), static_cast<QWidget*>(PicSend[3]),
                             static_cast<QWidget*>(CmPlotAuftrag)})
        control->show();
    FrmTask[10]->show();
    CmPlotAuftrag->setFocus();
    LabelDoku[23]->move(ui::twipsToPixels(3570), ui::twipsToPixels(510));
    LabelDoku[23]->show();
    LabelDoku[42]->move(ui::twipsToPixels(3570), ui::twipsToPixels(690));
    LabelDoku[42]->show();
    LabelDoku[42]->setText(CbPlotDaten[0]->currentText());
}

void FormDozezazAZ::preparePlotDispatchTask()
{
    SSTabPlotSendTo->setCurrentIndex(0);
    SSTabPlotSendTo->setTabText(0, QStringLiteral("Plot-Versandauftrag"));
    LblKopfOrders[1]->setText(QStringLiteral("  Versenden an:"));
    for (size_t line : {6, 7, 9, 11, 5})
        LblAdress[line]->clear();
    PicSend[3]->hide();
    CmPlotAuftrag->hide();
    PicSend[2]->move(0, PicSend[2]->y());
    PicSend[2]->show();
    LblSend[2]->show();
    for (QWidget* control : {static_cast<QWidget*>(FrmPlotversand[11]), static_cast<QWidget*>(LblRang[0]),
                             static_cast<QWidget*>(LblRang[1]), static_cast<QWidget*>(CbPlotDaten[5]),
                             static_cast<QWidget*>(ChQuerformat[1])})
        control->setEnabled(true);
    for (QWidget* control : {static_cast<QWidget*>(CBPlotSendTo[1]), static_cast<QWidget*>(LblAnzSendTo[1]),
                             static_cast<QWidget*>(CmPlotSendTo)})
        control->show();
    ChPlotDirect->hide();
    CmPlotSendTo->move(ui::twipsToPixels(240), ui::twipsToPixels(1020));
    CmPlotSendTo->setEnabled(false);
    FrmTask[10]->show();
    for (QWidget* control : {static_cast<QWidget*>(LabelDoku[23]), static_cast<QWidget*>(LabelDoku[42]),
                             static_cast<QWidget*>(FrmSaveImg[6])})
        control->hide();
}

void FormDozezazAZ::prepareDispatchTask()
{
    LblKopfOrders[1]->setText(QStringLiteral("  Versenden an:"));
    for (size_t line : {0, 2, 3, 4, 8, 10})
        LblAdress[line]->clear();
    // A frame opened again starts clean: no recipient or send type of the last attempt, its
    // ticks cleared and the status back at its start.
    CBPlotSendTo[0]->setCurrentIndex(-1);
    CBSendType->setCurrentIndex(-1);
    for (QCheckBox* tick : {ChZip[0], ChZip[1], ChZusDoku[0], ChZusDoku[1]})
        tick->setChecked(false);
    StatBarSendto[0]->setPanelText(1, QStringLiteral("Versandangaben"));
    CBSendType->setEnabled(true);
    CmSendMail->setEnabled(false);
    CmSendOrder->setEnabled(false);
    FrmTask[8]->show();
}

void FormDozezazAZ::prepareImageTask()
{
    using namespace formdozezazazshowtaskframe;
    hooks.CmEventSEaufON();
    const QString title = QStringLiteral("Als Bild speichern");
    if (!state_.SEHasActiveDocument) {
        state_.ui->inform(title, QStringLiteral("Es muss ein Dokument in Solid Edge geöffnet sein!\r\n\r\n") + kImageSize, ui::Icon::Warning);
        throw BackToDocument{};
    }
    if (state_.SEApplication && state_.SEApplication->windowState() == 1) {
        state_.ui->inform(title, kVisibleText + QStringLiteral("\r\n\r\n") + kImageSize, ui::Icon::Warning);
        throw BackToDocument{};
    }
    const bool drawing = TxtDateiName->text().right(4).toLower() == u".dft";
    if (drawing) {
        OpPicDraw[2]->setChecked(true);
        state_.OutputFormatType = QStringLiteral("tif");
        LabelDoku[31]->setText(QStringLiteral("Punkte pro Zoll"));
        optSaveImgColor[0]->setChecked(true);
        optSaveImgColor[1]->setEnabled(false);
        optSaveImgColor[2]->setEnabled(false);
        cbImageRes[0]->clear();
        cbImageRes[0]->addItems({QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")});
        cbImageRes[0]->setCurrentText(QStringLiteral("300"));
        state_.ImageResolutionFactor = cbImageRes[0]->currentText().toInt();
        FrmSaveImg[5]->hide();
        OpPicDraw[1]->setEnabled(false);
    } else {
        OpPicDraw[0]->setChecked(true);
        state_.OutputFormatType = QStringLiteral("bmp");
        LabelDoku[31]->setText(QStringLiteral("Faktor"));
        optSaveImgColor[1]->setEnabled(true);
        optSaveImgColor[2]->setEnabled(true);
        optSaveImgColor[2]->setChecked(true);
        cbImageRes[0]->clear();
        cbImageRes[0]->addItems({QStringLiteral("1xBS-Auflösung"), QStringLiteral("2xBS-Auflösung"),
                                 QStringLiteral("3xBS-Auflösung"), QStringLiteral("4xBS-Auflösung")});
        cbImageRes[0]->setCurrentText(QStringLiteral("2xBS-Auflösung"));
        state_.ImageResolutionFactor = 2;
        FrmSaveImg[5]->show();
        OpPicDraw[1]->setEnabled(true);
    }
    ChSaveImg[0]->setChecked(false);
    state_.ImagePointsHeight = 0;
    state_.ImagePointsWidth = 0;
    ChDateinameImage->setChecked(true);
    TxtImageTrenn[0]->setText(state_.ZusDokuSeparator);
    TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    state_.OutputFilePath = records::PathOfFile(Txtfilename->text()) + QLatin1Char('/') + TxtSaveImg[0]->text();
    if (drawing) {
        if (!detectSheet(state_)) {
            state_.ui->focus(this);
            state_.ui->inform(title, QStringLiteral("Das Blattformat konnte nicht ermittelt werden!\r\n\r\n"
                                                     "Es kann nur ein Bildausschnitt erstellt werden."), ui::Icon::Warning);
            ChSaveImg[0]->setChecked(true);
        }
        FrmSaveImg[4]->show();
        ChSaveImg[0]->show();
    } else {
        FrmSaveImg[4]->hide();
        ChSaveImg[0]->hide();
    }
    CmOKImgRes_Click();
    FrmTask[9]->show();
}

void FormDozezazAZ::prepareFileTask(bool tiff)
{
    using namespace formdozezazazshowtaskframe;
    const QString word = tiff ? QStringLiteral("TIFF") : QStringLiteral("PDF");
    const QString title = QStringLiteral("Als %1 speichern").arg(word);
    QGroupBox* frameBox = FrmSaveImg[tiff ? 12 : 7];
    if (state_.SEHasActiveDocument) {
        frameBox->show();
        if (state_.SEApplication && state_.SEApplication->windowState() == 1) {
            state_.ui->inform(title, kVisibleText, ui::Icon::Warning);
            throw BackToDocument{};
        }
        if (!detectSheet(state_)) {
            state_.ui->inform(title, QStringLiteral("Das Blattformat konnte nicht ermittelt werden!"), ui::Icon::Warning);
            throw BackToDocument{};
        }
    } else {
        state_.ui->inform(QStringLiteral("'Als %1 speichern' oder Offline %1-Auftrag").arg(word),
                          QStringLiteral("Es ist keine Zeichnung zum 'Als %1 speichern' in Solid Edge geöffnet!\r\n\r\n"
                                         "Öffnen Sie eine Zeichnung oder erstellen Sie einen Offline %1-Auftrag.")
                              .arg(word),
                          ui::Icon::Warning);
        frameBox->hide();
    }
    const size_t page = tiff ? 2 : 1;
    TxtImageTrenn[page]->setText(state_.ZusDokuSeparator);
    TxtImageTrenn[page]->hide();
    LabelDoku[tiff ? 88 : 37]->hide();
    state_.OutputFormatType = tiff ? QStringLiteral("tif") : QStringLiteral("pdf");
    // The TIFF name takes the driver's form only while its page is visible: show it first.
    if (tiff)
        FrmTask[12]->show();
    TxtSaveImg[page]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    FrmTask[tiff ? 12 : 11]->show();
    LabelDoku[tiff ? 86 : 75]->clear();
    LabelDoku[tiff ? 84 : 77]->clear();
}

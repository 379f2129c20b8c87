// The browser's set-up at load: pictures for the toolbars and the other controls, the
// stacked toolbars of the panels, the order toolbars and their order-kind panels, the
// message panel's header and switches, and the PDF storage place.

#include "tormida/browser/FormDAZada.h"

#include "platform/ui/Twips.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace browser {

namespace {

// Gives the buttons at the positions their pictures: pairs of position and picture.
void setButtonPictures(ui::ToolBar* bar, const ui::ImageList& list,
                       std::initializer_list<std::pair<int, int>> positionsAndPictures)
{
    // Both numbers are handed on unchanged: {14, 7} puts picture 7 of the list on the button at
    // position 14.
    for (const auto& [position, picture] : positionsAndPictures)
        bar->setButtonIcon(position, list.icon(picture));
}

void setPicture(QAbstractButton* button, const ui::ImageList& list, int picture)
{
    button->setIcon(list.icon(picture));
}

// Only the left edge is given, in twips; the label keeps its vertical place, which is already in
// pixels.
void movePictureLabel(QWidget* label, int left)
{
    label->move(ui::twipsToPixels(left), label->y());
}

}  // namespace

// Runs once the controls exist and works on them in place. Some steps depend on order: the filter
// toolbar needs its pictures before its width is measured, and buttons need theirs before they are
// widened. What is shown also depends on state: CheckInOutOn and ForwardOn decide about two
// buttons and the message panel, and the PDF defaults decide about the storage boxes.
void FormDAZada::SetUpToolbarsAndImages()
{
    const ui::ImageList& doku = images.ImgListDoku;
    const ui::ImageList& cm = images.ImageListCm;

    setButtonPictures(ToolbarSEDokTop, doku, {{2, 1}, {4, 4}, {6, 2}, {8, 3}, {10, 5}, {12, 6}, {14, 7}});
    // Without check-in and check-out, button 14 disappears together with its neighbour 15,
    // although 14 has just received a picture.
    if (state_.CheckInOutOn == 0) {
        ToolbarSEDokTop->setButtonVisible(14, false);
        ToolbarSEDokTop->setButtonVisible(15, false);
    }
    setButtonPictures(ToolbarSEDok2, doku, {{2, 8}, {4, 9}, {6, 10}, {8, 15}});
    ToolbarSEDok2->setButtonToolTip(8, QStringLiteral("Zum Anfang der Tabelle"));

    setButtonPictures(TBarFavVerwalten, images.ImgFavoriten, {{2, 1}, {4, 2}, {8, 3}});
    setButtonPictures(TBarFavVerlassen, images.ImgFavoriten, {{6, 4}});
    // The two favourites toolbars are a stacked pair: hiding one and raising the other leaves
    // TBarFavVerlassen as the one to be seen at the start.
    TBarFavVerwalten->hide();
    TBarFavVerlassen->raise();

    setButtonPictures(TbarNutzVerlassen, images.ImgNutzer, {{2, 1}, {4, 2}, {8, 3}});
    setButtonPictures(TbarNutzVerwalten, images.ImgNutzer, {{2, 4}, {4, 5}, {8, 6}});
    setPicture(CmListBenutzer, cm, 20);

    setButtonPictures(TbarForwardVerw, images.ImgForward, {{2, 1}, {4, 2}, {8, 3}});
    // The same arrangement as for the favourites, with TbarForwardVerl explicitly shown as well as
    // raised.
    TbarForwardVerw->hide();
    setButtonPictures(TbarForwardVerl, images.ImgForward, {{2, 4}, {6, 3}, {8, 14}});
    TbarForwardVerl->show();
    TbarForwardVerl->raise();

    // With any other value the panel's header, switches and lamps are left as they were created.
    if (state_.ForwardOn == 1)
        setUpMessagePanel();

    // The task toolbars begin at their designed place, or further right where the filter
    // toolbar's captions and pictures need the room.
    const int taskBarsLeft = std::max(ui::twipsToPixels(6225), ToolbarSEDok2->x() + ToolbarSEDok2->sizeHint().width());
    // ToolbarSEDok3 and ToolbarSEDok4 share one place and the same pictures, so just one of them
    // may be visible; the set-up starts with ToolbarSEDok4.
    ToolbarSEDok3->hide();
    // The left edge was measured after ToolbarSEDok2 received its pictures, because they count in
    // its size hint. If 6225 twips are 415 pixels and that toolbar stands at 10 with a hint of
    // 430, both bars move to 440.
    ToolbarSEDok3->move(taskBarsLeft, ToolbarSEDok3->y());
    setButtonPictures(ToolbarSEDok3, doku, {{2, 13}, {4, 14}});
    ToolbarSEDok4->move(taskBarsLeft, ToolbarSEDok4->y());
    setButtonPictures(ToolbarSEDok4, doku, {{2, 13}, {4, 14}});
    ToolbarSEDok4->show();
    setUpOrderKindPanels();

    // The printer names share the offline page's right column with the in-house line.
    LblInfo107->setGeometry(ui::twipsRect(3000, 600, 2820, 240));
    LblInfo108->setGeometry(ui::twipsRect(3000, 840, 2820, 240));

    for (ui::ToolBar* bar : {TlbAssembMadeOf, TlbDrawingMadeOf, TlbWeldMadeOf})
        setButtonPictures(bar, images.ImgLstExtract, {{2, 7}, {4, 8}, {6, 9}});
    setButtonPictures(TlbPartInAssemb, images.ImgLstExtract, {{2, 7}, {4, 8}, {6, 9}, {8, 3}});
    setButtonPictures(TlbAssembInWeld, images.ImgLstExtract, {{2, 7}, {4, 8}, {6, 9}, {8, 3}});
    setButtonPictures(TlbModellInDraft, images.ImgLstExtract, {{2, 7}, {4, 8}, {6, 9}, {8, 2}});

    setPicture(CmViewVorlage, cm, 6);
    setPicture(CmBeginnSuchen, cm, 7);
    setPicture(CmWeiterSuchen, cm, 8);
    setPicture(CmDokuDateiFiltern, cm, 9);
    setPicture(CmHeute, cm, 10);
    setPicture(CmNeu, cm, 11);

    setButtonPictures(TlbPlotauftrag, cm, {{2, 21}, {4, 13}, {6, 12}, {8, 23}});
    const ui::ImageList& plotSmall = images.ImgLstPlot[1];
    // Status image 0 takes picture 3, image 1 takes picture 4, and so on; the list needs a picture
    // for each image.
    for (size_t i = 0; i < ImPlotStatus.size(); ++i)
        ImPlotStatus[i]->setPixmap(images.ImageListStatus.icon(int(i) + 3).pixmap(16, 16));
    setPicture(CmPlotEigen[0], plotSmall, 1);
    for (size_t i : {1, 2, 4}) {
        setPicture(CmPlotEigen[i], plotSmall, 2);
        // With its picture, "Als Standard eintragen" widens to the left as far as its caption
        // needs; its right edge stays at the page's.
        QPushButton* button = CmPlotEigen[i];
        // The size hint is read after the picture is set, as the icon adds to it. The larger value
        // wins, so a button never becomes narrower than designed.
        const int width = std::max(button->width(), button->sizeHint().width());
        // QRect::right() is the last pixel inside, hence the 1. A button at x 100 with width 80
        // ends at 179; if it needs 100, its new x is 179 + 1 - 100 = 80 and it still ends at 179.
        button->setGeometry(button->geometry().right() + 1 - width, button->y(), width, button->height());
    }
    setPicture(CmPlotEigen[3], plotSmall, 9);
    for (int tab = 0; tab < 3; ++tab)
        SSTabPlotSendTo->setTabIcon(tab, plotSmall.icon(tab + 3));
    setPicture(CmPlotAuftrag[0], images.ImgLstPlot[0], 1);
    setPicture(CmPlotAuftrag[1], images.ImgLstPlot[0], 2);
    setPicture(CmPlotAuftrag[2], images.ImgLstPlot[0], 10);
    setPicture(CmSendOrder, images.ImgLstPlot[0], 3);
    setPicture(OpTabellenBOM[0], plotSmall, 17);
    setPicture(OpTabellenBOM[1], plotSmall, 18);

    for (ui::ToolBar* bar : tlbPlotOrder)
        setButtonPictures(bar, cm, {{4, 24}});

    setButtonPictures(TlbOrders, cm, {{2, 25}, {4, 13}, {6, 12}, {8, 24}});
    setPicture(CmBearbeitenOrder, cm, 28);
    setPicture(CmStartZusDoku, cm, 15);
    setPicture(CmSendTo, cm, 28);
    setPicture(LblDeleteRecordDB, cm, 12);
    setPicture(LblDeleteDateiAndDB, cm, 17);

    // This may write to the state as well as to the controls, since an unusual storage number is
    // replaced there.
    setUpPdfStoragePlace();

    setButtonPictures(TbUpSpeichernInPDF, plotSmall, {{1, 20}});
}

// The switches take their stored values first, because the lamps are then derived from the
// switches and not from the state.
void FormDAZada::setUpMessagePanel()
{
    LblHeadForward->setText(QStringLiteral(" Nachrichten für Anwender: ") + state_.UserName);
    setPicture(TggBtForward[0], images.ImgForward, 5);
    setPicture(TggBtForward[1], images.ImgForward, 6);
    // NotifyImmediately is read by the switch's index, so it needs an entry for each switch.
    for (size_t i = 0; i < TggBtForward.size(); ++i)
        TggBtForward[i]->setChecked(state_.NotifyImmediately[i]);
    showForwardingLamps();
}

// Lamp i follows switch i: picture 7 when it is checked, 8 when it is not. Nothing is stored, so
// this can be repeated after a switch changes, but there must be at least as many switches as
// lamps.
void FormDAZada::showForwardingLamps()
{
    for (size_t i = 0; i < LblMsgForward.size(); ++i)
        setPicture(LblMsgForward[i], images.ImgForward, TggBtForward[i]->isChecked() ? 7 : 8);
}

// Prepares the two task menus, frames 9 and 18. Both are put at the same place and hidden, so
// whoever shows one must keep the other hidden.
void FormDAZada::setUpOrderKindPanels()
{
    // Every entry of the two task menus starts at one left edge inside its frame: the
    // pictures are all of one width, so the captions line up and no picture is cut.
    constexpr int kTaskEntryLeft = 90;
    const ui::ImageList& plotSmall = images.ImgLstPlot[1];
    FrmPlotversand[9]->move(ui::twipsToPixels(8040), ui::twipsToPixels(360));
    FrmPlotversand[9]->hide();
    // Picture numbers by entry: entry 0 gets 6, entry 4 gets 4. A tenth label would read beyond
    // the array, so a new entry needs its number here.
    const std::array<int, 9> plotTaskPictures{6, 7, 10, 11, 4, 12, 5, 13, 15};
    for (size_t i = 0; i < LblPlotTask.size(); ++i) {
        setPicture(LblPlotTask[i], plotSmall, plotTaskPictures[i]);
        movePictureLabel(LblPlotTask[i], kTaskEntryLeft);
    }
    LblPlotTask[7]->setText(QStringLiteral("Keine Auftragsdaten"));

    FrmPlotversand[18]->move(ui::twipsToPixels(8040), ui::twipsToPixels(360));
    FrmPlotversand[18]->hide();
    // The first five are the pictures of plot entries 3, 5, 6, 7 and 8, so like tasks look alike
    // in both menus; the sixth is used here alone.
    const std::array<int, 6> modelTaskPictures{11, 12, 5, 13, 15, 16};
    for (size_t i = 0; i < LblModellTask.size(); ++i) {
        setPicture(LblModellTask[i], plotSmall, modelTaskPictures[i]);
        movePictureLabel(LblModellTask[i], kTaskEntryLeft);
    }
    // The counterpart of plot entry 7, with the same caption and the same picture 13.
    LblModellTask[3]->setText(QStringLiteral("Keine Auftragsdaten"));
}

// Turns the stored number into the two ticks, then lets ChSavePDFClick turn the ticks back into
// the number and the frame title, so that all three agree.
void FormDAZada::setUpPdfStoragePlace()
{
    // The box to be ticked comes first, so that both are never clear at once.
    switch (state_.PdfDefaults.StoragePlace) {
    case 1:
        ChSavePDF[0]->setChecked(true);
        ChSavePDF[1]->setChecked(false);
        break;
    case 2:
        ChSavePDF[1]->setChecked(true);
        ChSavePDF[0]->setChecked(false);
        break;
    // Any number other than 1 or 2 becomes 3, with both places ticked. This also covers a 0 stored
    // while no box was ticked.
    default:
        ChSavePDF[0]->setChecked(true);
        ChSavePDF[1]->setChecked(true);
        state_.PdfDefaults.StoragePlace = 3;
        break;
    }
    // Called directly because setChecked does not emit clicked, and a box that already has the
    // wanted state emits no signal at all; the frame title would otherwise stay unset.
    ChSavePDFClick();
    TxtFolderPDF->setText(state_.PdfDefaults.PdfFolder);
}

// Derives the storage number from the boxes: box 0 counts 1, box 1 counts 2, both together 3. With
// neither ticked it warns the user and the number is 0.
void FormDAZada::ChSavePDFClick()
{
    const bool beside = ChSavePDF[0]->isChecked();
    const bool folder = ChSavePDF[1]->isChecked();
    int16_t place = 0;
    if (beside && folder)
        place = 3;
    else if (beside)
        place = 1;
    else if (folder)
        place = 2;
    else
        state_.ui->inform(QStringLiteral("Speicherort der PDF-Datei"),
                          QStringLiteral("Es muss ein Speicherort definiert sein!\r\n\r\n"
                                         "Speichort-Nr. 1 = Speichern in das Verzeichnis der Solid Edge-Zeichnung.\r\n"
                                         "Speichort-Nr. 2 = Speichern in das PDF-Verzeichnis.\r\n"
                                         "Speichort-Nr. 3 = Speichern in das Verzeichnis der Zeichnung u. PDF-Verzeichnis."),
                          ui::Icon::Warning);
    // Stored in every case, so after the warning the state holds 0 and the title shows 0 until a
    // box is ticked again.
    state_.PdfDefaults.StoragePlace = place;
    FrmPlotversand[23]->setTitle(QStringLiteral("Speicherort-Nr. = ") + QString::number(place));
}

}  // namespace browser

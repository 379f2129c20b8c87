// The workbench's pictures and toolbars: the image lists, the toolbars of the task
// frames and panels, and the load's set-up of pictures, status bars and positions.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/CreatePictures.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "brenvik/workbench/WorkbenchToolbars.h"
#include "common/startup/Failure.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLayout>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <utility>

namespace formdozezazaztoolbars {

// A small figure of a person: head and shoulders.
QPixmap userSymbol()
{
    QPixmap symbol(16, 16);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn.
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 80, 160));
    painter.drawEllipse(QRectF(5, 1, 6, 6));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn and gives the upper
    // half of the ellipse. The ellipse runs from y = 8 to 22, so that half ends at 15 and fits
    // into the 16 pixels.
    painter.drawChord(QRectF(2, 8, 12, 14), 0, 180 * 16);
    return symbol;
}

QPixmap picture(const QString& themeName, QStyle::StandardPixmap fallback)
{
    // The theme's icon is asked for by name, with the style's standard icon as the fallback.
    return ui::themeIcon(themeName, fallback).pixmap(16);
}

// Count pictures of the style's standard icons, starting at a list's own offset. The
// title bar's pictures (the toolkit's logo, minimise, close, …) are left out: on a
// toolbar button they would read as window commands.
QList<QPixmap> standardPictures(int list, int count)
{
    // The standard icons before this one are the title bar's, which are to be left out.
    constexpr int kFirstIcon = QStyle::SP_MessageBoxInformation;
    // Serves as the modulus below: an offset past the end starts again at kFirstIcon, so no title
    // bar icon is reached. SP_DialogNoToAllButton itself is not included.
    constexpr int kStandardIcons = QStyle::SP_DialogNoToAllButton - kFirstIcon;
    QList<QPixmap> pictures;
    // Each list starts 11 icons after the one before it, so picture 3 of list 2 has the offset 2 *
    // 11 + 3 = 25. Lists with more than 11 pictures share some with the next list.
    for (int i = 0; i < count; ++i)
        pictures.append(
            QApplication::style()
                ->standardIcon(static_cast<QStyle::StandardPixmap>(kFirstIcon + (list * 11 + i) % kStandardIcons))
                .pixmap(16));
    return pictures;
}

}  // namespace formdozezazaztoolbars

void FormDozezazAZ::createImageLists()
{
    using namespace formdozezazaztoolbars;
    // The number of pictures of each list: the highest index the window uses.
    const int sizes[] = {17, 19, 39, 6, 6, 1, 4, 15, 7, 6};
    // The sizes array is read with the same index and needs an entry for each list.
    for (size_t list = 0; list < ImageList.size(); ++list)
        ImageList[list] = standardPictures(static_cast<int>(list), sizes[list]);
    // The first four pictures of list 7 are replaced after the loop, since the loop would
    // otherwise overwrite them. SetupToolbarImages puts the first two on the forwarding buttons.
    ImageList[7][0] = userSymbol();
    ImageList[7][1] = picture(QStringLiteral("mail-forward"), QStyle::SP_ArrowForward);
    ImageList[7][2] = picture(QStringLiteral("checkbox-checked"), QStyle::SP_DialogApplyButton);
    ImageList[7][3] = picture(QStringLiteral("checkbox"), QStyle::SP_DialogCancelButton);
}

// Creates the toolbars of the task frames and panes, still without their pictures. It has to run
// before createStorageControls, which moves the PDF and TIFF folder-up bars into the storage
// frames, and before SetupToolbarImages, which sets icons on the bars made here.
void FormDozezazAZ::createFrameToolbars()
{
    using namespace workbench;
    // A task frame's or a pane's toolbars head its layout, one row high with the caption
    // beside the picture.
    const auto bar = [](QWidget* parent, const ToolbarDefinition& definition) {
        auto* toolbar = new ui::ToolBar(parent);
        buildToolbar(*toolbar, definition);
        // A parent without a box layout gets its toolbar too, but unplaced and in its default
        // style.
        if (auto* layout = qobject_cast<QBoxLayout*>(parent->layout())) {
            toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            toolbar->setIconSize(QSize(14, 14));
            // Inserts before the layout's last item, so that the content stays at the end and
            // several bars keep the order of their creation. FrmTask[11] thus gets its folder-up
            // bar first and the leave bar after it.
            layout->insertWidget(layout->count() - 1, toolbar);
        }
        return toolbar;
    };
    TbUpZurBearb = bar(FrmTask[4], folderUpToolbar());
    // This folder-up bar is connected right here; the PDF and TIFF ones get their handlers in
    // createStorageControls.
    connect(TbUpZurBearb, &ui::ToolBar::buttonClicked, this, [this] { TbUpZurBearb_ButtonClick(); });
    TbUpSpeichernIn = bar(FrmTask[3], folderUpToolbar());
    TbUpSpeichernInPDF_TIFF[0] = bar(FrmTask[11], folderUpToolbar());
    TbUpSpeichernInPDF_TIFF[1] = bar(FrmTask[12], folderUpToolbar());
    tlbRevision = bar(FrmTask[1], storagePlaceToolbar());
    tlbKopie = bar(FrmTask[5], storagePlaceToolbar());
    ToolbarExchange = bar(FrmTask[2], toolbarExchange());
    tlbSchriftkopf = bar(FrmTask[6], leaveToolbar("Verlassen Schriftkopf ausfüllen"));
    tlbBOM = bar(FrmTask[7], leaveToolbar("Verlassen Stückliste erstellen"));
    tlbSaveImage[0] = bar(FrmTask[9], leaveToolbar("Als Bild speichern wird beendet."));
    tlbSaveImage[1] = bar(FrmTask[11], leaveToolbar("Als Bild speichern wird beendet."));
    tlbSaveImage[2] = bar(FrmTask[12], leaveToolbar("Als Bild speichern wird beendet.", false));
    for (ui::ToolBar* leave : tlbSaveImage)
        connect(leave, &ui::ToolBar::buttonClicked, this, [this, leave](int index) {
            // The signal gives the button's index. The caption is compared, so the handler does
            // not depend on the position of the leave button in the bar.
            if (leave->caption(index) == u"Verlassen")
                tlbSaveImage_ButtonClick();
        });
    TlbarSendto[0] = bar(FrmTask[8], leaveToolbar("e-Mail versenden wird beendet"));
    TlbarSendto[1] = bar(FrmTask[10], leaveToolbar("e-Mail versenden wird beendet"));
    // This pane and the next each hold two bars. SetupToolbarImages shows one of each pair and
    // hides the other.
    TbarForwardVerl = bar(FrmArray[12], tbarForwardVerl());
    TbarForwardVerw = bar(FrmArray[12], tbarForwardVerw());
    TBarFavVerlassen = bar(FrmArray[11], tBarFavVerlassen());
    TBarFavVerwalten = bar(FrmArray[11], tBarFavVerwalten());
}

namespace formdozezazaztoolbars {

// Gives the toolbar's buttons their pictures of the image list.
void showPictures(ui::ToolBar& bar, const workbench::ToolbarDefinition& definition, const QList<QPixmap>& list)
{
    for (size_t i = 0; i < definition.buttons.size(); ++i) {
        // Pictures and buttons are both numbered from 1, and 0 means no picture. If the first
        // definition has picture 14, button 1 gets list entry 13. A number past the end of the
        // list gives an empty icon.
        const int picture = definition.buttons[i].picture;
        if (picture > 0)
            bar.setButtonIcon(static_cast<int>(i) + 1, QIcon(list.value(picture - 1)));
    }
}

}  // namespace formdozezazaztoolbars

// Puts pictures on the toolbars and buttons and then corrects their sizes and positions. The
// toolbars, buttons and image lists must exist by then. One try block covers all of it: the first
// failure is reported and the remaining steps are left out.
void FormDozezazAZ::SetupToolbarImages()
{
    using namespace formdozezazaztoolbars;
    using namespace workbench;
    try {
        const auto pictures = [this](ui::ToolBar* bar, const ToolbarDefinition& definition) {
            // A negative list number marks a toolbar without pictures.
            if (definition.imageList >= 0)
                showPictures(*bar, definition, ImageList.at(static_cast<size_t>(definition.imageList)));
        };
        pictures(ToolbarBestandTop, toolbarBestandTop());
        ToolbarBestandTop->setButtonToolTip(1, QStringLiteral("Bearbeiten mit SE, Ereignisse sind aktiv!"));
        pictures(ToolbarBestandB, toolbarBestandB());
        pictures(ToolbarBestandA, toolbarBestandA());
        pictures(TBarFavVerwalten, tBarFavVerwalten());
        pictures(TBarFavVerlassen, tBarFavVerlassen());
        // Of the favourites pane's two bars, the leaving one is in front at the start and the
        // managing one is hidden.
        TBarFavVerwalten->hide();
        TBarFavVerlassen->raise();
        pictures(ToolbarExchange, toolbarExchange());
        for (ui::ToolBar* up : {TbUpSpeichernIn, TbUpZurBearb, TbUpSpeichernInPDF_TIFF[0], TbUpSpeichernInPDF_TIFF[1]})
            pictures(up, folderUpToolbar());
        pictures(tlbRevision, storagePlaceToolbar());
        pictures(tlbKopie, storagePlaceToolbar());
        // Only the picture numbers and the image list are taken from the definition, so the
        // buttons' texts and tips set at creation stay unchanged.
        for (ui::ToolBar* leave : {tlbBOM, tlbSchriftkopf, TlbarSendto[0], TlbarSendto[1], tlbSaveImage[0], tlbSaveImage[1]})
            pictures(leave, leaveToolbar(""));
        TggBtForward[0]->setIcon(QIcon(ImageList[7].value(0)));
        TggBtForward[1]->setIcon(QIcon(ImageList[7].value(1)));
        LblHeadForward[0]->setText(QStringLiteral(" Nachrichten für Anwender: ") + state_.UserName);
        pictures(TbarForwardVerw, tbarForwardVerw());
        TbarForwardVerw->hide();
        pictures(TbarForwardVerl, tbarForwardVerl());
        TbarForwardVerl->show();
        TbarForwardVerl->raise();
        showForwarding();
        // A pane's bars fit its width, which its column gives them.
        for (auto [pane, bars] : {std::pair{FrmArray[11], std::array{TBarFavVerlassen, TBarFavVerwalten}},
                                  {FrmArray[12], std::array{TbarForwardVerl, TbarForwardVerw}}}) {
            // Makes the layout work out its geometry now. Otherwise the width read below could
            // still be the one from before the bars were added.
            pane->layout()->activate();
            for (ui::ToolBar* paneBar : bars) {
                paneBar->resize(pane->layout()->contentsRect().width(), paneBar->height());
                // Comes after the resize, because the buttons have to be fitted to the new width.
                paneBar->fitButtons();
            }
        }
        // The document's buttons come and go with the document: the bar keeps them all in view.
        ToolbarBestandTop->fitButtons();

        // Takes picture numbers counted from 1, as the toolbar definitions do: icon(2, 14) reads
        // ImageList[2] at index 13. A number out of range gives an empty icon instead of an error.
        const auto icon = [this](size_t list, int picture) { return QIcon(ImageList[list].value(picture - 1)); };
        CmRevisionenVomTeil->setIcon(icon(2, 1));
        // The create buttons show what they make: a new revision, a copy (the image list's
        // stand-in pictures would read as a folder or a window command).
        for (QPushButton* button : CmCreateRev)
            button->setIcon(workbench::newRevisionPicture());
        for (QPushButton* button : CmCreateCopy)
            button->setIcon(workbench::copyPicture());
        CmSelectDatei->setIcon(icon(2, 14));
        CmSpeichernIn->setIcon(icon(2, 14));
        cmdCreateBOM->setIcon(icon(2, 16));
        CmEditChange->setIcon(icon(2, 27));
        CmExchange->setIcon(icon(3, 6));
        for (QPushButton* name : CmPictureName)
            name->setIcon(icon(1, 12));

        // The positions are given in twips, 1440 to the inch. At 96 pixels per inch, 1920 is 128
        // pixels and 7860 is 524.
        const int actionTop = ui::twipsToPixels(1920);
        const int actionLeft = ui::twipsToPixels(7860);
        for (QPushButton* button : CmCreateRev)
            button->move(actionLeft, actionTop);
        for (QPushButton* button : CmCreateCopy)
            button->move(actionLeft, actionTop);
        // A caption wider than the designed button widens it, to the left of the frame's edge.
        for (QPushButton* button : {cmdCreateBOM, CmExchange, CmSelectDatei, CmSpeichernIn}) {
            // Widened first, because the left edge in the next line is worked out from the final
            // width.
            button->setFixedWidth(std::max(button->width(), button->sizeHint().width()));
            // Keeps 6 pixels free at the parent's right edge. With a parent 600 wide and a button
            // 110 wide, 600 - 110 - 6 = 484 is less than 524, so the button moves left to 484.
            button->move(std::min(actionLeft, button->parentWidget()->width() - button->width() - 6), actionTop);
        }
        FrmSaveImg[10]->move(FrmSaveImg[10]->x(), ui::twipsToPixels(1155));
        FrmSaveImg[11]->move(FrmSaveImg[11]->x(), ui::twipsToPixels(1155));
        // The status options take the pictures of list 4 in order, option 0 the first one.
        for (size_t i = 0; i < OpStatusBestand.size(); ++i)
            OpStatusBestand[i]->setIcon(icon(4, static_cast<int>(i) + 1));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Aufbereiten der Symbole in Toolbar!"), caught);
    }
}

void FormDozezazAZ::SetupStatusBar()
{
    try {
        // Four panels are described below but only three are added, as the bar already has one of
        // its own. The panels must exist before they are described.
        StatusBarDozezazAZ->addPanels(3);
        StatusBarDozezazAZ->setPanels({{840, ui::Bevel::None, QStringLiteral("Dateiname")},
                                       {2100, ui::Bevel::Inset, QString()},
                                       {840, ui::Bevel::None, QStringLiteral("Pfadname")},
                                       {5010, ui::Bevel::Inset, QString()}});
        // The captions are as wide as their text; the path panel takes what is left of the
        // bar, so that it ends at the bar's end, clear of the status box beside it.
        StatusBarDozezazAZ->fillWithPanel(4);
        StatusBarDozezazAZ->setGeometry(ui::twipsRect(0, 6810, 8880, 300));
        // The bar ends at 8880 twips, exactly where this status box begins.
        LblKopfStatus[0]->move(ui::twipsToPixels(8880), ui::twipsToPixels(6825));
        StatBarSendto[0]->setPanelKey(1, QStringLiteral("SessID"));
        StatBarSendto[0]->setPanelWidth(1, 6000);
        StatBarSendto[0]->setPanelText(1, QStringLiteral("Versandangaben"));
        // The second panel has to be added before its key can be set in the next line.
        StatBarSendto[0]->addPanels(1);
        StatBarSendto[0]->setPanelKey(2, QStringLiteral("Versandangaben"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Einrichten der Statusbar 'Bestand SE'!"), caught);
    }
}

void FormDozezazAZ::SetupBomStatusBar()
{
    try {
        // Adds the count panel to the caption panel the bar already has; the settings for panel 2
        // below need it.
        StatusBarBOM->addPanels(1);
        StatusBarBOM->setPanelWidth(1, 3360);
        StatusBarBOM->setPanelBevel(1, ui::Bevel::None);
        StatusBarBOM->setPanelText(1, QStringLiteral("Bearbeitete Bestandteile der Baugruppe"));
        StatusBarBOM->setPanelWidth(2, 630);
        StatusBarBOM->setPanelBevel(2, ui::Bevel::Inset);
        StatusBarBOM->setPanelAlignment(2, Qt::AlignRight);
        // Wider than designed: the caption panel shows its text whole beside the count.
        StatusBarBOM->setGeometry(ui::twipsRect(240, 2160, 4440, 300));
        // Emptied first, so that running the set-up again does not list the tables twice.
        CbBOMInhalt->clear();
        CbBOMInhalt->addItems({QStringLiteral("Stückliste01"), QStringLiteral("Stückliste02"), QStringLiteral("Stückliste03"),
                               QStringLiteral("Stückliste04")});
        CbBOMInhalt->setCurrentIndex(0);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Einrichten der Statusbar 'Stückliste'!"), caught);
    }
}

void FormDozezazAZ::PositionControls()
{
    try {
        // The tabs end at 1020 + 5775 = 6795 twips, just above the status bar, which
        // SetupStatusBar puts at 6810. A change to one of these numbers has to be matched in the
        // other.
        SSTabDataGrid->setGeometry(ui::twipsRect(0, 1020, 9810, 5775));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Positionieren der Steuerelemente auf Form 'Bestand SE'!"),
                               caught);
    }
}

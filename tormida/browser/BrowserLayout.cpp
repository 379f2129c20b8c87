// The browser's static set-up at load: the file status bar's panels, the places and sizes
// of its frames, lists, trees and viewers, and the tabs' pictures and captions.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>
#include <exception>

namespace browser {

namespace {

// Coordinates are twips relative to the parent widget, 1440 to the inch. At 15 twips a pixel, the
// 12735 by 9000 of FrmGesamtDoku come to 849 by 600 pixels.
void placeLayout(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(ui::twipsRect(left, top, width, height));
}

// Moves without touching the size, for widgets whose size is settled elsewhere.
void moveLayout(QWidget* widget, int left, int top)
{
    widget->move(ui::twipsToPixels(left), ui::twipsToPixels(top));
}

}  // namespace

// The four panel widths add up to 11640 twips, 180 less than the 11820 LayoutBrowser gives the
// bar; the last panel absorbs the difference.
void FormDAZada::SetupFileStatusBar()
{
    try {
        StatusBarDatei->addPanels(3);
        // The captions are as wide as their text; the path panel takes what is left of
        // the bar, so that it ends at the bar's end.
        StatusBarDatei->setPanels({{1080, ui::Bevel::None, QStringLiteral("Dateiname")},
                                   {2700, ui::Bevel::Inset, QString()},
                                   {1020, ui::Bevel::None, QStringLiteral("Pfadname")},
                                   {6840, ui::Bevel::Inset, QString()}});
        // Panels count from 1 here, so 4 is the path panel, the last of those described above.
        StatusBarDatei->fillWithPanel(4);
    } catch (const std::exception& caught) {
        // A failure is reported and goes no further, so the caller carries on with its set-up even
        // when the bar's panels are incomplete.
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Einrichten der Statusbar"),
                               QStringLiteral("Fehler beim Einrichten der Statusbar!"), caught);
    }
}

// Relies on the widgets existing already, and on the toolbars having their pictures, because the
// last step fits each bar to its buttons. Several widgets deliberately share a place, and
// visibility or stacking decides which one is seen.
void FormDAZada::LayoutBrowser()
{
    resize(ui::twipsToPixels(12765), ui::twipsToPixels(9030));
    placeLayout(FrmGesamtDoku, 15, 15, 12735, 9000);
    // Shares its place with FrmDokuSmartView_Doku, which is the one shown at first. Both end at
    // 360 + 8400 = 8760 twips, exactly where the status bar begins.
    placeLayout(FrmDokuSmartView_SmartView, 0, 360, 12735, 8400);
    FrmDokuSmartView_SmartView->hide();
    placeLayout(SEpartXSmartView, 0, 0, 12735, 8400);
    placeLayout(SEDraftXSmartView, 0, 0, 12735, 8400);
    placeLayout(FrmDokuSmartView_Doku, 0, 360, 12735, 8400);
    FrmDokuSmartView_Doku->show();

    placeLayout(SSTabDGDoku, 0, 675, 6195, 7135);
    // Raised before CmShowFilterwerte, which is raised afterwards and so stays on top: the tabs
    // reach down to 675 + 7135 = 7810, but the button already starts at 7780.
    SSTabDGDoku->raise();
    for (QTableView* grid : DataGrid)
        grid->setFixedHeight(ui::twipsToPixels(6420));
    placeLayout(CmShowFilterwerte, 15, 7780, 6165, 345);
    CmShowFilterwerte->setText(QStringLiteral("Anzeigen der Filterwerte >>"));
    CmShowFilterwerte->raise();
    moveLayout(FrmSuchenFiltern, 0, 675);
    moveLayout(FrmFilternDatum, 0, 675);
    placeLayout(FrmFilterInfoDoku, 0, 5940, 6195, 2715);

    // FrmEinzelDoku, FrmPlotauftrag and FrmOrders all stand at 6240, 675. Only this one starts
    // visible, and code that shows another has to hide it.
    placeLayout(FrmEinzelDoku, 6240, 675, 6510, 7740);
    FrmEinzelDoku->show();
    for (size_t i : {1, 5, 10})
        moveLayout(FrmInfoDoku[i], 0, 0);
    // These frames start 75 twips above their parent's top edge, which cuts that strip off.
    // Together with 1, 5 and 10 above, the indices cover 0 to 12 once each.
    for (size_t i : {0, 2, 3, 4, 6, 7, 8, 9, 11, 12})
        moveLayout(FrmInfoDoku[i], 0, -75);
    moveLayout(FrmSendTo0, 0, -75);
    // The trees lie on top of each other. They begin 45 twips below the viewers, which end at
    // 4965, and stop at 7440, just above LblControlInfo at 7490.
    for (QTreeWidget* tree : TreeView)
        placeLayout(tree, 0, 5010, 6510, 2430);
    placeLayout(LblControlInfo, 150, 7490, 6210, 240);
    placeLayout(SEDraftX1, 0, 0, 6510, 4965);
    placeLayout(SEPartX1, 0, 0, 6510, 4965);

    placeLayout(FrmPlotauftrag, 6240, 675, 6495, 7710);
    FrmPlotauftrag->hide();
    placeLayout(LblKopfListPlot, 0, 0, 6510, 270);
    placeLayout(TlbPlotauftrag, 75, 270, 6360, 330);
    for (QTableView* grid : DataGridPlot)
        placeLayout(grid, 225, 600, 6060, 2520);
    // The order pages take the list's lower part: their wrapped options and notes need the height.
    placeLayout(FrmPlotversand[0], 225, 3060, 6075, 660);
    placeLayout(SSTabPlotSendTo, 225, 3750, 6075, 3885);
    // Only the left edge changes; each frame keeps its own height position.
    for (size_t i : {1, 19, 22, 2, 5, 3, 4})
        FrmPlotversand[i]->move(ui::twipsToPixels(90), FrmPlotversand[i]->y());

    placeLayout(FrmOrders, 6240, 675, 6510, 7710);
    FrmOrders->hide();
    placeLayout(LblKopfOrders0, 0, -30, 6510, 300);
    placeLayout(TlbOrders, 75, 270, 6360, 330);
    placeLayout(DGOrders, 225, 600, 6060, 3360);
    placeLayout(PicSendTo0, 225, 3960, 6075, 2310);
    placeLayout(PicSendType, 225, 6270, 3610, 855);
    placeLayout(FrmOrderStatus, 3900, 6255, 2400, 765);
    moveLayout(LblAnzOrders, 5130, 6330);
    moveLayout(LblCountOrders, 5700, 6330);
    moveLayout(ChPlotVersand[0], 225, 7140);
    moveLayout(ChPlotVersand[1], 225, 7380);
    moveLayout(ChPlotVersand[2], 2670, 7260);
    placeLayout(CmBearbeitenOrder, 4800, 7140, 1500, 345);

    // The bar is as high as its font needs: where it would overrun the frame's bottom, it
    // and the status beside it stand that much higher.
    placeLayout(StatusBarDatei, 0, 8760, 11820, 240);
    // bottom() is the last row inside the rectangle, hence the + 1. If the frame is 600 pixels
    // high and the bar stands at 584 but needs 22 pixels instead of 16, it ends at 606, the
    // overrun is 6 and the bar moves up to 578. A bar that fits gives 0.
    const int overrun = std::max(0, StatusBarDatei->geometry().bottom() + 1 - FrmGesamtDoku->height());
    StatusBarDatei->move(StatusBarDatei->x(), StatusBarDatei->y() - overrun);
    moveLayout(LblKopfStatus, 11820, 8760);
    LblKopfStatus->move(LblKopfStatus->x(), LblKopfStatus->y() - overrun);

    // With their pictures and final widths, every toolbar shows all its buttons.
    for (ui::ToolBar* bar : findChildren<ui::ToolBar*>())
        bar->fitButtons();
}

// Needs the filled image lists and the names in state_.
void FormDAZada::SetupBrowserTabs()
{
    // Picture numbers in ImageListCm by tab, in the tab order that startTableCaptionOfTab also
    // uses: tab 3, the drawings, has picture 2.
    const std::array<int, 5> filePictures{1, 4, 3, 2, 18};
    for (int tab = 0; tab < 5; ++tab)
        SSTabDGDoku->setTabIcon(tab, images.ImageListCm.icon(filePictures[size_t(tab)]));
    // Tab 5 takes name 0, tab 7 name 2.
    for (int tab = 5; tab < 8; ++tab)
        SSTabDGDoku->setTabText(tab, state_.SpecialTableNames[size_t(tab - 5)]);
    for (int tab = 5; tab < 8; ++tab)
        SSTabDGDoku->setTabIcon(tab, images.ImageListCm.icon(16));

    struct CaptionLabel {
        size_t label;
        FinderPropertyName name;
    };
    // Pairs an index in LblInfo with a property name. Keep the size equal to the number of rows: a
    // missing row would be filled with zeros and write to label 0 again.
    const std::array<CaptionLabel, 11> captions{{{28, FinderNameProjekt},
                                                 {24, FinderNameMaterial},
                                                 {37, FinderNameTitel},
                                                 {35, FinderNameThema},
                                                 {0, FinderNameAutor},
                                                 {22, FinderNameManager},
                                                 {12, FinderNameFirma},
                                                 {18, FinderNameKategorie},
                                                 {2, FinderNameBearbeiter},
                                                 {10, FinderNameErstellt},
                                                 {14, FinderNameGeaendert}}};
    for (const CaptionLabel& caption : captions)
        LblInfo[caption.label]->setText(state_.PropertyDisplayNames[caption.name]);
}

}  // namespace browser

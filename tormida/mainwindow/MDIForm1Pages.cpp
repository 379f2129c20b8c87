// The main window's side bar: three pictures with their captions that switch between the
// start page, the document browser and the filter dialog.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/mainwindow/SideBarControls.h"
#include "common/records/PathParts.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/FormDB.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

// Lays out the side bar and switches the main window between its three pages. Each page has a
// picture and a caption that share one hover effect and one switching method, so both tables of
// items below must pair them alike. A switching method does nothing when its page is already
// showing; otherwise it hides the other two pages and shows its own. The browser and filter pages
// are refused while no database path is set, the start page is not.
constexpr int kSideBarWidthTwips = 1170;

}  // namespace

void MDIForm1::buildSideBar()
{
    // Sizes are given in twips, 1440 to the inch: at 96 dots per inch the 1170 of the bar make 78
    // pixels.
    Picture0->setFixedWidth(ui::twipsToPixels(kSideBarWidthTwips));
    Picture0->setBackgroundRole(QPalette::Dark);
    Picture0->setAutoFillBackground(true);
    struct Item {
        SideBarImage* image;
        int imageTop;
        SideBarLabel* label;
        int labelTop;
        const char* toolTip;
    };
    // Each caption begins where its picture ends, as the pictures are 570 high: 180 + 570 = 750.
    // The next pair follows 1200 further down.
    const Item items[] = {
        {ImgStart, 180, LblStart, 750, "Startseite"},
        {ImgDAZada, 1380, LblDAZada, 1950, "Solid Edge - Dokumente"},
        {ImgSEFilter, 2580, LblSEFilter, 3150, "Solid Edge - Filterwerte"},
    };
    // The captions are drawn in the window's base colour so that they stand out from the dark bar.
    QPalette captionColours = LblStart->palette();
    captionColours.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    for (const Item& item : items) {
        item.image->setGeometry(ui::twipsRect(255, item.imageTop, 570, 570));
        item.label->setGeometry(ui::twipsRect(0, item.labelTop, kSideBarWidthTwips, 255));
        item.label->setPalette(captionColours);
        item.label->setForegroundRole(QPalette::WindowText);
        item.image->setToolTip(QString::fromUtf8(item.toolTip));
    }
}

void MDIForm1::connectSideBar()
{
    const std::array<SideBarImage*, 3> images{ImgStart, ImgDAZada, ImgSEFilter};
    // Movement over the bare panel means the pointer has left the pictures, so all three go flat.
    // The array is captured by value because the slot runs long after this method has returned.
    connect(Picture0, &SideBarPanel::mouseMoved, this, [images] {
        for (SideBarImage* image : images)
            image->setLook(false, SpecialEffect::Flat);
    });
    // Builds one slot per picture; picture and caption both use it, so hovering over the caption
    // raises the picture.
    const auto raise = [](SideBarImage* image) { return [image] { image->setLook(true, SpecialEffect::Raised); }; };
    struct Item {
        SideBarImage* image;
        SideBarLabel* label;
        void (MDIForm1::*pageSwitch)();
    };
    const Item items[] = {
        {ImgStart, LblStart, &MDIForm1::ShowStartPage},
        {ImgDAZada, LblDAZada, &MDIForm1::ShowBrowserPage},
        {ImgSEFilter, LblSEFilter, &MDIForm1::ShowFilterPage},
    };
    for (const Item& item : items) {
        SideBarImage* image = item.image;
        const auto pageSwitch = item.pageSwitch;
        connect(image, &SideBarImage::mouseMoved, this, raise(image));
        connect(item.label, &SideBarLabel::mouseMoved, this, raise(image));
        connect(image, &SideBarImage::mousePressed, this, [image] { image->setLook(true, SpecialEffect::Sunken); });
        // The picture goes back from sunken to raised before the page is switched, so it doesn't
        // stay pressed while a slow page loads.
        connect(image, &SideBarImage::mouseReleased, this, [this, image, pageSwitch] {
            image->setLook(true, SpecialEffect::Raised);
            (this->*pageSwitch)();
        });
        connect(item.label, &SideBarLabel::clicked, this, [this, pageSwitch] { (this->*pageSwitch)(); });
    }
}

void MDIForm1::setBrowserPicture(bool following)
{
    ImgDAZada->setPixmap(ImageList1.icon(following ? 4 : 2).pixmap(ui::twipsToPixels(480)));
    Picture0->update();
}

void MDIForm1::ShowStartPage()
{
    // The start page is filled only when it is newly shown; a repeated click leaves its texts
    // alone.
    if (formDBShown())
        return;
    FormDB& start = formDB();
    showPage(start);
    hooks.HideFormDAZada();
    hooks.HideFormSEFiltern();
    start.LabelDB[0]->setText(QStringLiteral("  Datenbank:  ") + state_.DbPath);
    start.StatusBarDB->setPanelText(2, records::FileNameOfPath(state_.DbPath));
    start.StatusBarDB->setPanelText(4, state_.DbPath);
    hooks.CloseOverlayPanels();
}

namespace {

// True after the refusal of a page that needs a database while none is chosen.
bool refusedWithoutDatabase(const TormidaState& state, QWidget* window)
{
    // The test for a database runs before the callers ask whether their page is showing, so the
    // message appears in either case.
    if (!state.DbPath.isEmpty())
        return false;
    state.ui->focus(window);
    state.ui->inform(QStringLiteral("Auswahl Datenbank"), QStringLiteral("Es ist keine Datenbank ausgewählt!"),
                     ui::Icon::Warning);
    return true;
}

}  // namespace

void MDIForm1::ShowBrowserPage()
{
    if (refusedWithoutDatabase(state_, this) || hooks.FormDAZadaShown())
        return;
    // Leaving the filter page runs the filter, so the browser comes up with the narrowed table.
    // This has to happen before the dialog is hidden below, and the busy state spans just the run.
    if (hooks.FormSEFilternShown()) {
        state_.ui->setBusy(true);
        CmFilterEigenMerkBenutzDef->click();
        state_.ui->setBusy(false);
    }
    hideFormDB();
    hooks.HideFormSEFiltern();
    hooks.ShowFormDAZada();
}

void MDIForm1::ShowFilterPage()
{
    if (refusedWithoutDatabase(state_, this) || hooks.FormSEFilternShown())
        return;
    hideFormDB();
    hooks.HideFormDAZada();
    hooks.ShowFormSEFiltern();
    // The dialog is opened only after its form is shown and the other pages are hidden.
    hooks.OpenFilterDialog();
}

// The main toolbar: its buttons and their layout by the installation (full or viewer
// only), the user's rights on the states 0 to 2, the following of CAD events and the
// forwarding switch.

#include "tormida/mainwindow/MDIForm1.h"

#include "platform/ui/ToolBar.h"
#include "tormida/mainwindow/ViewerInstallation.h"
#include "tormida/startup/TormidaState.h"

namespace {

// Builds the main toolbar and shows or hides its buttons by installation, rights, event following
// and the forwarding switch. Separators take the odd positions and buttons the even ones, so
// hiding a button together with position + 1 removes its separator too. The toolbar must be built
// before either layout method runs, as both address buttons by these positions. The general layout
// also writes the flag for following events, while the events layout only displays the value it is
// given.
enum ToolbarButton {
    ButtonEdit = 2,
    ButtonInsert = 4,
    ButtonPlace = 6,
    ButtonViewer = 8,
    ButtonExtras = 10,
    ButtonForward = 12,
    ButtonMessages = 14,
    ButtonEnd = 16,
};

const QString kEditToolTip = QStringLiteral("Bearbeiten mit SE");
const QString kEditWithEventsToolTip = QStringLiteral("Bearbeiten mit SE, Ereignisse sind aktiv!");

// Pictures are fetched by their position counted from 1, so the order of these calls is binding: a
// picture inserted in the middle would shift all later ones.
ui::ImageList toolbarImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("document-edit"), QStyle::SP_FileIcon));  // 1 unused
    images.add(ui::themeIcon(QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder));  // 2 insert
    images.add(ui::themeIcon(QStringLiteral("insert-image"), QStyle::SP_FileDialogDetailedView));  // 3 place
    images.add(ui::themeIcon(QStringLiteral("document-preview"), QStyle::SP_FileDialogContentsView));  // 4 viewer
    images.add(ui::themeIcon(QStringLiteral("preferences-other"), QStyle::SP_FileDialogListView));  // 5 extras
    images.add(ui::themeIcon(QStringLiteral("mail-forward"), QStyle::SP_ArrowForward));  // 6 forward
    images.add(ui::themeIcon(QStringLiteral("user-info"), QStyle::SP_DirHomeIcon));  // 7 a user to forward to
    images.add(ui::themeIcon(QStringLiteral("mail-unread"), QStyle::SP_MessageBoxInformation));  // 8 messages
    // 9 to 14: the symbol of the table on the browser's current tab, shown on "Bearbeiten".
    images.add(ui::themeIcon(QStringLiteral("applications-engineering"), QStyle::SP_FileIcon));  // 9 parts
    images.add(ui::themeIcon(QStringLiteral("text-x-generic-template"), QStyle::SP_FileLinkIcon));  // 10 sheet metal
    images.add(ui::themeIcon(QStringLiteral("package-x-generic"), QStyle::SP_DirIcon));  // 11 assemblies
    images.add(ui::themeIcon(QStringLiteral("x-office-drawing"), QStyle::SP_FileDialogDetailedView));  // 12 drawings
    images.add(ui::themeIcon(QStringLiteral("applications-science"), QStyle::SP_DriveHDIcon));  // 13 weldments
    images.add(ui::themeIcon(QStringLiteral("folder"), QStyle::SP_DirClosedIcon));  // 14 special tables
    images.add(ui::themeIcon(QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton));  // 15 end
    return images;
}

}  // namespace

void MDIForm1::buildToolbar()
{
    // The image list comes first because the last button takes its picture from it while it is
    // being added.
    ImgListMDI = toolbarImages();
    ui::ToolBar& bar = *ToolbarMidiFrm;
    bar.setObjectName(QStringLiteral("ToolbarMidiFrm"));
    bar.setMovable(false);
    bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The order of these calls produces the positions in the enumeration: separator 1,
    // "Bearbeiten" 2, separator 3, "Einfügen Baugr." 4, and so on to "Beenden" 16. A button added
    // in between would move all that follow.
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Bearbeiten"), kEditToolTip);
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Einfügen Baugr."), QStringLiteral("Einfügen in Baugruppe"));
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Plazieren Zchn."), QStringLiteral("Plazieren auf Zeichnung"));
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("SmartViewer"), QStringLiteral("Anschauen des aktuellen DA-Zadaments"));
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Extras"), QStringLiteral("Extras"), ui::ButtonStyle::DropDown);
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Weiterleiten"), QStringLiteral("Weiterleiten Doku. an Anwender im lokalen Netz"),
                  ui::ButtonStyle::DropDown);
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Nachrichten...."), QStringLiteral("Nachrichten von Anwendern im lokalen Netz"));
    bar.addSeparatorButton();
    bar.addButton(QStringLiteral("Beenden"), QString(), ui::ButtonStyle::Default, ImgListMDI.icon(15));
    bar.addSeparatorButton();
    // Pairs of button position and picture number. "Bearbeiten" is left out, since its picture
    // depends on the browser's current tab.
    const std::pair<int, int> pictures[] = {{ButtonInsert, 2}, {ButtonPlace, 3}, {ButtonExtras, 5},
                                            {ButtonForward, 6}, {ButtonMessages, 8}};
    for (const auto& [button, picture] : pictures)
        bar.setButtonIcon(button, ImgListMDI.icon(picture));
}

void MDIForm1::applyToolbarLayout()
{
    ui::ToolBar& bar = *ToolbarMidiFrm;
    // Both ends are included: 4 to 7 covers the insert and place buttons with the separator after
    // each.
    const auto showRange = [&bar](int first, int last, bool visible) {
        for (int index = first; index <= last; ++index)
            bar.setButtonVisible(index, visible);
    };
    // Clears everything from "Bearbeiten" to the separator before "Beenden", then brings back the
    // viewer button and, with forwarding on, positions 12 to 15. "Beenden" at 16 is never touched,
    // so the program can always be ended from here. Setting the flag to 0 also keeps later
    // connections from hooking events.
    const auto viewerLayout = [&] {
        state_.ActiveFinderFlag = 0;
        showRange(2, 15, false);
        showRange(ButtonViewer, ButtonViewer + 1, true);
        if (state_.ForwardOn == 1)
            showRange(ButtonForward, 15, true);
    };
    // This runs before the rights are looked at, so that in a viewer installation the flag is
    // already 0 below and the insert and place buttons stay hidden even for a user with full
    // rights.
    if (mainwindow::viewerOnlyInstallation())
        viewerLayout();
    const auto& visible = state_.StatusVisible;
    // The full layout needs all three states at 1; a single missing one leads to the viewer
    // layout.
    if (visible[0] == 1 && visible[1] == 1 && visible[2] == 1) {
        const bool following = state_.ActiveFinderFlag == 1;
        bar.setButtonToolTip(ButtonEdit, following ? kEditWithEventsToolTip : kEditToolTip);
        // Inserting and placing are offered only while CAD events are followed.
        showRange(ButtonInsert, ButtonPlace + 1, following);
        const std::pair<int, int> pictures[] = {{ButtonInsert, 2}, {ButtonPlace, 3}, {ButtonExtras, 5},
                                                {ButtonForward, 6}, {ButtonMessages, 8}};
        for (const auto& [button, picture] : pictures)
            bar.setButtonIcon(button, ImgListMDI.icon(picture));
        // Forwarding and messages are hidden together, along with their separators, when the
        // switch is 0.
        if (state_.ForwardOn == 0)
            showRange(ButtonForward, 15, false);
    } else {
        viewerLayout();
    }
}

// Shows the change between followed and ignored events on the toolbar and on the side bar's
// browser picture, so both give the same answer. The flag itself is left to the caller.
void MDIForm1::showEventsLayout(bool following)
{
    ui::ToolBar& bar = *ToolbarMidiFrm;
    bar.setButtonToolTip(ButtonEdit, following ? kEditWithEventsToolTip : kEditToolTip);
    for (int index = ButtonInsert; index <= ButtonPlace + 1; ++index)
        bar.setButtonVisible(index, following);
    setBrowserPicture(following);
}

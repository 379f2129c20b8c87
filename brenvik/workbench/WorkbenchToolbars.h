#pragma once
// The buttons of the workbench's twenty-one toolbars as the window defines them: kind,
// caption, tooltip, visibility at start and the picture in the toolbar's image list.

#include <vector>

namespace ui { class ToolBar; }

namespace workbench {

enum class ButtonKind { Button, DisabledButton, Separator, Placeholder, DropDown };

struct ToolbarButton {
    ButtonKind kind;
    const char* caption = "";
    const char* toolTip = "";
    bool shown = true;
    int picture = 0;  // 1-based index in the toolbar's image list; 0 none
    int width = 0;    // placeholders: twips
};

struct ToolbarDefinition {
    int imageList;  // -1: none
    std::vector<ToolbarButton> buttons;
};

// The toolbars by their window's names.
const ToolbarDefinition& toolbarBestandTop();
const ToolbarDefinition& toolbarBestandA();
const ToolbarDefinition& toolbarBestandB();
const ToolbarDefinition& folderUpToolbar();      // TbUpZurBearb, TbUpSpeichernIn, TbUpSpeichernInPDF_TIFF
const ToolbarDefinition& storagePlaceToolbar();  // tlbRevision, tlbKopie
const ToolbarDefinition& toolbarExchange();
// A toolbar of a gap and "Verlassen" with that tooltip, picture 6 of ImageList(0) unless
// withPicture is false.
ToolbarDefinition leaveToolbar(const char* toolTip, bool withPicture = true);
const ToolbarDefinition& tbarForwardVerl();
const ToolbarDefinition& tbarForwardVerw();
const ToolbarDefinition& tBarFavVerlassen();
const ToolbarDefinition& tBarFavVerwalten();

// Adds the definition's buttons to bar with their kinds, captions, tooltips and visibility.
void buildToolbar(ui::ToolBar& bar, const ToolbarDefinition& definition);

}  // namespace workbench

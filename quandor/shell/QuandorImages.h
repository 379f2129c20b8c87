#pragma once
// The image lists of Quandor's main window: the pictures of its buttons, tabs and
// toolbars, addressed by the numbers its layout gives them.

#include "platform/ui/ImageList.h"

namespace shell {

// ImageListCm: the 39 pictures of the buttons, tabs and toolbars.
ui::ImageList commandImages();
// ImgLstPlot: the pictures of the offline loop's start (1), stop (2) and busy stop (3) buttons.
ui::ImageList plotImages();
// ImgListTbPlot: the pictures of the seven buttons of the offline order toolbar.
ui::ImageList orderToolbarImages();

}  // namespace shell

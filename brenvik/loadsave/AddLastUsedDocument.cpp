/*
 * Keeps a ten-place list of document paths and mirrors it in a row of workbench labels. A new path
 * goes into the first free place; when none is free, every entry moves one place down and the new
 * one takes the last. Place i of LastUsedList and label i belong together, so both are changed in
 * the same step, and the frame's height follows the last place filled.
 */
#include "brenvik/loadsave/AddLastUsedDocument.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QToolButton>

namespace loadsave {

namespace addlastuseddocument {

constexpr int kListButton = 10;     // "Zul. verwendet" of ToolbarBestandA
constexpr int kListSeparator = 11;  // the separator after it
// Frame height is 615 twips plus 300 for each place after the first: place 0 gives 615, place 1
// gives 915, place 9 gives 3315.
constexpr int kFirstPlaceTwips = 615;
constexpr int kPlaceTwips = 300;
constexpr int kOtherFilePicture = 11;

// Shows path in label i: its file name beside the picture of its type.
void showPlace(BrenvikState& state, FormDozezazAZ& workbench, size_t i, const QString& path)
{
    QToolButton* label = workbench.LblLastUsed[i];
    label->setText(records::FileNameOfPath(path));
    int picture = records::DocTypeOfFile(path, *state.ui, state.MainWindow);
    // Type 6 shares picture 5. The else keeps that 5 from being caught by the next test, which
    // sends types 0 and 5 to picture 11.
    if (picture == 6)
        picture = 5;
    else if (picture == 0 || picture == 5)
        picture = kOtherFilePicture;
    // Pictures count from 1 and the list from 0, so picture 5 is read at index 4.
    label->setIcon(QIcon(workbench.ImageList[1].value(picture - 1)));
    label->show();
}

void setListHeight(FormDozezazAZ& workbench, size_t lastPlace)
{
    QGroupBox* frame = workbench.FrmArray[16];
    frame->resize(frame->width(), ui::twipsToPixels(static_cast<int>(lastPlace) * kPlaceTwips + kFirstPlaceTwips));
}

}  // namespace addlastuseddocument

void AddLastUsedDocument(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    using namespace addlastuseddocument;
    if (path.isEmpty())
        return;
    workbench.ToolbarBestandA->setButtonVisible(kListButton, true);
    workbench.ToolbarBestandA->setButtonVisible(kListSeparator, true);
    std::array<QString, 10>& list = state.LastUsedList;
    for (const QString& entry : list)
        if (entry == path)
            return;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isEmpty())
            continue;
        list[i] = path;
        showPlace(state, workbench, i, path);
        setListHeight(workbench, i);
        return;
    }
    const size_t last = list.size() - 1;
    // Going upwards reads each neighbour before it is overwritten. Text and icon are copied from
    // the next label, so the file type of the nine remaining paths is not looked up again.
    for (size_t j = 0; j < last; ++j) {
        list[j] = list[j + 1];
        QToolButton* label = workbench.LblLastUsed[j];
        const QToolButton* next = workbench.LblLastUsed[j + 1];
        label->setText(next->text());
        label->setIcon(next->icon());
    }
    list[last] = path;
    showPlace(state, workbench, last, path);
    setListHeight(workbench, last);
}

}  // namespace loadsave

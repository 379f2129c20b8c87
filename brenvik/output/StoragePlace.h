#pragma once
// Where the PDF and TIFF pages put their files: the storage place from the two boxes of
// a page, the PDF or TIFF folder from its drive and folder lists, and what the page's
// offline-order box switches. Page 0 is the PDF page, 1 the TIFF page.

#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct BrenvikState;
namespace ui { class DirListBox; class DriveListBox; class FileListBox; }

namespace output {

struct StoragePlaceControls {
    std::array<QCheckBox*, 8> ChSavePDF_TIFF{};  // PDF 0 beside the file, 1 folder, 2 offline, 3 landscape; TIFF 4 to 7
    std::array<QGroupBox*, 2> StorageFrames{};   // FrmSaveImg(9), (13): "Speicherort"
    std::array<ui::DriveListBox*, 2> DrvPDF_TIFF{};
    std::array<ui::DirListBox*, 2> DirPDF_TIFF{};
    std::array<ui::FileListBox*, 2> FilePDF_TIFF{};
    std::array<QLineEdit*, 2> TxtFolderPDF_TIFF{};
    std::array<QGroupBox*, 2> RankFrames{};       // FrmPlotversand(5), (17)
    std::array<QCheckBox*, 2> ShowResult{};       // ChSaveImg(2), (3): "Ergebnis anzeigen"
    std::array<QGroupBox*, 2> SizeFrames{};       // FrmSaveImg(10), (11): "Größe (KByte)"
    std::array<QPushButton*, 2> CreateButtons{};  // CmCreatePDF, CmCreateTIFF
    std::array<QPushButton*, 2> RebuildButtons{}; // CmPictureName(1), (2)
};

// The storage place of a page's two boxes: 1 beside the CAD file, 2 in the folder, 3 both,
// and for none noneValue.
int16_t StoragePlaceOf(bool besideFile, bool inFolder, int16_t noneValue);

// A storage box (0, 1, 4, 5) changed: the page's number and its frame caption, with a
// warning for none; an offline box (2, 6) changed: rank, landscape, result and size
// controls and the button caption follow, then the page's name is rebuilt. Others: nothing.
void ChSavePDF_TIFF_Click(BrenvikState& state, const StoragePlaceControls& controls, int index);
// The storage place of page's two boxes into its number and frame caption, with the
// warning when neither box is checked.
void ShowStoragePlace(BrenvikState& state, const StoragePlaceControls& controls, int page);
// The drive list of page changed: the folder and file lists follow (an unreadable drive is
// reported); unless positioning, the drive becomes the page's folder; the text shows it.
void DrvPDF_TIFF_Change(BrenvikState& state, const StoragePlaceControls& controls, int page, bool positioning);
// The folder list of page changed: unless positioning it becomes the page's folder; the
// text shows the folder and the file list follows.
void DirPDF_TIFF_Change(BrenvikState& state, const StoragePlaceControls& controls, int page, bool positioning);
// One folder up; nothing at a drive's root. A failure is reported.
void TbUpSpeichernInPDF_TIFF_Click(BrenvikState& state, const StoragePlaceControls& controls, int page);

}  // namespace output

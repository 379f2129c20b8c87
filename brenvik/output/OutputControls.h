#pragma once
// The workbench's controls of the image, PDF, TIFF and plot pages that the output
// procedures read and set; the workbench hands them over.

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace ui { class ChoiceList; }

namespace output {

// What BuildOutputFileName reads, and the point display it refreshes.
struct OutputNameControls {
    QLineEdit* TxtDateiName = nullptr;  // file name of the shown document, with its extension
    QLineEdit* Txtfilename = nullptr;   // its full path
    QCheckBox* ChDateinameImage = nullptr;  // checked: numbered names
    QRadioButton* OpFormatName0 = nullptr;  // the PDF page's option (1)
    ui::ChoiceList* cbImageRes0 = nullptr;  // the image page's resolution
    std::array<QRadioButton*, 3> optSaveImgColor{};  // 1-, 8-, 24-bit
    std::array<QRadioButton*, 3> optSaveImgJPEG{};   // high, medium, low
    QCheckBox* ChSaveImg0 = nullptr;                  // "Bildausschnitt"
    QWidget* TiffPage = nullptr;                      // FrmTask(12)
    QGroupBox* FrmSaveImg3 = nullptr;                 // "Anzahl Punkte"
    QLabel* HeightCaption = nullptr;                  // LabelDoku(30)
    QLabel* WidthCaption = nullptr;                   // LabelDoku(28)
    QLabel* HeightValue = nullptr;                    // LabelDoku(22)
    QLabel* WidthValue = nullptr;                     // LabelDoku(29)
};

// The choice lists and the controls ReadPrinterData presets.
struct PlotChoiceControls {
    std::array<ui::ChoiceList*, 13> CbPlotDaten{};
    std::array<ui::ChoiceList*, 3> cbImageRes{};
    std::array<QRadioButton*, 3> OpPlotSendTo{};      // "Format ermitteln", "Hochformat", "Querformat"
    std::array<QRadioButton*, 6> OpPDF_TIFFOrient{};  // the same for PDF (0 to 2) and TIFF (3 to 5)
    QCheckBox* ChPlotSendTo0 = nullptr;               // "Alle Farben schwarz drucken"
    QLabel* StandardPrinter = nullptr;                // LabelDoku(41)
    QLabel* CurrentPrinter = nullptr;                 // LabelDoku(42)
    QWidget* PlotPage = nullptr;                      // FrmTask(10)
    QWidget* PdfPage = nullptr;                       // FrmTask(11)
    QWidget* TiffPage = nullptr;                      // FrmTask(12)
};

}  // namespace output

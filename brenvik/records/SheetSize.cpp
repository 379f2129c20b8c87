/*
 * Finds out which DIN size a drawing's active sheet has and words the captions for it.
 * DetectSheetSize looks the set-up's code up in kDinSizes or, for a sheet of free size, has
 * ClassifySheetSize judge it by orientation and width; ShowDrawingFrameCaptions then puts the
 * captions on the labels. Set-ups measure in metres, the table in inches and its width ranges in
 * millimetres. Separately, CheckPdfTiffBeside asks the user to go on when a drawing already has a
 * PDF or TIFF file next to it.
 */
#include "brenvik/records/SheetSize.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLabel>
#include <QWidget>

#include <optional>

namespace records {

namespace {

constexpr int kUserDefinedSize = -2;
constexpr double kMetresPerInch = 0.0254;

// A DIN size as the sheet set-up reports it.
struct DinSize {
    int16_t code;
    // 1 is upright, higher than wide; 2 is lying.
    int16_t orientation;
    const char* line;  // the caption's second line
    double height;     // inches
    double width;
    int fromMm;  // widths in whole millimetres a sheet of free size of this size may have
    int toMm;
};

// The ranges reach roughly a tenth to either side of the nominal width. Within one orientation
// they must not overlap, as ClassifySheetSize takes the first that fits; across orientations they
// repeat, so 297 mm is code 30 upright but 29 lying.
constexpr DinSize kDinSizes[] = {
    {28, 1, "Hoch 297, Breit 210", 11.69, 8.27, 190, 230},    {29, 2, "Hoch 210, Breit 297", 8.27, 11.69, 268, 326},
    {30, 1, "Hoch 420, Breit 297", 16.54, 11.69, 268, 326},   {31, 2, "Hoch 297, Breit 420", 11.69, 16.54, 379, 461},
    {32, 1, "Hoch 594, Breit 420", 23.39, 16.54, 379, 461},   {33, 2, "Hoch 420, Breit 594", 16.54, 23.39, 536, 652},
    {34, 1, "Hoch 841, Breit 594", 33.11, 23.39, 536, 652},   {35, 2, "Hoch 594, Breit 841", 23.39, 33.11, 758, 924},
    {36, 1, "Hoch 1189, Breit 841", 46.81, 33.11, 758, 924},  {37, 2, "Hoch 841, Breit 1189", 33.11, 46.81, 1071, 1306},
};

const DinSize* dinSizeOf(int code)
{
    for (const DinSize& din : kDinSizes)
        if (din.code == code)
            return &din;
    return nullptr;
}

// A drawing without an active sheet and one whose sheets cannot be read both give nothing.
std::optional<cad::SheetSetup> activeSetup(cad::Document& drawing)
{
    try {
        const cad::DrawingSheets sheets = drawing.sheets();
        if (const cad::DrawingSheet* active = sheets.active())
            return active->setup;
    } catch (const std::exception&) {
        // An unreadable set-up is shown on the caption, as a missing one is.
    }
    return std::nullopt;
}

QString millimetres(double metres)
{
    // Halves go to the even number: 297.5 and 298.5 both become 298.
    return QString::number(static_cast<qint64>(runtime::roundHalfEven(metres * 1000)));
}

}  // namespace

// False only for a free size that fits no DIN range; captions.first then lacks a size line and
// captions.copies is left alone. sheetInfoText changes only when the set-up names a background.
bool DetectSheetSize(cad::Document& drawing, QString& sheetInfoText, DrawingFrameCaptions& captions,
                     SheetSize& size)
{
    const std::optional<cad::SheetSetup> setup = activeSetup(drawing);
    QString caption = QStringLiteral("Keine Info Blattrahmen");
    if (setup && !setup->backgroundName.isEmpty()) {
        sheetInfoText = setup->backgroundName;
        caption = sheetInfoText;
    }
    if (!setup) {
        caption += QStringLiteral("\nKeine Info Blattgröße");
        size.SheetSizeCode = 0;
    } else if (const DinSize* din = dinSizeOf(setup->sizeCode)) {
        size = SheetSize{din->code, din->orientation, din->height, din->width};
        caption += QStringLiteral("\n") + QString::fromLatin1(din->line);
    } else if (setup->sizeCode == kUserDefinedSize) {
        size.height = setup->height;
        size.width = setup->width;
        // A square sheet counts as lying.
        size.orientation = setup->height > setup->width ? 1 : 2;
        size.SheetSizeCode = ClassifySheetSize(size.orientation, size.width);
        if (size.SheetSizeCode == 0) {
            captions.first = caption;
            return false;
        }
        caption += QStringLiteral("\nHoch ") + millimetres(size.height) + QStringLiteral(", Breit ")
                   + millimetres(size.width);
        // Converted only now, because the classification and the caption above work in metres;
        // 0.297 m becomes about 11.69 inches, as in kDinSizes.
        size.height /= kMetresPerInch;
        size.width /= kMetresPerInch;
    } else {
        caption += QStringLiteral("\nKein A0 bis A4");
        // An unlisted code is passed on as it is, and the other members of size keep the caller's
        // values.
        size.SheetSizeCode = static_cast<int16_t>(setup->sizeCode);
    }
    captions.first = caption;
    captions.copies = caption;
    return true;
}

void ShowDrawingFrameCaptions(const BrenvikState& state, const DrawingFrameCaptions& captions)
{
    if (!state.WorkbenchLoaded || !state.DrawingFrameLabels[0])
        return;
    state.DrawingFrameLabels[0]->setText(captions.first);
    // Null means that no caption was made for the copies, so their labels keep their text; an
    // empty but non-null caption would clear them.
    if (captions.copies.isNull())
        return;
    for (size_t i = 1; i < state.DrawingFrameLabels.size(); ++i)
        state.DrawingFrameLabels[i]->setText(captions.copies);
}

// Takes the width in metres and ignores the height. Upright and 0.3 gives 300 mm, which lies in
// 268 to 326 and so is code 30; 350 mm falls between two ranges and gives 0, as does a width too
// large for int16_t.
int16_t ClassifySheetSize(int orientation, double width)
{
    const std::optional<int16_t> mm = runtime::toInt16(width * 1000);
    if (!mm)
        return 0;
    const int16_t wanted = orientation == 1 ? 1 : 2;
    for (const DinSize& din : kDinSizes)
        if (din.orientation == wanted && *mm >= din.fromMm && *mm <= din.toMm)
            return din.code;
    return 0;
}

bool CheckPdfTiffBeside(BrenvikState& state, const QString& path)
{
    if (!path.toLower().endsWith(QStringLiteral(".dft")))
        return true;
    // Cuts only the three letters and keeps the dot: Welle.dft becomes "Welle." and takes pdf or
    // tif as its new ending.
    const QString base = path.chopped(3);
    const QString shortName = FileNameOfPath(base);
    const bool pdf = QFileInfo::exists(base + QStringLiteral("pdf"));
    const bool tif = QFileInfo::exists(base + QStringLiteral("tif"));
    if (!pdf && !tif)
        return true;
    QString lines;
    if (pdf)
        lines += QStringLiteral("\r\neine PDF-Datei : ") + shortName + QStringLiteral("pdf");
    if (tif)
        lines += QStringLiteral("\r\neine TIFF-Datei: ") + shortName + QStringLiteral("tif");
    if (state.MainWindow && state.MainWindow->isMinimized())
        state.MainWindow->showNormal();
    state.ui->focus(state.MainWindow);
    // No and Cancel both answer false; with neither file present the question is not asked and the
    // answer is true.
    return state.ui->message(ui::Box{QStringLiteral("PDF- und TIFF-Datei neu erstellen?"),
                                     QStringLiteral("Zu dieser Zeichnung gibt es im gleichen Verzeichnis") + lines
                                         + QStringLiteral("\r\n\r\nMöchten Sie fortfahren?"),
                                     ui::Icon::Question, ui::Buttons::YesNoCancel, 0})
           == ui::Answer::Yes;
}

}  // namespace records

/*
 * Builds the proposed file name from the document's name, the output type and the state of the
 * page controls. The plain form swaps the extension; the numbered form adds a resolution and a
 * colour part and then tries running numbers until one is free in the document's folder and in a
 * further output folder, if one applies. For bmp and jpg the numbered form also refreshes the
 * point display and the point sizes in the state. Failures travel as exceptions to
 * BuildOutputFileName, which turns them into a warning and an empty name.
 */
#include "brenvik/output/OutputFileName.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace output {
namespace outputfilename {

const QString kScreenFactorEnd = QStringLiteral("BS-Auflösung");

// Tells a screen factor such as "2xBS-Auflösung" from a plain resolution such as "300"; the
// comparison is case-sensitive.
bool isScreenFactor(const QString& resolution)
{
    return resolution.endsWith(kScreenFactorEnd);
}

// Resolution text and suffix of a numbered name.
QString resolutionPart(const QString& type, const OutputNameControls& controls)
{
    if (type == u"pdf")
        return QStringLiteral("ADOBE");
    // A tif can come from the TIFF page or the image page; the visible page decides, and a missing
    // one counts as hidden.
    const bool tiffPage = controls.TiffPage && controls.TiffPage->isVisible();
    if (type == u"tif" && tiffPage)
        return QStringLiteral("HSM");
    const QString resolution = controls.cbImageRes0->text();
    if (type == u"tif" && !isScreenFactor(resolution))
        return resolution + QStringLiteral("DPI");
    // The first four characters of "2xBS-Auflösung" give "2xBS-Aufl", which relies on a one-digit
    // factor; "300" gives "300-Aufl".
    return (isScreenFactor(resolution) ? resolution.left(4) : resolution) + QStringLiteral("-Aufl");
}

// A pdf has a fixed part, a jpg is named by quality, other types by colour depth. With no button
// checked the result is "_High" or "_1-Bit".
QString colourPart(const QString& type, const OutputNameControls& controls)
{
    if (type == u"pdf")
        return QStringLiteral("_Color");
    if (type == u"jpg") {
        if (controls.optSaveImgJPEG[2]->isChecked())
            return QStringLiteral("_Low");
        return controls.optSaveImgJPEG[1]->isChecked() ? QStringLiteral("_Medium") : QStringLiteral("_High");
    }
    if (controls.optSaveImgColor[2]->isChecked())
        return QStringLiteral("_24-Bit");
    return controls.optSaveImgColor[1]->isChecked() ? QStringLiteral("_8-Bit") : QStringLiteral("_1-Bit");
}

// The image's size in points for the factor: the CAD window's, or a drawing's sheet.
void showPoints(BrenvikState& state, const OutputNameControls& controls)
{
    controls.FrmSaveImg3->setTitle(QStringLiteral("Anzahl Punkte"));
    controls.HeightCaption->setText(QStringLiteral("Höhe"));
    controls.WidthCaption->setText(QStringLiteral("Breite"));
    controls.HeightValue->clear();
    controls.WidthValue->clear();
    const int32_t factor = state.ImageResolutionFactor;
    // Without a factor the value labels stay empty and the point sizes in the state keep their
    // former values.
    if (factor == 0)
        return;
    const bool drawing = controls.TxtDateiName->text().endsWith(QStringLiteral(".dft"), Qt::CaseInsensitive);
    double height = 0.0;
    double width = 0.0;
    // A drawing counts by its sheet unless "Bildausschnitt" is checked; other cases use the CAD
    // window, and with no CAD application both sizes become 0.
    if (drawing && !controls.ChSaveImg0->isChecked()) {
        height = state.SheetHeightInches;
        width = state.SheetWidthInches;
    } else if (state.SEApplication) {
        const cad::WindowGeometry window = state.SEApplication->geometry();
        height = window.height;
        width = window.width;
    }
    // In the default rounding mode nearbyint takes halves to the even neighbour: 2 x 10.25 = 20.5
    // gives 20, 2 x 10.75 = 21.5 gives 22.
    state.ImagePointsHeight = static_cast<int32_t>(std::nearbyint(factor * height));
    state.ImagePointsWidth = static_cast<int32_t>(std::nearbyint(factor * width));
    controls.HeightValue->setText(QString::number(state.ImagePointsHeight));
    controls.WidthValue->setText(QString::number(state.ImagePointsWidth));
}

// The folders besides the document's into which the output is also written.
QStringList furtherFolders(const BrenvikState& state, const QString& type, const OutputNameControls& controls)
{
    const bool tiffPage = controls.TiffPage && controls.TiffPage->isVisible();
    // Storage places from 2 up use the extra folder, provided one is set. A tif from the image
    // page has no further folder.
    if (type == u"pdf" && state.PdfStorageLocation >= 2 && !state.PdfFolder.isEmpty())
        return {state.PdfFolder};
    if (type == u"tif" && tiffPage && state.TiffStorageLocation >= 2 && !state.TiffFolder.isEmpty())
        return {state.TiffFolder};
    return {};
}

QString numberedName(BrenvikState& state, const QString& stem, const OutputNameControls& controls)
{
    const QString type = state.OutputFormatType;
    if (type == u"bmp" || type == u"jpg")
        showPoints(state, controls);
    const QString head = stem + state.ZusDokuSeparator + resolutionPart(type, controls) + colourPart(type, controls);
    const QString folder = records::PathOfFile(controls.Txtfilename->text());
    const QStringList others = furtherFolders(state, type, controls);
    // Two digits, from #01 to #99. OutputFilePath is set on each try, so on return it matches the
    // returned name; if all are taken it is left at #99.
    for (int number = 1; number <= 99; ++number) {
        const QString name = head + QStringLiteral("#%1.").arg(number, 2, 10, QLatin1Char('0')) + type;
        state.OutputFilePath = folder + QLatin1Char('/') + name;
        bool taken = QFileInfo::exists(state.OutputFilePath);
        for (const QString& other : others)
            taken = taken || QFileInfo::exists(QDir(other).filePath(name));
        if (!taken)
            return name;
    }
    throw std::runtime_error("no free running number");
}

}  // namespace outputfilename

// The plain name leaves OutputFilePath untouched and does not look whether the file exists.
QString BuildOutputFileName(BrenvikState& state, const OutputNameControls& controls)
{
    using namespace outputfilename;
    try {
        const QString fileName = controls.TxtDateiName->text();
        // The stem is the name less four characters, a dot and three letters: "Welle.dft" gives
        // "Welle". A shorter text such as "dft" fails here.
        if (fileName.size() < 4)
            throw std::runtime_error("file name without extension");
        const QString stem = fileName.left(fileName.size() - 4);
        // OpFormatName0 wins over the numbered option, and the output type is not asked.
        if (!controls.ChDateinameImage->isChecked() || controls.OpFormatName0->isChecked())
            return stem + QLatin1Char('.') + state.OutputFormatType;
        return numberedName(state, stem, controls);
    } catch (const std::exception&) {
        state.ui->inform(QStringLiteral("Dateiname für 'Als Bild speichern'"),
                         QStringLiteral("Es konnte kein Dateiname erstellt werden!"), ui::Icon::Warning);
        return QString();
    }
}

}  // namespace output

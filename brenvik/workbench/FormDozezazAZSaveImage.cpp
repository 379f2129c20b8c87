// "Als Bild speichern": the points of the image, the page's type and section options and
// the save itself, which enters the image as an additional document of the shown file.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/output/ImageOutput.h"
#include "brenvik/output/OutputFileName.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/NoApplicationText.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <exception>

namespace formdozezazazsaveimage {

// Multiples of the screen resolution, for images whose size is taken from the window. The texts
// must match the default passed to setImageResolutions letter for letter.
const QStringList kScreenFactors = {QStringLiteral("1xBS-Auflösung"), QStringLiteral("2xBS-Auflösung"),
                                    QStringLiteral("3xBS-Auflösung"), QStringLiteral("4xBS-Auflösung")};
// Dots per inch, offered for tif alone, where the image size can come from the sheet instead of
// the window.
const QStringList kDotsPerInch = {QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")};

// The colour depth of the selected option; keep when none is selected.
int32_t depthOf(const std::array<QRadioButton*, 3>& options, int32_t keep)
{
    // Runs parallel to the options: the first stands for 1 bit, the second for 8 and the third for
    // 24. OpPicDraw_Click enables and checks the options by the same indexes.
    const int32_t depths[] = {1, 8, 24};
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return depths[i];
    return keep;
}

// The JPEG quality of the selected option: 3 "Hoch", 2 "Mittel", 1 "Niedrig", 0 none.
int qualityOf(const std::array<QRadioButton*, 3>& options)
{
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i]->isChecked())
            return 3 - static_cast<int>(i);
    return 0;
}

}  // namespace formdozezazazsaveimage

// Decides by the ending of the file name in the box, not by the open document. Case does not
// matter, so "Platte.DFT" counts as a drawing, while an empty name does not.
bool FormDozezazAZ::showsDrawing() const
{
    return TxtDateiName->text().right(4).compare(QStringLiteral(".dft"), Qt::CaseInsensitive) == 0;
}

// Restores the captions as well as clearing the values, because saveImageSteps reuses the same
// labels for file sizes after a save. The point counts in state_ are not touched.
void FormDozezazAZ::clearImagePoints()
{
    FrmSaveImg[3]->setTitle(QStringLiteral("Anzahl Punkte"));
    LabelDoku[30]->setText(QStringLiteral("Höhe"));
    LabelDoku[28]->setText(QStringLiteral("Breite"));
    LabelDoku[22]->clear();
    LabelDoku[29]->clear();
}

// Works out the image size in points from the chosen resolution, shows it, and keeps it in state_
// for saveImageSteps, which refuses to save while either count is 0.
void FormDozezazAZ::CmOKImgRes_Click()
{
    clearImagePoints();
    // No resolution is set yet. The labels stay empty and nothing is computed.
    if (state_.ImageResolutionFactor == 0)
        return;
    try {
        // The window gives the size for a model, for bmp, and when ChSaveImg[0] is checked. A
        // drawing saved as tif or jpg with that box clear takes it from the sheet, and then both
        // window measures stay 0 and Solid Edge is not asked.
        const bool fromWindow = !showsDrawing() || ChSaveImg[0]->isChecked() || state_.OutputFormatType == u"bmp";
        int windowHeight = 0;
        int windowWidth = 0;
        if (fromWindow) {
            // The pointer must be tested before the window is measured. The error is caught below,
            // so the user gets the same report as for any other failure here.
            if (!state_.SEApplication)
                throw runtime::Error(91, QStringLiteral("CmOKImgRes"), QStringLiteral("Solid Edge läuft nicht."));
            windowHeight = state_.SEApplication->activeWindowHeight();
            windowWidth = state_.SEApplication->activeWindowWidth();
        }
        const output::ImagePoints points =
            output::PointsOfImage(state_.ImageResolutionFactor, fromWindow, windowHeight, windowWidth,
                                  state_.SheetHeightInches, state_.SheetWidthInches);
        state_.ImagePointsHeight = points.height;
        state_.ImagePointsWidth = points.width;
        LabelDoku[22]->setText(QString::number(points.height));
        LabelDoku[29]->setText(QString::number(points.width));
    } catch (const std::exception& caught) {
        // Zero marks the size as unknown. A later save then stops with a request to set the
        // resolution, instead of using counts from an earlier choice.
        state_.ImagePointsHeight = 0;
        state_.ImagePointsWidth = 0;
        LabelDoku[22]->clear();
        LabelDoku[29]->clear();
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler bei der Vorgabe der Bildpunkte!"), caught);
    }
}

// Adapts the page to the chosen file type. The index picks from the three types without a check,
// so it must be 0, 1 or 2.
void FormDozezazAZ::OpPicDraw_Click(int index)
{
    static const char* const types[] = {"bmp", "jpg", "tif"};
    // Set before anything else, because building the file name and CmOKImgRes_Click both work from
    // the type in state_.
    state_.OutputFormatType = QString::fromLatin1(types[index]);
    const bool jpg = index == 1;
    // The visible frame tells a model from a drawing here. isVisible is also false while a parent
    // is hidden, so the result depends on the page being shown.
    const bool modelTiff = index == 2 && FrmSaveImg[5]->isVisible();
    for (QRadioButton* option : optSaveImgJPEG)
        option->setEnabled(jpg);
    // Must follow the loop, which has just enabled all three: the middle quality is offered only
    // while the frame is visible.
    optSaveImgJPEG[1]->setEnabled(jpg && FrmSaveImg[5]->isVisible());
    if (jpg) {
        // For jpg the colour options are disabled but keep their check mark, so depthOf still
        // finds the earlier choice. The list of resolutions is left as it stands.
        for (QRadioButton* option : optSaveImgColor)
            option->setEnabled(false);
    } else if (index == 0 || modelTiff) {
        // A bmp, or a tif of a model, comes from the window: 8 or 24 bits, with 8 preset, and
        // multiples of the screen resolution.
        optSaveImgColor[2]->setEnabled(true);
        optSaveImgColor[1]->setEnabled(true);
        optSaveImgColor[0]->setEnabled(false);
        optSaveImgColor[1]->setChecked(true);
        setImageResolutions(formdozezazazsaveimage::kScreenFactors, QStringLiteral("2xBS-Auflösung"));
    } else {
        // A tif of a drawing is limited to 1 bit, and its resolution is chosen in dots per inch.
        optSaveImgColor[0]->setEnabled(true);
        optSaveImgColor[0]->setChecked(true);
        optSaveImgColor[1]->setEnabled(false);
        optSaveImgColor[2]->setEnabled(false);
        setImageResolutions(formdozezazazsaveimage::kDotsPerInch, QStringLiteral("300"));
    }
    if (index == 2)
        ChSaveImg[0]->setChecked(false);
    // A name already entered is rebuilt to suit the new type. An empty box stays empty, and
    // saveImageSteps then does nothing.
    if (!TxtSaveImg[0]->text().isEmpty())
        TxtSaveImg[0]->setText(output::BuildOutputFileName(state_, outputNameControls()));
    // Comes last, since the points depend on the type, the window option and the resolution that
    // were all settled above.
    CmOKImgRes_Click();
}

void FormDozezazAZ::setImageResolutions(const QStringList& entries, const QString& chosen)
{
    {
        // Keeps the box silent while its list is replaced, so that no listener reacts to the
        // half-filled list. The inner braces end the blocking before the final choice is set.
        const QSignalBlocker quiet(cbImageRes[0]);
        cbImageRes[0]->clear();
        cbImageRes[0]->addItems(entries);
        // Emptied while the box is silent, so that the final choice starts from an empty text even
        // if the same entry was shown before.
        cbImageRes[0]->setText(QString());
    }
    // Signals are on again here, so listeners learn of the new resolution once, with the complete
    // list in place.
    cbImageRes[0]->setText(chosen);
}

void FormDozezazAZ::ChSaveImg_Click(int index)
{
    // Index 1 is the option to open the image after saving, which has no influence on size or
    // resolution.
    if (index != 0)
        return;
    clearImagePoints();
    // Dots per inch fit only a tif taken from the sheet. For example, checking the box with tif
    // chosen switches the list from "300" to "2xBS-Auflösung".
    if (state_.OutputFormatType != u"tif" || ChSaveImg[0]->isChecked())
        setImageResolutions(formdozezazazsaveimage::kScreenFactors, QStringLiteral("2xBS-Auflösung"));
    else
        setImageResolutions(formdozezazazsaveimage::kDotsPerInch, QStringLiteral("300"));
}

void FormDozezazAZ::CmSaveImage_Click()
{
    // Copied before the try block so that the message in the handler can name the type.
    const QString type = state_.OutputFormatType;
    try {
        saveImageSteps();
    } catch (const std::exception& caught) {
        state_.ImagePointsHeight = 0;
        state_.ImagePointsWidth = 0;
        LabelDoku[22]->clear();
        LabelDoku[29]->clear();
        // The steps may fail after they have switched the busy state on. It has to end before the
        // message is shown.
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, this, QStringLiteral("Hauptform: Fehler"),
                               runtime::withCause(QStringLiteral("Fehler beim Erstellen eines ") + type
                                                      + QStringLiteral("-Dokuments!\r\n\r\nDas Dokument kann nicht "
                                                                       "gespeichert werden."),
                                                  runtime::causeOf(caught)),
                               caught);
    }
}

// First come the checks and questions, which can all be left without a file having been written.
// Then the image is rendered and put in place, and only after that is it entered as an additional
// document. Exceptions pass through to CmSaveImage_Click, which resets the page.
void FormDozezazAZ::saveImageSteps()
{
    using namespace formdozezazazsaveimage;
    ui::Ui& ui = *state_.ui;
    // Zero means that no size was determined, that the last attempt failed, or that an image has
    // just been saved. Each save therefore needs a freshly determined resolution.
    if (state_.ImagePointsWidth == 0 || state_.ImagePointsHeight == 0) {
        ui.inform(QStringLiteral("Anzahl Bildpunkte"),
                  QStringLiteral("Anzahl Bildpunkte fehlt!\r\n\r\nDie Auflösung muss neu bestimmt werden."),
                  ui::Icon::Warning);
        return;
    }
    if (TxtSaveImg[0]->text().isEmpty())
        return;
    const QString type = state_.OutputFormatType;
    // An empty result stands for a name that contains a path. The image may only go into the
    // folder of the shown document, so such a name is rejected and not shortened.
    const QString name = output::ImageFileName(TxtSaveImg[0]->text(), type);
    if (name.isEmpty()) {
        ui.inform(QStringLiteral("Als Bild speichern"),
                  QStringLiteral("Der Dateiname darf keinen Pfad enthalten!\r\n\r\n") + TxtSaveImg[0]->text(),
                  ui::Icon::Warning);
        return;
    }
    TxtSaveImg[0]->setText(name);
    const QString folder = records::PathOfFile(Txtfilename->text());
    state_.OutputFilePath = QDir(folder).filePath(name);
    const bool drawing = showsDrawing();
    // The old depth is passed in as the fallback, so it survives when no colour option is checked.
    state_.ImageColorDepth = depthOf(optSaveImgColor, state_.ImageColorDepth);
    const int quality = qualityOf(optSaveImgJPEG);

    const double volume =
        output::ImageDataVolume(drawing, state_.ImageColorDepth, state_.ImagePointsHeight, state_.ImagePointsWidth);
    if (output::ImageVolumeAsks(volume)
        && !ui.askYesNo(QStringLiteral("Datei speichern?"),
                        QStringLiteral("Das Datenvolumen ist > 65 MByte!\r\n\r\nMöchten Sie fortfahren?")))
        return;
    const QString place = QStringLiteral("Dateiname:  ") + name + QStringLiteral("\r\nPfadname:    ")
                          + QDir::toNativeSeparators(folder);
    ui.focus(this);
    // Both cases ask before anything is rendered: an existing file needs consent to be replaced, a
    // new one a confirmation that it will also be entered in the list.
    if (QFileInfo::exists(state_.OutputFilePath)) {
        if (!ui.askYesNo(type + QStringLiteral("-Dokument überschreiben?"),
                         QStringLiteral("Das ") + type + QStringLiteral("-Dokument ist im Verzeichnis bereits vorhanden!\r\n\r\n")
                             + place + QStringLiteral("\r\n\r\nSoll es überschrieben werden?")))
            return;
        // Checked now, so that a protected target is reported before the image is made and not
        // after the work is done.
        if (os::isReadOnly(state_.OutputFilePath))
            throw runtime::Error(75, QStringLiteral("CmSaveImage"),
                                 QStringLiteral("Pfad-/Dateizugriffsfehler: ") + state_.OutputFilePath);
    } else if (ui.message({type + QStringLiteral("-Dokument erstellen?"),
                           QStringLiteral("Das ") + type + QStringLiteral("-Dokument\r\n\r\n") + place
                               + QStringLiteral("\r\n\r\nwird erstellt und als zusätzliches Dokument eingetragen."),
                           ui::Icon::Question, ui::Buttons::OkCancel, 0})
               != ui::Answer::Ok) {
        return;
    }

    // The image is of the active document's window: it must show the workbench's document.
    const std::shared_ptr<cad::Document> document = workbench::ShownActiveDocument(state_, *this);
    // Returns before the busy state is switched on, so there is nothing to undo.
    if (!document)
        return;
    ui.setBusy(true);
    cad::Application& application = *state_.SEApplication;
    // The image is made in a private folder and then put beside the document through the
    // door, never through a link planted there.
    const os::PrivateOutput made(state_.OutputFilePath);
    cad::ImageRequest request{made.path(), state_.ImagePointsWidth, state_.ImagePointsHeight, state_.ImageColorDepth,
                              quality, 0};
    if (drawing && !ChSaveImg[0]->isChecked()) {
        // The whole sheet: the application window is brought to a known size and the sheet
        // fitted into its window; the stand-in then renders the sheet at the computed size.
        application.setWindowState(0);
        application.setGeometry({10, 10, 550, 700});
        application.setActiveWindowState(2);
        application.fitActiveWindowEx(1);
        // For a tif of the sheet the chosen number is a resolution in dots per inch, and it is
        // handed on as such in addition to the point counts.
        if (type == u"tif")
            request.dotsPerInch = state_.ImageResolutionFactor;
    }
    document->saveAsImage(request);
    // Replace is allowed because an existing file was confirmed above. Any outcome but Done
    // becomes an exception, which keeps an image that was not put in place out of the list and the
    // tables.
    const os::PlaceOutcome placed = made.placeAt(state_.OutputFilePath, os::Placement::Replace);
    if (placed != os::PlaceOutcome::Done)
        throw runtime::systemError(75, QStringLiteral("CmSaveImage"),
                                   QStringLiteral("Pfad-/Dateizugriffsfehler: ") + state_.OutputFilePath,
                                   os::placeError(placed));

    // The size is used up, and the labels now compare the file sizes of original and image.
    // clearImagePoints brings the captions for points back.
    state_.ImagePointsHeight = 0;
    state_.ImagePointsWidth = 0;
    FrmSaveImg[3]->setTitle(QStringLiteral("Größe (KByte)"));
    LabelDoku[30]->setText(QStringLiteral("Original"));
    LabelDoku[22]->setText(output::KiloByteText(QFileInfo(Txtfilename->text()).size()));
    LabelDoku[28]->setText(QStringLiteral("Bild"));
    LabelDoku[29]->setText(output::KiloByteText(QFileInfo(state_.OutputFilePath).size()));
    ui.setBusy(false);

    // A failed entry is reported but does not end the save: the image is already in its folder,
    // and the remaining steps still run.
    if (!records::AddZusDokuRow(state_, state_.OutputFilePath, true, false))
        ui.inform(QStringLiteral("Eintrag zusätzliches Dokument"),
                  QStringLiteral("Fehler beim Eintrag in die Tabelle der zusätzlichen Dokumente!"), ui::Icon::Warning);
    showZusDokuList();
    enterZusDokuNowWhenReadOnly(*document, state_.OutputFilePath);
    // Decided by the shown document, not by the type of the image: a jpg of a drawing is entered
    // here too.
    if (drawing)
        records::WriteTiffDocument(state_, QStringLiteral("TIFFTabelle"), name, state_.OutputFilePath);
    // With the option checked the image is opened and this page stays. Otherwise the information
    // frame takes its place.
    if (ChSaveImg[1]->isChecked()) {
        StartAssociatedApplication(state_.OutputFilePath);
    } else {
        ShowTaskFrame(QStringLiteral("InfoBestand"));
        ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
    }
}

void FormDozezazAZ::showZusDokuList()
{
    // May be null when there is no list. The model is then given null as well, so that the grid
    // does not keep an earlier recordset. Ownership stays with state_.
    db::Recordset* list = state_.ZusDokuRecordset.get();
    if (list != nullptr && list->recordCount() > 0)
        list->moveFirst();
    if (auto* model = qobject_cast<db::RecordsetTableModel*>(DataGridZusDoku->model()))
        model->setRecordset(list);
}

// A read-only document cannot take the entry with a later save, so file and database are written
// at once and no change remains open. Otherwise nothing is written here, and EntriesChanged
// records that the entry is still outstanding.
void FormDozezazAZ::enterZusDokuNowWhenReadOnly(cad::Document& document, const QString& path)
{
    if (document.readOnly()) {
        hooks.AddZusDokuToFile(Txtfilename->text(), path);
        records::AddZusDokuToDb(state_, Txtfilename->text(), path);
        state_.EntriesChanged = false;
    } else {
        state_.EntriesChanged = true;
    }
}

void FormDozezazAZ::StartAssociatedApplication(const QString& path)
{
    state_.ui->setBusy(true);
    // An empty path is not passed on at all and counts as a failed start, so it ends in the same
    // message.
    const bool opened = !path.isEmpty() && state_.ui->openDocument(path);
    state_.ui->setBusy(false);
    if (opened)
        return;
    state_.ui->focus(this);
    state_.ui->inform(QStringLiteral("Starten der zugehörigen Anwendung"),
                      startup::kApplicationOfFileText + QStringLiteral("\r\n") + QDir::toNativeSeparators(path)
                          + QStringLiteral("\r\nkonnte nicht gestartet werden.\r\n\r\nMögliche Ursache:\r\n"
                                           "- Datei ist unter diesem Pfadnamen nicht vorhanden.\r\n"
                                           "- Es gibt keine zugehöriges Programm zu diesem Datei-Typ."),
                      ui::Icon::Warning);
}

// Leaves the image page without saving: the button is released, the frames are hidden, and the
// information frame returns. The style of the button is set back last, as after a finished save.
void FormDozezazAZ::tlbSaveImage_ButtonClick()
{
    releaseButton(*ToolbarBestandTop, 5);
    FrmArray[19]->hide();
    for (size_t page : {9, 11, 12})
        FrmTask[page]->hide();
    // Both options are cleared, so they are off when the page is opened the next time unless other
    // code sets them.
    ChSavePDF_TIFF[2]->setChecked(false);
    ChSavePDF_TIFF[6]->setChecked(false);
    ShowTaskFrame(QStringLiteral("InfoBestand"));
    ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
}

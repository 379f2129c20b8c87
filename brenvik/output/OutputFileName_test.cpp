/*
 * Checks the proposed names against real files in a test folder and hand-built page controls. The
 * fixture creates the widgets that BuildOutputFileName reads, document() sets the inputs of one
 * case, and touch() makes a name taken. The tests cover the parts of numbered names, the search
 * for a free number across two folders, the plain name, the failure box and the rounding of image
 * points.
 */
#include "brenvik/output/OutputFileName.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/ui/ChoiceList.h"
#include "testing/core/KelvanaTest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

// The QWidget members own the controls created in SetUp, so nothing is deleted by hand.
class OutputFileNameTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // Needed for the failing cases, which show their warning through state.ui.
        state.ui = &ui;
        folder = rootPath(QStringLiteral("cad"));
        QDir().mkpath(folder);
        // Qt makes radio buttons with the same parent exclusive. Colour, JPEG quality and PDF
        // options therefore get separate parents; on a shared one, choosing a quality would
        // uncheck the colour.
        for (QRadioButton*& option : controls.optSaveImgColor)
            option = new QRadioButton(&imagePage);
        for (QRadioButton*& option : controls.optSaveImgJPEG)
            option = new QRadioButton(&jpegOptions);
        controls.TxtDateiName = new QLineEdit(&imagePage);
        controls.Txtfilename = new QLineEdit(&imagePage);
        controls.ChDateinameImage = new QCheckBox(&imagePage);
        controls.OpFormatName0 = new QRadioButton(&pdfOptions);
        // A neighbour for option (1) in its exclusive group, owned by pdfOptions; no test needs a
        // pointer to it.
        new QRadioButton(&pdfOptions);
        controls.cbImageRes0 = new ui::ChoiceList(&imagePage);
        // Holds the texts that the tests pass to document(), as the list takes a text that is one
        // of its entries.
        controls.cbImageRes0->addItems({"150", "300", "600", "1xBS-Auflösung", "2xBS-Auflösung"});
        controls.ChSaveImg0 = new QCheckBox(&imagePage);
        // A top-level widget of its own, so setVisible in a test is enough to make isVisible true.
        controls.TiffPage = &tiffPage;
        controls.FrmSaveImg3 = new QGroupBox(&imagePage);
        controls.HeightCaption = new QLabel(&imagePage);
        controls.WidthCaption = new QLabel(&imagePage);
        controls.HeightValue = new QLabel(&imagePage);
        controls.WidthValue = new QLabel(&imagePage);
    }

    // The document fileName in the CAD folder, the numbered option, type and resolution.
    void document(const QString& fileName, const QString& type, const QString& resolution)
    {
        controls.TxtDateiName->setText(fileName);
        controls.Txtfilename->setText(folder + "/" + fileName);
        // Numbered names are the starting point; tests of the plain name switch this off or check
        // option (1) afterwards.
        controls.ChDateinameImage->setChecked(true);
        state.OutputFormatType = type;
        controls.cbImageRes0->setText(resolution);
    }

    static void touch(const QString& path)
    {
        QFile file(path);
        // A failed ASSERT leaves touch() and not the calling test, which goes on with the failure
        // recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    BrenvikState state;
    QWidget imagePage;
    QWidget jpegOptions;
    QWidget pdfOptions;
    QWidget tiffPage;
    // Plain pointers to the widgets above, without ownership.
    output::OutputNameControls controls;
    QString folder;
};

// No file is created, so each case ends in #01. The "@" is the separator the state starts with.
TEST_F(OutputFileNameTest, NumberedNamesByTypeResolutionAndColour)
{
    struct Case {
        const char* file;
        const char* type;
        const char* resolution;
        int colour;  // 0 1-bit, 1 8-bit, 2 24-bit
        int quality;  // 0 high, 1 medium, 2 low
        bool tiffPageShown;
        const char* expected;
    };
    const Case cases[] = {
        {"Welle.par", "bmp", "2xBS-Auflösung", 2, 0, false, "Welle@2xBS-Aufl_24-Bit#01.bmp"},
        {"Welle.par", "jpg", "2xBS-Auflösung", 0, 0, false, "Welle@2xBS-Aufl_High#01.jpg"},
        {"Welle.par", "jpg", "300", 0, 1, false, "Welle@300-Aufl_Medium#01.jpg"},
        {"Welle.dft", "jpg", "300", 0, 2, false, "Welle@300-Aufl_Low#01.jpg"},
        {"Welle.dft", "pdf", "300", 0, 0, false, "Welle@ADOBE_Color#01.pdf"},
        {"Welle.dft", "tif", "300", 0, 0, false, "Welle@300DPI_1-Bit#01.tif"},
        {"Welle.dft", "tif", "300", 0, 0, true, "Welle@HSM_1-Bit#01.tif"},
        {"Welle.dft", "tif", "300", 1, 0, false, "Welle@300DPI_8-Bit#01.tif"},
        {"Welle.par", "tif", "2xBS-Auflösung", 0, 0, false, "Welle@2xBS-Aufl_1-Bit#01.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        document(QString::fromUtf8(c.file), QString::fromUtf8(c.type), QString::fromUtf8(c.resolution));
        // Checking one button clears the one left from the previous case, since each group is
        // exclusive.
        controls.optSaveImgColor[static_cast<size_t>(c.colour)]->setChecked(true);
        controls.optSaveImgJPEG[static_cast<size_t>(c.quality)]->setChecked(true);
        // The same tif inputs give "300DPI" with the page hidden and "HSM" with it shown.
        tiffPage.setVisible(c.tiffPageShown);
        EXPECT_EQ(output::BuildOutputFileName(state, controls), QString::fromUtf8(c.expected));
        EXPECT_EQ(state.OutputFilePath, folder + "/" + QString::fromUtf8(c.expected));
    }
    // A name that was found must not bring up a warning.
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OutputFileNameTest, TheFirstNumberFreeInEveryFolderTheOutputGoesTo)
{
    const QString pdfFolder = rootPath(QStringLiteral("pdf"));
    QDir().mkpath(pdfFolder);
    state.PdfFolder = pdfFolder;
    document(QStringLiteral("Welle.dft"), QStringLiteral("pdf"), QStringLiteral("300"));

    // #01 is taken beside the document, so #02 comes next.
    touch(folder + "/Welle@ADOBE_Color#01.pdf");
    EXPECT_EQ(output::BuildOutputFileName(state, controls), "Welle@ADOBE_Color#02.pdf");

    // Storage place 2: a name taken in the PDF folder is not proposed either.
    touch(pdfFolder + "/Welle@ADOBE_Color#02.pdf");
    // At place 1 the PDF folder is not searched, so #02 is still free although it exists there;
    // place 2 moves on to #03.
    state.PdfStorageLocation = 1;
    EXPECT_EQ(output::BuildOutputFileName(state, controls), "Welle@ADOBE_Color#02.pdf");
    state.PdfStorageLocation = 2;
    EXPECT_EQ(output::BuildOutputFileName(state, controls), "Welle@ADOBE_Color#03.pdf");
    EXPECT_EQ(state.OutputFilePath, folder + "/Welle@ADOBE_Color#03.pdf");

    // Takes 03 to 99 beside the document. With 01 taken there and 02 in the PDF folder, no number
    // is left, as the storage place is still 2.
    for (int number = 3; number <= 99; ++number)
        touch(folder + QStringLiteral("/Welle@ADOBE_Color#%1.pdf").arg(number, 2, 10, QLatin1Char('0')));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(output::BuildOutputFileName(state, controls), "");
    EXPECT_TRUE(boxShown("Dateiname für 'Als Bild speichern'", "Es konnte kein Dateiname erstellt werden!"));

    // Option (1) names the file like the document and overwrites what exists.
    for (bool pdfOptionOne : {false, true}) {
        // Two ways to the plain name: first the numbered option is off, then it is on but option
        // (1) overrules it. The cleared OutputFilePath must stay empty in both.
        controls.ChDateinameImage->setChecked(pdfOptionOne);
        controls.OpFormatName0->setChecked(pdfOptionOne);
        state.OutputFilePath.clear();
        EXPECT_EQ(output::BuildOutputFileName(state, controls), "Welle.pdf");
        EXPECT_TRUE(state.OutputFilePath.isEmpty());
    }

    // Three characters are too few for a dot and an extension, so even the plain name fails.
    controls.TxtDateiName->setText(QStringLiteral("dft"));
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(output::BuildOutputFileName(state, controls), "");
    EXPECT_TRUE(boxShown("Dateiname für 'Als Bild speichern'", "Es konnte kein Dateiname erstellt werden!"));
}

// The factor comes from the state, not from the resolution text "150". A .dft without
// "Bildausschnitt" uses the sheet, so no CAD application is needed.
TEST_F(OutputFileNameTest, ImagePointsOfADrawingSheetByTheFactor)
{
    document(QStringLiteral("Welle.dft"), QStringLiteral("bmp"), QStringLiteral("150"));
    state.ImageResolutionFactor = 2;
    state.SheetHeightInches = 10.25;
    state.SheetWidthInches = 10.75;
    output::BuildOutputFileName(state, controls);
    EXPECT_EQ(controls.FrmSaveImg3->title(), "Anzahl Punkte");
    EXPECT_EQ(controls.HeightValue->text(), "20");  // halves go to the even neighbour
    EXPECT_EQ(controls.WidthValue->text(), "22");
    EXPECT_EQ(state.ImagePointsHeight, 20);
    EXPECT_EQ(state.ImagePointsWidth, 22);
}

}  // namespace

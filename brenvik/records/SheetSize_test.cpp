#include "brenvik/records/SheetSize.h"

#include "brenvik/records/RecordsTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/Session.h"

#include <QFile>

namespace {

class SheetSizeTest : public RecordsTest {
protected:
    // The drawing with one active sheet of this set-up, opened in the CAD session.
    std::shared_ptr<cad::Document> drawingWith(const cad::SheetSetup& setup)
    {
        const QString path = rootPath(QStringLiteral("Z%1.dft").arg(++drawings_));
        cad::DocumentFile file(cad::DocumentType::Draft);
        cad::DrawingSheet sheet;
        sheet.setup = setup;
        file.sheets().sheets = {sheet};
        file.save(path);
        return session->open(path);
    }

    void touch(const QString& name)
    {
        QFile file(rootPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    std::shared_ptr<cad::Session> session = std::make_shared<cad::Session>();
    QString sheetInfoText = QStringLiteral("alt");
    records::DrawingFrameCaptions captions{QStringLiteral("alt"), QStringLiteral("alt")};
    records::SheetSize size{0, 0, 1.0, 1.0};

private:
    int drawings_ = 0;
};

TEST_F(SheetSizeTest, AStandardSheetTakesTheTablesValues)
{
    EXPECT_TRUE(
        records::DetectSheetSize(*drawingWith({31, 2, 0.42, 0.297, "DIN-Rahmen"}), sheetInfoText, captions, size));
    EXPECT_EQ(size.SheetSizeCode, 31);
    EXPECT_EQ(size.orientation, 2);
    EXPECT_DOUBLE_EQ(size.height, 11.69);
    EXPECT_DOUBLE_EQ(size.width, 16.54);
    EXPECT_EQ(sheetInfoText, "DIN-Rahmen");
    EXPECT_EQ(captions.first, "DIN-Rahmen\nHoch 297, Breit 420");
    EXPECT_EQ(captions.copies, captions.first);
}

TEST_F(SheetSizeTest, AFreeSheetIsClassifiedByItsWidth)
{
    EXPECT_TRUE(records::DetectSheetSize(*drawingWith({-2, 1, 0.297, 0.21, "Frei"}), sheetInfoText, captions, size));
    EXPECT_EQ(size.SheetSizeCode, 29);
    EXPECT_EQ(size.orientation, 2);
    EXPECT_NEAR(size.height, 8.2677, 1e-4);
    EXPECT_NEAR(size.width, 11.6929, 1e-4);
    EXPECT_EQ(captions.copies, "Frei\nHoch 210, Breit 297");

    EXPECT_FALSE(records::DetectSheetSize(*drawingWith({-2, 2, 0.5, 0.5, "Quadrat"}), sheetInfoText, captions, size));
    EXPECT_EQ(size.SheetSizeCode, 0);
    EXPECT_EQ(captions.first, "Quadrat");
    EXPECT_EQ(captions.copies, "Frei\nHoch 210, Breit 297");  // the other labels keep their caption
}

TEST_F(SheetSizeTest, OtherCodesAndUnreadableSheetsAreShownOnTheCaption)
{
    EXPECT_TRUE(records::DetectSheetSize(*drawingWith({1, 2, 0.3, 0.2, ""}), sheetInfoText, captions, size));
    EXPECT_EQ(size.SheetSizeCode, 1);
    EXPECT_DOUBLE_EQ(size.height, 1.0);  // untouched
    EXPECT_EQ(sheetInfoText, "alt");
    EXPECT_EQ(captions.first, "Keine Info Blattrahmen\nKein A0 bis A4");

    const std::shared_ptr<cad::Document> drawing = drawingWith({31, 2, 0.42, 0.297, "DIN-Rahmen"});
    session->failCall("Sheets", 438);
    EXPECT_TRUE(records::DetectSheetSize(*drawing, sheetInfoText, captions, size));
    EXPECT_EQ(size.SheetSizeCode, 0);
    EXPECT_EQ(captions.copies, "Keine Info Blattrahmen\nKeine Info Blattgröße");
}

TEST_F(SheetSizeTest, ClassifySheetSizeUsesTheWidthRangesOfEachOrientation)
{
    struct Case {
        int orientation;
        double width;
        int code;
    };
    const Case cases[] = {{1, 0.23, 28},  {1, 0.231, 0},  {1, 0.1885, 0}, {1, 0.190, 28},
                          {2, 0.297, 29}, {1, 0.297, 30}, {2, 0.420, 31}, {1, 0.841, 36},
                          {2, 1.306, 37}, {2, 1.307, 0},  {3, 0.594, 33}, {1, 40.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(records::ClassifySheetSize(c.orientation, c.width), c.code) << c.orientation << " " << c.width;
}

TEST_F(SheetSizeTest, AsksBeforeSavingBesidePdfOrTiffFiles)
{
    EXPECT_TRUE(records::CheckPdfTiffBeside(state, rootPath("Welle.par")));
    EXPECT_TRUE(records::CheckPdfTiffBeside(state, rootPath("A100.dft")));
    touch("A100.tif");
    ui.expectBox("PDF- und TIFF-Datei neu erstellen?",
                 "Zu dieser Zeichnung gibt es im gleichen Verzeichnis\r\neine TIFF-Datei: A100.tif\r\n\r\n"
                 "Möchten Sie fortfahren?",
                 ui::Answer::Cancel);
    EXPECT_FALSE(records::CheckPdfTiffBeside(state, rootPath("A100.DFT")));
    touch("A100.pdf");
    ui.expectBox("PDF- und TIFF-Datei neu erstellen?",
                 "Zu dieser Zeichnung gibt es im gleichen Verzeichnis\r\neine PDF-Datei : A100.pdf\r\n"
                 "eine TIFF-Datei: A100.tif\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    EXPECT_TRUE(records::CheckPdfTiffBeside(state, rootPath("A100.dft")));
}

}  // namespace

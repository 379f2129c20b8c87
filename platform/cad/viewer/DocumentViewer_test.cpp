/*
 * Drives one viewer widget at a time over generated sample documents and judges it by the pixels
 * it paints as well as by its ready state. Two helpers reduce a grabbed image to figures: the
 * number of its colours, and the share of one exact colour, which tells a preview picture from a
 * drawn card or sheet. The second test walks a viewer through shown, cleared, refused and shown
 * again.
 */
#include "platform/cad/viewer/DocumentViewer.h"

#include "platform/cad/FileProperties.h"
#include "platform/cad/SampleDocuments.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace cad {
namespace {

class DocumentViewerTest : public KelvanaTest {};

// The number of distinct colours in the image: a blank picture has one.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    // Every second row and column is sampled, so an image of 640 by 450 takes 72000 lookups
    // instead of 288000, still enough to tell a blank picture from a drawn one.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// The share of pixels of exactly that colour.
double colourShare(const QImage& image, const QColor& colour)
{
    qsizetype matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            matching += image.pixelColor(x, y).rgb() == colour.rgb() ? 1 : 0;
    }
    return double(matching) / double(image.width() * image.height());
}

// A part with a preview picture shows the picture; a part without one shows its card, a
// drawing its sheet.
TEST_F(DocumentViewerTest, ShowsThePreviewPictureElseTheCardOrTheSheet)
{
    const SampleSet samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    const QString reviewFolder = qEnvironmentVariable("KELVANA_BUILD_DIR", root()) + QStringLiteral("/screenshots");
    QDir().mkpath(reviewFolder);

    struct Case {
        QString file;
        bool picture;
    };
    // The preview comes first and the viewer is reused: a picture left over from it would bring
    // its background colour into the card or the sheet and break the expected share of exactly 0.
    const Case cases[] = {{samples.partWithPreview, true},
                          {samples.folder + QStringLiteral("/Passfeder.par"), false},
                          {samples.partDrawing, false}};
    DocumentViewer viewer;
    viewer.resize(640, 450);
    for (const Case& c : cases) {
        viewer.setFileName(c.file);
        EXPECT_EQ(viewer.readyState(), DocumentViewer::Complete) << c.file.toStdString();
        const QImage shot = viewer.grab().toImage();
        EXPECT_GT(colourCount(shot), 10) << c.file.toStdString();
        const double background = colourShare(shot, samplePreviewBackground());
        if (c.picture)
            EXPECT_GT(background, 0.3) << c.file.toStdString();
        else
            EXPECT_EQ(background, 0.0) << c.file.toStdString();
        shot.save(reviewFolder + QStringLiteral("/DocumentViewer_") + QFileInfo(c.file).fileName() +
                  QStringLiteral(".png"));
    }
}

TEST_F(DocumentViewerTest, EmptyNameClearsAndUnreadableFilesAreNotShown)
{
    const SampleSet samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    DocumentViewer viewer;
    viewer.resize(200, 150);
    viewer.setFileName(samples.topAssembly);
    ASSERT_EQ(viewer.readyState(), DocumentViewer::Complete);

    viewer.setFileName(QString());
    EXPECT_EQ(viewer.readyState(), 0);
    EXPECT_EQ(colourCount(viewer.grab().toImage()), 1);

    FileProperties writer;
    writer.open(samples.topAssembly, false);
    viewer.setFileName(samples.topAssembly);
    EXPECT_EQ(viewer.readyState(), 0);
    // The name survives the failed load, so refresh(), which takes no name, can show the same file
    // once the writer has closed it.
    EXPECT_EQ(viewer.fileName(), samples.topAssembly);
    writer.close();
    viewer.refresh();
    EXPECT_EQ(viewer.readyState(), DocumentViewer::Complete);
}

}  // namespace
}  // namespace cad

/*
 * Checks the image arithmetic and naming at the values where the result changes: halves in
 * rounding, the volume limit, known and unknown endings, and the steps in the size format.
 */
#include "brenvik/output/ImageOutput.h"

#include "testing/core/KelvanaTest.h"

namespace {

TEST(ImageOutputTest, PointsComeFromTheWindowOrTheSheet)
{
    // A4 portrait at 300 dots per inch, and a model at factor 4 in a window 1000 high and 800 wide.
    const output::ImagePoints sheet = output::PointsOfImage(300, false, 1000, 800, 11.69, 8.27);
    // 300 × 11.69 = 3507 and 300 × 8.27 = 2481; the window's 1000 and 800 must not enter.
    EXPECT_EQ(sheet.height, 3507);
    EXPECT_EQ(sheet.width, 2481);
    const output::ImagePoints window = output::PointsOfImage(4, true, 1000, 800, 11.69, 8.27);
    EXPECT_EQ(window.height, 4000);
    EXPECT_EQ(window.width, 3200);
    // Halves go to the even neighbour.
    EXPECT_EQ(output::PointsOfImage(1, false, 0, 0, 2.5, 3.5).height, 2);
    EXPECT_EQ(output::PointsOfImage(1, false, 0, 0, 2.5, 3.5).width, 4);
}

TEST(ImageOutputTest, TheVolumeAsksAboveSixtyFiveMegabytesRounded)
{
    // 4 × 3.2 × 24 / 8 = 38.4; the drawing below gives 12 × 9 / 8 = 13.5.
    EXPECT_DOUBLE_EQ(output::ImageDataVolume(false, 24, 4000, 3200), 38.4);
    // A drawing counts one bit per point whatever depth is chosen.
    EXPECT_DOUBLE_EQ(output::ImageDataVolume(true, 24, 12000, 9000), 13.5);
    // 65.5 rounds to the even 66, which is above the limit; 65.4 rounds to 65, which is not.
    EXPECT_TRUE(output::ImageVolumeAsks(65.5));
    EXPECT_FALSE(output::ImageVolumeAsks(65.4));
    EXPECT_FALSE(output::ImageVolumeAsks(38.4));
}

TEST(ImageOutputTest, TypedNamesGetTheirTypeAndNeverAFolder)
{
    struct Case {
        const char* typed;
        const char* type;
        const char* name;
    };
    // An accepted ending wins over the type and keeps its case; names with separators or ".." give
    // an empty result.
    const Case cases[] = {{"bild", "tif", "bild.tif"},   {"bild.bmp", "tif", "bild.bmp"}, {"Bild.JPG", "bmp", "Bild.JPG"},
                          {"bild.png", "jpg", "bild.png.jpg"}, {"a/b", "tif", ""},      {"a\\b", "tif", ""},
                          {"..", "tif", ""},             {"", "tif", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(output::ImageFileName(QString::fromUtf8(c.typed), QString::fromUtf8(c.type)), QString::fromUtf8(c.name))
            << c.typed;
}

TEST(ImageOutputTest, SizesInKilobytesChangeTheirFormAtTenAndHundredThousand)
{
    EXPECT_EQ(output::KiloByteText(1234567), "1.234,57");
    // 9999.999 is still below 10000, so two decimals remain although the rounded text reads ten
    // thousand.
    EXPECT_EQ(output::KiloByteText(9999999), "10.000,00");
    EXPECT_EQ(output::KiloByteText(10000000), "10.000,0");
    EXPECT_EQ(output::KiloByteText(123456789), "123.457");
}

}  // namespace

/*
 * Runs the paper search against fake printers with known papers and calls the two size tests
 * directly. The table test covers turned, rotated and fallback sheets as well as printer names,
 * checking the code, the orientation and the paper left selected. The other tests cover read-only
 * papers, a printer without a fitting paper and the limits of the size comparison.
 */
#include "common/output/FitPrinterPaper.h"

#include "platform/print/FakePrinterDriver.h"

#include <gtest/gtest.h>

namespace {

using print::twipsOfMillimetres;

// Sizes are given in twips, as the driver reports them, so the search's conversion back to
// millimetres is tested too.
QSize paper(int width, int height)
{
    return {twipsOfMillimetres(width), twipsOfMillimetres(height)};
}

// A plotter whose code 3 is A1 paper, 5 an 841 mm roll, 8 A3 and 9 A4, a plotter of A1 and
// A3 sheets only, and an office printer.
print::FakePrinterDriver plotters(bool readOnly = false)
{
    // readOnly affects "Plotter" alone; the other two printers accept their papers in either case.
    return print::FakePrinterDriver({{QStringLiteral("Büro"), {{9, paper(210, 297)}}},
                                     {QStringLiteral("Plotter"),
                                      {{3, paper(594, 841)}, {5, paper(841, 2000)}, {8, paper(297, 420)}, {9, paper(210, 297)}},
                                      readOnly},
                                     {QStringLiteral("Blattplotter"), {{3, paper(594, 841)}, {8, paper(297, 420)}}}});
}

TEST(FitPrinterPaperTest, SheetsFindTheirPaperTurnedOrSmaller)
{
    struct Case {
        const char* name;
        const char* printer;
        int shortEdge, longEdge, orientation;
        bool free, rotated, noSmaller;
        int expected, orientationAfter;
    };
    // The rotated A3 asks for 594 x 420 in landscape, which needs a paper 420 wide. "Blattplotter"
    // has widths 594 and 297, so the search falls back to A3 and finds code 8, 297 wide and 420
    // high; the orientation stays 2.
    const Case cases[] = {
        {"free A1 takes the roll turned", "Plotter", 594, 841, 1, true, false, false, 5, 2},
        {"fixed A1 takes A1 paper", "Plotter", 594, 841, 1, false, false, false, 3, 1},
        {"landscape A1 takes A1 paper as landscape", "Plotter", 594, 841, 2, false, false, false, 3, 2},
        {"A0 takes the roll", "Plotter", 841, 1189, 1, false, false, false, 5, 1},
        {"A0 falls back to A1", "Blattplotter", 841, 1189, 1, false, false, false, 3, 1},
        {"A0 without smaller paper", "Blattplotter", 841, 1189, 1, false, false, true, 0, 1},
        {"rotated A3 landscape falls back to A3", "Blattplotter", 297, 420, 2, false, true, false, 8, 2},
        {"rotated A4 portrait needs A3", "Plotter", 210, 297, 1, false, true, false, 8, 1},
        {"A4 on the office printer", "büro", 210, 297, 1, false, false, false, 9, 1},
        {"A3 on the office printer falls to A4", "Büro", 297, 420, 1, false, false, false, 9, 1},
        {"local network name", "\\\\pc1\\Plotter", 594, 841, 1, false, false, false, 3, 1},
        {"another computer's printer", "\\\\PC2\\Plotter", 594, 841, 1, false, false, false, -1, 1},
        {"no such printer", "Drucker", 210, 297, 1, false, false, false, -1, 1},
    };
    for (const Case& c : cases) {
        // A new driver for each case keeps the printer and paper chosen by one case from helping
        // the next.
        print::FakePrinterDriver driver = plotters();
        int orientation = c.orientation;
        EXPECT_EQ(output::FitPrinterPaper(driver, QStringLiteral("PC1"), QString::fromUtf8(c.printer), c.shortEdge,
                                          c.longEdge, orientation, c.free, c.rotated, c.noSmaller),
                  c.expected)
            << c.name;
        EXPECT_EQ(orientation, c.orientationAfter) << c.name;
        // Results of 0 and below are not paper codes, so there is no selection to compare.
        if (c.expected > 0) {
            EXPECT_EQ(driver.paperCode(), c.expected) << c.name;
        }
    }
}

TEST(FitPrinterPaperTest, ReadOnlyPapersAndAnA4WithoutPaper)
{
    print::FakePrinterDriver readOnly = plotters(true);
    int orientation = 1;
    EXPECT_EQ(output::FitPrinterPaper(readOnly, QStringLiteral("PC1"), QStringLiteral("Plotter"), 594, 841, orientation,
                                      false, false, false),
              output::kPaperReadOnly);
    // The scan must stop at the first read-only answer, before it reaches code 3, which would fit.
    EXPECT_EQ(readOnly.codesSet(), QList<int>{1});
    // The 100 mm paper is too narrow for A4, and A4 is the last fallback format, so nothing
    // smaller is tried.
    print::FakePrinterDriver none({{QStringLiteral("Leer"), {{1, paper(100, 100)}}}});
    EXPECT_EQ(output::FitPrinterPaper(none, QStringLiteral("PC1"), QStringLiteral("Leer"), 210, 297, orientation, false,
                                      false, false),
              output::kNoPaper);
}

TEST(FitPrinterPaperTest, WidthsCompareExactlyAndHeightsAtLeast)
{
    struct Case {
        int width, height;
        bool passes;
    };
    // The request is 594 high and 420 wide: one millimetre more height passes, while one more in
    // width or one less in height fails.
    for (const Case& c : {Case{420, 595, true}, Case{421, 594, false}, Case{420, 593, false}}) {
        int orientation = 1;
        EXPECT_EQ(output::MatchingPaperSize(orientation, false, c.width, c.height, 594, 420), c.passes) << c.width;
        EXPECT_EQ(orientation, 1);
    }
    // With free orientation the turned test fails first, as 420 is not 594; the upright test then
    // passes and leaves the orientation at 1.
    int orientation = 1;
    EXPECT_TRUE(output::MatchingPaperSize(orientation, true, 420, 600, 594, 420));
    EXPECT_EQ(orientation, 1);
    // The turned test does not depend on freeOrientation: it passes with false and still flips 1
    // to 2.
    EXPECT_TRUE(output::OptimalPaperSize(orientation, false, 594, 420, 594, 420));
    EXPECT_EQ(orientation, 2);
}

}  // namespace

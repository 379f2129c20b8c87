/*
 * Checks the conversions between twips and pixels, among them how halves and negative lengths
 * round.
 */
#include "platform/ui/Twips.h"

#include <gtest/gtest.h>

TEST(Twips, ConvertsAtFifteenTwipsPerPixelRoundingToNearest)
{
    struct Case {
        int twips;
        int pixels;
    };
    // 7 gives 14 / 15 = 0, 8 gives 15 / 15 = 1.
    const Case cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {14085, 939}, {10815, 721}, {-7, 0}, {-8, -1}, {-75, -5}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::twipsToPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(ui::pixelsToTwips(939), 14085);
    EXPECT_EQ(ui::twipsRect(4680, 1365, 7140, 5835), QRect(312, 91, 476, 389));
}

/*
 * Pins down the entries that printerEntries and paperEntries offer and the match made by
 * printerInstalled. Plain string lists go in and the exact list and order are compared, so no
 * panel, database or real printer takes part.
 */
#include "tormida/plotlist/PlotChoices.h"

#include <gtest/gtest.h>

namespace {

TEST(PlotChoicesTest, PrintersSortIgnoringCaseWithTheDeterminingWordLast)
{
    EXPECT_EQ(plotlist::printerEntries({"zeta", "Alpha", "beta"}),
              QStringList({"Alpha", "beta", "zeta", "Plotter/Drucker ermitteln"}));
    EXPECT_EQ(plotlist::printerEntries({}), QStringList({"Plotter/Drucker ermitteln"}))
        << "no printer installed leaves only the determining word";
    EXPECT_TRUE(plotlist::printerInstalled({"Plotter 1"}, "PLOTTER 1"));
    EXPECT_FALSE(plotlist::printerInstalled({"Plotter 1"}, "Plotter"));
}

TEST(PlotChoicesTest, TheDefaultPaperComesFirstAndOnlyOnce)
{
    plotlist::PaperNames names;
    names.fill("Keine Angabe");
    names[8] = "DIN A3, 297 x 420 mm";
    names[9] = "DIN A4, 210 x 297 mm";
    EXPECT_EQ(plotlist::paperEntries("din a3, 297 x 420 mm", names),
              QStringList({"din a3, 297 x 420 mm", "Wie in Solid Edge", "DIN A0, 841 x 1189 mm", "DIN A1, 594 x 841 mm",
                           "DIN A2, 420 x 594 mm", "DIN A4, 210 x 297 mm"}));
    // Letter equals no listed size, so nothing is dropped: Letter, Wie in Solid Edge and DIN A0 to
    // A4 make seven.
    EXPECT_EQ(plotlist::paperEntries("Letter", names).size(), 7);
}

}  // namespace

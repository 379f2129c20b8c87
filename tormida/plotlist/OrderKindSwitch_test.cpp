/*
 * Switches one list of three rows through several order kinds and checks the rows and the values
 * returned for the copies box after each switch.
 */
#include "tormida/plotlist/OrderKindSwitch.h"

#include "platform/db/Recordset.h"
#include "tormida/plotlist/PlotListFile.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderKindSwitchTest, EveryRowTakesTheDataOfTheNewKindAndTheCopiesBoxFollows)
{
    // The two sets differ in each text and number, so data taken from the wrong one is noticed.
    const settings::OutputDefaults plot{"Plotter 1", "DIN A3, 297 x 420 mm", "In Farbe", 1, "Querformat", 0.5};
    const settings::OutputDefaults pdf{"PDF", "DIN A4, 210 x 297 mm", "Schwarz", 300, "Hochformat", 1};
    const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    EXPECT_FALSE(plotlist::SwitchListOrderKind(*list, "PDF", plot, pdf)) << "an empty list changes nothing";
    for (const char* name : {"A", "B", "C"}) {
        list->addNew();
        (*list)["DokuBez"].setValue(QString::fromLatin1(name));
        list->update();
    }
    // The cases build on each other, so their order matters. "BOM" changes nothing and therefore
    // still shows the empty printer and the 0 that "TIFF" wrote; placed after "PDF" it would have
    // to expect 300.
    const struct {
        const char* kind;
        const char* printer;
        int copies;
        const char* shown;  // nullptr: the copies box stays
    } cases[] = {{"PDF", "PDF", 300, "300"}, {"Plot", "Plotter 1", 1, "1"}, {"PlotSendTo", "Plotter 1", 1, "1"},
                 {"TIFF", "", 0, nullptr},   {"BOM", "", 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::optional<plotlist::CopiesChoice> copies = plotlist::SwitchListOrderKind(*list, c.kind, plot, pdf);
        EXPECT_EQ(copies.has_value(), c.shown != nullptr);
        if (copies) {
            EXPECT_EQ(copies->shown, QString::fromLatin1(c.shown));
        }
        // Checks all three rows, so a walk that stopped after the first would fail.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(list->valueAt(row, list->fieldIndex("Printer")).toString(), QString::fromLatin1(c.printer));
            EXPECT_EQ(list->valueAt(row, list->fieldIndex("NumCopies")).toInt(), c.copies);
        }
    }
    EXPECT_EQ(plotlist::SwitchListOrderKind(*list, "PDF", plot, pdf)->entries, QStringList({"150", "300", "600"}));
}

}  // namespace

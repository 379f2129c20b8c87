/*
 * Checks the structure tree options through the loader, once for a user without rows and once with
 * correct, wrong and Null values. Both tests load twice, because a repair or an added row shows
 * its full effect at the second load.
 */
#include "tormida/startup/LoaderTest.h"

namespace {

const QString kTreeviewStep = QStringLiteral("Lesen der Einstellung der TREEVIEW des Anwenders.");

class TreeviewStepTest : public LoaderTest {};

TEST_F(TreeviewStepTest, ANewUserGetsTenRowsAndEveryOptionOn)
{
    ASSERT_TRUE(load({kTreeviewStep}));
    // The size comes from the enum's end marker, so a new option makes this comparison fail to
    // compile or to match until the list is extended.
    EXPECT_EQ(state.TreeviewOptions, (std::array<bool, kTreeviewOptions>{true, true, true, true, true, true, true, true,
                                                                         true, true}));
    // New rows all carry "1", also those whose repair value would be "0", such as TIFFDoku.
    EXPECT_EQ(groupRows("Treeview"), QStringList({
                                         "mueller|Knoten|1|Knoten immer geöffnet",
                                         "mueller|Verwendung|1|Verwendung anzeigen",
                                         "mueller|TIFFDoku|1|TIFF-Dokumente (bei Zeichnung)",
                                         "mueller|PDFDoku|1|PDF-Dokumente (bei Zeichnung)",
                                         "mueller|Revision|1|Revision",
                                         "mueller|HauptMerk|1|Hauptmerkmale und Hauptwerte",
                                         "mueller|BenutzDef|1|Benutzerdefinierte Eigenschaften",
                                         "mueller|StichKomm|1|Stichwörter / Kommentar",
                                         "mueller|ZusDoku|1|Zusätzliche Dokumente",
                                         "mueller|Versendet|1|Versendet an",
                                     }));
    ASSERT_TRUE(load({kTreeviewStep}));
    EXPECT_EQ(groupRows("Treeview").size(), 10) << "a second start adds nothing";
}

TEST_F(TreeviewStepTest, WrongValuesAreRepairedAndStayOnUntilTheNextStart)
{
    // Six of the ten rows are given, in the order of the options; the other four are missing and
    // are added by the load.
    addRow(state.UserName, "Treeview", "Knoten", "2");
    addRow(state.UserName, "Treeview", "Verwendung", "0");
    addRow(state.UserName, "Treeview", "TIFFDoku", "ja");
    // The leading blank makes this a wrong value rather than off, so it is rewritten to "0" while
    // the option stays on.
    addRow(state.UserName, "Treeview", "PDFDoku", " 0");
    addRow(state.UserName, "Treeview", "Revision", QVariant());
    addRow(state.UserName, "Treeview", "HauptMerk", "0");
    ASSERT_TRUE(load({kTreeviewStep}));
    const auto& options = state.TreeviewOptions;
    EXPECT_TRUE(options[Knoten]);
    EXPECT_FALSE(options[Verwendung]);
    EXPECT_TRUE(options[TIFFDoku]);
    EXPECT_TRUE(options[PDFDoku]);
    EXPECT_TRUE(options[Revision]) << "a Null value leaves the option on";
    EXPECT_FALSE(options[HauptMerk]);
    const QStringList rows = groupRows("Treeview");
    // The first six rows are the ones given above. Knoten is repaired to "1" and TIFFDoku to "0",
    // since the repair value belongs to the option; the Null of Revision is left in place.
    EXPECT_EQ(rows.mid(0, 6), QStringList({"mueller|Knoten|1|-", "mueller|Verwendung|0|-", "mueller|TIFFDoku|0|-",
                                           "mueller|PDFDoku|0|-", "mueller|Revision|-|-", "mueller|HauptMerk|0|-"}));

    // This load reads the "0" that the first one wrote for TIFFDoku.
    ASSERT_TRUE(load({kTreeviewStep}));
    EXPECT_FALSE(state.TreeviewOptions[TIFFDoku]) << "the repaired value counts from the next start";
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

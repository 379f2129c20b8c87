/*
 * Sets up fresh status bars with and without a watch interval and reads back texts, bevels and
 * visibility. The layout with a watch is checked for three intervals, the one without for interval
 * 0.
 */
#include "common/mainwindow/DbChangePanels.h"

#include "platform/ui/PanelStatusBar.h"

#include <gtest/gtest.h>

namespace {

const std::array<int, 5> kWidths{900, 900, 900, 885, 885};

TEST(DbChangePanels, CaptionShowsTheIntervalInSecondsWithOneDecimal)
{
    struct Case {
        int32_t interval;
        const char* caption;
    };
    // 65535 ms is 65.535 seconds and must be cut to one decimal, "65,5"; 10000 ms must still show
    // its zero decimal.
    for (const Case& c : {Case{10000, "Änderung DB (10,0 Sek-Takt):"}, Case{1500, "Änderung DB (1,5 Sek-Takt):"},
                          Case{65535, "Änderung DB (65,5 Sek-Takt):"}}) {
        ui::PanelStatusBar bar;
        mainwindow::SetupDBChangePanels(bar, c.interval, kWidths);
        ASSERT_EQ(bar.panelCount(), 11);
        EXPECT_EQ(bar.panelText(1), QString::fromUtf8(c.caption));
        EXPECT_EQ(bar.panelText(2), "Bauteil");
        EXPECT_EQ(bar.panelText(4), "Blechteil");
        EXPECT_EQ(bar.panelText(6), "Baugruppe");
        EXPECT_EQ(bar.panelText(8), "Zeichnung");
        EXPECT_EQ(bar.panelText(10), "Schweißteil");
        // The date panels must come out empty, although a placeholder date is put into them for
        // measuring, and inset, unlike the labels beside them.
        for (int panel : {3, 5, 7, 9, 11}) {
            EXPECT_TRUE(bar.panelText(panel).isEmpty());
            EXPECT_EQ(bar.panelBevel(panel), ui::Bevel::Inset);
            EXPECT_TRUE(bar.panelVisible(panel));
        }
        EXPECT_EQ(bar.panelBevel(10), ui::Bevel::None);
    }
}

TEST(DbChangePanels, WithoutAWatchOnlyTheNoteShows)
{
    ui::PanelStatusBar bar;
    mainwindow::SetupDBChangePanels(bar, 0, kWidths);
    EXPECT_EQ(bar.panelText(1), "Änderung DB (0,0 Sek-Takt):");
    EXPECT_EQ(bar.panelText(2),
              "Keine laufende Überprüfung der Datenbank (siehe Ini-Tabelle 'Timeinterval').");
    // Panel 2 holds the note, so hiding starts at 3; the streamed number tells which panel failed.
    for (int panel = 3; panel <= 11; ++panel)
        EXPECT_FALSE(bar.panelVisible(panel)) << panel;
}

}  // namespace

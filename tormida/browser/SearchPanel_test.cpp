#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"

#include <QComboBox>

namespace {

class SearchPanelTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        for (const char* name : {"KV-1000", "Welle", "KV-1001", "O'Neil", "Lager KV-1000"})
            addDocument("PartTabelle", name, "01", 0);
        browser().LoadPartTable();
        parts = state.TypeRecordset[0].get();
    }
    QString current() { return (*parts)["DokuBez"].text(); }

    db::Recordset* parts = nullptr;  // ordered by DokuBez: KV-1000, KV-1001, Lager KV-1000, O'Neil, Welle
};

TEST_F(SearchPanelTest, ContinuingPastTheLastMatchWrapsToTheFirstRowThenGoesOnFromTheSecond)
{
    using browser::FormDAZada;
    browser().SearchFromStart = true;
    EXPECT_TRUE(browser().FindRowByText(*parts, "kv-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1000");
    browser().SearchFromStart = false;
    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1001");
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_TRUE(browser().SearchReachedEnd);
    EXPECT_EQ(current(), "KV-1000") << "past the end: the first row";
    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1001") << "the next search starts after the first row";

    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-1000", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_EQ(current(), "Lager KV-1000");
    browser().SearchFromStart = true;
    EXPECT_TRUE(browser().FindRowByText(*parts, "O'Neil", "DokuBez", FormDAZada::kSearchAtStart)) << "an apostrophe is literal";
    EXPECT_EQ(current(), "O'Neil");
    EXPECT_FALSE(browser().FindRowByText(*parts, "Zahnrad", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_EQ(current(), "KV-1000");
    EXPECT_FALSE(browser().FindRowByText(*parts, "", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_FALSE(browser().SearchReachedEnd) << "an empty text searches nothing";
    EXPECT_TRUE(noFurtherBoxes());

    ui.expectBox("Suchverfahren", "Falsches Suchverfahren!");
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV", "DokuBez", 2));
    EXPECT_TRUE(boxShown("Suchverfahren", "Falsches Suchverfahren!"));
    ui.expectBox("Suchen des Dateinamens", "Fehler beim Suchen des Dateinamens!");
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV", "Dateiname) OR (1", FormDAZada::kSearchInside));
    EXPECT_TRUE(boxShown("Suchen des Dateinamens", "Fehler beim Suchen des Dateinamens!"));
}

TEST_F(SearchPanelTest, TheListKeepsTheLastEightDistinctWordsOldestFirst)
{
    for (const char* word : {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w2"})
        browser().RememberSearchWord(word);
    EXPECT_EQ(state.SearchTermHistory[7], "w8") << "a known word is not stored again";
    browser().RememberSearchWord("");
    browser().RememberSearchWord("W2");
    EXPECT_EQ(QStringList(state.SearchTermHistory.begin(), state.SearchTermHistory.end()),
              QStringList({"w2", "w3", "w4", "w5", "w6", "w7", "w8", "W2"}))
        << "a ninth word drops the oldest; a case variant is a new word";
    EXPECT_EQ(browser().CombSuchStr->count(), 8);
    EXPECT_EQ(browser().CombSuchStr->itemText(7), "W2");
    EXPECT_EQ(browser().CombSuchStr->currentText(), "W2");
}

}  // namespace

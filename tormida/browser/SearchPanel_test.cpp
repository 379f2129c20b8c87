#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class SearchPanelTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // Only KV-1000 and KV-1001 begin with KV-10, while Lager KV-1000 merely contains it, so a
        // search at the start and a search inside give different rows. O'Neil brings in an
        // apostrophe.
        for (const char* name : {"KV-1000", "Welle", "KV-1001", "O'Neil", "Lager KV-1000"})
            addDocument("PartTabelle", name, "01", 0);
        browser().LoadPartTable();
        // The pointer is borrowed from state. Tests that call load() afterwards fetch it again
        // instead of relying on this one.
        parts = state.TypeRecordset[0].get();
    }
    QString current() { return (*parts)["DokuBez"].text(); }

    db::Recordset* parts = nullptr;  // ordered by DokuBez: KV-1000, KV-1001, Lager KV-1000, O'Neil, Welle
};

TEST_F(SearchPanelTest, ContinuingPastTheLastMatchWrapsToTheFirstRowThenGoesOnFromTheSecond)
{
    using browser::FormDAZada;
    browser().SearchFromStart = true;
    // The lower-case text finds KV-1000, so the comparison ignores case.
    EXPECT_TRUE(browser().FindRowByText(*parts, "kv-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1000");
    browser().SearchFromStart = false;
    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1001");
    // Lager KV-1000 contains the text but does not begin with it, so nothing matches behind
    // KV-1001. The call returns false, yet it still moves the row, back to the first one.
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_TRUE(browser().SearchReachedEnd);
    EXPECT_EQ(current(), "KV-1000") << "past the end: the first row";
    // KV-1000 matches as well but is passed over, because the search begins behind the current
    // row.
    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-10", "DokuBez", FormDAZada::kSearchAtStart));
    EXPECT_EQ(current(), "KV-1001") << "the next search starts after the first row";

    // The current row is KV-1001, so KV-1000 already lies behind and the next row containing the
    // text is Lager KV-1000.
    EXPECT_TRUE(browser().FindRowByText(*parts, "KV-1000", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_EQ(current(), "Lager KV-1000");
    browser().SearchFromStart = true;
    EXPECT_TRUE(browser().FindRowByText(*parts, "O'Neil", "DokuBez", FormDAZada::kSearchAtStart)) << "an apostrophe is literal";
    EXPECT_EQ(current(), "O'Neil");
    // A miss goes to the first row in a search from the start too, here from O'Neil to KV-1000.
    EXPECT_FALSE(browser().FindRowByText(*parts, "Zahnrad", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_EQ(current(), "KV-1000");
    // Typed wildcard characters stand for themselves.
    for (const char* wildcard : {"K_-1000", "KV-10#0", "KV-10[0]0", "KV%", "KV?1000", "*1000"})
        EXPECT_FALSE(browser().FindRowByText(*parts, wildcard, "DokuBez", FormDAZada::kSearchInside)) << wildcard;
    EXPECT_FALSE(browser().FindRowByText(*parts, "", "DokuBez", FormDAZada::kSearchInside));
    EXPECT_FALSE(browser().SearchReachedEnd) << "an empty text searches nothing";
    EXPECT_TRUE(noFurtherBoxes());

    // A search position of 2 is refused with a box and a false result before any row is looked
    // for.
    ui.expectBox("Suchverfahren", "Falsches Suchverfahren!");
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV", "DokuBez", 2));
    EXPECT_TRUE(boxShown("Suchverfahren", "Falsches Suchverfahren!"));
    // A column name that cannot be used as a field ends in the error box and false; no exception
    // reaches the caller.
    ui.expectBox("Suchen des Dateinamens", "Fehler beim Suchen des Dateinamens!");
    EXPECT_FALSE(browser().FindRowByText(*parts, "KV", "Dateiname) OR (1", FormDAZada::kSearchInside));
    EXPECT_TRUE(boxShown("Suchen des Dateinamens", "Fehler beim Suchen des Dateinamens!"));
}

TEST_F(SearchPanelTest, TheListKeepsTheLastEightDistinctWordsOldestFirst)
{
    // Eight distinct words fill entries 0 to 7. Had the repeated w2 been moved to the end, entry 7
    // would now hold w2 instead of w8.
    for (const char* word : {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w2"})
        browser().RememberSearchWord(word);
    EXPECT_EQ(state.SearchTermHistory[7], "w8") << "a known word is not stored again";
    // The empty word must not take a place: if it did, W2 would push out w2 as well as w1.
    browser().RememberSearchWord("");
    browser().RememberSearchWord("W2");
    EXPECT_EQ(QStringList(state.SearchTermHistory.begin(), state.SearchTermHistory.end()),
              QStringList({"w2", "w3", "w4", "w5", "w6", "w7", "w8", "W2"}))
        << "a ninth word drops the oldest; a case variant is a new word";
    // The combo mirrors the history in the same order, and the newest word becomes its current
    // text.
    EXPECT_EQ(browser().CombSuchStr->count(), 8);
    EXPECT_EQ(browser().CombSuchStr->itemText(7), "W2");
    EXPECT_EQ(browser().CombSuchStr->currentText(), "W2");
}

TEST_F(SearchPanelTest, ThePanelSearchesTheShownTableWithItsColumnAndPosition)
{
    browser().load();
    parts = state.TypeRecordset[0].get();
    browser().CmBeginnSuchenClick();
    db::Recordset* info = state.Filter.FilterInfoRecordset.get();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->recordCount(), 1) << "an empty text: one row with an empty value";
    EXPECT_EQ((*info)["Wert"].text(), "");
    EXPECT_EQ(browser().CombSuchStr->count(), 0) << "nothing remembered";

    browser().OptSuchPos[0]->setChecked(true);
    browser().CombSuchStr->setEditText("KV-10");
    browser().CmBeginnSuchenClick();
    EXPECT_EQ(current(), "KV-1000");
    // The filter information is fetched again after the search instead of reusing the earlier
    // pointer.
    info = state.Filter.FilterInfoRecordset.get();
    EXPECT_EQ((*info)["Feldname"].text() + "|" + (*info)["Benennung"].text() + "|" + (*info)["Wert"].text(),
              "DokuBez|Dokumentname|KV-10");
    browser().CmWeiterSuchenClick();
    EXPECT_EQ(current(), "KV-1001");
    // This step shows that option 0 means a match at the start: a search inside would stop at
    // Lager KV-1000 here instead of wrapping.
    browser().CmWeiterSuchenClick();
    EXPECT_EQ(current(), "KV-1000") << "past the last match: the first row, no box";
    browser().CmWeiterSuchenClick();
    EXPECT_EQ(current(), "KV-1001") << "then from the second row";
    EXPECT_EQ(browser().CombSuchStr->count(), 1) << "the word is remembered once";

    browser().OptSuchPos[1]->setChecked(true);
    browser().OpDatei->setChecked(true);
    // The text spans the end of the name and the extension, so only a search inside the file name
    // column can find it.
    browser().CombSuchStr->setEditText("Neil.par");
    browser().CombSuchStrEnter();
    EXPECT_EQ(current(), "O'Neil");
    browser().CombSuchStr->setEditText("");
    browser().CombSuchStrEnter();
    EXPECT_EQ(current(), "O'Neil") << "Enter with an empty combo does nothing";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SearchPanelTest, TypingSearchesAtOnceAndHandsItsTextBackToTheCombo)
{
    browser().load();
    parts = state.TypeRecordset[0].get();
    browser().SearchFromStart = true;
    browser().CombSuchStr->setEditText("Wel");
    // Ticking the box copies the combo's text into TextDocuBez, and that change of text starts the
    // search without any button.
    browser().ChDynSuchen->setChecked(true);
    EXPECT_EQ(browser().TextDocuBez->text(), "Wel");
    EXPECT_EQ(current(), "Welle") << "the copied text is searched at once";
    EXPECT_FALSE(browser().CmDokuDateiFiltern->isEnabled());
    EXPECT_FALSE(browser().TextDocuBez->isHidden());

    // Welle is the last row, so Lager KV-1000 is found only because the search begins at the top
    // for each change of text.
    browser().TextDocuBez->setText("Lager");
    EXPECT_EQ(current(), "Lager KV-1000");
    browser().TextDocuBez->setText("");
    EXPECT_EQ(current(), "Lager KV-1000") << "an empty text leaves the row";

    browser().TextDocuBez->setText("KV-1001");
    // Leaving the tab ends the typing mode: the typed text returns to the combo, the field is
    // hidden and the filter button is enabled again.
    browser().SSTabDGDoku->setCurrentIndex(1);
    EXPECT_FALSE(browser().ChDynSuchen->isChecked()) << "a tab switch unticks the box";
    EXPECT_EQ(browser().CombSuchStr->currentText(), "KV-1001");
    EXPECT_TRUE(browser().TextDocuBez->isHidden());
    EXPECT_TRUE(browser().CmDokuDateiFiltern->isEnabled());
    EXPECT_EQ(browser().CombSuchStr->count(), 0) << "typing remembers nothing";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SearchPanelTest, EnterOnARememberedWordSearchesOnce)
{
    browser().load();
    parts = state.TypeRecordset[0].get();
    browser().RememberSearchWord("KV-10");
    browser().OptSuchPos[0]->setChecked(true);
    browser().SearchFromStart = false;
    browser().CombSuchStr->setEditText("KV-10");
    // Qt's combo box also emits its activated signal on Return when the text is already an item,
    // so one key press can reach the search by two ways. A second search from KV-1001 would find
    // no further match and wrap to KV-1000, which the expectation would reveal.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(browser().CombSuchStr->lineEdit(), &enter);
    EXPECT_EQ(current(), "KV-1001") << "one step from the first row, not two";
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

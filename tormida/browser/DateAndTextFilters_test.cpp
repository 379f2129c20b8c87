/*
 * Drives the quick filters through the browser's own widgets and checks the rows, captions and
 * filter information that result. Every test starts from nine parts and a fixed clock, so that
 * "today" and "seven days back" are known dates. The date tests place rows one second on either
 * side of midnight, and the text tests follow the steps from first text to refusal and reset.
 * Expected message boxes are announced before the click that raises them.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// The browser on 10 March 2026 with parts changed by the user "mueller" and others.
class DateAndTextFiltersTest : public BrowserTest {
protected:
    // The rows go in before load, which reads the table. The clock must be set before a date
    // filter is used, since that takes its date from it.
    void SetUp() override
    {
        BrowserTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 10), QTime(10, 0, 0)));
        addChanged("PartTabelle", "A-1", "mueller", "2026-03-10 08:00:00");
        addChanged("PartTabelle", "A-2", "meier", "2026-03-10 09:00:00");
        // One second before today begins: "Heute" must leave it out.
        addChanged("PartTabelle", "A-3", "mueller", "2026-03-09 23:59:59");
        addChanged("PartTabelle", "A-4", "mueller", "2026-03-03 00:00:00");
        // One second too early for a filter of seven days; A-4 above is the first moment inside
        // it.
        addChanged("PartTabelle", "A-5", "mueller", "2026-03-02 23:59:59");
        addChanged("PartTabelle", "A-6", "O'Neil", "2026-04-01 12:00:00");
        for (const char* name : {"abc12", "abc34", "xabc12"})
            addDocument("PartTabelle", name, "01", 0);
        browser().load();
        parts = state.TypeRecordset[0].get();
    }
    // Writes user and time into both pairs of columns, Bearbeiter and Geaendert as well as Autor
    // and Erstellt, so the same rows serve either choice of the date filter.
    void addChanged(const QString& table, const QString& name, const QString& user, const QString& changed)
    {
        connection.execute(QStringLiteral("INSERT INTO ") + table
                               + " (DokuBez, RevBez, Dateiname, filename, Status, Bearbeiter, Geaendert, Autor, "
                                 "Erstellt) VALUES (?, '01', ?, ?, 0, ?, ?, ?, ?)",
                           {name, QString(name + ".par"), QString("/cad/" + name + ".par"), user, changed, user, changed});
    }
    // Walks the recordset and leaves it behind its last row; a test that needs a current row must
    // set it again.
    QStringList shownNames(db::Recordset& rows)
    {
        QStringList names;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            names.append(rows["DokuBez"].text());
        return names;
    }
    // Reads the description of the part table only, one "Benennung=Wert" text for each row in the
    // order of entry.
    QStringList filterInfo()
    {
        QStringList rows;
        db::Recordset& info = *state.Filter.TypeFilterInfoRecordset[0];
        for (info.moveFirst(); !info.eof(); info.moveNext())
            rows.append(info["Benennung"].text() + "=" + info["Wert"].text());
        return rows;
    }
    void filterText(const QString& text)
    {
        browser().CombSuchStr->setEditText(text);
        browser().CmDokuDateiFilternClick();
    }

    // Not owned, and taken from TypeRecordset; a test that loads the table again must fetch it
    // anew.
    db::Recordset* parts = nullptr;
};

TEST_F(DateAndTextFiltersTest, TodayShowsTheUsersDocumentsChangedTodayAndDescribesTheFilter)
{
    browser().CmHeuteClick();
    // A-2 was changed today too, but by meier.
    EXPECT_EQ(shownNames(*parts), QStringList({"A-1"}));
    // Nine are the six parts with dates and the three whose names contain abc.
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 9; Filteranzahl: 1");
    EXPECT_EQ(state.TypeMode[0], kModeFiltered);
    EXPECT_EQ(filterInfo(), QStringList({"Bearbeiter=mueller", "Geaendert=>= 10.03.26"}));
    EXPECT_EQ(browser().ToolbarSEDok2->buttonToolTip(8), "Filterung aufheben, alle Dokumente anzeigen");
    EXPECT_EQ(browser().DraftDateClause, "") << "only a date filter on the drawing table sets it";

    browser().ChAnwender->setChecked(false);
    browser().SliderTage->setValue(7);
    browser().CmNeuClick();
    // Without the user condition A-2 and A-6 join in. There is no upper limit, so the date in
    // April passes.
    EXPECT_EQ(shownNames(*parts), QStringList({"A-1", "A-2", "A-3", "A-4", "A-6"}))
        << "from 00:00 seven days back, later dates included";

    browser().OpErstAend[0]->setChecked(true);
    browser().ChAnwender->setChecked(true);
    state.UserName = "O'Neil";
    // The slider still stands at 7, hence 03.03.26 in the information below.
    browser().CmNeuClick();
    EXPECT_EQ(shownNames(*parts), QStringList({"A-6"})) << "the author, an apostrophe taken literally";
    EXPECT_EQ(filterInfo(), QStringList({"Autor=O'Neil", "Erstellt=>= 03.03.26"}));

    state.UserName = "niemand";
    browser().CmHeuteClick();
    EXPECT_EQ(parts->recordCount(), 0);
    EXPECT_TRUE(browser().LabelDAZada->text().endsWith("; Filteranzahl: 0"));
    EXPECT_EQ(state.TypeMode[0], kModeFiltered);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DateAndTextFiltersTest, ADateFilterOnTheDrawingTableKeepsItsStatementForm)
{
    // A row in the drawing table, which is tab 3, so that the filter there has something to find.
    addChanged("DraftTabelle", "Z-1", "mueller", "2026-03-10 07:00:00");
    browser().SSTabDGDoku->setCurrentIndex(3);
    browser().CmHeuteClick();
    EXPECT_EQ(state.TypeRecordset[3]->recordCount(), 1);
    EXPECT_EQ(browser().DraftDateClause, "Geaendert >= #03/10/2026 00:00:00#");
    browser().SSTabDGDoku->setCurrentIndex(0);
    browser().ChAnwender->setChecked(false);
    // The date filter now runs on the part table and must leave the drawing table's clause alone.
    browser().CmNeuClick();
    EXPECT_EQ(browser().DraftDateClause, "Geaendert >= #03/10/2026 00:00:00#");
    EXPECT_TRUE(noFurtherBoxes());
}

// The search panel opened from the filter toolbar shows its texts whole in its room, its
// two-line hint of the text filter too, in each of the hint's steps.
TEST_F(DateAndTextFiltersTest, TheSearchPanelShowsItsHintWholeInEveryStep)
{
    browser().show();
    ui::ToolBar& bar = *browser().ToolbarSEDok2;
    bar.click(bar.indexOf(QStringLiteral("Suche/Filtern")));
    QWidget& panel = *browser().FrmSuchenFiltern;
    ASSERT_TRUE(panel.isVisible());
    // The empty text stands for the panel as opened; "abc" and "12" bring the hint to its second
    // and third wording.
    for (const char* text : {"", "abc", "12"}) {
        if (*text)
            filterText(QString::fromLatin1(text));
        // A new hint text asks for a new layout by a posted event; it is delivered here so that
        // the sizes measured below are current.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QLabel& hint = *browser().LblFilterStep1;
        SCOPED_TRACE(hint.text().toStdString());
        EXPECT_EQ(testing_layout::cutTextReport(browser(), panel), "");
        EXPECT_GE(hint.height(), hint.heightForWidth(hint.width()));
        EXPECT_TRUE(panel.rect().contains(hint.geometry()));
    }
}

TEST_F(DateAndTextFiltersTest, TheTextFilterTakesTwoTextsAndRefusesAThird)
{
    browser().OptSuchPos[0]->setChecked(true);
    filterText("abc");
    EXPECT_EQ(parts->filter(), "DokuBez Like 'abc*'");
    EXPECT_EQ(browser().LblFilterStep1->text(), "2-te Filterung?");
    EXPECT_TRUE(browser().LblFilterStep1->font().bold());

    browser().OptSuchPos[1]->setChecked(true);
    browser().OpDatei->setChecked(true);
    filterText("12");
    EXPECT_EQ(parts->filter(), "DokuBez Like 'abc*' AND Dateiname Like '*12*'");
    // abc34 fails the second condition, xabc12 the first.
    EXPECT_EQ(shownNames(*parts), QStringList({"abc12"}));
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 9; Filteranzahl: 1");
    EXPECT_EQ(browser().LblFilterStep1->text(), "2-ter Schritt der Filterung.");
    EXPECT_EQ(filterInfo(), QStringList({"Dokumentname=abc*", "Dateiname=*12*"}));

    ui.expectBox("Filterung Text", "Es sind nur maximal 2 Zeichenfolgen möglich!");
    filterText("34");
    EXPECT_TRUE(boxShown("Filterung Text", "Es sind nur maximal 2 Zeichenfolgen möglich!"));
    // The refused text must not have touched the filter.
    EXPECT_EQ(parts->filter(), "DokuBez Like 'abc*' AND Dateiname Like '*12*'");
    EXPECT_TRUE(state.SearchTermHistory.front() == "abc" && state.SearchTermHistory[2] == "34")
        << "the refused word is remembered all the same";

    // A date filter occupies the slots as well, so a text after it is refused in the same way.
    browser().CmHeuteClick();
    ui.expectBox("Filterung Text", "Es sind nur maximal 2 Zeichenfolgen möglich!");
    filterText("abc");
    EXPECT_TRUE(boxShown("Filterung Text", "Es sind nur maximal 2 Zeichenfolgen möglich!"));

    // Tables count from 1 here: this is the part table, tab 0.
    browser().ResetTypeFilters(1);
    filterText("");
    EXPECT_EQ(parts->filter(), "") << "an empty text filters nothing";
    filterText("xabc");
    EXPECT_EQ(shownNames(*parts), QStringList({"xabc12"})) << "after a reset the next text is a first one";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DateAndTextFiltersTest, TypedTextIsMatchedLiterally)
{
    // Pairs that differ only if a character is taken as a pattern: # could stand for the digit 5,
    // [A] for the letter A and _ for the hyphen. Only the name as typed may be shown.
    for (const char* name : {"Halter #2", "Halter 52", "Welle [A]", "Welle A", "Welle_B", "Welle-B"})
        addDocument("PartTabelle", name, "01", 0);
    // The names were added after the set-up had loaded the table, so it is read again and parts is
    // fetched anew.
    browser().LoadPartTable();
    parts = state.TypeRecordset[0].get();
    browser().OptSuchPos[0]->setChecked(true);
    const struct Case {
        const char* text;
        QStringList shown;
    } cases[] = {
        {"Halter #2", {"Halter #2"}},
        {"Welle [A]", {"Welle [A]"}},
        {"Welle_B", {"Welle_B"}},
    };
    for (const Case& c : cases) {
        // Makes each text a first one; otherwise the second case would narrow the first and the
        // third would be refused.
        browser().ResetTypeFilters(1);
        filterText(QString::fromUtf8(c.text));
        EXPECT_EQ(shownNames(*parts), c.shown) << c.text;
    }
    EXPECT_EQ(filterInfo().last(), "Dokumentname=Welle_B*") << "the information shows the text as typed";
}

}  // namespace

/*
 * Drives the list toolbar through clicks on a small drawing table and compares the rows that reach
 * the plot list. The fixture opens the drawing list first; the tests then vary the type mode, the
 * criteria, the order kind and the queued answers to message boxes. Several tests end by checking
 * that no box was left over.
 */
#include "tormida/plotlist/OrderPanelTest.h"

#include "platform/db/Connection.h"
#include "platform/db/FieldType.h"

namespace {

// The tests share the five drawings and the open drawing list; each sets its own filter before
// takeOver().
class ListToolbarTest : public OrderPanelTest {
protected:
    void SetUp() override
    {
        OrderPanelTest::SetUp();
        // W1 stands twice with one Dateiname, W1.dft, so the rule against double names has work to
        // do. W2 alone has status 3, X1 alone has a creation date, and O'Neil brings a quote into
        // the criterion.
        for (const auto& [name, revision, status] : std::vector<std::tuple<QString, QString, int>>{
                 {"W1", "A", 2}, {"W1", "B", 2}, {"W2", "A", 3}, {"X1", "A", 2}, {"O'Neil", "A", 2}})
            connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status, Erstellt) "
                               "VALUES (?, ?, ?, ?, ?, ?)",
                               QVariantList{name, revision, QString(name + ".dft"), QString("/cad/" + name + revision + ".dft"), status,
                                            name == "X1" ? QVariant("2005-03-07 09:05:03") : QVariant()});
        // Tab 3 is the one whose table name is the draft table, and button 4 opens the list.
        tables->setCurrentIndex(3);
        press(4);
    }
    // Type mode 3 takes the filtered way. Leaving out status clears the clause of an earlier call.
    void filterDrawings(const QString& criterion, const QString& status = {})
    {
        state.TypeMode[3] = 3;
        state.Filter.TypeFilterCriterion[3] = criterion;
        state.Filter.StatusFilterClause = status;
    }
    void takeOver() { listBar->click(2); }
    // Reads by row number, so the list's current row does not move.
    QStringList rows() const
    {
        QStringList names;
        db::Recordset& list = *state.PlotList;
        for (int row = 0; row < list.recordCount(); ++row)
            names.append(list.textAt(row, list.fieldIndex("DokuBez")) + "/" + list.textAt(row, list.fieldIndex("RevBez")));
        return names;
    }
    QString printerOf(int row) const { return state.PlotList->textAt(row, state.PlotList->fieldIndex("Printer")); }
};

TEST_F(ListToolbarTest, AFilteredTableGivesItsRowsWithTheKindsPlotData)
{
    const struct {
        const char* kind;
        const char* printer;
    } kinds[] = {{"Plot", "Plotter 1"}, {"PDF", "PDF"}, {"TIFF", ""}};
    filterDrawings("DokuBez Like 'W*'", " (Status = 2)");
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // A take-over appends, so the rows of the previous kind have to go first.
        panel->DeletePlotData();
        state.CurrentOrderKind = k.kind;
        takeOver();
        // W2 meets the criterion but has status 3, so the status clause drops it.
        EXPECT_EQ(rows(), QStringList({"W1/B", "W1/A"}));
        EXPECT_EQ(printerOf(1), QString::fromLatin1(k.printer));
    }
    EXPECT_EQ(panel->LblCount->text(), "2");

    panel->DeletePlotData();
    // The doubled quote in the criterion stands for a single one in the value.
    filterDrawings("DokuBez = 'O''Neil'");
    takeOver();
    EXPECT_EQ(rows(), QStringList({"O'Neil/A"})) << "the value is bound, not pasted";

    panel->DeletePlotData();
    // The text criterion is empty, so only the date decides: X1 with 7 March 2005 passes, and the
    // rows without a date do not.
    filterDrawings("");
    dateClause = "Erstellt > #03/01/2005#";
    filterBar->setStyle(4, ui::ButtonStyle::Check);
    takeOver();
    EXPECT_EQ(rows(), QStringList({"X1/A"})) << "in date mode the date criterion filters";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ListToolbarTest, NothingToTakeOverIsSaidAndRunsNoRule)
{
    filterDrawings("DokuBez Like 'W1'");
    // Two take-overs of W1/A and W1/B give four rows with one file name.
    takeOver();
    takeOver();
    // setChecked does not emit clicked, so the rule does not run here. It would run with the next
    // take-over that brings rows.
    panel->ChPlotSendTo[3]->setChecked(true);
    for (const QString& criterion : {QString(), QStringLiteral("DokuBez Like 'Q*'")}) {
        filterDrawings(criterion);
        ui.queueAnswer(ui::Answer::Ok);
        takeOver();
        EXPECT_TRUE(boxShown("Versand-/Plot-/TIFF-Auftrag", "Keine Übernahme möglich!"));
        EXPECT_EQ(rows().size(), 4) << "the double file names stay";
    }
    // Tab 6 lies beyond the five tables, so takeOverShownTable refuses it.
    tables->setCurrentIndex(6);
    ui.queueAnswer(ui::Answer::Ok);
    takeOver();
    EXPECT_TRUE(boxShown("Versand-/Plot-/TIFF-Auftrag", "Keine Übernahme möglich!")) << "a special table";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ListToolbarTest, AnUnfilteredTableIsTakenOverOnlyWhenTheUserAgrees)
{
    // Type mode 2 is neither a filter result nor a filtered table and leads to the question.
    state.TypeMode[3] = 2;
    state.RightsClause = " WHERE (Status = 3)";
    ui.queueAnswer(ui::Answer::No);
    takeOver();
    EXPECT_TRUE(boxShownContaining("Versandauftrag", "Möchten Sie ALLE Daten übernehmen?"));
    EXPECT_TRUE(rows().isEmpty());
    ui.queueAnswer(ui::Answer::Yes);
    takeOver();
    EXPECT_EQ(rows(), QStringList({"W2/A"})) << "only the states the user may see";

    state.RightsClause.clear();
    panel->ChPlotSendTo[3]->setChecked(true);
    ui.queueAnswer(ui::Answer::Yes);
    takeOver();
    // The list holds W2 and gets all five rows, six in total. One W2 and one W1 go as doubles,
    // which leaves four.
    EXPECT_EQ(rows().size(), 4) << "each file name once: W2 stays, W1, X1 and O'Neil come";
}

TEST_F(ListToolbarTest, AFilterResultIsCopiedInItsOrderWithoutShowingItsRows)
{
    auto result = std::make_shared<db::Recordset>();
    for (const char* field : {"DokuBez", "RevBez", "Dateiname", "filename"})
        result->appendField(field, db::FieldType::Text);
    result->appendField("Status", db::FieldType::Integer);
    result->open();
    // Z9 before A1 shows that the copy keeps the result's order and does not sort.
    for (const char* name : {"Z9", "A1"}) {
        result->addNew();
        (*result)["DokuBez"].setValue(QString::fromLatin1(name));
        (*result)["Status"].setValue(4);
        result->update();
    }
    // Notes the flag at each change of the result's current row, so a move outside the guarded
    // part would show up as false.
    QList<bool> runningAtMove;
    QObject::connect(result.get(), &db::Recordset::currentChanged, [&] { runningAtMove.append(takeOverRunning); });
    state.TypeMode[3] = 11;
    state.Filter.FilterResultRecordset[3] = result;
    takeOver();
    EXPECT_EQ(rows(), QStringList({"Z9/", "A1/"}));
    EXPECT_FALSE(runningAtMove.contains(false));
    EXPECT_FALSE(takeOverRunning);
}

TEST_F(ListToolbarTest, DeletingRowsResetsTheMailCheckAndEmptiesTheFileWithTheLastRow)
{
    filterDrawings("DokuBez Like 'W*'");
    takeOver();
    // One step behind the last row leaves no current row, which must bring the message and not a
    // deletion.
    state.PlotList->moveLast();
    state.PlotList->moveNext();
    ui.queueAnswer(ui::Answer::Ok);
    listBar->click(6);
    EXPECT_TRUE(boxShown("Zeile löschen", "Es ist keine Zeile ausgewählt!"));
    state.PlotList->moveFirst();
    // Two of the three rows go. Closing then writes the remaining one, and the next press opens
    // the list again.
    listBar->click(6);
    listBar->click(6);
    EXPECT_EQ(panel->LblCount->text(), "1");
    press(4);
    EXPECT_EQ(lines().size(), 1);
    press(4);

    // Sets up the state after a mail check, with its caption and a visible date column, so that
    // the deletion has something to reset.
    sendOrder->setText("Zurücksetzen");
    grids[1]->setColumnHidden(0, false);
    state.PlotList->moveFirst();
    listBar->click(6);
    EXPECT_EQ(state.PlotList->recordCount(), 0);
    EXPECT_TRUE(QFile::exists(workFile()));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(sendOrder->text(), "Dateianlage prüfen");
    EXPECT_TRUE(grids[1]->isColumnHidden(0));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

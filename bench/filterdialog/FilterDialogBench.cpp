// The filter window over a part table of 100,000 documents, each beside a hand-written
// loop over the same rows in plain structures:
// - the structure tab: the characteristics C and D chosen in the tree, a material and a
//   range around main value a set by their handlers, then the main window's "Filtern"
//   run; the list queries that the choices run are timed apart;
// - a saved filter (three properties, a date, states 3 and 4) restored and run with
//   "Filtern" on the properties tab; the refill of the twelve property lists under the
//   filter is timed apart, beside the loop's twelve distinct lists.
// Prints the ratios and the times at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/filterdialog/FilterDialogTestHooks.h"
#include "tormida/filterdialog/FormSEFiltern.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/StatusClause.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/OpenTypeRecordset.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

// Also the number of items counted per pass in the compared benchmarks, so their rates are
// documents per second whatever number passes the filter.
constexpr int kDocuments = 100000;
// Main value a of document i is i / 4: the range 1000 ± 500 takes documents 2000 to 6000.
const QString kValueA = QStringLiteral("1000");
// Both ends count: document 2000 has exactly 500 and document 6000 exactly 1500, which makes 4,001
// documents. HandWrittenStructureFilter spells these limits out as 500 and 1500, so change them
// together.
const QString kBand = QStringLiteral("500");

DocumentDatabase& partDatabase()
{
    // Built on the first call and kept until the process ends, so every benchmark works on the
    // same rows.
    static auto* instance = new DocumentDatabase(kDocuments);
    return *instance;
}

// The finder with its main window and filter window on the part table.
struct Finder {
    // Window and dialog are built on the same state: what the dialog's handlers put into
    // state.Filter is what the window's filter run works with, and the result is read from
    // TypeRecordset[0]. Lambdas below hold this, so a Finder must stay where it was constructed.
    Finder()
    {
        state.ui = &ui;
        // Sends reported problems to stderr, where they stand apart from the benchmark table.
        ui.setFailureHandler([](const QString& problem) { std::fprintf(stderr, "%s\n", qPrintable(problem)); });
        state.Filter.ui = &ui;
        state.DbConnection = partDatabase().connection;
        state.PropertyDisplayNames.fill(QStringLiteral("Name"));
        // The part table's recordset is opened before the window and the dialog are created on the
        // state.
        state.TypeRecordset[0] = std::make_shared<db::Recordset>();
        mainwindow::OpenTypeRecordset(state.DbConnection, ui, nullptr, state.TypeMode[0], "PartTabelle",
                                      *state.TypeRecordset[0], state.TypeRecordCount[0], QString());
        window = std::make_unique<MDIForm1>(state);
        // Fixed answers take the place of the browser: tab 0 is the one shown, and a result is
        // accepted without being displayed, so a filter run's time includes no drawing of rows.
        window->hooks.BrowserShownTab = [] { return 0; };
        window->hooks.ShowFilterResult = [](int, db::Recordset*) {};
        window->hooks.OfferLiftingFilter = [] {};
        dialog = std::make_unique<filterdialog::FormSEFiltern>(state);
        // BrowserTab and BuildStatusClause are assigned after this call, so the versions given
        // here are the ones in force.
        filterdialog::recordFilterDialogHookCalls(dialog->hooks);
        dialog->hooks.BrowserTab = [] { return 0; };
        dialog->load();
        window->hooks.CmChangeStar = [this] { dialog->CmChangeStar_Click(); };
        filterengine::CreateFilterInfoRecordsets(state.Filter, state.Filter.FilterInfoRecordset);
        dialog->FilterTableName = QStringLiteral("PartTabelle");
        // The browser's status condition of the ticked boxes.
        dialog->hooks.BuildStatusClause = [this](int tab) {
            std::array<bool, filterengine::kStatusBoxes> ticked{};
            for (int status = 0; status < filterengine::kStatusBoxes; ++status)
                ticked[size_t(status)] = dialog->ChFilterStat[size_t(10 * tab + status)]->isChecked();
            const filterengine::StatusClause clause = filterengine::statusClauseOf(ticked);
            state.Filter.StatusFilterClause = clause.filterForm;
            state.Filter.StatusFilterAndClause = clause.andForm;
        };
        // 1 selects the structure tab. The saved-filter benchmarks set 0, the properties tab,
        // after construction.
        state.Filter.windows.SSTabDGFilterTab = 1;
    }

    // The choices of the structure tab, each by its handler.
    void choose()
    {
        // Clears what an earlier call left, since StructureTabChoices calls this again on the same
        // Finder: the criterion count, the main value clause and the info recordsets start afresh,
        // and the tree is rebuilt. Otherwise each pass would add its choices to those of the pass
        // before.
        filterengine::FilterModel& filter = state.Filter;
        filter.FilterCount[0] = 0;
        filter.windows.StructureTreeUnlocked = true;
        filter.windows.MaterialFirmUnlocked = true;
        filter.windows.MainValueListClause.clear();
        filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);
        dialog->BuildCharacteristicTreeRoot(QStringLiteral("PartTabelle"), QString());
        // Fetched after the rebuild, as item pointers from an earlier tree may no longer be valid.
        // The tree needs at least one C with one D below it, because child(0) gives null for a
        // missing item and nothing here checks for it.
        QTreeWidgetItem* c = dialog->TreeViewStrukMerk->topLevelItem(0)->child(0);
        dialog->TreeViewStrukMerk_NodeClick(c);
        // child(0) is read after the click on c, so it sees the children as that click leaves
        // them.
        dialog->TreeViewStrukMerk_NodeClick(c->child(0));
        // The text goes in before the handler is called, so the handler finds the new material.
        // The value and band of main value a, both at index 0, are likewise set before
        // CmHwOK_Click(0).
        dialog->CbMaterialMW->setText(QStringLiteral("S235JR"));
        dialog->CbMaterialMW_Click(ui::ComboText);
        dialog->CbHW[0]->setText(kValueA);
        dialog->TextBB[0]->setText(kBand);
        dialog->CmHwOK_Click(0);
    }

    ui::ScriptedUi ui;
    TormidaState state;
    std::unique_ptr<MDIForm1> window;
    std::unique_ptr<filterdialog::FormSEFiltern> dialog;
};

// Times the handlers and the list queries they run, without the filter run itself. The slots
// counter gives the criterion count after the last pass; main compares this benchmark with
// nothing.
void StructureTabChoices(benchmark::State& benchmarkState)
{
    Finder finder;
    for (auto _ : benchmarkState)
        finder.choose();
    benchmarkState.counters["slots"] = finder.state.Filter.FilterCount[0];
}
BENCHMARK(StructureTabChoices)->Unit(benchmark::kMillisecond);

void StructureTabFilterRun(benchmark::State& benchmarkState)
{
    Finder finder;
    // Chosen once and outside the timing, so the loop measures repeated filter runs over unchanged
    // criteria.
    finder.choose();
    int shown = 0;
    for (auto _ : benchmarkState) {
        finder.window->CmFilterEigenMerkBenutzDef_Click();
        // Read back from the recordset so that the shown counter can be checked against the
        // hand-written loop's: a ratio means little unless both pass the same documents.
        shown = finder.state.TypeRecordset[0]->recordCount();
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(StructureTabFilterRun)->Unit(benchmark::kMillisecond);

// Copies the four columns into memory first, so the timed loop has just the comparisons and the
// collecting of row numbers, with no database access.
void HandWrittenStructureFilter(benchmark::State& benchmarkState)
{
    struct Row {
        QString c, d, material;
        double a;
    };
    std::vector<Row> rows;
    db::Recordset documents(partDatabase().connection,
                            "SELECT Hauptmerkmal_C, Hauptmerkmal_D, Material, Hauptwert_a FROM PartTabelle");
    for (; !documents.eof(); documents.moveNext())
        rows.push_back({documents.field(0).text(), documents.field(1).text(), documents.field(2).text(),
                        documents.field(3).value().toDouble()});
    // The first row supplies C and D, which needs a table with at least one row. It stands for the
    // first nodes clicked in choose(), because every document has the same characteristics.
    const QString c = rows.front().c, d = rows.front().d, material = QStringLiteral("S235JR");
    int shown = 0;
    for (auto _ : benchmarkState) {
        std::vector<uint32_t> passed;
        for (uint32_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            // Characteristics and material are equal in all rows, so the range on a decides: 4,001
            // rows pass. Text is compared without regard to case.
            if (row.c.compare(c, Qt::CaseInsensitive) == 0 && row.d.compare(d, Qt::CaseInsensitive) == 0
                && row.material.compare(material, Qt::CaseInsensitive) == 0 && row.a >= 500 && row.a <= 1500)
                passed.push_back(i);
        }
        shown = int(passed.size());
        benchmark::DoNotOptimize(passed.data());
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(HandWrittenStructureFilter)->Unit(benchmark::kMillisecond);

// Three properties, a date and the states 3 and 4.
const QString kSavedFilter = QStringLiteral(
    "Projekt\\P1*\\0\\Projekt|Material\\S235*\\0\\Material|Titel\\Welle*\\0\\Titel|"
    "Kalender\\>= 01.01.2016\\20\\Erstellt|\\000110\\\\Status|");

// Restoring the filter lies inside the loop, so one pass covers both reading the saved text and
// running it. In the text's last entry, 000110, the ones stand at positions 3 and 4 counted from
// 0, the two states wanted.
void SavedFilterRun(benchmark::State& benchmarkState)
{
    Finder finder;
    // Set before the filter is restored and run, as the constructor left the structure tab
    // selected.
    finder.state.Filter.windows.SSTabDGFilterTab = 0;
    int shown = 0;
    for (auto _ : benchmarkState) {
        finder.dialog->RestoreFilterFromString(kSavedFilter);
        finder.window->CmFilterEigenMerkBenutzDef_Click();
        shown = finder.state.TypeRecordset[0]->recordCount();
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(SavedFilterRun)->Unit(benchmark::kMillisecond);

void SavedFilterListRefill(benchmark::State& benchmarkState)
{
    Finder finder;
    finder.state.Filter.windows.SSTabDGFilterTab = 0;
    // Restored and run once before the timing starts. The run comes before the loop because the
    // refill is handed TypeFilterCriterion[0], the criterion in force for the part table.
    finder.dialog->RestoreFilterFromString(kSavedFilter);
    finder.window->CmFilterEigenMerkBenutzDef_Click();
    for (auto _ : benchmarkState)
        finder.dialog->FillPropertyCombosFiltered(0, QStringLiteral("PartTabelle"),
                                                  finder.state.Filter.TypeFilterCriterion[0], QString());
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(SavedFilterListRefill)->Unit(benchmark::kMillisecond);

// The documents' twelve listed properties, their creation time and status.
struct PropertyRow {
    // Other code reaches these by number: 0 is Projekt, 1 Titel, 5 Material, and 9 and 10 are
    // Hauptmerkmal_A and Hauptmerkmal_B. The order comes from the SELECT in propertyRows(), so a
    // column moved there changes what the numbers mean.
    std::array<QString, 12> values;  // Projekt … Stichwoerter in the lists' order
    QDateTime erstellt;
    int status = 0;
};

std::vector<PropertyRow> propertyRows()
{
    std::vector<PropertyRow> rows;
    db::Recordset documents(partDatabase().connection,
                            "SELECT Projekt, Titel, Thema, Firma, Kategorie, Material, Autor, Manager, Bearbeiter, "
                            "Hauptmerkmal_A, Hauptmerkmal_B, Stichwoerter, Erstellt, Status FROM PartTabelle");
    // Columns 0 to 11 go into values as text; 12 and 13 keep their types, as passedRows() compares
    // them as a time and a number.
    for (; !documents.eof(); documents.moveNext()) {
        PropertyRow row;
        for (int column = 0; column < 12; ++column)
            row.values[size_t(column)] = documents.field(column).text();
        row.erstellt = documents.field(12).value().toDateTime();
        row.status = documents.field(13).value().toInt();
        rows.push_back(row);
    }
    return rows;
}

// The rows the saved filter passes.
std::vector<uint32_t> passedRows(const std::vector<PropertyRow>& rows)
{
    // Midnight itself passes, matching the ">= 01.01.2016" of the saved filter.
    const QDateTime from(QDate(2016, 1, 1), QTime(0, 0));
    std::vector<uint32_t> passed;
    for (uint32_t i = 0; i < rows.size(); ++i) {
        const PropertyRow& row = rows[i];
        // Repeats kSavedFilter by hand, so a change to either needs the same change in the other.
        // The prefix "P1" takes P1 and P10 to P19, 11 projects in 100. With states 3 and 4 that
        // leaves 11 of every 300 documents, starting from about document 9,794, the first created
        // in 2016.
        if (row.values[0].startsWith("P1", Qt::CaseInsensitive) && row.values[5].startsWith("S235", Qt::CaseInsensitive)
            && row.values[1].startsWith("Welle", Qt::CaseInsensitive) && row.erstellt >= from && row.status >= 3
            && row.status <= 4)
            passed.push_back(i);
    }
    return passed;
}

void HandWrittenSavedFilter(benchmark::State& benchmarkState)
{
    // Loaded before the loop, so reading the table is not part of the measured time.
    const std::vector<PropertyRow> rows = propertyRows();
    int shown = 0;
    for (auto _ : benchmarkState) {
        const std::vector<uint32_t> passed = passedRows(rows);
        shown = int(passed.size());
        benchmark::DoNotOptimize(passed.data());
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(HandWrittenSavedFilter)->Unit(benchmark::kMillisecond);

void HandWrittenDistinctLists(benchmark::State& benchmarkState)
{
    const std::vector<PropertyRow> rows = propertyRows();
    // Filtered beforehand, just as SavedFilterListRefill applies its filter before timing, so both
    // measure the building of the lists alone.
    const std::vector<uint32_t> passed = passedRows(rows);
    for (auto _ : benchmarkState) {
        std::array<std::set<QString>, 12> lists;
        // The sets drop duplicates and sort: the thousands of passed rows leave 11 different
        // projects. Blank values are left out except in columns 9 and 10, the two main
        // characteristics, where blank is an entry of its own. Trimming serves the test alone; the
        // text is stored as it is.
        for (const uint32_t i : passed)
            for (size_t column = 0; column < 12; ++column)
                if (!rows[i].values[column].trimmed().isEmpty() || column == 9 || column == 10)
                    lists[column].insert(rows[i].values[column]);
        benchmark::DoNotOptimize(lists.data());
    }
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(HandWrittenDistinctLists)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Comes before the benchmarks build the database or handle any dates.
    runtime::Clock::readZoneOnce();  // as the programs start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each comparison is printed if its ratio is above 0. The rates are documents per second, so
    // kDocuments * 1000 / rate gives milliseconds per pass: 2,000,000 documents per second would
    // be 50 ms.
    if (const RateComparison c = reporter.compare("StructureTabFilterRun", "HandWrittenStructureFilter"); c.ratio > 0)
        std::printf("structure tab filter run: %.2f times the hand-written loop, %.1f ms per run, loop %.1f ms\n",
                    c.ratio, kDocuments * 1000.0 / c.rate, kDocuments * 1000.0 / c.baselineRate);
    if (const RateComparison c = reporter.compare("SavedFilterRun", "HandWrittenSavedFilter"); c.ratio > 0)
        std::printf("saved filter restored and run: %.2f times the hand-written loop, %.1f ms per run, loop %.1f ms\n",
                    c.ratio, kDocuments * 1000.0 / c.rate, kDocuments * 1000.0 / c.baselineRate);
    // Sets the refill of the property lists against the loop's twelve sets, both working from a
    // filter already applied.
    if (const RateComparison c = reporter.compare("SavedFilterListRefill", "HandWrittenDistinctLists"); c.ratio > 0)
        std::printf("property lists refilled: %.2f times the loop's distinct lists, %.1f ms per refill\n", c.ratio,
                    kDocuments * 1000.0 / c.rate);
    benchmark::Shutdown();
    return 0;
}

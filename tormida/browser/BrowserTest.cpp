/*
 * Prepares the state the browser tests share and creates the window only when a test first calls
 * browser(). Tests therefore adjust state, visible statuses and documents first, and the window is
 * then built on them with recording hooks in place.
 */
#include "tormida/browser/BrowserTest.h"
#include "tormida/browser/BrowserTestHooks.h"

#include "platform/runtime/Clock.h"

void BrowserTest::SetUp()
{
    FinderStateTest::SetUp();
    state.SpecialTableNames = {QStringLiteral("Sondertabelle1"), QStringLiteral("Sondertabelle2"),
                               QStringLiteral("Sondertabelle3")};
    // SetupBrowserTabs looks these up by FinderPropertyName, so their order matters.
    const std::array<QString, kFinderPropertyNames> names{
        "Autor",    "Bearbeiter", "Erstellt", "Firma",  "Geändert", "Hauptmerkmal A", "Hauptmerkmal B",
        "Kategorie", "Manager",   "Material", "Projekt", "Thema",   "Titel",          "Stichwörter"};
    state.PropertyDisplayNames = names;
    state.CheckInOutOn = 1;
    state.CurrentOrderKind = QStringLiteral("Plot");
    state.OutputNameOption = QStringLiteral("(1)");
    state.CurrentModelOrderKind = QStringLiteral("Export");
}

void BrowserTest::TearDown()
{
    // The window was built on state, so it goes before the base fixture is taken down.
    browser_.reset();
    runtime::Clock::reset();
    IniTest::TearDown();
}

void BrowserTest::addDocument(const QString& table, const QString& name, const QString& revision, int status)
{
    // The table name is joined into the text because SQL parameters can only carry values. The
    // name "Welle" gives "Welle.par" and "/cad/Welle.par".
    connection.execute(QStringLiteral("INSERT INTO ") + table
                           + QStringLiteral(" (DokuBez, RevBez, Dateiname, filename, Status) VALUES (?, ?, ?, ?, ?)"),
                       {name, revision, QString(name + QStringLiteral(".par")), QString(QStringLiteral("/cad/") + name + ".par"), status});
}

browser::FormDAZada& BrowserTest::browser()
{
    if (!browser_) {
        browser_ = std::make_unique<browser::FormDAZada>(state);
        // Attached after construction, so calls are recorded from here on.
        browser::recordBrowserHookCalls(browser_->hooks);
    }
    return *browser_;
}

void BrowserTest::seeStates(std::initializer_list<int> states)
{
    state.StatusVisible.fill(0);
    QStringList pieces;
    for (int status : states) {
        state.StatusVisible[size_t(status)] = 1;
        pieces.append(QStringLiteral("Status = %1").arg(status));
    }
    // The states 0 and 3 give " WHERE ( Status = 0 OR Status = 3)". Six entries mean no
    // restriction and an empty clause, so name each state once.
    state.RightsClause = states.size() == 6 ? QString() : QStringLiteral(" WHERE ( ") + pieces.join(" OR ") + ")";
}

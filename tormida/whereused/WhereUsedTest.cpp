/*
 * Gives each test a browser with where-used views, writes the rows and files it needs, and reads
 * back what the lists and toolbars show. SetUp points the hooks of browser and views at recorders,
 * so calls that leave the views can be checked in hooks.calls. The database helpers write through
 * the fixture's connection, while the reading helpers look at the controls; a row just written
 * therefore shows in listRows only after a view has bound it.
 */
#include "tormida/whereused/WhereUsedTest.h"
#include "tormida/whereused/WhereUsedTestHooks.h"
#include "tormida/browser/BrowserTestHooks.h"

#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void WhereUsedTest::SetUp()
{
    FinderStateTest::SetUp();
    state.TreeviewOptions.fill(true);
    browser = std::make_unique<browser::FormDAZada>(state);
    browser::recordBrowserHookCalls(browser->hooks);
    // The browser becomes the QObject parent and deletes the views, so the plain pointer must not
    // be deleted here and is unusable after browser.reset().
    views = new whereused::WhereUsedViews(state, *browser);
    whereused::recordWhereUsedHookCalls(views->hooks);
}

void WhereUsedTest::TearDown()
{
    browser.reset();
    runtime::Clock::reset();
    IniTest::TearDown();
}

void WhereUsedTest::linkAssembly(const QString& assembly, const QVariant& revision, const QString& part, bool subassembly)
{
    // Table and column names cannot be bound as SQL parameters, so they are put into the text. The
    // assembly "Rahmen" gets the file "Rahmen.asm" and the path "/cad/Rahmen.asm".
    connection.execute(QStringLiteral("INSERT INTO %1 (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, %2) "
                                      "VALUES (?, ?, ?, ?, ?)")
                           .arg(subassembly ? "ZusBauSubAss" : "ZusBauPart", subassembly ? "Subassembly" : "Part"),
                       {assembly, revision, QString(assembly + ".asm"), QString("/cad/" + assembly + ".asm"), part});
}

void WhereUsedTest::addDocument(const QString& table, const QString& name, const QString& path, const QVariant& status,
                                const QVariant& title)
{
    // Revision '0' and the author are fixed; the file name is the last part of path, "Welle.par"
    // for "/cad/Welle.par".
    connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Dateiname, filename, Status, Titel, Autor) "
                                      "VALUES (?, '0', ?, ?, ?, ?, 'Autorin')")
                           .arg(table),
                       {name, QFileInfo(path).fileName(), path, status, title});
}

QString WhereUsedTest::writeFile(const QString& relative)
{
    const QString path = rootPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // WriteOnly empties a file that already exists, so the result holds one byte.
    file.open(QIODevice::WriteOnly);
    file.write("x");
    return path;
}

QStringList WhereUsedTest::listRows(whereused::PaneIndex pane) const
{
    const db::RecordsetTableModel* model = views->lists[size_t(pane)].model;
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // A null value becomes an empty cell but keeps its separator, so the columns stay
        // countable.
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

bool WhereUsedTest::showsTypePicture(whereused::PaneIndex pane, int picture) const
{
    const std::array<ui::ToolBar*, whereused::kPanes> toolbars{browser->TlbPartInAssemb, browser->TlbModellInDraft,
                                                               browser->TlbAssembMadeOf, browser->TlbDrawingMadeOf,
                                                               browser->TlbWeldMadeOf,  browser->TlbAssembInWeld};
    // Copies of one QIcon share a cache key, so this compares identity and not pixels; the same
    // picture loaded separately would not match.
    return toolbars[size_t(pane)]->buttonIcon(8).cacheKey() == browser->images.ImgLstExtract.icon(picture).cacheKey();
}

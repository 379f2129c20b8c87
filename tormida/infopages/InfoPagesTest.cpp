/*
 * Sets up a browser window with its information pages for each test and offers helpers that insert
 * rows, write files and read a grid back as text. SetUp builds the state first, then the browser
 * on it, then the pages on both, because each later object keeps a reference to the earlier ones.
 * The tests drive the pages directly and compare gridRows with the expected lines.
 */
#include "tormida/infopages/InfoPagesTest.h"
#include "tormida/browser/BrowserTestHooks.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void InfoPagesTest::SetUp()
{
    FinderStateTest::SetUp();
    state.ComputerName = QStringLiteral("pc1");
    state.TreeviewOptions.fill(true);
    browser = std::make_unique<browser::FormDAZada>(state);
    browser::recordBrowserHookCalls(browser->hooks);
    pages = new infopages::InfoPages(state, *browser);
    pages->hooks.DetachViewers = [] {};
}

void InfoPagesTest::TearDown()
{
    // Deletes the pages too, since the browser owns them; they refer to the state, so this comes
    // before the base class clears up.
    browser.reset();
    runtime::Clock::reset();
    IniTest::TearDown();
}

void InfoPagesTest::addProperty(const QVariant& name, const QVariant& value, const QString& dokuBez,
                                const QString& revBez)
{
    connection.execute(
        QStringLiteral("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES (?, ?, ?, ?)"),
        {dokuBez, revBez, name, value});
}

void InfoPagesTest::addRecipient(const QString& kennung)
{
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung) VALUES (?)"), {kennung});
}

QString InfoPagesTest::writeFile(const QString& relative, const QByteArray& content)
{
    const QString path = rootPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    // The local QFile closes on return, so the content is written out before the caller uses the
    // path.
    return path;
}

QStringList InfoPagesTest::gridRows(const infopages::PageGrid& grid)
{
    // Empty cells keep their place: the cells "1", "" and "x" give "1||x".
    QStringList rows;
    for (int row = 0; row < grid.model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.model->columnCount(); ++column)
            cells << grid.model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

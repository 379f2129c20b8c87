/*
 * Prepares a loaded browser with the four workflow panels on it and gives the tests helpers to
 * store messages, create parts and press toolbar buttons. SetUp builds the panels after the
 * browser has loaded and then points the browser's hooks at them; TearDown takes the panels away
 * before the browser.
 */
#include "tormida/workflow/PanelTest.h"

#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void PanelTest::SetUp()
{
    BrowserTest::SetUp();
    state.ComputerName = QStringLiteral("PC1");
    // Above the minimum of 1, so the message panel restarts its timer after showing a message.
    state.WriteDbInterval = 5000;
    state.ForwardOn = 1;
    QDir().mkpath(rootPath(QStringLiteral("cad")));
    browser().load();
    // Opening is only counted, so tests can tell whether a double click got that far.
    workflow::MessagePanelLinks links{[] {}, [this] { ++openedInSolidEdge; }};
    messages = std::make_unique<workflow::MessagePanel>(state, browser(), links);
    users = std::make_unique<workflow::UsersPanel>(state, browser());
    favourites = std::make_unique<workflow::FavouritesPanel>(state, browser());
    deletion = std::make_unique<workflow::DeletePanel>(state, browser(), [] {});
    browser::BrowserHooks& hooks = browser().hooks;
    hooks.AddCurrentToFavourites = [this](int tab) { favourites->addCurrentDocument(tab); };
    hooks.FillFavouritesPanel = [this](int tab) { favourites->fillPanel(tab); };
    hooks.OpenUsersPanel = [this] { users->open(); };
    hooks.ShowTypeRow = [this](int tableIndex) { browser().readCurrentDocument(tableIndex); };
}

// The panels hold references to the state and the browser, so they go first, in reverse order of
// creation.
void PanelTest::TearDown()
{
    deletion.reset();
    favourites.reset();
    users.reset();
    messages.reset();
    BrowserTest::TearDown();
}

// The sender goes into AnwenderNutzer and the recipient into RechnerNutzer. The file name is cut
// from the path, and the comment names the sender.
void PanelTest::addUse(int kind, const QString& user, const QString& recipient, const QString& path,
                       const QString& name)
{
    connection.execute(QStringLiteral("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, "
                                      "AnwenderNutzer, RechnerNutzer, filenameNutzer, KommentarNutzer) "
                                      "VALUES (?, 'A', ?, ?, ?, ?, ?, ?)"),
                       {name, QFileInfo(path).fileName(), kind, user, recipient, path,
                        QString(QStringLiteral("Gruß von ") + user)});
}

QString PanelTest::addPart(const QString& name, int status, const QString& ending, const QString& table)
{
    const QString path = rootPath(QStringLiteral("cad/") + name + ending);
    // A real file of one byte, so that checks for its existence succeed.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    // The table name is joined into the text because a placeholder can stand only for a value.
    connection.execute(QStringLiteral("INSERT INTO ") + table
                           + QStringLiteral(" (DokuBez, RevBez, Dateiname, filename, Status, Autor, Bearbeiter) "
                                            "VALUES (?, 'A', ?, ?, ?, 'mueller', '')"),
                       {name, QString(name + ending), path, status});
    return path;
}

// Each stored row reads kind:sender:recipient:file name, for example "32:schulz:mueller:a.par", in
// an order fixed by the query.
QStringList PanelTest::uses()
{
    QStringList rows;
    for (const QVariantList& row :
         connection.allRows(QStringLiteral("SELECT ADNutzer, AnwenderNutzer, RechnerNutzer, DateinameNutzer FROM CheckInOut "
                                           "ORDER BY ADNutzer, AnwenderNutzer, RechnerNutzer, DateinameNutzer")))
        rows.append(QStringLiteral("%1:%2:%3:%4").arg(row[0].toString(), row[1].toString(), row[2].toString(),
                                                      row[3].toString()));
    return rows;
}

// Goes through the toolbar's click, so the panel's own handler runs.
void PanelTest::press(ui::ToolBar* bar, const QString& caption)
{
    bar->click(bar->indexOf(caption));
}

// Tormida, the finder.

#include "common/app/ProgramFrame.h"
#include "platform/cad/DesktopConnector.h"
#include "tormida/browser/BrowserState.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/TypeTables.h"
#include "tormida/startup/Main.h"
#include "tormida/startup/TormidaState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <memory>

namespace {

const std::array<QString, 5> kFileTableCaptions{QStringLiteral("Bauteile"), QStringLiteral("Blechteile"),
                                                QStringLiteral("Baugruppen"), QStringLiteral("Zeichnungen"),
                                                QStringLiteral("Schweißteile")};

// Until the browser's register switch comes: a tab whose table is not loaded is loaded
// when it is shown, and the heading shows its count.
void showTableOfTab(browser::FormDAZada& window, TormidaState& state, mainwindow::TypeTables& tables)
{
    const int tab = window.SSTabDGDoku->currentIndex();
    if (tab < 0)
        return;
    if (tables.TypeMode[size_t(tab)] == mainwindow::kModeNotLoaded)
        window.loadTable(tab + 1);
    const QString word = tab < 5 ? kFileTableCaptions[size_t(tab)] : state.SpecialTableNames[size_t(tab - 5)];
    tables.TypeCountCaption[size_t(tab)] = QStringLiteral("  Solid Edge - Dokumente, ") + word
                                           + QStringLiteral(", Anzahl: ")
                                           + QString::number(tables.TypeRecordCount[size_t(tab)]);
    window.LabelDAZada->setText(tables.TypeCountCaption[size_t(tab)]);
}

}  // namespace

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Tormida"));
    cad::DesktopConnector solidEdge;
    TormidaState state;
    state.ui = &frame.ui();
    state.solidEdge = &solidEdge;
    mainwindow::TypeTables tables;
    browser::BrowserState browserState;
    std::unique_ptr<MDIForm1> window;
    browser::FormDAZada* documents = nullptr;
    const bool started = startup::Main(state, [&] {
        window = std::make_unique<MDIForm1>(state);
        window->hooks.ShowFormDAZada = [&] {
            if (!documents) {
                documents = new browser::FormDAZada(state, tables, browserState);
                documents->hooks.SetMainWindowCaption = [&](const QString& caption) { window->setWindowTitle(caption); };
                documents->hooks.RegisterSwitch = [&] { showTableOfTab(*documents, state, tables); };
                QObject::connect(qApp, &QCoreApplication::aboutToQuit, documents, &browser::FormDAZada::unload);
                window->mdiArea()->addSubWindow(documents)->show();
                documents->load();
            }
            documents->show();
        };
        window->load();
        window->show();
    });
    return started ? frame.exec(window.get()) : 1;
}

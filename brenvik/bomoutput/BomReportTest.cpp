/*
 * Builds the report window on a prepared program state and database, and gives the tests short
 * ways to drive the window and read it back. SetUp() fills the state first and calls loadWindow()
 * last, because the window is made from the state as it then stands. Calling loadWindow() again
 * replaces the window and connects its outputs anew.
 */
#include "brenvik/bomoutput/BomReportTest.h"
#include "brenvik/bom/ReportBOMHooksRecorder.h"

#include "brenvik/bomoutput/BomTaskMenus.h"
#include "brenvik/records/ZusDokuList.h"
#include "platform/db/Recordset.h"
#include "platform/print/DefaultPrinter.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

void BomReportTest::SetUp()
{
    BomTestTree::SetUp();
    folder = rootPath(QStringLiteral("Baum"));
    part = document(QStringLiteral("Teil.par"));
    drawing = folder + QStringLiteral("/Z-1.dft");
    // Creates an empty file, so the drawing exists on disk; the temporary QFile closes it at the
    // end of the statement.
    QFile(drawing).open(QIODevice::WriteOnly);
    state.CurrentDocument.DokuBez = QStringLiteral("N-Rahmen");
    state.CurrentDocument.RevBez = QStringLiteral("A");
    state.CurrentDocument.Dateiname = QStringLiteral("Rahmen.asm");
    state.CurrentDocument.Folder = folder;
    state.CurrentDocument.filename = folder + QStringLiteral("/Rahmen.asm");
    state.BomKindCode = QStringLiteral("Stückliste_Zchn");
    // With 3 here the workbook's header leaves out its "Achtung!" lines.
    state.SEActiveDocType = 3;
    state.ZusDokuRecordset = std::make_shared<db::Recordset>();
    records::openZusDokuList(*state.ZusDokuRecordset);
    state.ComputerName = QStringLiteral("PC7");
    state.UserName = QStringLiteral("mia");
    state.OfflineDispatchFolder = QStringLiteral("/lokal/auftraege");
    state.LocalOrdersOn = true;
    state.PrinterAssignmentComplete = true;
    state.PdfOfflineWriterName = QStringLiteral("PDF-Writer");
    state.printerNames = [] { return QStringList{QStringLiteral("Laser"), QStringLiteral("Plotter A")}; };
    state.defaultPrinter = [] {
        return std::optional<print::PrinterSettings>(print::PrinterSettings{QStringLiteral("Laser")});
    };
    state.PlotDefaults = {QStringLiteral("Laser"), QStringLiteral("Wie in Solid Edge"), QStringLiteral("Schwarz"), 1,
                          QStringLiteral("Ermitteln"), 1.0};
    layoutRow(1, "Modell", "Nummer", -1, "DokuBez", 900, 6);
    layoutRow(2, "Zeichnung", "Zeichnung", -1, "filenameDraft", 6000, 30);
    records::BomItem item;
    item.DokuBez = QStringLiteral("N-Teil");
    item.filename = part;
    item.Level = 1;
    item.StckZahl = 1;
    // A copy, so level and quantity match the first part; name and path are changed below, and no
    // VerbindungDraftPart row is entered for it.
    records::BomItem without = item;
    without.DokuBez = QStringLiteral("N-Ohne");
    without.filename = folder + QStringLiteral("/Ohne.par");
    state.BomItems = {item, without};
    connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                      "filenameDraft) VALUES ('Z-1', 'A', ?, ?)"),
                       {part, drawing});
    workbench->ChDrafts->setChecked(true);
    loadWindow();
}

void BomReportTest::loadWindow()
{
    window = std::make_unique<frmReportBOM>(state);
    recordReportBOMHookCalls(window->hooks);
    // Runs after the recorder, so the hooks assigned here are the ones in force when Form_Load()
    // runs.
    bomoutput::connectBomOutputs(state, *window);
    window->Form_Load();
}

void BomReportTest::pick(bool drawingMenu, int entry)
{
    window->ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
    (drawingMenu ? window->LblSelectDraw[size_t(entry)] : window->LblSelectAssemb[size_t(entry)])->click();
}

void BomReportTest::select(int row)
{
    window->BomReportRows->setAbsolutePosition(row);
    window->ShowBomRowSelection();
}

bool BomReportTest::menuClosed() const
{
    // isHidden() reports an explicit hide() even while the window itself is not on screen, where
    // isVisible() would be false in any case.
    return window->FrmSelectDrawing->isHidden() && window->FrmSelectAssemb->isHidden()
           && !window->ToolbarReportBOM->value(frmReportBOM::SelectTask);
}

QStringList BomReportTest::visibleTabs(const QTabWidget& tabs)
{
    QStringList shown;
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (tabs.isTabVisible(tab))
            shown.append(tabs.tabText(tab));
    return shown;
}

QString BomReportTest::rowText(int row, const char* field) const
{
    const db::Recordset& rows = *window->BomReportRows;
    // Callers count from 1 and valueAt() from 0, so row 1 reads index 0; the report's current row
    // is not moved.
    return rows.valueAt(row - 1, rows.fieldIndex(QString::fromUtf8(field))).toString();
}

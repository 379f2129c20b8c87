/*
 * Turns the choices on the bill-of-materials task frame into a report window. A click on the
 * create button runs CreateBom, which wraps createSteps so that a standard exception from a step
 * ends in a message. The steps first write the choices to BrenvikState, then run one of two walks
 * over the assembly's structure, and make the window only after a walk that was not stopped.
 * BomAbortFlag in the state is the shared stop signal, tested after the walk and again after the
 * window has loaded.
 */
#include "brenvik/revisions/CreateBom.h"

#include "brenvik/bom/BomWalks.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace revisions {

namespace createbom {

constexpr int kTaskMenuButton = 5;  // "Auswahl" of the workbench's top toolbar

// The base of BomKindCode by kind.
const char* const kKindCodes[] = {"Stückliste", "StckLstStruktur", "StckLstMenge", "StckLstErsteEbene"};

// The steps of CreateBom; may throw.
void createSteps(BrenvikState& state, FormDozezazAZ& workbench, QPointer<frmReportBOM>& window,
                 const ReportWindowMaker& makeWindow)
{
    // The flag outlives a run. Left set by a stopped bill, it would make the test after the walk
    // end this one too.
    state.BomAbortFlag = false;
    if (window)
        window->Unload();
    state.BomItems.clear();
    state.BomItems.reserve(100);
    QString kindName;
    // The button's index serves as the kind and as the index into kKindCodes, so the order and
    // number of the buttons must match that array.
    for (size_t kind = 0; kind < workbench.optBOMTypes.size(); ++kind) {
        if (workbench.optBOMTypes[kind]->isChecked()) {
            kindName = workbench.optBOMTypes[kind]->text();
            state.BomKind = int16_t(kind);
            state.BomKindCode = QString::fromUtf8(kKindCodes[kind]);
        }
    }
    // The case with both switches has to be tested first, or one of the single cases would take
    // it. Kind 1 with both gives "StckLstStruktur_Rev_Zchn".
    const bool drawings = workbench.ChDrafts->isChecked();
    const bool newest = workbench.ChNewestRev->isChecked();
    if (drawings && newest)
        state.BomKindCode += QStringLiteral("_Rev_Zchn");
    else if (newest)
        state.BomKindCode += QStringLiteral("_Rev");
    else if (drawings)
        state.BomKindCode += QStringLiteral("_Zchn");
    state.BomColumnTableName = workbench.CbBOMInhalt->currentText();
    // Must come before the next test, since SEActiveDocType decides on both the guard and the
    // walk.
    startup::AttachSolidEdge(state);
    // The open walk reads the active assembly: it must be the shown one, not one of its name.
    if (state.SEActiveDocType == 3 && !workbench.hooks.CheckActiveDocumentMatches())
        return;
    // If the walk throws, the matching reset below is skipped; the handler in CreateBom resets the
    // busy state instead.
    state.ui->setBusy(true);
    const bool gathered = state.SEActiveDocType == 3 ? bom::BomFromOpenAssembly(state) : bom::BomFromRevisionManager(state);
    state.ui->setBusy(false);
    // Whichever walk ran, a stopped walk shows no partial bill.
    if (!gathered || state.BomAbortFlag)
        return;
    // The caller's pointer is set before loading, so the next run finds this window and can unload
    // it. Being a QPointer, it turns null once the window is deleted.
    window = makeWindow();
    window->Form_Load();
    if (state.BomAbortFlag) {
        window->Unload();
        return;
    }
    window->setWindowTitle(kindName + QStringLiteral(" von ") + state.BomAssemblyName);
    window->show();
    window->CbStck->clear();
    for (int quantity = 1; quantity <= 10; ++quantity)
        window->CbStck->addItem(QString::number(quantity));
    window->CbStck->setCurrentText(QStringLiteral("1"));
}

}  // namespace createbom

void connectCreateBom(BrenvikState& state, FormDozezazAZ& workbench, ReportWindowMaker makeWindow)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    // The connected lambda is copied, and its copies share this one pointer. That is how a click
    // finds the window that the click before it made.
    auto window = std::make_shared<QPointer<frmReportBOM>>();
    QObject::connect(workbench.cmdCreateBOM, &QPushButton::clicked, w,
                     [s, w, window, makeWindow] { CreateBom(*s, *w, *window, makeWindow); });
    QObject::connect(workbench.tlbBOM, &ui::ToolBar::buttonClicked, w, [w](int index) { tlbBOM_ButtonClick(*w, index); });
}

void CreateBom(BrenvikState& state, FormDozezazAZ& workbench, QPointer<frmReportBOM>& window,
               const ReportWindowMaker& makeWindow)
{
    try {
        createbom::createSteps(state, workbench, window, makeWindow);
    } catch (const std::exception& caught) {
        state.ui->setBusy(false);
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Stückliste"),
                               QStringLiteral("Fehler beim Erstellen der Stückliste!"), caught);
    }
}

void tlbBOM_ButtonClick(FormDozezazAZ& workbench, int index)
{
    if (workbench.tlbBOM->caption(index) != QStringLiteral("Verlassen"))
        return;
    workbench.ToolbarBestandTop->setStyle(createbom::kTaskMenuButton, ui::ButtonStyle::DropDown);
    workbench.ToolbarBestandTop->setValue(createbom::kTaskMenuButton, false);
    workbench.FrmArray[19]->hide();
    workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
}

}  // namespace revisions

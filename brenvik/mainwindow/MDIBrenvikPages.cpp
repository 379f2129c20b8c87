// The main window's four pages: created and loaded at their first access, hidden, at the
// page place of the client area.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/titleblock/TitleBlockTask.h"
#include "brenvik/loadsave/ClearTextEntries.h"
#include "brenvik/loadsave/LoadDocumentFromFile.h"
#include "brenvik/loadsave/ResetNewDocumentChoice.h"
#include "brenvik/loadsave/ResetRevisionGrid.h"
#include "brenvik/loadsave/ShowNewDocument.h"
#include "brenvik/loadsave/ShowStatusLabel.h"
#include "brenvik/loadsave/ShowWorkbenchFileBrowser.h"
#include "brenvik/loadsave/SondertabelleLayout.h"
#include "brenvik/loadsave/SwitchTaskFrame.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/loadsave/WorkbenchTypeTable.h"
#include "brenvik/mainwindow/ConnectWorkbenchProcedures.h"
#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/ScrolledPageHost.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Twips are 1/1440 inch, so the page place is 6.8125 by 4.9375 inches. placePage() converts both
// to pixels and gives each page this same rectangle.
constexpr int kPageWidthTwips = 9810;
constexpr int kPageHeightTwips = 7110;

}  // namespace

// Hides through the raw members, because the accessors would create a page just to hide it, and
// shows through the accessor, which creates and loads the target if needed. The assistant goes by
// state_.AssistantPageLoaded instead of its pointer. Any ReturnPage other than 1 (new document) or
// 2 (workbench) leaves the pages as they are.
void MDIBrenvik::showReturnPage()
{
    if (state_.ReturnPage == 1) {
        if (formDozezazAZ_)
            formDozezazAZ_->hide();
        if (state_.AssistantPageLoaded)
            formAssistentSE().hide();
        formNeuSE().show();
    } else if (state_.ReturnPage == 2) {
        if (formNeuSE_)
            formNeuSE_->hide();
        if (state_.AssistantPageLoaded)
            formAssistentSE().hide();
        formDozezazAZ().show();
    }
}

// The pages lie on top of each other at the client area's origin, so each paints its own
// background; otherwise what is beneath would show through. The explicit hide() keeps Qt from
// showing the page together with its parent, so a page appears only after its own show().
void MDIBrenvik::placePage(QWidget* page)
{
    page->setParent(client_);
    page->setBackgroundRole(QPalette::Window);
    page->setAutoFillBackground(true);
    page->setGeometry(0, 0, ui::twipsToPixels(kPageWidthTwips), ui::twipsToPixels(kPageHeightTwips));
    page->hide();
}

// The member is set before load() runs, so a call back into this accessor during loading gets the
// same page instead of building a second one. The other three accessors keep the same order.
FormStart& MDIBrenvik::formStart()
{
    if (!formStart_) {
        formStart_ = new FormStart(state_, *this);
        placePage(formStart_);
        formStart_->load();
    }
    return *formStart_;
}

// Needs formDozezazAZ_ to be set already. The hooks are stored in the workbench they capture by
// reference, so that reference stays valid as long as they do.
void MDIBrenvik::connectWorkbenchLayout()
{
    FormDozezazAZ& w = *formDozezazAZ_;
    w.hooks.ShowStatusLabel = [this, &w](int label, int status, const QString& editor) {
        loadsave::ShowStatusLabel(state_, w, static_cast<int16_t>(label), static_cast<int16_t>(status), editor);
    };
    w.hooks.ShowToolbarBestandTop = [this, &w](const QString& mode) { loadsave::ShowToolbarBestandTop(state_, w, mode); };
    w.hooks.ShowToolbarBestandB = [this, &w](const QString& mode) { loadsave::ShowToolbarBestandB(state_, w, mode); };
    w.hooks.ResetTopToolbarButtons = [&w] { loadsave::ResetTopToolbarButtons(w); };
    w.hooks.ResetRevisionGrid = [this, &w] { loadsave::ResetRevisionGrid(state_, w); };
    w.hooks.SwitchTaskFrame = [&w](const QString& task) { loadsave::SwitchTaskFrame(w, task); };
    w.hooks.LoadDocumentFromFile = [this, &w] { loadsave::LoadDocumentFromFile(state_, w); };
}

// The hooks are connected before load(), since calling an empty std::function throws. The whole
// setup runs once, at the first access; later calls only return the page.
FormDozezazAZ& MDIBrenvik::formDozezazAZ()
{
    if (!formDozezazAZ_) {
        formDozezazAZ_ = new FormDozezazAZ(state_);
        // Forwards through the window's own hook at call time, so a hook that is replaced after
        // the workbench exists, as the tests do, still takes effect.
        formDozezazAZ_->hooks.ReconcileCheckOuts = [this](const QString& mode) { hooks.ReconcileCheckOuts(mode); };
        formDozezazAZ_->hooks.LayoutForSpecialTable = [this](bool special) {
            loadsave::LayoutForSpecialTable(state_, special);
        };
        connectWorkbenchLayout();
        formDozezazAZ_->hooks.CmEventSEaufON = [this] { CmEventSEaufON_Click(); };
        formDozezazAZ_->hooks.UnloadMainWindow = [this] { close(); };
        // These are the panels in which TimerDBUpdate_Timer() shows change dates, one for each
        // document type; both places must name the same numbers.
        formDozezazAZ_->hooks.ClearChangeDatePanels = [this] {
            for (int panel : {3, 5, 7, 9, 11})
                StatusBarZustandDB->setPanelText(panel, QString());
        };
        formDozezazAZ_->hooks.OpenInSolidEdge = [this](const QString& path) { hooks.OpenInSolidEdge(path); };
        // Works on the raw members, so clearing the view does not create pages that were never
        // opened. The casts give the list one element type, which the loop needs to deduce it.
        formDozezazAZ_->hooks.HideNewDocumentPages = [this] {
            for (QWidget* page : {static_cast<QWidget*>(formNeuSE_), static_cast<QWidget*>(formAssistentSE_)})
                if (page)
                    page->hide();
        };
        formDozezazAZ_->hooks.ResetNewDocumentChoice = [this] {
            if (formNeuSE_)
                loadsave::ResetNewDocumentChoice(*formNeuSE_);
        };
        mainwindow::connectWorkbenchProcedures(state_, *formDozezazAZ_);
        placePage(formDozezazAZ_);
        formDozezazAZ_->load();
        // Both are built after load() and within the first-access branch, so each workbench gets
        // exactly one of each.
        new attributes::AttributeRegisters(state_, *formDozezazAZ_);  // owned by the workbench
        new titleblock::TitleBlockTask(state_, *formDozezazAZ_);      // owned by the workbench
    }
    return *formDozezazAZ_;
}

FormNeuSE& MDIBrenvik::formNeuSE()
{
    if (!formNeuSE_) {
        formNeuSE_ = new FormNeuSE(state_);
        formNeuSE_->hooks.CmEventSEaufON = [this] { CmEventSEaufON_Click(); };
        formNeuSE_->hooks.ClearNewDocumentEntries = [this] { hooks.ClearNewDocumentEntries(); };
        // Unlike the hiding hooks, this one goes through the accessor: a workbench that does not
        // exist yet is created and loaded here. The other hooks below that fill the workbench do
        // the same.
        formNeuSE_->hooks.ClearTextEntries = [this] { loadsave::ClearTextEntries(state_, formDozezazAZ()); };
        formNeuSE_->hooks.ShowTypeWord = [this](const QString& typeWord) {
            formDozezazAZ().LblDAZadaBestand[0]->setText(typeWord);
        };
        formNeuSE_->hooks.ShowNewDocument = [this](int imageNo, int docType) {
            loadsave::ShowNewDocument(state_, formDozezazAZ(), imageNo, docType);
        };
        formNeuSE_->hooks.ShowWorkingFolder = [this](const QString& folder) {
            for (QLineEdit* box : formDozezazAZ().TxtWorkingFolder)
                box->setText(folder);
        };
        // Hides just those of the two pages that exist, then lets the browser use the workbench,
        // which is created if needed.
        formNeuSE_->hooks.ShowFileBrowser = [this] {
            for (QWidget* page : {static_cast<QWidget*>(formStart_), static_cast<QWidget*>(formAssistentSE_)})
                if (page)
                    page->hide();
            loadsave::ShowWorkbenchFileBrowser(state_, formDozezazAZ());
        };
        // The header the creation wrote stays; the type table would put its bare type word there.
        formNeuSE_->hooks.LayoutWorkbenchForType = [this](int docType) {
            FormDozezazAZ& workbench = formDozezazAZ();
            const QString header = workbench.LblDAZadaBestand[0]->text();
            loadsave::WorkbenchTypeTable(state_, workbench, docType);
            workbench.LblDAZadaBestand[0]->setText(header);
        };
        formNeuSE_->hooks.DrawingNameFromModel = [this] { return formNeuSE_->DrawingNameFromModel(); };
        // Picture numbers start at 1 and the image list at 0: picture 3 takes entry 2.
        formNeuSE_->hooks.ShowWorkbenchTypePicture = [this](int picture) {
            FormDozezazAZ& workbench = formDozezazAZ();
            workbench.ToolbarBestandB->setButtonIcon(14, QIcon(workbench.ImageList[0].value(picture - 1)));
        };
        formNeuSE_->hooks.ShowWorkbenchTaskButton = [this] {
            loadsave::SetTaskMenuButton(formDozezazAZ(), QStringLiteral("Aufgabe"), true);
        };
        // Sets the first header label's frame and status back, then lists again the folder the
        // file box already points to.
        formNeuSE_->hooks.ResetWorkbenchStatus = [this] {
            FormDozezazAZ& workbench = formDozezazAZ();
            workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
            loadsave::ShowStatusLabel(state_, workbench, 0, 0, QString());
            workbench.ListBrowserFiles(workbench.FileZurBearbSE->path());
        };
        formNeuSE_->hooks.UnloadMainWindow = [this] { close(); };
        placePage(formNeuSE_);
        // Its stacked frames and pickers, laid out one under the other, need more than the
        // client area's height only while a picker is open: the page scrolls then.
        new mainwindow::ScrolledPageHost(*formNeuSE_, *client_);
        formNeuSE_->load();
    }
    return *formNeuSE_;
}

// The callbacks look the other pages up when they are called, not when they are connected, so the
// assistant may be created before either of them.
FormAssistentSE& MDIBrenvik::formAssistentSE()
{
    if (!formAssistentSE_) {
        formAssistentSE_ = new FormAssistentSE(state_);
        formAssistentSE_->NewDocumentFolder = [this] { return formNeuSE().TxtPfad->text(); };
        // The flag decides, not the existence of the page. takeSwitchedDatabase() creates the page
        // through formNeuSE() and then clears the flag, so after a switch the page exists while
        // this returns null.
        formAssistentSE_->LoadedNewDocumentPage = [this] { return state_.NewDocPageLoaded ? &formNeuSE() : nullptr; };
        // Hides the new-document page only if it exists, but creates the workbench on demand.
        // Hiding the assistant is not done here.
        formAssistentSE_->ShowWorkbench = [this] {
            if (formNeuSE_)
                formNeuSE_->hide();
            formDozezazAZ().show();
        };
        formAssistentSE_->ShowNewDocumentPage = [this] {
            if (formDozezazAZ_)
                formDozezazAZ_->hide();
            formNeuSE().show();
        };
        placePage(formAssistentSE_);
        formAssistentSE_->load();
    }
    return *formAssistentSE_;
}

// isHidden() asks for the page's own state, whereas isVisible() would also be false as long as the
// main window is not on screen. So the answer is right between load() and show() too. The three
// queries below work alike, and none of them creates a page.
bool MDIBrenvik::startPageShown() const
{
    return formStart_ && !formStart_->isHidden();
}

bool MDIBrenvik::workbenchShown() const
{
    return formDozezazAZ_ && !formDozezazAZ_->isHidden();
}

bool MDIBrenvik::newDocPageShown() const
{
    return formNeuSE_ && !formNeuSE_->isHidden();
}

bool MDIBrenvik::assistantShown() const
{
    return formAssistentSE_ && !formAssistentSE_->isHidden();
}

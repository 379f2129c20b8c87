#include "brenvik/naming/FormAssistentSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace formassistentse {

constexpr int kRevisionButton = 7;  // "Revision" of the workbench's top toolbar
constexpr int kCopyButton = 9;      // "Kopie SE"
constexpr int kCheckPicture = 6;

enum Tab { FreeTab = 0, NumberTab = 1, FirstPartTab = 2, FolderTab = 3 };

const QString kErrorTitle = QStringLiteral("Assistent: Fehler");

}  // namespace formassistentse

FormAssistentSE::FormAssistentSE(BrenvikState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("FormAssistentSE"));
    for (int index = 0; index < 2; ++index)
        ImageListAssis.add(ui::themeIcon(index == 0 ? QStringLiteral("document-save") : QStringLiteral("go-previous"),
                                         index == 0 ? QStyle::SP_DialogSaveButton : QStyle::SP_ArrowBack));
    for (int index = 1; index < 6; ++index)
        ImageListCm.add(ui::themeIcon(QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView));
    ImageListCm.add(ui::themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    ImageListCm.add(ui::themeIcon(QStringLiteral("emblem-default"), QStyle::SP_DialogYesButton));

    ToolbarAssistentTop = new ui::ToolBar(this);
    ToolbarAssistentTop->addButton(QStringLiteral("Reservieren"), QStringLiteral("Reservieren Dateiname in Datenbank."));
    ToolbarAssistentTop->addButton(QStringLiteral("Verlassen"), QStringLiteral("Assistent verlassen. Keine Reservierung."));
    SSTabAssistent = new QTabWidget(this);
    SSTabAssistent->addTab(createFreeTab(), QStringLiteral("Frei/Verzeichnis"));
    SSTabAssistent->addTab(createNumberTab(), QStringLiteral("LfdNr./Arbeitsverz."));
    SSTabAssistent->addTab(createFirstPartTab(), QStringLiteral("1.Teil/Verzeichnis"));
    SSTabAssistent->addTab(createFolderTab(), QStringLiteral("Speichern unter...."));
    SSTabAssistent->setFixedHeight(ui::twipsToPixels(5775));
    StatusBarAssistent = new ui::PanelStatusBar(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createTitleBand());
    layout->addWidget(ToolbarAssistentTop);
    layout->addWidget(SSTabAssistent);
    layout->addStretch(1);
    layout->addWidget(StatusBarAssistent);
    connectHandlers();
}

QWidget* FormAssistentSE::createTitleBand()
{
    LabelDAZada[1] = new QLabel(this);
    LabelDAZada[1]->setFrameShape(QFrame::Box);
    LabelDAZada[1]->setAutoFillBackground(true);
    QPalette band = LabelDAZada[1]->palette();
    band.setColor(QPalette::Window, QColor(128, 0, 128));
    band.setColor(QPalette::WindowText, band.color(QPalette::HighlightedText));
    LabelDAZada[1]->setPalette(band);
    LabelDAZada[0] = new QLabel(QStringLiteral(" Assistent für Dateinamen und Verzeichnis (Speichern unter....)"),
                                LabelDAZada[1]);
    LabelDAZada[0]->setPalette(band);
    QFont bold = LabelDAZada[0]->font();
    bold.setBold(true);
    LabelDAZada[0]->setFont(bold);
    auto* inBand = new QVBoxLayout(LabelDAZada[1]);
    inBand->setContentsMargins(4, 2, 4, 2);
    inBand->addWidget(LabelDAZada[0]);
    // The band is a label of its own: its height comes from the title it holds.
    LabelDAZada[1]->setMinimumHeight(inBand->totalMinimumSize().height());
    return LabelDAZada[1];
}

void FormAssistentSE::load()
{
    if (!state_.AssistantPageLoaded) {
        // The preset is the option's first state, not a choice: its handler would show a
        // folder in panels that are not set up yet.
        const QSignalBlocker quietFirst(OpZchOrgWrk[0]);
        const QSignalBlocker quietSecond(OpZchOrgWrk[1]);
        OpZchOrgWrk[state_.PendingFirstPartFolderChoice ? 0 : 1]->setChecked(true);
    }
    state_.AssistantPageLoaded = true;
    PageLoading = true;
    try {
        loadSteps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, formassistentse::kErrorTitle, QStringLiteral("Fehler beim Laden des Assistenten!"),
                               caught);
    }
    PageLoading = false;
}

void FormAssistentSE::loadSteps()
{
    move(0, 0);
    ToolbarAssistentTop->setButtonIcon(1, ImageListAssis.icon(1));
    ToolbarAssistentTop->setButtonIcon(2, ImageListAssis.icon(2));
    CmCheckDateiname->setIcon(ImageListCm.icon(formassistentse::kCheckPicture));
    CmCheckDateinameTeil->setIcon(ImageListCm.icon(formassistentse::kCheckPicture));
    SetUpAssistantStatusBar();
    SSTabAssistent->setCurrentIndex(formassistentse::FreeTab);
    clearResults();
    for (QLineEdit* separator : TxtRevTrenn)
        separator->setText(state_.RevSeparator);
    if (!state_.DbPath.isEmpty())
        startup::FillDirectoryAssistantLists(state_, {CbHauptVerz, LblAnzHauptVerz, CbUnterVerz, LblAnzUnterVerz});
    RunningNumberPattern = QStringLiteral("1%%%%%%%");
    TxtLfdNrMin8->setText(QStringLiteral("10000001"));
    TxtLfdNrMax8->setText(QStringLiteral("19999999"));
    QString folder;
    if (copyOrRevisionTask())
        folder = state_.CurrentDocument.Folder;
    else if (NewDocumentFolder)
        folder = NewDocumentFolder();
    showTargetFolder(folder, false);
}

void FormAssistentSE::SetUpAssistantStatusBar()
{
    try {
        if (StatusBarAssistent->panelCount() < 4)
            StatusBarAssistent->addPanels(3);
        StatusBarAssistent->setPanels({{840, ui::Bevel::None, QStringLiteral("Dateiname")},
                                       {2100, ui::Bevel::Inset, QString()},
                                       {1350, ui::Bevel::None, QStringLiteral("Speichern unter....")},
                                       {5400, ui::Bevel::Inset, state_.WorkingFolder.at(
                                                                    static_cast<size_t>(state_.AssistantDocType))}});
        StatusBarAssistent->fillWithPanel(4);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, formassistentse::kErrorTitle,
                               QStringLiteral("Fehler beim Einrichten der Statusbar 'Bestand SE'!"), caught);
    }
}

void FormAssistentSE::SSTabAssistent_Click()
{
    if (state_.SuppressClickEvents)
        return;
    switch (SSTabAssistent->currentIndex()) {
    case formassistentse::FreeTab:
        CmCheckDateiname->setIcon(ImageListCm.icon(formassistentse::kCheckPicture));
        CmCheckDateiname->setText(QStringLiteral("Prüfen"));
        break;
    case formassistentse::NumberTab:
        clearResults();
        break;
    case formassistentse::FirstPartTab:
        showFirstPartTab();
        break;
    default:
        break;
    }
}

bool FormAssistentSE::copyOrRevisionTask() const
{
    const FormDozezazAZ* workbench = state_.Workbench;
    return state_.WorkbenchLoaded && workbench
           && (workbench->ToolbarBestandTop->value(formassistentse::kRevisionButton)
               || workbench->ToolbarBestandTop->value(formassistentse::kCopyButton));
}

QString FormAssistentSE::targetFolder() const
{
    if (OpOriginPfad->isChecked())
        return state_.CurrentSaveFolder;
    return state_.WorkingFolder.at(static_cast<size_t>(state_.AssistantDocType));
}

QString FormAssistentSE::typeExtension() const
{
    switch (state_.AssistantDocType) {
    case 1: return QStringLiteral(".par");
    case 2: return QStringLiteral(".dft");
    case 3: return QStringLiteral(".asm");
    case 4: return QStringLiteral(".psm");
    case 6: return QStringLiteral(".pwd");
    default: return QString();
    }
}

void FormAssistentSE::showTargetFolder(const QString& folder, bool withCopyFolder)
{
    for (QLineEdit* box : TxtWorkingFolderAssi)
        box->setText(folder);
    StatusBarAssistent->setPanelText(4, folder);
    if (FormDozezazAZ* workbench = state_.WorkbenchLoaded ? state_.Workbench : nullptr) {
        workbench->StatusBarDozezazAZ->setPanelText(4, folder);
        if (withCopyFolder)
            workbench->TxtPfadCopy->setText(folder);
    }
}

void FormAssistentSE::showFileName(const QString& fileName)
{
    StatusBarAssistent->setPanelText(2, fileName);
    if (state_.WorkbenchLoaded && state_.Workbench)
        state_.Workbench->StatusBarDozezazAZ->setPanelText(2, fileName);
}

void FormAssistentSE::warn(const QString& title, const QString& text)
{
    state_.ui->focus(this);
    state_.ui->message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

void FormAssistentSE::clearResults()
{
    for (QLabel* result : {LblLfdNr, LblDatumLfdNr, LblDatumUhr})
        result->clear();
    if (OpLfdSprech->isChecked()) {
        OpLfdSprech->setAutoExclusive(false);
        OpLfdSprech->setChecked(false);
        OpLfdSprech->setAutoExclusive(true);
    }
}

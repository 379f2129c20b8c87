/*
 * Builds the page that collects a new CAD document's type, names and storage folder, and sets it
 * up for a fresh entry. The constructor makes the controls and nests their layouts; load() then
 * empties the entry boxes and resets the type, revision and path in the shared BrenvikState. Code
 * that fills in a document's key itself therefore does so after load().
 */
#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/TabOrder.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The order of the calls matters, because pictures are addressed by position, counted from 1: the
// part icon, added second, is picture 2, the warning icon is 7 and the save icon is 8. An icon
// inserted in between would shift all later numbers, so a new one belongs at the end.
ui::ImageList newDocumentImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("document-new"), QStyle::SP_FileIcon));
    images.add(ui::themeIcon(QStringLiteral("application-x-kelvana-part"), QStyle::SP_FileIcon));
    images.add(ui::themeIcon(QStringLiteral("x-office-drawing"), QStyle::SP_FileDialogDetailedView));
    images.add(ui::themeIcon(QStringLiteral("package-x-generic"), QStyle::SP_DirIcon));
    images.add(ui::themeIcon(QStringLiteral("x-office-document"), QStyle::SP_FileDialogContentsView));
    images.add(ui::themeIcon(QStringLiteral("applications-engineering"), QStyle::SP_DriveHDIcon));
    images.add(ui::themeIcon(QStringLiteral("dialog-warning"), QStyle::SP_MessageBoxWarning));
    images.add(ui::themeIcon(QStringLiteral("document-save"), QStyle::SP_DialogSaveButton));
    images.add(ui::themeIcon(QStringLiteral("edit-paste"), QStyle::SP_FileDialogListView));
    return images;
}

}  // namespace

// The state is kept by reference and must outlive the page. The hooks can be filled between
// construction and load(), as name_reserver.cpp does.
FormNeuSE::FormNeuSE(BrenvikState& state, QWidget* parent)
    : QWidget(parent),
      OptSEPart(new QRadioButton(QStringLiteral("Part"), this)),
      OptSESheetM(new QRadioButton(QStringLiteral("SheetM"), this)),
      OptSEAssemb(new QRadioButton(QStringLiteral("Assemb"), this)),
      OptSEDraft(new QRadioButton(QStringLiteral("Draft"), this)),
      OptSEWeld(new QRadioButton(QStringLiteral("Weld"), this)),
      TxtDokuBez(new QLineEdit(this)),
      TxtRevBez(new QLineEdit(this)),
      TxtDateiNameNeu(new QLineEdit(this)),
      TxtDateiNameNeuKIZ(new QLineEdit(this)),
      TxtPfad(new QLineEdit(this)),
      TxtPfadKIZ(new QLineEdit(this)),
      CmErstellenNeu(new QToolButton(this)),
      StatusBarNeuSE(new ui::PanelStatusBar(this)),
      ImageListCm(newDocumentImages()),
      state_(state)
{
    setObjectName(QStringLiteral("FormNeuSE"));
    LabelDAZadaNeu[0] = new QLabel(QStringLiteral(" Neues Solid Edge-Dokument"), this);
    FrameSENew[0] = new QGroupBox(this);
    FrameSENew[1] = new QGroupBox(this);
    // A hidden widget takes no room in a layout, so the two storage frames can follow each other
    // below without leaving a gap.
    FrameSENew[1]->hide();
    StatusBarNeuSE->addPanels(3);
    // The create button shows its caption beside the type's picture.
    CmErstellenNeu->setText(QStringLiteral("Erstellen"));
    CmErstellenNeu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // The five types stand in one row: the page must leave room for its create button and
    // status bar within the main window's fixed height.
    auto* types = new QHBoxLayout;
    // The options share the page as parent, which makes Qt treat them as one exclusive group:
    // checking one unchecks the others.
    for (QRadioButton* option : {OptSEPart, OptSESheetM, OptSEAssemb, OptSEDraft, OptSEWeld})
        types->addWidget(option);
    types->addStretch();
    auto* entries = new QFormLayout;
    entries->addRow(QStringLiteral("Dokumentname:"), TxtDokuBez);
    entries->addRow(QStringLiteral("Dateiname:"), TxtDateiNameNeu);
    auto* storage = new QFormLayout(FrameSENew[0]);
    storage->addRow(QStringLiteral("Pfad:"), TxtPfad);
    // A layout installed on a group box makes its row widgets children of that box, so hiding the
    // frame hides its name and path boxes too.
    auto* inPlace = new QFormLayout(FrameSENew[1]);
    inPlace->addRow(QStringLiteral("Dateiname:"), TxtDateiNameNeuKIZ);
    inPlace->addRow(QStringLiteral("Pfad:"), TxtPfadKIZ);
    createInPlaceButtons(*inPlace);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelDAZadaNeu[0]);
    layout->addLayout(types);
    layout->addLayout(entries);
    layout->addWidget(FrameSENew[0]);
    layout->addWidget(FrameSENew[1]);
    layout->addWidget(CmErstellenNeu);
    layout->addStretch();
    // The panels' designed widths exceed the page's inner width by a little: the last
    // panel, the folder, ends at the page's edge instead of widening the page.
    StatusBarNeuSE->setSizePolicy(QSizePolicy::Ignored, StatusBarNeuSE->sizePolicy().verticalPolicy());
    layout->addWidget(StatusBarNeuSE);
    createSetUpControls();
    // Tab follows the page from its toolbar and the type down to "Erstellen".
    ui::orderTabsAlongLayout(*this);
}

void FormNeuSE::load()
{
    state_.NewDocPageLoaded = true;
    PageLoading = true;
    try {
        // 0 means that no type is chosen yet. The document name and file name held in the state
        // are not reset here, only the boxes that show them.
        state_.NewDocType = 0;
        state_.NewRevBez = state_.RevNullBez;
        for (QLineEdit* box : {TxtDokuBez, TxtDateiNameNeu, TxtRevBez00, TxtDateiNameNeuKIZ, TxtPfad, TxtPfadKIZ})
            box->clear();
        // Raising changes the stacking order only: these boxes then cover any sibling that lies at
        // the same place.
        for (QLineEdit* box : {TxtDokuBez, TxtDateiNameNeu, TxtDateiNameNeuKIZ})
            box->raise();
        state_.NewFilePath.clear();
        lblTrenn00->setVisible(state_.ShowRevNull);
        TxtRevBez00->setVisible(state_.ShowRevNull);
        lblTrenn00->setText(state_.RevSeparator);
        showTemplates();
        SetupNewDocStatusBar();
        FrameInfoNew->show();
        PageLoading = false;
    } catch (const std::exception& caught) {
        // An exception goes no further than this report, and the caller gets no result that tells
        // of it. Steps already done are not rolled back, and state_.ui must be set for the report.
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Neu: Fehler"),
                               QStringLiteral("Fehler beim Laden der Form!"), caught);
    }
}

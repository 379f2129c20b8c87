// The naming assistant's name and folder controls.

#include "brenvik/naming/FormAssistentSE.h"

#include "platform/ui/PanelStatusBar.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

ui::ImageList assistantImages()
{
    ui::ImageList images;
    // Adds the same picture five times, so the apply picture comes sixth. Pictures are fetched by
    // number, which makes the order of adding part of the contract.
    for (int index = 1; index < 6; ++index)
        images.add(ui::themeIcon(QStringLiteral("document-properties"), QStyle::SP_FileDialogDetailedView));
    images.add(ui::themeIcon(QStringLiteral("dialog-ok-apply"), QStyle::SP_DialogApplyButton));
    return images;
}

}  // namespace

// Builds the name tab and the status bar and hands the page back for the caller to place. Qt's
// parent chain owns all widgets, so the members are plain pointers that must not be deleted by
// hand. No signals are connected here.
QWidget* FormAssistentSE::createNameControls()
{
    auto* page = new QWidget(this);
    ImageListCm = assistantImages();
    SSTabAssistent = new QTabWidget(page);
    auto* nameTab = new QWidget(SSTabAssistent);
    SSTabAssistent->addTab(nameTab, QStringLiteral("Dateiname"));
    TxtDateiName = new QLineEdit(nameTab);
    CmCheckDateiname = new QToolButton(nameTab);
    CmCheckDateiname->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    OpWorkingFolder = new QRadioButton(QStringLiteral("Arbeitsverzeichnis"), nameTab);
    OpLfdSprech = new QRadioButton(QStringLiteral("von Lfd.Nr/Sprech.Bez."), nameTab);
    auto* names = new QFormLayout(nameTab);
    names->addRow(TxtDateiName, CmCheckDateiname);
    names->addRow(OpWorkingFolder, OpLfdSprech);
    // The reference to the pointer matters: it stores each new box in the member array, whereas a
    // copy would leave the array's entries unset.
    for (QLineEdit*& box : TxtWorkingFolderAssi) {
        box = new QLineEdit(nameTab);
        names->addRow(box);
    }
    StatusBarAssistent = new ui::PanelStatusBar(page);
    StatusBarAssistent->addPanels(3);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SSTabAssistent);
    layout->addWidget(StatusBarAssistent);
    return page;
}

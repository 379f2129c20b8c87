// The create button: the chosen type's document made by CreateDateiNew and the
// workbench set up for its type; a part made inside an assembly goes to the CAD
// system's own dialog through the clipboard instead.

#include "brenvik/newdocument/FormNeuSE.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace formneusecreatebutton {

// One choice of document type. The option is a pointer to member, so the table can be constant and
// is applied to the page with this->*. buttonPicture goes to the button's icon and imageNo on to
// ShowNewDocument: a drawing shows picture 3 and passes 8 with type 2.
struct CreateType {
    QRadioButton* FormNeuSE::*option;
    const char* typeWord;
    int buttonPicture;
    int imageNo;
    int16_t docType;
};

// Tested in this order; the first option set decides.
constexpr CreateType kCreateTypes[] = {
    {&FormNeuSE::OptSEPart, "Bauteil", 2, 7, 1},     {&FormNeuSE::OptSESheetM, "Blechteil", 5, 10, 4},
    {&FormNeuSE::OptSEAssemb, "Baugruppe", 4, 9, 3}, {&FormNeuSE::OptSEWeld, "Schweißteil", 6, 11, 6},
    {&FormNeuSE::OptSEDraft, "Zeichnung", 3, 8, 2}};

}  // namespace formneusecreatebutton

// Nothing is created until a type is chosen and CheckCompleteNeuSE agrees. A refusal there or in
// CreateDateiNew returns before the workbench is set up.
void FormNeuSE::CmErstellenNeu_Click()
{
    using formneusecreatebutton::CreateType;
    const QString typedPath = TxtPfad->text() + QLatin1Char('/') + TxtDateiNameNeu->text();
    hooks.CmEventSEaufON();
    const CreateType* chosen = nullptr;
    for (const CreateType& type : formneusecreatebutton::kCreateTypes)
        if (!chosen && (this->*type.option)->isChecked())
            chosen = &type;
    if (!chosen) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("SE-Neu: Dateityp"),
                          QStringLiteral("Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive "
                                         "Dokument."),
                          ui::Icon::Warning);
        return;
    }
    hooks.ShowTypeWord(QString::fromUtf8(chosen->typeWord));
    CmErstellenNeu->setIcon(ImageListCm.icon(chosen->buttonPicture));
    if (!CheckCompleteNeuSE())
        return;
    // Only a part skips CreateDateiNew in this mode: its path, for example "/neu/N1.par", goes to
    // the clipboard, and no file or row is made here. An assembly is still created in the same
    // mode.
    const bool inPlacePart = state_.InPlacePartMode && chosen->docType == 1;
    if (inPlacePart) {
        state_.ui->clearClipboard();
        state_.ui->setClipboardText(typedPath);
    } else if (!CreateDateiNew(SelectedTemplate, records::documentTableOf(chosen->docType), state_.NewDokuBez,
                               state_.NewRevBez, int16_t(chosen->imageNo), chosen->docType)) {
        return;
    }
    state_.CurrentTableName = records::documentTableOf(chosen->docType);
    state_.CurrentDocument.DocType = chosen->docType;
    state_.NewDocTaskPending = false;
    state_.AssistantHandOver = false;
    state_.WorkbenchTaskPending = true;
    hooks.LayoutWorkbenchForType(chosen->docType);
    // In-place mode goes on to minimize the main window and empty the page. The clipboard branch
    // has not emptied it yet; after CreateDateiNew it is a repeat.
    if (!state_.InPlacePartMode)
        return;
    state_.ui->setMinimized(state_.MainWindow, true);
    CmErstellenNeu->setText(QStringLiteral("Erstellen"));
    emptyPage();
    showActiveButton(false);
    hooks.ResetWorkbenchStatus();
}

#pragma once
// The new-document page FormNeuSE: the type of a new CAD document, its name, revision,
// file name and storage folder. It holds the controls the main window's page switches
// and the database switch set.

#include "brenvik/newdocument/NewDocPageHooks.h"
#include "platform/ui/ImageList.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
struct BrenvikState;
namespace ui { class PanelStatusBar; }

class FormNeuSE : public QWidget {
    Q_OBJECT

public:
    explicit FormNeuSE(BrenvikState& state, QWidget* parent = nullptr);

    // The load event: the page counts as loaded.
    void load();

    QRadioButton* OptSEPart;
    QRadioButton* OptSESheetM;
    QRadioButton* OptSEAssemb;
    QRadioButton* OptSEDraft;
    QRadioButton* OptSEWeld;
    QLineEdit* TxtDokuBez;
    QLineEdit* TxtRevBez;
    QLineEdit* TxtDateiNameNeu;
    QLineEdit* TxtDateiNameNeuKIZ;
    QLineEdit* TxtPfad;
    QLineEdit* TxtPfadKIZ;
    std::array<QLabel*, 1> LabelDAZadaNeu{};
    QLabel* LblTempKIZ;      // template of a part created in place: caption and value
    QLabel* LblTempWertKIZ;
    std::array<QGroupBox*, 2> FrameSENew{};  // 0: storage place of a new file; 1: a part created in place
    QToolButton* CmErstellenNeu;
    ui::PanelStatusBar* StatusBarNeuSE;
    // 2 to 6 the types Part, Draft, Assemb, SheetM, Weld; 7 a missing template; 8 the create button.
    ui::ImageList ImageListCm;

    NewDocPageHooks hooks;

private:
    BrenvikState& state_;
};

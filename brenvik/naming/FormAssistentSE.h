#pragma once
// The naming assistant FormAssistentSE: generates file names and reserves them. It holds
// the directory assistant's lists of main and sub directories.

#include "platform/ui/ImageList.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QToolButton;
struct BrenvikState;
namespace ui { class PanelStatusBar; }

class FormAssistentSE : public QWidget {
    Q_OBJECT

public:
    explicit FormAssistentSE(BrenvikState& state, QWidget* parent = nullptr);

    // The load event: the page counts as loaded; fills the directory assistant's lists.
    void load();

    QComboBox* CbHauptVerz;      // main directories of the user
    QLabel* LblAnzHauptVerz;     // their count
    QComboBox* CbUnterVerz;      // sub directories of the chosen main directory
    QLabel* LblAnzUnterVerz;     // their count

    QToolButton* CmCheckDateiname;   // "Prüfen"
    QLineEdit* TxtDateiName;         // the proposed file name
    QRadioButton* OpWorkingFolder;   // "Arbeitsverzeichnis"
    QRadioButton* OpLfdSprech;       // "von Lfd.Nr/Sprech.Bez."
    std::array<QLineEdit*, 3> TxtWorkingFolderAssi{};
    ui::PanelStatusBar* StatusBarAssistent;  // panel 2 the file name, panel 4 the folder
    QTabWidget* SSTabAssistent;
    ui::ImageList ImageListCm;       // 6: the check button

private:
    // Creates the name and folder controls in a widget of their own.
    QWidget* createNameControls();

    BrenvikState& state_;
};

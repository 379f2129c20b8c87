#pragma once
// The document workbench FormDozezazAZ: the window on which a document's data, status,
// revisions, links, outputs and dispatch are handled. It holds the controls the start-up
// services use: the forwarding choice and the image export's drawing-frame option.

#include "common/startup/ForwardUserList.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
struct BrenvikState;
namespace ui { class ToolBar; }

class FormDozezazAZ : public QWidget {
    Q_OBJECT

public:
    explicit FormDozezazAZ(BrenvikState& state, QWidget* parent = nullptr);
    // Hands the drawing-frame option back: the start-up services no longer reach it.
    ~FormDozezazAZ() override;

    // The load event: the workbench counts as shown and offers its drawing-frame option.
    void load();
    // The forwarding choice's controls, for FillForwardUserList.
    startup::ForwardUserControls forwardUserControls() const;
    // Deletes the shown document's row from the database; once the row is gone, its key
    // stands in front in the boxes of a new document, DocumentInDatabase is false and
    // ChDokuEqualDatei is cleared and enabled. A document without a row only gets its box.
    void DeleteDocumentRecord();

    std::array<QFrame*, 21> FrmArray{};        // frame 14: the forwarding choice; 20: "Workflow"
    std::array<QToolButton*, 26> LblUser{};    // the users to forward to, inside FrmArray(14)
    std::array<QList<QPixmap>, 8> ImageList;   // picture lists; the first of ImageList(7) is the user symbol
    std::array<QGroupBox*, 9> FrmSaveImg{};    // frames of the image export; 8: "Zeichnungsrahmen"

    // The document's key, file and properties.
    QLineEdit* TxtDokuBezVorh = nullptr;  // name and revision of a document that has a row
    QLineEdit* TxtRevBezVorh = nullptr;
    QLineEdit* TxtDokuBezNeu = nullptr;   // name and revision of a new document
    QLineEdit* TxtRevBezNeu = nullptr;
    QLineEdit* TxtDateiName = nullptr;
    QLineEdit* Txtfilename = nullptr;     // full path; empty when no document is shown
    QCheckBox* ChDokuEqualDatei = nullptr;  // the document name follows the file name
    std::array<QLineEdit*, 7> TxtEigenSE{};   // Projekt, Material, Titel, Thema, Manager, Firma, Kategorie
    QLineEdit* TxtStich = nullptr;            // keywords
    QLineEdit* TxtKomm = nullptr;             // comment
    std::array<QLineEdit*, 7> TxtMerkA_G5{};  // characteristics A to G
    std::array<QLineEdit*, 7> TxtHW{};        // main values a to g
    std::array<QLineEdit*, 7> TxtDimName{};   // names of the main values a to g
    std::array<QRadioButton*, 6> OpStatusBestand{};  // one per document status
    QTableView* DataGridRevision = nullptr;   // each grid shows a recordset through its model
    QTableView* DataGridZusDoku = nullptr;
    QTableView* DataGridBenutzDef = nullptr;
    std::array<QLabel*, 90> LabelDoku{};      // 68: "Text der letzten Änderung"
    QPushButton* CmEditChange = nullptr;

    // The page's frame: toolbars, data tabs, the storage places of the document and its copies.
    ui::ToolBar* ToolbarBestandTop = nullptr;  // 5 "Auswahl", 7 "Revision", 9 "Kopie SE"
    ui::ToolBar* ToolbarBestandA = nullptr;    // selection of the document to work on
    ui::ToolBar* ToolbarBestandB = nullptr;    // commands on the shown document
    QTabWidget* SSTabDataGrid = nullptr;       // tabs 0 "Dokument" to 6 "Zusätzl. Doku."
    QLineEdit* TxtRevBezNewRev = nullptr;      // revision of a new revision
    QLineEdit* TxtPfadDateiNewRev = nullptr;   // its folder
    QLineEdit* TxtPfadCopy = nullptr;          // folder of a copy
    std::array<QLineEdit*, 2> TxtWorkingFolder{};  // the user's working folder of the type
    std::array<QLabel*, 7> LblEigenMitte{};    // Projekt, Material, Titel, Thema, Manager, Firma, Kategorie
    std::array<QCheckBox*, 7> ChEigen{};       // property marks in the same order
    QCheckBox* ChOnlyMaterial = nullptr;       // "Nur Material übernehmen"
    std::array<QGroupBox*, 4> FrmHauptMerk{};  // 0 and 1: "Kategorie A / Kategorie B"
    std::array<QLineEdit*, 2> TxtRevTrenn{};   // 1: the revision separator
    QLineEdit* TxtDocTrenn = nullptr;          // separator of additional documents
    QLineEdit* TxtStichTrennInfo = nullptr;    // keyword separator
    QCheckBox* CheckWorkflow = nullptr;        // "Genehmigungsweg muss eingehalten werden."
    std::array<QToolButton*, 2> TggBtForward{};  // immediate notice of forwarded documents, workflow messages
    std::array<QLabel*, 2> LblMsgForward{};      // their pictures: 3 of ImageList(7) pressed, 4 released

private:
    // Creates the toolbars, the data tabs and the storage-place boxes in a widget of their own.
    QWidget* createPageControls();
    // Creates the controls of the document's key, file and properties in a widget of their own.
    QWidget* createPropertyControls();

    BrenvikState& state_;
};

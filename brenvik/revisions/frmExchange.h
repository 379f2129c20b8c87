#pragma once
// The part exchange wizard: the existing part beside the replacement part with their
// revisions, the assemblies and drawings using the existing part with the state of each,
// the using document being worked on, the mode and the replacement base.

#include "platform/ui/ImageList.h"

#include <QDialog>

#include <array>
#include <memory>

class FormDozezazAZ;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
struct BrenvikState;
namespace db { class Recordset; class RecordsetBinder; class RecordsetTableModel; }
namespace ui { class ToolBar; }

class frmExchange : public QDialog {
    Q_OBJECT

public:
    frmExchange(BrenvikState& state, FormDozezazAZ& workbench, QWidget* parent = nullptr);
    ~frmExchange() override;

    // The load: the existing part from the workbench, the replacement part read into
    // ExchangePartRecord (the workbench's lists left as they were), both lists shown
    // without a current row. A failure is reported; the window shows what it got.
    void load();
    // Colours status label index (0 existing, 1 replacement, 2 using document) by a
    // document status 0 to 5; another status changes nothing.
    void FarbeStatusExch(int index, int status);
    // The current row of a list prepared: an "Offen" row fills the using-document pane
    // (plain mode: registered in work unless read-only; new-revision mode: its next
    // revision proposed); a finished row only names its path; "Neue Rev." and a list
    // being walked by the wizard change nothing.
    void PrepareAssemblyRow();
    void PrepareDrawingRow();
    // Fills WhereUsedNewRevision and the using-document boxes with the next revision of
    // the using document shown; false when there is none (the boxes emptied after a
    // message) or a failure was reported.
    bool PrepareNewRevisionData();
    // A double click on a row of the assembly (assembly true) or drawing list: a finished
    // row is handed to the workbench, opened at once; other rows are refused.
    void rowDoubleClicked(bool assembly);
    // "Zur Bearbeitung..." hands a finished using document to the workbench after a
    // question; "Verlassen" closes unless the current row is in "Neue Rev.".
    void tlbExchange_ButtonClick(int index);
    // Either replacement base: every "Fehler" row of both lists becomes "Offen"; both
    // lists are left without a current row.
    void OpReplaceBase_Click();
    // The action button: in plain mode the checks of the using document (status, open as
    // the active CAD document, in work elsewhere), then the replacement; in new-revision
    // mode "Erstellen" makes the new revision (its row marked "Neue Rev."), the next
    // click replaces the part in it.
    void CmExchangePart_Click();
    // Points the using document's links to the old part at the replacement part and saves
    // them; true when the file links to the replacement afterwards (also when it did
    // already). The recommended base compares full paths; the special one file names. A
    // file that cannot be opened is reported and left alone, and so is one whose
    // replacement's file is gone when its links are written. Shows its own messages.
    bool ExchangeLinks(const QString& usingPath, const QString& oldPath, const QString& newPath);
    // Either mode option: plain mode shows the selected using document again, new-revision
    // mode its next revision (a drawing named after the replacement part).
    void OptExchMethode_Click();
    // Makes the new revision of the using document at sourcePath: the file copied, its
    // properties and revision entry written, its rows written in one transaction, the
    // source's work row handed to the new file. False after a reported refusal or
    // failure, with what this call made undone or named in its message.
    bool CreateExchange(const QString& sourcePath, int type, const QString& newPath, const QString& newFileName,
                        const QString& table, const QString& newDokuBez, const QString& newRevBez,
                        const QString& changeText);

    ui::ToolBar* tlbExchange;
    QLabel* LblVorhanden;
    QLineEdit* TxtDokuBezVorh;
    QLineEdit* TxtRevBezVorh;
    QLineEdit* TxtDateiName;
    QLineEdit* Txtfilename;
    std::array<QLabel*, 3> LblStatus{};
    QTableView* DGRevVorh;
    QLabel* LblInfoExchAssemb;
    QTableView* AssembDataGrid;
    QLabel* LblInfoExchDraft;
    QTableView* DraftDataGrid;
    QLabel* LblErsetzen;
    QLineEdit* txtDokuBezExch;
    QLineEdit* TxtRevBezExch;
    QLineEdit* TxtDateinameExch;
    QLineEdit* TxtfilenameExch;
    QTableView* DGRevExch;
    std::array<QRadioButton*, 2> OptExchMethode{};  // "Teil ersetzen", "Teil in neuer Revision ersetzen"
    QLabel* LblExchAssembDraft;
    QLineEdit* TxtWhereUsedDokuBez;
    QLineEdit* TxtWhereUsedRevBez;
    QLineEdit* TxtWhereUsedDateiname;
    QLineEdit* TxtWhereUsedfilename;
    QLabel* LblAchtungRev;
    QLineEdit* TxtRevTrenn;
    QLabel* LblAenderung;
    QLineEdit* TxtAenderung;
    std::array<QRadioButton*, 2> OpReplaceBase{};  // path and file name, or the file name alone
    QPushButton* CmExchangePart;
    QLineEdit* TxtGeaendert;
    QLineEdit* TxtBearbeiter;
    ui::ImageList ImageListExchange;  // 1-4, 6 the document types; 5 editing, 9 leaving, 10 the list headers

    int WhereUsedStatus = 0;      // status of the "Offen" row prepared last
    QString WhereUsedPath;        // its full path
    bool ListRepositioning = false;  // the wizard walks a list: the row handlers stay out
    int WhereUsedType = 0;
    std::shared_ptr<db::Recordset> RevExchList;  // the replacement part's revisions shown in DGRevExch

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct ListMembers;
    static const ListMembers& assemblyList();
    static const ListMembers& drawingList();
    void createControls();
    void showList(QTableView* grid, db::Recordset* list, const ListMembers& members);
    bool readReplacementProperties();
    void buildRevisionList();
    void prepareRow(const ListMembers& members);
    void refuseUnfinished(const ListMembers& members, const QString& rowState);
    db::Recordset* listOf(const ListMembers& members) const;
    QString rowText(const ListMembers& members, int field) const;
    void setHeader(QLabel* label, const QString& text, int picture);
    void handOver(const QString& path, bool openDirect);
    void warn(const QString& title, const QString& text);
    bool statusAllowsChange(const QString& table);
    bool openAsActiveDocument(const QString& path);
    bool openElsewhereInCad(const QString& usingPath, const QString& word, const QString& fileName);
    void replacePartInUsingDocument(const QString& table);
    bool writeReplacementRows(const QString& table);
    // Why the replacement part chosen no longer stands, as its box tells it: its row (its
    // name and revision) is gone from the document table of its file's ending, or its file
    // (driveFile, the replacement's path in drive form) is gone; empty while both stand.
    QString replacementGone(const QString& driveFile);
    // The replacement's path in drive form (a share not mounted shows its boxes).
    QString replacementDriveFile();
    void setRowState(const ListMembers& members, const QString& rowState);
    void clearWhereUsed();
    void leaveListsWithoutCurrentRow();
    void markNewRevisionRow();

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    std::unique_ptr<db::RecordsetTableModel> assemblyModel_;
    std::unique_ptr<db::RecordsetTableModel> drawingModel_;
    std::unique_ptr<db::RecordsetTableModel> revVorhModel_;
    std::unique_ptr<db::RecordsetTableModel> revExchModel_;
    std::unique_ptr<db::RecordsetBinder> assemblyBinder_;
    std::unique_ptr<db::RecordsetBinder> drawingBinder_;
};

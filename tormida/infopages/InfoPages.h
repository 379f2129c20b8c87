#pragma once
// The information pages beside the browser's structure trees: general and file data,
// revisions, user-defined properties, main characteristics and values, keywords and
// comment, additional documents and dispatch history, the extended tree nodes that fill
// them, and the page and large viewers. The pages' controls lie in the browser's frames.

#include "tormida/mainwindow/ReadFileAttributes.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QRadioButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
struct TormidaState;
namespace browser {
class FormDAZada;
struct BrowserDocument;
}  // namespace browser
namespace db {
class Recordset;
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db

namespace infopages {

// What the pages call outside the browser: the main window's DetachViewers.
struct InfoPageHooks {
    std::function<void()> DetachViewers;
};

// The KeptPageState slots of the pages a node click can keep.
enum KeptPage { KeptFilePage, KeptCharacteristics, KeptProperties, KeptKeywords, KeptAdditional, KeptDispatch };

// One grid of a page with its model and the binder that keeps rows in step.
struct PageGrid {
    QTableView* view = nullptr;
    db::RecordsetTableModel* model = nullptr;
    std::unique_ptr<db::Recordset> rows;  // the list bound last
    std::unique_ptr<db::RecordsetBinder> binder;
};

class InfoPages : public QObject {
    Q_OBJECT

public:
    // Makes the pages' controls in the browser's frames and connects their events.
    InfoPages(TormidaState& state, browser::FormDAZada& browser);
    ~InfoPages() override;

    // The extended nodes of a table's document (DocTableIndex) under parent, once per row:
    // main characteristics, properties, dispatches, keywords, additional documents, each
    // by its tree option and when the document has something to show; filling its page.
    void BuildExtendedNodes(int tableIndex, QTreeWidgetItem* parent);
    // A new row of a table is shown: its extended nodes are due again, no tree node is
    // current and the additional documents' detail is emptied.
    void forgetShownRow(int tableIndex);

    // The dispatches of a document to recipients of the address table, oldest first;
    // true when there is one. Rows without a stamp, a name or a value are left out.
    bool InfoSendTo(const QString& table, const QString& dokuBez, const QString& revBez);
    // The current dispatch row's order becomes CurrentSendToOrder.
    void SelectSendToRow();
    // Opens CurrentSendToOrder, or offers to find it in the order archive; only text
    // files below the order directory are opened.
    void CmSendToClick();

    // The additional documents of a document's path, oldest change first; true when any.
    bool InfoZusDoku(const QString& path);
    // The current additional document in the detail labels and, when asked, the preview.
    void ShowZusDokuDetail();
    // Previews a picture file; a missing or TIFF file is reported, any other file is silent.
    void ShowZusDokuPicture(const QString& path);
    // Empties the detail labels and the preview.
    void ClearZusDokuDetail();
    // Opens the current additional document in its application, or reports it missing.
    void CmStartZusDokuClick();
    // Shows or hides the preview by the box "Graphik anzeigen".
    void ChViewGrafikZusDokuClick();

    // The general page from a table's record (DocTableIndex), with the later-revision
    // warning unless table is empty; then the kept page, or the general page, in front.
    void FillGeneralPage(int tableIndex, const QString& table);
    // Empties the general page's values and brings it to the front.
    void ClearGeneralPage();
    // The file page from info, without running the attribute boxes' handlers.
    void FillFileInfoPage(const mainwindow::FileInfoRecord& info);
    // Reads the file attributes of path into FileInfo (the file page's boxes follow).
    void ReadFileAttributes(const QString& path);
    // The user changed "Schreibgeschützt:": the selected document's file follows.
    void ChDatReadOnlyClick();

    // The page viewer shows the file; false when it is open in the CAD program or
    // cannot be shown (reported).
    bool ShowInSmartView(const QString& path);
    // The large viewer shows the file, registered "In Durchsicht" unless fileName is
    // "KV_Vorlage"; false when it cannot (reported).
    bool ShowTemplateInSmartView(const QString& docName, const QString& revision, const QString& fileName,
                                 const QString& path);
    // Shows the template drawing of LblPfadDateiVorlage in the large viewer.
    void CmViewVorlageClick();
    // Empties both large viewers, deleting this user's review rows of what they showed.
    void EmptyLargeViewers();

    // Whether the table holds more than one revision of the document name.
    bool HasRevisions(const QString& table, const QString& dokuBez);
    // The revisions with a change text of the document name, as created or as edited.
    void InfoRevision(const QString& table, const QString& dokuBez);
    // Lists the revisions of the shown tab's document anew by the chosen option.
    void OpRevErstBearbClick();

    // The user-defined properties of a document that record no dispatch; true when any.
    bool InfoBenutzDef(const QString& table, const QString& dokuBez, const QString& revBez);

    // The main characteristics and values of the record, with the template's level marked.
    void InfoMerkWert(const browser::BrowserDocument& record);
    // An empty characteristics list.
    void ClearInfoMerkWert();

    InfoPageHooks hooks;

    std::array<bool, 8> ExtendedNodesBuilt{};  // by DocTableIndex − 1
    QTreeWidgetItem* CurrentTreeNode = nullptr;  // the node added last
    mainwindow::FileInfoRecord FileInfo;
    QString CurrentSendToOrder;
    bool SendToDGBinding = false;
    QString CurrentZusDokuPath;
    bool ZusDokuDGBinding = false;

    // Dispatch history.
    QLabel* LblHeadSendTo = nullptr;
    PageGrid DataGridSendTo;
    // Additional documents.
    QLabel* LblZusDoku = nullptr;
    PageGrid DataGridZusDoku;
    QCheckBox* ChViewGrafikZusDoku = nullptr;
    std::array<QLabel*, 3> LblInfoZusDoku{};  // Erstellt, Geändert, Größe
    QLabel* ImgZusDoku = nullptr;
    // File page.
    QLabel* LblKopfDateiEigen = nullptr;
    std::array<QLabel*, 12> LblDat{};
    // Revisions.
    QLabel* LblRevision = nullptr;
    std::array<QRadioButton*, 2> OpRevErstBearb{};  // "Revision erstellt", "Revision bearbeitet"
    PageGrid DataGridRevision;
    // User-defined properties.
    QLabel* LblBenutzDef = nullptr;
    PageGrid DataGridBenutzDef;
    // Main characteristics and values.
    QLabel* LblMerkWert = nullptr;
    PageGrid DataGridMerkWert;
    QLabel* LblPfadDateiVorlage = nullptr;
    // Keywords and comment.
    QPlainTextEdit* TextKeywords = nullptr;
    QPlainTextEdit* TextComments = nullptr;

private:
    void createControls();
    void connectEvents();
    // Binds rows to a page grid; the grid keeps them until the next bind.
    void bindGrid(PageGrid& grid, std::unique_ptr<db::Recordset> rows);
    // Turns a kept page's slot from chosen (1) into filled (2).
    void markFilled(KeptPage page);
    // Adds an extended node under parent and makes it current.
    void addExtendedNode(QTreeWidgetItem* parent, const QString& text);
    // Whether the path may be opened as a dispatch protocol: a ".txt" file below the
    // order directory (the local dispatch folder when none is set).
    bool isDispatchProtocol(const QString& path) const;
    // Opens a dispatch protocol, or refuses any other file.
    void openDispatchProtocol(const QString& path);
    // The box of a missing additional document.
    void showMissingZusDoku(const QString& path);
    // The "Anzeigen im Viewer" box for path.
    void showViewerFailure(const QString& path);
    // A template drawing for a structure path C to G (empty levels end it); marks its level.
    QString templateOfPath(const browser::BrowserDocument& record, std::array<QString, 5>& marks);

    TormidaState& state_;
    browser::FormDAZada& browser_;
};

}  // namespace infopages

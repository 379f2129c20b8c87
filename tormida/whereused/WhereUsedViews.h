#pragma once
// The browser's where-used views: the documents that contain the shown one (assemblies,
// drawings, weldments) and what it is made of (an assembly's parts, a drawing's models, a
// weldment's assembly), each list with a detail pane, an optional picture and a toolbar.
// The controls lie in the browser's information frames.

#include "platform/os/MountTable.h"
#include "tormida/whereused/DetailPane.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QModelIndex;
class QTableView;
struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace db {
class Recordset;
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db
namespace records {
enum class ContainerKind;
}

namespace whereused {

// What the views call outside the browser: the main window's "StartSE" (opens the
// selected document), the favourites' AddFavourite (path, document name, revision) and the
// large viewer of the information pages. The finder's window set-up wires every hook.
struct WhereUsedHooks {
    std::function<void()> CmMDIStartSE;
    std::function<void(const QString& path, const QString& name, const QString& revision)> AddFavourite;
    std::function<bool(const QString& docName, const QString& revision, const QString& fileName, const QString& path)>
        ShowTemplateInSmartView;
    QStringList calls;  // the calls a test's recording hooks note, in order
};

// A containing document: name, revision, file name and full path.
struct ContainingKey {
    QString DokuBez;
    QString RevBez;
    QString Dateiname;
    QString filename;
};

// A list of the views with its grid.
struct LinkList {
    QTableView* view = nullptr;
    db::RecordsetTableModel* model = nullptr;
    std::unique_ptr<db::Recordset> rows;
    std::unique_ptr<db::RecordsetBinder> binder;
    bool binding = false;  // true while the rows are being bound
};

// The six panes by their picture box's index.
enum PaneIndex { PaneAssemblies, PaneDrawings, PaneComponents, PaneModels, PaneWeldAssembly, PaneWeldments, kPanes };

// The toolbars' "Anschauen" refusal words (Kind).
enum LinkKind { KindAssemblyPart, KindDrawingModel, KindAssembly, KindDrawing };

class WhereUsedViews : public QObject {
    Q_OBJECT

public:
    // Makes the views' controls in the browser's frames and connects their events.
    WhereUsedViews(TormidaState& state, browser::FormDAZada& browser);
    ~WhereUsedViews() override;

    // The containing documents of a file (its type chooses part or subassembly links; the
    // path in drive form) bound to their list, the first row kept; true when any.
    bool EnthaltenInAssemb(int docType, const QString& path);
    bool EnthaltenInDraft(const QString& path);
    bool EnthaltenInWeld(const QString& path);
    // Whether TIFFTabelle holds the drawing's TIFF ("Welle.tif", else "Welle.dft.tif");
    // TiffDocumentPath its path.
    bool EnthaltenInTIFFTabelle(const QString& dateiname);
    // The models on a drawing, or the assembly of a weldment, bound to their list with the
    // first entry in ContentsFileName and ContentsPath; true when any.
    bool DrawingHasModels(const QString& name, const QString& revision);
    bool WeldHasAssembly(const QString& name, const QString& revision);
    // The parts, then the subassemblies of an assembly in the made-of list; the first one shown.
    void BuildMadeOfList(const QString& name, const QString& revision);

    // The detail panes of the selected rows.
    void FillContainingAssemblyPane();
    void FillContainingDrawingPane();
    void FillContainingWeldPane();
    void FillComponentPane();
    void FillDrawingModelsPane();
    void FillWeldAssemblyPane();
    // A component's pane: its picture, its row in its type's table or a special table.
    void ShowComponentDetail(const QString& path);
    void ShowDrawingModelDetails(const QString& path);
    void ShowWeldAssemblyDetails(const QString& path);
    // The picture box of a pane (index 0 to 5) changed: its pane is filled again.
    void ChViewGrafikClick(int index);
    // The viewers of the six panes show no file.
    void EmptyPaneViewers();

    // Double clicks: the document's row in the browser, then opened in the CAD program.
    void ContainingDoubleClick(PaneIndex pane);
    void ComponentDoubleClick(PaneIndex pane);
    // Makes the drawing's row current in the drawing table, offering to lift a filter and
    // to rebuild; true when found.
    bool GoToContainingDrawing(const QString& path);
    // The rights check, then the file in the large viewer.
    void ViewLinkedDocument(const QString& table, const QString& path, int kind);
    // A click on a toolbar of the six lists, by the pane it belongs to and the button.
    void LinkToolbarClick(PaneIndex pane, int button);

    WhereUsedHooks hooks;
    std::function<os::MountTable()> mounts = &os::MountTable::current;  // the shares mounted here

    std::array<LinkList, kPanes> lists;  // by PaneIndex
    std::array<DetailPane, kPanes> panes;
    ContainingKey ContainingAssemblyKey;
    ContainingKey ContainingDrawingKey;
    ContainingKey ContainingWeldKey;
    QString SelectedComponentFileName;  // SelectedComponent of the made-of list
    QString SelectedComponentPath;
    QString ContentsFileName;  // the drawing's and the weldment's contents lists
    QString ContentsPath;
    QString TiffDocumentPath;

private:
    void createControls();
    void createPane(PaneIndex index, const QString& caption, bool withNames);
    void connectEvents();
    void bindList(PaneIndex index, std::unique_ptr<db::Recordset> rows);
    bool containing(records::ContainerKind kind, int docType, const QString& path);
    bool contents(PaneIndex index, const QString& name, const QString& revision);
    void fillContainingPane(PaneIndex index);
    // Whether the list has a row chosen, moving it to its first row when it stands past its
    // end; with none chosen (before its first row) the pane holds no entry and shows none.
    bool paneRowChosen(PaneIndex index);
    // Hands the list's chosen row (the first when past the end) to take, reporting a failure
    // with the pane's own texts; nothing while the list is being bound or none is chosen.
    void selectPaneRow(PaneIndex index, const std::function<void(const QString& fileName, const QString& path)>& take);
    void fillContentsPane(PaneIndex index);
    void showContentsDetails(PaneIndex index, const QString& path);
    // Loads path into the pane's viewer when its box is ticked and the rights allow it;
    // false when the picture step failed in a way its caller reports.
    void showPanePicture(PaneIndex index, const QString& path);
    // Whether the user may see the document of path in table (no query while every state is visible).
    bool rightsAllow(const QString& table, const QString& path);
    void showRefusal(const QString& path, int kind);
    void showMissingFile(const QString& path);
    void setTypePicture(PaneIndex index, int picture);
    ContainingKey& keyOf(PaneIndex index);
    // The path and table a list's toolbar acts on; the table is empty when none fits.
    QString toolbarPath(PaneIndex index) const;
    QString toolbarTable(PaneIndex index, const QString& path) const;

    TormidaState& state_;
    browser::FormDAZada& browser_;
};

// The document table of a component path by its ending (".par", ".psm", ".asm", ".pwd");
// empty for any other.
QString tableOfComponent(const QString& path);

}  // namespace whereused

// The link queries that the structure trees ask: the documents containing a file, the
// drawing's TIFF document, the models of a drawing, the assembly of a weldment and the
// parts and subassemblies of an assembly.

#include "tormida/whereused/WhereUsedViews.h"

#include "common/records/ContainingDocuments.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/ui/ToolBar.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/DocTypeOfFile.h"
#include "tormida/mainwindow/UncToDrive.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QSet>
#include <QTableView>

namespace whereused {

namespace linkqueries {

// What differs between the three kinds of container: the list that takes the rows and the texts of
// the failure box. The texts are UTF-8 and must be read with fromUtf8 because of their umlauts.
struct ContainingDesign {
    PaneIndex pane;
    const char* failureText;
    const char* failureTitle;
};

// Weldment leaves the switch and shares the final return, so the function has a value on each
// path.
ContainingDesign designOf(records::ContainerKind kind)
{
    switch (kind) {
    case records::ContainerKind::Assembly:
        return {PaneAssemblies, "Fehler beim Prüfen auf Eingebaut in Baugruppe!", "Prüfen auf Eingebaut in Baugruppe"};
    case records::ContainerKind::Drawing:
        return {PaneDrawings, "Fehler beim Prüfen auf Enthalten in Zeichnung!", "Prüfen auf Enthalten in Zeichnung"};
    case records::ContainerKind::Weldment:
        break;
    }
    return {PaneWeldments, "Fehler beim Prüfen auf Enthalten in Schweißteil!", "Prüfen auf Enthalten in Schweißteil"};
}

}  // namespace linkqueries

// An index other than the assembly and drawing panes yields the weldment key, so callers pass one
// of the three containing panes only. The reference lets containing() write the member itself.
ContainingKey& WhereUsedViews::keyOf(PaneIndex index)
{
    return index == PaneAssemblies ? ContainingAssemblyKey : index == PaneDrawings ? ContainingDrawingKey : ContainingWeldKey;
}

// Shared body of the three EnthaltenIn queries for assemblies, drawings and weldments. It runs the
// query for the kind, takes the key of the first row over and hands the rows to the list. True
// means that at least one container was found; a failure is reported and counts as false.
bool WhereUsedViews::containing(records::ContainerKind kind, int docType, const QString& path)
{
    const linkqueries::ContainingDesign design = linkqueries::designOf(kind);
    ContainingKey& key = keyOf(design.pane);
    // The key is emptied before the query, so a search without a hit cannot leave the container of
    // the previous file selected.
    key = ContainingKey{};
    browser_.LinkedDocSpecialTable = 0;
    const records::ContainingQuery query = records::containingQuery(kind, docType);
    try {
        // A row without its full key names no document: it is left out.
        auto rows = std::make_unique<db::Recordset>();
        rows->open(state_.DbConnection, query.completeSql, {path}, db::LockType::ReadOnly);
        const bool any = rows->recordCount() > 0;
        if (any) {
            rows->moveFirst();
            // The four fields are taken by position, so the query must deliver them in the member
            // order of ContainingKey. This has to happen before bindList, because the recordset is
            // moved away there.
            key = {rows->field(0).text(), rows->field(1).text(), rows->field(2).text(), rows->field(3).text()};
        }
        bindList(design.pane, std::move(rows));
        return any;
    } catch (const std::exception& caught) {
        // Dropping the rows keeps the list from offering the links of an earlier file after a
        // failed query.
        lists[size_t(design.pane)].rows.reset();
        startup::reportFailure(*state_.ui, nullptr, QString::fromUtf8(design.failureTitle),
                               QString::fromUtf8(design.failureText), caught);
        return false;
    }
}

// Assembly links are sought by the drive form of a network path: with //server/cad mounted on
// /mnt/cad, //server/cad/Welle.par is looked up as /mnt/cad/Welle.par. The drawing and weldment
// searches take the path as it comes.
bool WhereUsedViews::EnthaltenInAssemb(int docType, const QString& path)
{
    return containing(records::ContainerKind::Assembly, docType,
                      mainwindow::UncToDrive(path, *state_.ui, state_.MainWindow, mounts));
}

bool WhereUsedViews::EnthaltenInDraft(const QString& path)
{
    return containing(records::ContainerKind::Drawing, 0, path);
}

bool WhereUsedViews::EnthaltenInWeld(const QString& path)
{
    return containing(records::ContainerKind::Weldment, 0, path);
}

// Looks for the TIFF document of a drawing by file name alone and leaves its path in
// TiffDocumentPath, which is empty after a miss or a failure.
bool WhereUsedViews::EnthaltenInTIFFTabelle(const QString& dateiname)
{
    TiffDocumentPath.clear();
    try {
        // Two namings are tried in turn, and the first hit wins: Welle.dft gives Welle.tif, then
        // Welle.dft.tif. The first form assumes an extension of three letters. The qMin is needed
        // because chopped() must not be asked to remove more characters than the name has.
        const QStringList candidates{dateiname.chopped(qMin<qsizetype>(3, dateiname.size())) + QStringLiteral("tif"),
                                     dateiname + QStringLiteral(".tif")};
        for (const QString& candidate : candidates) {
            db::Recordset found(state_.DbConnection,
                                QStringLiteral("SELECT DISTINCT filename FROM TIFFTabelle WHERE Dateiname = ?"),
                                {candidate}, db::LockType::ReadOnly);
            if (found.recordCount() > 0) {
                found.moveFirst();
                TiffDocumentPath = found.field(0).textOrEmpty();
                return true;
            }
        }
    } catch (const std::exception& caught) {
        TiffDocumentPath.clear();
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Prüfen auf Enthalten in TIFFTabelle"),
                               QStringLiteral("Fehler beim Prüfen auf Enthalten in TIFFTabelle!"), caught);
    }
    return false;
}

// Shared body for the models of a drawing and the assembly of a weldment; an index other than
// PaneModels selects the weldment query. Both use ContentsFileName and ContentsPath, so a call for
// one replaces the selection left by the other.
bool WhereUsedViews::contents(PaneIndex index, const QString& name, const QString& revision)
{
    const bool drawing = index == PaneModels;
    ContentsFileName.clear();
    ContentsPath.clear();
    browser_.LinkedDocSpecialTable = 0;
    try {
        auto rows = std::make_unique<db::Recordset>();
        // The path column passes through pathBytes and gets its plain name back through AS, so the
        // list still finds it under that name. The name and revision bind to the question marks in
        // this order.
        rows->open(state_.DbConnection,
                   drawing ? QStringLiteral("SELECT DISTINCT DateinameAssembPart, %1 AS PfadAssembPart FROM "
                                            "VerbindungDraftPart WHERE DokuBezDraft = ? AND RevBezDraft = ?")
                                 .arg(db::pathBytes(QStringLiteral("PfadAssembPart")))
                           : QStringLiteral("SELECT DISTINCT DateinameAssemb, %1 AS PfadAssemb FROM "
                                            "VerbindungWeldAssemb WHERE DokuBezWeld = ? AND RevBezWeld = ?")
                                 .arg(db::pathBytes(QStringLiteral("PfadAssemb"))),
                   {name, revision}, db::LockType::ReadOnly);
        const bool any = rows->recordCount() > 0;
        if (any) {
            rows->moveFirst();
            // The first row becomes the selection while this method still owns the recordset;
            // after the move into bindList it can no longer be read here.
            ContentsFileName = rows->field(0).text();
            ContentsPath = rows->field(1).text();
            setTypePicture(index, mainwindow::DocTypeOfFile(ContentsPath, *state_.ui, state_.MainWindow));
        }
        bindList(index, std::move(rows));
        return any;
    } catch (const std::exception& caught) {
        lists[size_t(index)].rows.reset();
        const QString failure = drawing ? QStringLiteral("Zeichnung") : QStringLiteral("Schweißteil");
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Prüfen auf Enthalten in ") + failure,
                               QStringLiteral("Fehler beim Prüfen auf Enthalten in ") + failure + QStringLiteral("!"),
                               caught);
        return false;
    }
}

bool WhereUsedViews::DrawingHasModels(const QString& name, const QString& revision)
{
    return contents(PaneModels, name, revision);
}

bool WhereUsedViews::WeldHasAssembly(const QString& name, const QString& revision)
{
    return contents(PaneWeldAssembly, name, revision);
}

// Lists what an assembly is made of, parts first and subassemblies after them, and selects the
// first row. The list is put together in memory because its rows come from two queries and the
// file name is derived from the path.
void WhereUsedViews::BuildMadeOfList(const QString& name, const QString& revision)
{
    SelectedComponentFileName.clear();
    SelectedComponentPath.clear();
    try {
        auto rows = std::make_unique<db::Recordset>();
        // The fields must exist before the recordset opens, and their order is the order of the
        // values in addTextRow below.
        rows->appendField(QStringLiteral("DateinameAssembPart"), db::FieldType::Text);
        rows->appendField(QStringLiteral("PfadAssembPart"), db::FieldType::Text);
        rows->open();
        const std::array<QString, 2> queries{
            QStringLiteral("SELECT Part FROM ZusBauPart WHERE AssembDokuBez = ? AND AssembRevBez = ?"),
            QStringLiteral("SELECT Subassembly FROM ZusBauSubAss WHERE AssembDokuBez = ? AND AssembRevBez = ?")};
        for (const QString& sql : queries) {
            // Each path once, at its first link, by its bytes: one pass with a hash set of paths
            // instead of a DISTINCT's sorted temporary index.
            db::Recordset links(state_.DbConnection, sql, {name, revision}, db::LockType::ReadOnly);
            // The set is new for each query, so a path linked both as a part and as a subassembly
            // is listed twice, once from each table.
            QSet<QString> seen;
            seen.reserve(links.recordCount());
            for (links.moveFirst(); !links.eof(); links.moveNext()) {
                const QString path = links.field(0).text();
                // Comparing the size before and after the insert detects a repeat with a single
                // hash lookup, where contains() followed by insert() would need two.
                const qsizetype before = seen.size();
                seen.insert(path);
                if (seen.size() == before)
                    continue;
                rows->addTextRow({records::FileNameOfPath(QStringView(path)), path});
            }
        }
        LinkList& list = lists[PaneComponents];
        if (rows->recordCount() > 0) {
            rows->moveFirst();
            SelectedComponentFileName = rows->field(0).text();
            SelectedComponentPath = rows->field(1).text();
            // The detail is shown before the picture is chosen, and LinkedDocSpecialTable is read
            // only after it. A value other than 0 there selects picture 10 and skips the lookup by
            // file type.
            ShowComponentDetail(SelectedComponentPath);
            setTypePicture(PaneComponents, browser_.LinkedDocSpecialTable != 0
                                               ? 10
                                               : mainwindow::DocTypeOfFile(SelectedComponentPath, *state_.ui,
                                                                           state_.MainWindow));
        }
        bindList(PaneComponents, std::move(rows));
        list.view->setFocus();
    } catch (const std::exception& caught) {
        lists[PaneComponents].rows.reset();
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Erstellen der Liste 'Besteht aus' einer Baugruppe"),
                               QStringLiteral("Fehler beim Erstellen der Liste 'Besteht aus' einer Baugruppe!"), caught);
    }
}

// The toolbars stand in PaneIndex order, so a new pane needs its entry at the same position. A
// picture number of 0 or less empties the icon of button 8.
void WhereUsedViews::setTypePicture(PaneIndex index, int picture)
{
    const std::array<ui::ToolBar*, kPanes> toolbars{browser_.TlbPartInAssemb, browser_.TlbModellInDraft,
                                                     browser_.TlbAssembMadeOf, browser_.TlbDrawingMadeOf,
                                                     browser_.TlbWeldMadeOf,  browser_.TlbAssembInWeld};
    toolbars[size_t(index)]->setButtonIcon(8, picture > 0 ? browser_.images.ImgLstExtract.icon(picture) : QIcon());
}

}  // namespace whereused

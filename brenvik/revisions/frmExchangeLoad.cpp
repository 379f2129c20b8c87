// The exchange wizard's load: the existing part from the workbench, the replacement part
// read into ExchangePartRecord without touching the workbench's lists, and both lists of
// using documents shown without a current row.

#include "brenvik/revisions/frmExchange.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <exception>

namespace frmexchangeload {

// Fills the exchange form from the workbench and prepares its grids. load copies the existing
// part's texts, shows the lists of using documents through showList, then puts the replacement
// part's names into ExchangePartRecord. readReplacementProperties completes that record from the
// file or from the open CAD document, and buildRevisionList turns it into the second revision
// grid. The order matters: the reader takes path and document type from the record, and the
// revision rows come from what it read.
const QList<db::RecordsetTableModel::Column> kRevisionColumns = {{QStringLiteral("Nr"), QStringLiteral("Nr.")},
                                                                 {QStringLiteral("Datum"), QStringLiteral("Datum")},
                                                                 {QStringLiteral("Name"), QStringLiteral("Name")},
                                                                 {QStringLiteral("Text"), QStringLiteral("Änderung")}};

// Gives grid model; its columns take their captions' and cells' widths, the grid scrolls
// sideways for more.
void showModel(QTableView& grid, QAbstractItemModel& model)
{
    // The view does not own its model, which is why callers keep the models in members of the
    // form. Widths are fitted after the model is set, as they depend on its cells.
    grid.setModel(&model);
    ui::fitColumnsToValues(grid, ui::ColumnWidths::Fit);
}

// The document open in the CAD system whose path (without "!Master") is path; null when none is.
std::shared_ptr<cad::Document> openDocumentOf(cad::Application& application, const QString& path)
{
    const auto same = [&path](const std::shared_ptr<cad::Document>& document) {
        return records::CutMasterSuffix(document->fullName()) == path;
    };
    const std::shared_ptr<cad::Document> active = application.activeDocument();
    if (same(active))
        return active;
    const QString activeName = records::CutMasterSuffix(active->fullName());
    // The active document has already been compared, so with fewer than two documents there is no
    // other candidate.
    if (application.documentCount() < 2)
        return nullptr;
    for (int index = 1; index <= application.documentCount(); ++index) {
        const std::shared_ptr<cad::Document> document = application.document(index);
        // Skips the active document, which turns up again under its number and is known not to
        // match.
        if (records::CutMasterSuffix(document->fullName()) == activeName)
            continue;
        if (same(document))
            return document;
    }
    return nullptr;
}

}  // namespace frmexchangeload

void frmExchange::load()
{
    using namespace frmexchangeload;
    try {
        state_.ExchangeNextDocument.clear();
        TxtRevTrenn->setText(state_.RevSeparator);
        TxtDokuBezVorh->setText(workbench_.TxtDokuBezVorh->text());
        TxtRevBezVorh->setText(workbench_.TxtRevBezVorh->text());
        TxtDateiName->setText(workbench_.TxtDateiName->text());
        Txtfilename->setText(workbench_.Txtfilename->text());
        const int status = state_.CurrentDocument.Status;
        LblStatus[0]->setText(QStringLiteral("Status ") + QString::number(status));
        FarbeStatusExch(0, status);
        revVorhModel_ = std::make_unique<db::RecordsetTableModel>();
        revVorhModel_->setColumns(kRevisionColumns);
        revVorhModel_->setRecordset(state_.RevisionRecordset.get());
        frmexchangeload::showModel(*DGRevVorh, *revVorhModel_);
        showList(AssembDataGrid, state_.ContainingAssemblies.get(), assemblyList());
        showList(DraftDataGrid, state_.ContainingDrawings.get(), drawingList());
        if (state_.MainWindow)
            setWindowTitle(state_.MainWindow->windowTitle());
        tlbExchange->setButtonIcon(1, ImageListExchange.icon(5));
        tlbExchange->setButtonIcon(3, ImageListExchange.icon(9));
        LblAenderung->hide();
        TxtAenderung->hide();
        CmExchangePart->setText(QStringLiteral("Ersetzen 4"));
        CmExchangePart->setIcon(ImageListExchange.icon(10));
        QLineEdit* const replacement[] = {txtDokuBezExch, TxtRevBezExch, TxtDateinameExch, TxtfilenameExch};
        // The boxes are paired by position: index 0 is the document name, 1 the revision, 2 the
        // file name and 3 the path, on both forms.
        for (size_t i = 0; i < 4; ++i)
            replacement[i]->setText(workbench_.TxtExch[i]->text());
        LblStatus[1]->setText(workbench_.LblKopfStatus[1]->text());
        LblStatus[1]->setPalette(workbench_.LblKopfStatus[1]->palette());
        const QString path = TxtfilenameExch->text();
        records::DocumentRecord& record = state_.ExchangePartRecord;
        // Cleared before it is filled, so that nothing of a part chosen earlier remains in fields
        // that the assignments below do not touch.
        records::ClearDocumentRecord(record);
        record.DokuBez = txtDokuBezExch->text();
        record.RevBez = TxtRevBezExch->text();
        record.Dateiname = TxtDateinameExch->text();
        record.filename = path;
        record.DocType = records::DocTypeOfFile(path, *state_.ui, state_.MainWindow);
        // On failure the load ends here: the form keeps the texts and lists set so far, but no
        // revision list is built for the replacement part. OptExchMethode_Click therefore tests
        // RevExchList for null.
        if (!readReplacementProperties()) {
            state_.ui->inform(QStringLiteral("Teil ersetzen"),
                              QStringLiteral("Die Eigenschaften der Solid Edge-Datei\r\n") + path
                                  + QStringLiteral("\r\nkonnten nicht gelesen werden!"),
                              ui::Icon::Warning);
            return;
        }
        buildRevisionList();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Teil ersetzen"),
                               QStringLiteral("Fehler beim Laden der Form Exchange!"), caught);
    }
}

void frmExchange::showList(QTableView* grid, db::Recordset* list, const ListMembers& members)
{
    // References to the members of the chosen grid, so that the code below serves both grids and
    // the new objects live as long as the form keeps them.
    auto& model = grid == AssembDataGrid ? assemblyModel_ : drawingModel_;
    auto& binder = grid == AssembDataGrid ? assemblyBinder_ : drawingBinder_;
    model = std::make_unique<db::RecordsetTableModel>();
    model->setRecordset(list);
    frmexchangeload::showModel(*grid, *model);
    if (!list)
        return;
    // Has to follow showModel: setting a model gives the view a new selection model, and the
    // binder must be tied to that one, not to its predecessor. Without a recordset there is
    // nothing to bind, hence the return above.
    binder = std::make_unique<db::RecordsetBinder>(grid->selectionModel(), list);
    // The connected handler keeps this pointer beyond the call, so the description must outlive
    // the connection.
    const ListMembers* chosen = &members;
    // A click on another row moves the list there; the move prepares the row once.
    connect(list, &db::Recordset::currentChanged, this, [this, chosen] { prepareRow(*chosen); });
    if (list->recordCount() == 0)
        return;
    // Going to the first row and one back leaves the list before its first row, so no document is
    // chosen yet. The flag is up during both moves because the handler connected above hears them
    // too. An empty list has no first row to go to and has already returned.
    ListRepositioning = true;
    list->moveFirst();
    list->movePrevious();
    ListRepositioning = false;
}

// Completes ExchangePartRecord, whose filename and DocType must already be set. False means that
// neither the file nor an open CAD document gave the properties.
bool frmExchange::readReplacementProperties()
{
    records::DocumentRecord& record = state_.ExchangePartRecord;
    const QString path = record.filename;
    // The readers rebuild the workbench's lists of the loaded document: they are kept and put back.
    const auto revisions = state_.RevisionRecordset;
    const auto additional = state_.ZusDokuRecordset;
    const auto custom = state_.CustomPropsRecordset;
    const bool customChanged = state_.CustomPropsChanged;
    const auto restore = [&] {
        state_.RevisionRecordset = revisions;
        state_.ZusDokuRecordset = additional;
        state_.CustomPropsRecordset = custom;
        state_.CustomPropsChanged = customChanged;
    };
    bool read = false;
    try {
        std::unique_ptr<cad::FileProperties> file = state_.automation->createFileProperties();
        bool opened = true;
        // A file that does not open is not yet a failure. The inner handler only notes it, so that
        // the same document can be read from the running CAD system instead.
        try {
            file->open(path, false);
        } catch (const runtime::Error&) {
            opened = false;
        }
        if (opened) {
            read = fileprops::ReadFilePropertiesClean(state_, *file, record, record.DocType, false);
        } else if (state_.SEApplication) {
            const std::shared_ptr<cad::Document> document =
                frmexchangeload::openDocumentOf(*state_.SEApplication, path);
            // A null document ends the test before its properties are asked for, and the read
            // counts as failed.
            read = document && fileprops::ReadFileProperties(state_, document->properties(), record, record.DocType);
        }
    } catch (const runtime::Error&) {
        read = false;
    }
    restore();
    return read;
}

void frmExchange::buildRevisionList()
{
    RevExchList = fileprops::newRevisionList();
    // Field 3 of these rows is the change text that OptExchMethode_Click later proposes for a new
    // drawing revision.
    fileprops::addRevisionRows(*RevExchList, state_.ExchangePartRecord, QStringLiteral("d.MM.yy"));
    revExchModel_ = std::make_unique<db::RecordsetTableModel>();
    revExchModel_->setColumns(frmexchangeload::kRevisionColumns);
    revExchModel_->setRecordset(RevExchList.get());
    frmexchangeload::showModel(*DGRevExch, *revExchModel_);
}

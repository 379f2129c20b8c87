/*
 * Creates and fills the in-memory lists behind the filter displays. Each function first replaces
 * the recordset in the caller's shared pointer and then fills it, so other holders keep the old
 * list, and a failure on the way leaves the new one behind, perhaps incomplete. The two Create
 * functions also hand their list to a browser grid, while BuildFilterInfoText only copies the
 * dialog's list. Failures end in reportModuleFailure, for which model.ui must be set.
 */
#include "tormida/filterengine/FilterRecordsets.h"

#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace filterengine {

namespace {

    // The error number of a list that was never created.
    constexpr int kObjectNotSet = 91;
    // Used both to create the columns and to copy the rows, so the two can't drift apart; the
    // order gives the column positions.
    const QStringList kFilterInfoFields{"Feldname", "Benennung", "Wert"};
    const QString kRecordsetsTitle = QStringLiteral("Modul Filtern: Recordsets für Filterinformationen");
    const QString kRecordsetsText = QStringLiteral("Fehler beim Erstellen der Recordsets für Filterinformationen");

    void newFilterInfoList(std::shared_ptr<db::Recordset>& variable)
    {
        variable = std::make_shared<db::Recordset>();
        for (const QString& field : kFilterInfoFields)
            variable->appendField(field, db::FieldType::Text);
        variable->open();
    }

    // The hook may be empty, and calling an empty std::function would throw and raise the module's
    // warning for a list that is in order. The grid gets a plain pointer, so the shared pointer
    // must keep the list alive while it is shown.
    void showInGrid(const std::function<void(db::Recordset*)>& grid, db::Recordset* list)
    {
        if (grid)
            grid(list);
    }

}  // namespace

void CreateFilterInfoRecordsets(FilterModel& model, std::shared_ptr<db::Recordset>& variable)
{
    try {
        newFilterInfoList(variable);
        showInGrid(model.windows.bindFilterInfoGrid, variable.get());
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, kRecordsetsTitle, kRecordsetsText, caught);
    }
}

void CreateMainValueRecordsets(FilterModel& model, std::shared_ptr<db::Recordset>& variable)
{
    try {
        variable = std::make_shared<db::Recordset>();
        variable->appendField(QStringLiteral("HW"), db::FieldType::Text);
        variable->appendField(QStringLiteral("MinWert"), db::FieldType::Double);
        variable->appendField(QStringLiteral("MaxWert"), db::FieldType::Double);
        variable->open();
        for (int i = 0; i < kMainValues; ++i) {
            // Row 0 is "  a", row 6 "  g". MaxWert is left unset and so stays Null, which keeps
            // "no upper bound" apart from 0.
            variable->addNew();
            (*variable)["HW"].setValue(QString(QStringLiteral("  ") + QChar(u'a' + i)));
            (*variable)["MinWert"].setValue(0.0);
            variable->update();
        }
        showInGrid(model.windows.bindMainValueGrid, variable.get());
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, kRecordsetsTitle, kRecordsetsText, caught);
    }
}

void BuildFilterInfoText(FilterModel& model, std::shared_ptr<db::Recordset>& variable)
{
    try {
        // Runs before the source is read: variable must not be model.FilterInfoRecordset itself,
        // or its rows would be replaced by the empty list before they could be copied.
        newFilterInfoList(variable);
        // Dereferencing a null pointer would not raise an exception that the handler below could
        // catch, so the missing list is turned into one. The caller's variable then already holds
        // the new, empty list.
        if (!model.FilterInfoRecordset)
            throw runtime::Error(kObjectNotSet, model.ui->programName(),
                                 QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
        db::Recordset& source = *model.FilterInfoRecordset;
        // Nothing to copy: variable stays open with no rows, and neither list is positioned.
        if (source.recordCount() == 0)
            return;
        // Moves the dialog's own recordset and leaves it at its end, not on the row it stood on
        // before.
        for (source.moveFirst(); !source.eof(); source.moveNext()) {
            variable->addNew();
            for (const QString& field : kFilterInfoFields)
                (*variable)[field].setValue(source[field].value());
            variable->update();
        }
        variable->moveFirst();
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("SE-Filter: Erstellen der Filterinformationen"),
                            QStringLiteral("Fehler beim Erstellen der Filterinformationen"), caught);
    }
}

}  // namespace filterengine

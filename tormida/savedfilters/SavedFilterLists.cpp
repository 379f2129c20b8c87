#include "tormida/savedfilters/SavedFilterLists.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/filterengine/UserDefFilter.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace savedfilters {

namespace savedfilterlists {

// Binds the combo and returns the row count; the combo shows the last name.
int bindNames(const SavedFilterCombo& controls, const std::shared_ptr<db::Recordset>& list, QString& shown)
{
    const int rows = list ? list->recordCount() : 0;
    if (rows > 0) {
        list->moveLast();
        shown = (*list)[QStringLiteral("Filtername")].textOrEmpty();
    }
    controls.combo.bind(list, QStringLiteral("Filtername"));
    controls.combo.setText(shown);
    return rows;
}

}  // namespace savedfilterlists

void FillSavedFilterCombo(const SavedFilterCombo& controls, const std::shared_ptr<db::Recordset>& list)
{
    try {
        QString shown;
        const int rows = savedfilterlists::bindNames(controls, list, shown);
        controls.count.setText(shown.isEmpty() && rows == 1 ? QStringLiteral("0") : QString::number(rows));
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(controls.ui, controls.mainWindow, QStringLiteral("Filterwerte"),
                                          QStringLiteral("Fehler beim Füllen der ComboBox für Filterwerte!"), caught);
    }
}

void PutFilterSave(const SavedFilterCombo& controls, const std::shared_ptr<db::Recordset>& list)
{
    try {
        QString shown;
        controls.count.setText(QString::number(savedfilterlists::bindNames(controls, list, shown)));
    } catch (const std::exception& caught) {
        startup::reportFailure(controls.ui, nullptr, QStringLiteral("ComboBox für Filterwerte"),
                               QStringLiteral("Fehler beim Füllen der ComboBox für Filterwerte!"), caught);
    }
}

bool ListSavedFilters(ui::Ui& ui, QWidget* mainWindow, db::Recordset& list, const std::array<QToolButton*, 25>& labels,
                      QFrame& frame, const QIcon& picture)
{
    try {
        if (!list.isOpen() || list.recordCount() == 0)
            return false;
        int count = list.recordCount();
        if (count > int(labels.size())) {
            ui.focus(mainWindow);
            ui.inform(QStringLiteral("Gespeicherte Filter"), QStringLiteral("Das Formular ist auf max. 25 Filter ausgelegt!"),
                      ui::Icon::Warning);
            count = int(labels.size());
        }
        list.moveFirst();
        for (int i = 0; i < count; ++i, list.moveNext()) {
            QToolButton* label = labels[size_t(i)];
            label->setText(list[QStringLiteral("Filtername")].textOrEmpty());
            label->setIcon(picture);
            label->setVisible(true);
            label->setEnabled(true);
            frame.setFixedHeight(ui::twipsToPixels(585 + 300 * i));
        }
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("Gespeicherte Filter"),
                               QStringLiteral("Fehler beim Eintrag der gespeicherten Filter!"), caught);
        return false;
    }
}

QString FilterStringOfName(filterengine::FilterModel& model,
                           const std::array<std::shared_ptr<db::Recordset>, 8>& savedFilters, int tableIndex,
                           const QString& name)
{
    if (tableIndex < 1 || tableIndex > 8)
        return QString();
    try {
        filterengine::CreateUserDefRecordset(model, model.FilterResultRecordset[size_t(tableIndex - 1)]);
        db::Recordset* list = savedFilters[size_t(tableIndex - 1)].get();
        if (!list || !list->isOpen() || list->recordCount() == 0)
            return QString();
        for (list->moveFirst(); !list->eof(); list->moveNext())
            if ((*list)[QStringLiteral("Filtername")].textOrEmpty().toUpper() == name.toUpper())
                return (*list)[QStringLiteral("Filterstring")].textOrEmpty();
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("Filterwerte"),
                                          QStringLiteral("Fehler beim Ermitteln Filterstring zum Filternamen!"), caught);
    }
    return QString();
}

}  // namespace savedfilters

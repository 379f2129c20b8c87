/*
 * Fills the recipient and send-type combo boxes of a dispatch page from Adresstabelle. Both fill
 * functions gather their values in a new in-memory list, move it into SendLists and then point the
 * combo box's model at it. A failure while reading therefore leaves the previous list on display,
 * and it is reported in a message instead of being thrown to the caller. Controls that a window
 * lacks are null and are skipped.
 */
#include "common/orders/SendLists.h"

#include "common/orders/OrderContext.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetListModel.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>

namespace orders {

namespace send_lists {

    std::unique_ptr<db::Recordset> emptyList(const QString& field)
    {
        auto list = std::make_unique<db::Recordset>();
        list->appendField(field, db::FieldType::Text);
        list->open();
        return list;
    }

    // The model keeps working on the list behind the bare pointer, so SendLists has to own that
    // list for as long as it is shown. The model is created on first use and reused by later
    // fills.
    void bind(QComboBox* combo, std::unique_ptr<db::RecordsetListModel>& model, db::Recordset* list,
              const QString& field)
    {
        if (combo == nullptr)
            return;
        if (!model)
            model = std::make_unique<db::RecordsetListModel>(field);
        model->setRecordset(list);
        combo->setModel(model.get());
        // A combo box selects the first entry of a newly attached model by itself; this leaves it
        // without a choice.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }

    void report(OrderContext& context, const QString& text, const std::exception& caught)
    {
        startup::reportFailure(context.ui, context.focusWindow, QStringLiteral("Versandauftrag"), text, caught);
    }

}  // namespace send_lists

SendLists::SendLists() = default;
// Defined here because the header merely declares the list and model classes, and unique_ptr needs
// the full types to delete them. Members are destroyed in reverse order, so the models go before
// the lists they show.
SendLists::~SendLists() = default;

void FillSendToNames(OrderContext& context, SendListControls& controls, SendLists& lists)
{
    try {
        auto names = send_lists::emptyList(QStringLiteral("Name"));
        db::Recordset kennungen(*context.connection, QStringLiteral("SELECT DISTINCT Kennung FROM Adresstabelle"), {},
                                db::LockType::ReadOnly);
        for (kennungen.moveFirst(); !kennungen.eof(); kennungen.moveNext()) {
            // DISTINCT folds equal names into one row but still returns a row for NULL.
            if (kennungen.field(0).isNull())
                continue;
            const QString kennung = kennungen.field(0).text();
            // The comparison respects case: "SignaturX" is left out, "signatur klein" stays.
            if (kennung.startsWith(QStringLiteral("Signatur")))
                continue;
            names->addNew();
            names->field(0).setValue(kennung);
            names->update();
        }
        // The move destroys the previous list, so the models are given the new one right
        // afterwards.
        lists.SendToNameList = std::move(names);
        for (size_t i = 0; i < 2; ++i)
            send_lists::bind(controls.CBPlotSendTo[i], lists.nameModels[i], lists.SendToNameList.get(),
                             QStringLiteral("Name"));
        if (controls.CBSendType != nullptr) {
            controls.CBSendType->setCurrentIndex(-1);
            controls.CBSendType->setEditText(QString());
        }
        if (controls.sendTypeCount != nullptr)
            controls.sendTypeCount->clear();
        for (QLabel* count : controls.LblAnzSendTo)
            if (count != nullptr)
                count->setText(QString::number(lists.SendToNameList->recordCount()));
    } catch (const std::exception& caught) {
        send_lists::report(context, QStringLiteral("Fehler beim Erstellen der Namen für 'Versenden an'!"), caught);
    }
}

void FillSendTypes(OrderContext& context, const QString& kennung, bool drawings, SendListControls& controls,
                   SendLists& lists)
{
    try {
        auto types = send_lists::emptyList(QStringLiteral("Wert"));
        db::Recordset row(*context.connection, QStringLiteral("SELECT * FROM Adresstabelle WHERE Kennung = ?"),
                          {kennung}, db::LockType::ReadOnly);
        // The error is caught at the end of this function, before the new list replaces the old
        // one. An unknown Kennung thus ends in a message, with the earlier send types still shown.
        if (row.recordCount() == 0)
            throw runtime::Error(3021, context.ui.programName(),
                                 QStringLiteral("Kein aktueller Datensatz für die Kennung ") + kennung);
        // If several rows share the Kennung, the first one supplies the send types.
        row.moveFirst();
        const QString column = drawings ? QStringLiteral("Zeichnung_Art") : QStringLiteral("Modell_Art");
        const int columns = drawings ? 8 : 5;
        for (int i = 1; i <= columns; ++i) {
            // Column names are built from prefix and number, Zeichnung_Art1 to Zeichnung_Art8 for
            // drawings. Gaps close up: values in 1, 3 and 8 give three entries. A single blank is
            // not empty and is kept.
            const QString value = row.field(column + QString::number(i)).textOrEmpty();
            if (value.isEmpty())
                continue;
            types->addNew();
            types->field(0).setValue(value);
            types->update();
        }
        lists.SendTypeList = std::move(types);
        if (controls.sendTypeCount != nullptr)
            controls.sendTypeCount->setText(QString::number(lists.SendTypeList->recordCount()));
        send_lists::bind(controls.CBSendType, lists.typeModel, lists.SendTypeList.get(), QStringLiteral("Wert"));
    } catch (const std::exception& caught) {
        send_lists::report(context,
                           context.program == Program::Tormida
                               ? QStringLiteral("Fehler beim Erstellen der Versandart für 'Versenden an'!")
                               : QStringLiteral("Fehler beim Erstellen der Werte für 'Versenden an'!"),
                           caught);
    }
}

}  // namespace orders

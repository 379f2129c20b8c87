// The user-defined-property tab: names (optionally only recipients of dispatch orders),
// their values, up to five name/value pairs as filter slots, and up to two additional
// values of Autor, Bearbeiter, Material or Projekt.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"
#include "tormida/filterdialog/ListQueries.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QScopeGuard>

namespace filterdialog {

namespace userdeflists {

// The position in this array is the index of LblAnzEigenBenutzDef and CbEigenBenutzDef and of the
// two arrays in CbEigenBenutzDef_Click, so a change of order has to be made in all of them.
// Projekt must stay at 3, where FillAdditionalUserDefCombos treats errors differently.
const std::array<QString, 4> kExtraColumns{QStringLiteral("Autor"), QStringLiteral("Bearbeiter"),
                                           QStringLiteral("Material"), QStringLiteral("Projekt")};

// An open recordset with a single text column that no query stands behind, for lists put together
// in code. It can be bound like a query result.
std::shared_ptr<db::Recordset> newTextList(const QString& field)
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField(field, db::FieldType::Text);
    list->open();
    return list;
}

// Writes to field 0, so it fits the one-column lists of newTextList.
void appendText(db::Recordset& list, const QString& text)
{
    list.addNew();
    list.field(0).setValue(text);
    list.update();
}

// The rights on each user-defined row's document row, by the document's own Status: the
// copy in the user-defined rows is not kept in step when a status is corrected. Empty
// when rightsAnd is.
QString documentRowRights(const db::Connection& connection, const QString& userDefTable, const QString& rightsAnd)
{
    if (rightsAnd.isEmpty())
        return QString();
    const QString suffix = QStringLiteral("BenutzDef");
    // Cuts the nine characters of the suffix: PartTabelleBenutzDef becomes PartTabelle. A name
    // without the suffix gives an empty string and ends in the exception below, as does one that
    // knownDocumentTable answers with an empty string.
    const QString documentTable =
        userDefTable.endsWith(suffix) ? records::knownDocumentTable(userDefTable.chopped(suffix.size())) : QString();
    if (documentTable.isEmpty())
        throw db::Error(db::Error::Kind::NoSuchTable, QStringLiteral("Unbekannte Tabelle: ") + userDefTable);
    const QString rows = connection.table(userDefTable);
    const QString documents = connection.table(documentTable);
    // The text continues an existing condition, hence the leading AND, and rightsAnd must bring
    // its own AND as well. Inside the subquery a column without a table name belongs to the
    // document table first, so a Status in rightsAnd means the document's. DokuBez and RevBez must
    // both match; a user-defined row without such a document row drops out.
    return QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + documents + QStringLiteral(" WHERE ") + documents
           + QStringLiteral(".DokuBez = ") + rows + QStringLiteral(".DokuBez AND ") + documents
           + QStringLiteral(".RevBez = ") + rows + QStringLiteral(".RevBez") + rightsAnd + u')';
}

}  // namespace userdeflists

// Fills the name list from the distinct names of the table and, with the receiver box ticked,
// keeps those the KennungExists hook accepts. fromReceiverBox tells whether the call comes from
// the box itself.
void FormSEFiltern::FillUserDefNames(const QString& table, bool fromReceiverBox)
{
    using namespace userdeflists;
    try {
        // The values belong to the name chosen before, so they are emptied first, on the early
        // return too.
        bindList(DLstBenutzDefWert, nullptr, QStringLiteral("Wert"));
        // A fill from elsewhere starts with the box unticked. Unticking it sets off
        // ChReceiver_Click, which calls back with fromReceiverBox true and does the fill, hence
        // the return. That second call reads FilterTableName, so it must already name the same
        // table.
        if (ChReceiver->isChecked() && !fromReceiverBox) {
            ChReceiver->setChecked(false);
            return;
        }
        std::shared_ptr<db::Recordset> names =
            ListQuery(state_.DbConnection, table, {},
                      documentRowRights(state_.DbConnection, table, state_.RightsAndClause))
                .distinctValues(QStringLiteral("Name"), ColumnTest::None);
        if (ChReceiver->isChecked()) {
            std::shared_ptr<db::Recordset> recipients = newTextList(QStringLiteral("Name"));
            // Asks the hook once per name and keeps the order of the query: of Kunde and Spedition
            // only Spedition remains if the hook knows just that one.
            for (names->moveFirst(); !names->eof(); names->moveNext()) {
                const QString name = names->text(0);
                if (hooks.KennungExists(name))
                    appendText(*recipients, name);
            }
            names = recipients;
        }
        bindList(DLstBenutzDefName, std::move(names), QStringLiteral("Name"));
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("SE-Filter: Erstellen der Namen"),
                                          QStringLiteral("Fehler beim Erstellen der Namen für ") + table + "!", caught);
    }
}

// Fills the four additional combos from one query object. The first failure ends the loop: the
// combos before it keep their new lists, the later ones stay as they were.
void FormSEFiltern::FillAdditionalUserDefCombos(const QString& table)
{
    using namespace userdeflists;
    filterengine::FilterModel& filter = state_.Filter;
    // Binding a list and setting its text can look like a choice to CbEigenBenutzDef_Click, which
    // would take up one of the two additional values; the flag makes it return at once.
    filter.FilterEventsSuppressed = true;
    // Lowers the flag on every way out, the returns inside the loop and an exception while the
    // query is built included.
    const auto release = qScopeGuard([&filter] { filter.FilterEventsSuppressed = false; });
    const ListQuery query(state_.DbConnection, table, {},
                          documentRowRights(state_.DbConnection, table, state_.RightsAndClause));
    for (size_t i = 0; i < kExtraColumns.size(); ++i) {
        try {
            std::shared_ptr<db::Recordset> values = query.distinctValues(kExtraColumns[i], ColumnTest::NotEmptyOrBlank);
            LblAnzEigenBenutzDef[i]->setText(QString::number(values->recordCount()));
            QString last;
            // The last row is the one shown. With the authors Max and Ute the label says 2 and the
            // combo shows Ute; an empty list gives 0 and an empty text. Both are read before the
            // recordset is moved into the combo.
            if (values->recordCount() > 0) {
                values->moveLast();
                last = values->text(0);
            }
            CbEigenBenutzDef[i]->bind(std::move(values), kExtraColumns[i]);
            CbEigenBenutzDef[i]->setText(last);
        } catch (const db::Error& caught) {
            // Projekt is the last column, and a failure there brings no box. Errors other than the
            // missing column leave its label and combo unchanged.
            if (i == 3) {
                // A table without the column Projekt lists nothing for it.
                if (caught.kind() == db::Error::Kind::NoSuchField)
                    LblAnzEigenBenutzDef[i]->setText(QStringLiteral("0"));
                return;
            }
            filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("Erstellen der Filter"),
                                              QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!",
                                              caught);
            return;
        } catch (const std::exception& caught) {
            if (i == 3)
                return;
            filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("Erstellen der Filter"),
                                              QStringLiteral("Fehler beim Erstellen der Filter für ") + table + "!",
                                              caught);
            return;
        }
    }
}

// Lists the values of one property name, without empty and blank ones. If the name is also a
// Kennung in Adresstabelle, the values are taken as paths and listed as starred file names
// instead.
void FormSEFiltern::BenutzerDefWertTabelle(const QString& table, const QString& name)
{
    using namespace userdeflists;
    try {
        // A blank name stands for no property: it lists no values.
        if (name.isEmpty() || name == QLatin1String(" ")) {
            bindList(DLstBenutzDefWert, newTextList(QStringLiteral("Wert")), QStringLiteral("Wert"));
            return;
        }
        // Doubles apostrophes so that the name stays one literal: O'Neil becomes Name = 'O''Neil'.
        const QString criteria = QStringLiteral("Name = '") + QString(name).replace('\'', "''") + '\'';
        // From table index 6 on the list is read without a rights clause, and documentRowRights,
        // which throws for a table it cannot map, is not called.
        const QString rights = state_.Filter.CurrentTableIndex >= 6
                                   ? QString()
                                   : documentRowRights(state_.DbConnection, table, state_.RightsAndClause);
        std::shared_ptr<db::Recordset> values =
            ListQuery(state_.DbConnection, table, criteria, rights).distinctValues(QStringLiteral("Wert"),
                                                                                  ColumnTest::NotEmptyOrBlank);
        bool recipient = false;
        // The address table is asked only if there are values to rewrite. A failure of this query
        // counts as no recipient, so the plain values still appear.
        if (values->recordCount() > 0) {
            try {
                recipient = state_.DbConnection
                                .firstRow(QStringLiteral("SELECT DISTINCT * FROM Adresstabelle WHERE Kennung = ?"), {name})
                                .has_value();
            } catch (const std::exception&) {
                recipient = false;
            }
        }
        if (recipient) {
            // A lone star comes first, then each value as a star and its file name:
            // /orders/Versand2401.txt is listed as *Versand2401.txt. The star is part of the text
            // that DLstBenutzDefWert_Click later stores in the slot.
            std::shared_ptr<db::Recordset> orders = newTextList(QStringLiteral("Wert"));
            appendText(*orders, QStringLiteral("*"));
            for (values->moveFirst(); !values->eof(); values->moveNext())
                appendText(*orders, QStringLiteral("*") + records::FileNameOfPath(values->text(0)));
            values = orders;
        }
        bindList(DLstBenutzDefWert, std::move(values), QStringLiteral("Wert"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Filter: Benutzerdefinierte Merkmale"),
                               QStringLiteral("Fehler beim Erstellen der Werte für\nbenutzerdefinierte Merkmale!"),
                               caught);
    }
}

// The names and the values list share this text; for values there is one more line break before
// the sentence about the lock.
QString FormSEFiltern::userDefLockText(bool values) const
{
    return QStringLiteral("Nach Auswahl\n") + displayName(FinderNameAutor) + QStringLiteral(" / ")
           + displayName(FinderNameBearbeiter) + QStringLiteral(" / ") + displayName(FinderNameMaterial)
           + (values ? QStringLiteral("\n\n") : QStringLiteral("\n"))
           + QStringLiteral("ist die Auswahl der benutzerdefinierten Eigenschaften gesperrt!\n\n"
                            "Die Auswahl ist wieder entsperrt, wenn\nalle Filterwerte zurückgesetzt werden.");
}

// A click on a name loads its values while the names are unlocked, otherwise it explains the lock.
// Without a selected name nothing happens.
void FormSEFiltern::DLstBenutzDefName_Click()
{
    try {
        const QString name = listText(DLstBenutzDefName);
        if (name.isEmpty())
            return;
        if (state_.Filter.windows.UserDefNamesUnlocked) {
            BenutzerDefWertTabelle(FilterTableName, name);
            return;
        }
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("SE-Filter: Strukturmerkmale"), userDefLockText(false), ui::Icon::Warning);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("SE-Filter: Benutzerdefinierte Merkmale"),
                               QStringLiteral("Fehler beim Erstellen der Namen für\nbenutzerdefinierte Merkmale!"),
                               caught);
    }
}

// Turns the selected name and value into a filter slot and an info row. The checks run in the
// order lock, completeness, repeated name, free slot, and nothing is written until all have
// passed.
void FormSEFiltern::DLstBenutzDefWert_Click()
{
    filterengine::FilterModel& filter = state_.Filter;
    // Used for a missing name or value and for an exception alike, so both show the same box.
    const auto incomplete = [this] {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("SE-Filtern: Angaben"), QStringLiteral("Angaben sind unvollständig!"),
                          ui::Icon::Warning);
    };
    try {
        if (!filter.windows.UserDefValuesUnlocked) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("SE-Filter: Strukturmerkmale"), userDefLockText(true), ui::Icon::Warning);
            return;
        }
        const QString name = listText(DLstBenutzDefName);
        const QString value = listText(DLstBenutzDefWert);
        if (name.isEmpty() || value.isEmpty()) {
            incomplete();
            return;
        }
        db::Recordset& info = *filter.FilterInfoRecordset;
        // A name can be used once, whatever its value: with Kunde and Meier taken, Kunde with
        // another value is dropped without a box. The comparison covers all info rows, so a
        // caption shown there in Benennung blocks a property of the same name too.
        for (int row = 0; row < info.recordCount(); ++row)
            if (info.valueAt(row, info.fieldIndex(QStringLiteral("Benennung"))).toString() == name)
                return;
        // CurrentTableIndex counts from 1 and must be at least 1 here; table 1 uses entry 0.
        const size_t entry = size_t(filter.CurrentTableIndex - 1);
        int16_t& count = filter.FilterCount[entry];
        // Pairs fill the slots 0 to 4. The two values beyond them are counted apart, in
        // UserDefExtraCount.
        if (count >= 5) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("SE-Filtern: Anzahl Filterwerte"),
                              QStringLiteral("Es können maximal 5 benutzerdefinierte Eigenschaften\n"
                                             "als Filterwerte vorgegeben werden!\n\nFilterwert 6 und 7 kann aus\n")
                                  + displayName(FinderNameAutor) + QStringLiteral(" / ")
                                  + displayName(FinderNameBearbeiter) + QStringLiteral(" / ")
                                  + displayName(FinderNameMaterial) + QStringLiteral("\nausgewählt werden."),
                              ui::Icon::Warning);
            return;
        }
        filterengine::FilterSlot& slot = filter.FilterArray[entry][size_t(count)];
        // Part 0 of the slot is not written here; the name goes to part 1 and the value to part 2.
        slot[1] = name;
        slot[2] = value;
        // count refers to the entry in FilterCount, so this takes the slot. At 0 the pair went to
        // slot 0, and the next one goes to slot 1.
        ++count;
        addInfoRow(QStringLiteral("BenutzDef"), name, value);
        DLstBenutzDefName->clearSelection();
        DLstBenutzDefWert->clearSelection();
    } catch (const std::exception&) {
        incomplete();
    }
}

// Takes the text of one additional combo as a filter value, adds its info row and locks the name
// and value lists. index follows kExtraColumns.
void FormSEFiltern::CbEigenBenutzDef_Click(int index, int area)
{
    using namespace userdeflists;
    filterengine::FilterModel& filter = state_.Filter;
    // Leaves out changes made by a fill and clicks that only open the list with the arrow button.
    if (filter.FilterEventsSuppressed || area == ui::ComboButton)
        return;
    const QString text = CbEigenBenutzDef[size_t(index)]->text();
    if (text.isEmpty())
        return;
    const size_t entry = size_t(filter.CurrentTableIndex - 1);
    int16_t& extras = filter.UserDefExtraCount[entry];
    // The limit covers the four combos together, for each table entry on its own.
    if (extras >= 2) {
        state_.ui->inform(QStringLiteral("SE-Filtern: Anzahl Filterwerte"),
                          QStringLiteral("Von den Eigenschaften\n") + displayName(FinderNameProjekt)
                              + QStringLiteral(" / ") + displayName(FinderNameAutor) + QStringLiteral(" / ")
                              + displayName(FinderNameBearbeiter) + QStringLiteral(" / ")
                              + displayName(FinderNameMaterial)
                              + QStringLiteral("\nkönnen maximal 2 Filterwerte ausgewählt werden."),
                          ui::Icon::Warning);
        return;
    }
    // Both arrays follow kExtraColumns. Index 0 with the text Ute sets ZusBenutzDefAutor and adds
    // a row of that name with the caption for Autor.
    const std::array<QString*, 4> fields{&filter.UserDefFilter.ZusBenutzDefAutor,
                                         &filter.UserDefFilter.ZusBenutzDefBearbeiter,
                                         &filter.UserDefFilter.ZusBenutzDefMaterial,
                                         &filter.UserDefFilter.ZusBenutzDefProjekt};
    const std::array<int, 4> names{FinderNameAutor, FinderNameBearbeiter, FinderNameMaterial, FinderNameProjekt};
    *fields[size_t(index)] = text;
    addInfoRow(QStringLiteral("ZusBenutzDef") + kExtraColumns[size_t(index)], displayName(names[size_t(index)]), text);
    // Counts choices, not different fields: a second choice in the same combo overwrites the field
    // but still uses up the second place.
    ++extras;
    // The grids need room for pairs and additional values together: one pair and one additional
    // value make 2.
    growInfoGrids(filter.FilterCount[entry] + extras);
    // From the first additional value on no further pair can be added, so pairs have to be chosen
    // before it.
    filter.windows.UserDefNamesUnlocked = false;
    filter.windows.UserDefValuesUnlocked = false;
}

void FormSEFiltern::ChReceiver_Click()
{
    // true marks the call as the box's own; with false a ticked box would be unticked again at
    // once.
    FillUserDefNames(FilterTableName, true);
}

}  // namespace filterdialog

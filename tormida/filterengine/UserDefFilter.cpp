#include "tormida/filterengine/UserDefFilter.h"

#include "common/records/PathParts.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"

#include <array>
#include <exception>
#include <utility>

namespace filterengine {

namespace {

constexpr std::array<const char*, kDocTables> kTypeWords{"Part", "SheetM", "Assemb", "Draft",
                                                         "Weld", "STbl1",  "STbl2",  "STbl3"};
// A stored value up to this length is compared by its own text, a longer one by its
// file-name part.
constexpr qsizetype kShortValue = 31;

struct ResultColumn {
    const char* name;
    db::FieldType type;
};

// The 42 columns of a result list, in their order.
const std::vector<ResultColumn>& resultColumns()
{
    static const std::vector<ResultColumn> columns = [] {
        using db::FieldType;
        std::vector<ResultColumn> list{
            {"DokuBez", FieldType::Text},      {"RevBez", FieldType::Text},      {"Dateiname", FieldType::Text},
            {"filename", FieldType::Text},     {"Status", FieldType::Integer},   {"Projekt", FieldType::Text},
            {"Material", FieldType::Text},     {"Erstellt", FieldType::DateTime}, {"Autor", FieldType::Text},
            {"Geaendert", FieldType::DateTime}, {"Bearbeiter", FieldType::Text},  {"Aenderung", FieldType::Text},
            {"Gespeichert", FieldType::DateTime}, {"Titel", FieldType::Text},    {"Thema", FieldType::Text},
            {"Manager", FieldType::Text},      {"Firma", FieldType::Text},       {"Kategorie", FieldType::Text},
            {"Stichwoerter", FieldType::Text}, {"Kommentar", FieldType::Text},   {"Vorlage", FieldType::Text},
            {"Hauptmerkmal_A", FieldType::Text}, {"Hauptmerkmal_B", FieldType::Text},
            {"Hauptmerkmal_C", FieldType::Text}, {"Hauptmerkmal_D", FieldType::Text},
            {"Hauptmerkmal_E", FieldType::Text}, {"Hauptmerkmal_F", FieldType::Text},
            {"Hauptmerkmal_G", FieldType::Text},
            {"Hauptwert_a", FieldType::Double}, {"Hauptwert_b", FieldType::Double}, {"Hauptwert_c", FieldType::Double},
            {"Hauptwert_d", FieldType::Double}, {"Hauptwert_e", FieldType::Double}, {"Hauptwert_f", FieldType::Double},
            {"Hauptwert_g", FieldType::Double},
            {"Alias_a", FieldType::Text},      {"Alias_b", FieldType::Text},     {"Alias_c", FieldType::Text},
            {"Alias_d", FieldType::Text},      {"Alias_e", FieldType::Text},     {"Alias_f", FieldType::Text},
            {"Alias_g", FieldType::Text}};
        return list;
    }();
    return columns;
}

struct DocumentKey {
    QString dokuBez;
    QString revBez;
    bool operator==(const DocumentKey&) const = default;
};

// A text column of a user-defined row that must not be Null.
QString requiredText(db::Recordset& rows, const QString& column)
{
    db::Field field = rows[column];
    if (field.isNull())
        throw db::Error(db::Error::Kind::InvalidNull, QStringLiteral("Ungültige Verwendung von Null: ") + column);
    return field.text();
}

bool extraValueMeets(const QString& wanted, const QString& stored)
{
    return wanted.isEmpty() || runtime::lower(wanted) == runtime::lower(stored);
}

// Appends the document's row of the table's document table; a document missing there is
// left out. Failures are reported here and the run goes on.
void appendDocument(FilterModel& model, const db::Connection& connection, const DocumentKey& key,
                    db::Recordset& result)
{
    try {
        const QString table = QString::fromLatin1(kTypeWords.at(size_t(model.CurrentTableIndex - 1)))
                              + QStringLiteral("Tabelle");
        db::Recordset document;
        document.open(connection, QStringLiteral("SELECT DISTINCT * FROM ") + table
                                      + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                      {key.dokuBez, key.revBez}, db::LockType::ReadOnly);
        if (document.bof() && document.eof())
            return;
        result.addNew();
        int index = 0;
        for (const ResultColumn& column : resultColumns())
            result.setValue(index++, document[QString::fromLatin1(column.name)].value());
        result.update();
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("SE-ModFiltern: Erstellen der Filtertabelle BenutzDef"),
                            QStringLiteral("Fehler beim Erstellen der Filtertabelle BenutzDef"), caught);
    }
}

}  // namespace

QString userDefTableOf(int tableIndex)
{
    return QString::fromLatin1(kTypeWords.at(size_t(tableIndex - 1))) + QStringLiteral("TabelleBenutzDef");
}

void CreateUserDefRecordset(FilterModel& model, std::shared_ptr<db::Recordset>& variable)
{
    try {
        variable = std::make_shared<db::Recordset>();
        for (const ResultColumn& column : resultColumns())
            variable->appendField(QString::fromLatin1(column.name), column.type);
        variable->open();
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("SE-Filter: Erstellen Recordset BenutzDef"),
                            QStringLiteral("Fehler beim Erstellen Recordset BenutzDef"), caught);
    }
}

bool userDefValueMeets(const QString& wanted, const QString& stored)
{
    const auto fits = [&stored](const QString& pattern) {
        return runtime::likeMatch(stored, pattern, runtime::LikeForm::Programs, Qt::CaseSensitive);
    };
    QString compared = stored;
    if (stored.size() <= kShortValue) {
        if (wanted.startsWith(u'*') && wanted.endsWith(u'*')) {
            if (fits(wanted))
                compared = wanted;
        } else if (wanted.endsWith(u'*')) {
            compared = stored.left(wanted.size() - 1) + u'*';
        }
    } else {
        compared = u'*' + records::FileNameOfPath(stored) + u'*';
        if (!compared.startsWith(QStringLiteral("*Versand"))) {
            compared = stored;
            if (fits(wanted))
                compared = wanted;
        }
    }
    return wanted == QStringLiteral("*") || runtime::lower(wanted) == runtime::lower(compared)
           || runtime::lower(wanted) == runtime::lower(stored);
}

void FilterByUserDefProperties(FilterModel& model, const db::Connection& connection, const QString& rightsClause,
                               const QString& userDefTable, db::Recordset& result,
                               const UserDefFilterRecord& extras)
{
    try {
        const size_t entry = size_t(model.CurrentTableIndex - 1);
        const TableSlots& slots = model.FilterArray.at(entry);
        const int count = model.FilterCount.at(entry);
        if (slots[0][1].toString().isEmpty())
            return;
        bool knownTable = false;
        for (int table = 1; table <= kDocTables; ++table)
            knownTable = knownTable || userDefTable == userDefTableOf(table);
        if (!knownTable)
            throw db::Error(db::Error::Kind::NoSuchTable, QStringLiteral("Unbekannte Tabelle: ") + userDefTable);
        db::Recordset rows;
        rows.open(connection,
                  QStringLiteral("SELECT * FROM ") + userDefTable + rightsClause + QStringLiteral(" ORDER BY DokuBez, RevBez "),
                  {}, db::LockType::ReadOnly);
        if (rows.bof() && rows.eof())
            return;
        int remaining = rows.recordCount();
        if (model.windows.setUserDefProgress)
            model.windows.setUserDefProgress(remaining, remaining);
        int met = 0;
        DocumentKey lastCounted;
        DocumentKey lastAppended;
        const std::array<std::pair<const QString*, QString>, 4> extraColumns{
            {{&extras.ZusBenutzDefProjekt, QStringLiteral("Projekt")},
             {&extras.ZusBenutzDefAutor, QStringLiteral("Autor")},
             {&extras.ZusBenutzDefBearbeiter, QStringLiteral("Bearbeiter")},
             {&extras.ZusBenutzDefMaterial, QStringLiteral("Material")}}};
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const DocumentKey key{requiredText(rows, QStringLiteral("DokuBez")), requiredText(rows, QStringLiteral("RevBez"))};
            const QString name = requiredText(rows, QStringLiteral("Name"));
            const QString value = requiredText(rows, QStringLiteral("Wert"));
            bool extrasMet = true;
            for (const auto& [wanted, column] : extraColumns)
                extrasMet = extrasMet && extraValueMeets(*wanted, rows[column].textOrEmpty());
            if (extrasMet) {
                if (!(key == lastCounted))
                    met = 0;
                if (count == 0) {
                    if (!(key == lastAppended)) {
                        appendDocument(model, connection, key, result);
                        lastAppended = key;
                    }
                } else {
                    for (int slot = 0; slot < count; ++slot) {
                        const FilterSlot& pair = slots[size_t(slot)];
                        if (runtime::lower(pair[1].toString()) == runtime::lower(name)
                            && userDefValueMeets(pair[2].toString(), value)) {
                            ++met;
                            lastCounted = key;
                        }
                    }
                    if (met != 0 && met == count && !(key == lastAppended)) {
                        appendDocument(model, connection, key, result);
                        lastAppended = key;
                    }
                }
            }
            if (model.windows.setUserDefProgress)
                model.windows.setUserDefProgress(rows.recordCount(), --remaining);
        }
        if (!(result.bof() && result.eof())) {
            result.moveLast();
            if (model.windows.setUserDefProgress)
                model.windows.setUserDefProgress(rows.recordCount(), 0);
        }
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("SE-ModFiltern: Filtern BenutzDef"),
                            QStringLiteral("Fehler beim Filtern BenutzDef"), caught);
    }
}

void ResetUserDefFilter(UserDefFilterRecord& record)
{
    record = {};
}

}  // namespace filterengine

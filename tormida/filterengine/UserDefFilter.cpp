#include "tormida/filterengine/UserDefFilter.h"

#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/filterengine/ModuleErrorBox.h"

#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace filterengine {

namespace {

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

// A document's key; keys compare as the rows are ordered, ignoring letter case.
struct DocumentKey {
    QString dokuBez;
    QString revBez;
    bool operator==(const DocumentKey& other) const
    {
        return runtime::equalsNoCase(dokuBez, other.dokuBez) && runtime::equalsNoCase(revBez, other.revBez);
    }
};

// The columns read of a user-defined-property table, in this order.
enum UserDefColumn { kDokuBez, kRevBez, kName, kWert, kProjekt, kAutor, kBearbeiter, kMaterial };

// A text column of a user-defined row that must not be Null.
QString requiredText(db::Recordset& rows, UserDefColumn column)
{
    db::Field field = rows.field(int(column));
    if (field.isNull())
        throw db::Error(db::Error::Kind::InvalidNull, QStringLiteral("Ungültige Verwendung von Null: ") + field.name());
    return field.text();
}

bool extraValueMeets(const QString& wanted, const QString& stored)
{
    return wanted.isEmpty() || runtime::lower(wanted) == runtime::lower(stored);
}

// The run's look-up of a document's row in the table's document table: one prepared
// query, and the document columns of the result's columns, found at the first row.
struct DocumentLookUp {
    db::Query query;
    std::vector<int> columns;
};

// Appends the document's row to the result; a document missing from its table is left
// out. Failures are reported here and the run goes on.
void appendDocument(FilterModel& model, DocumentLookUp& lookUp, const DocumentKey& key, db::Recordset& result)
{
    try {
        db::Recordset document;
        document.open(lookUp.query, {key.dokuBez, key.revBez});
        if (document.bof() && document.eof())
            return;
        if (lookUp.columns.empty())
            for (const ResultColumn& column : resultColumns())
                lookUp.columns.push_back(document.fieldIndex(QString::fromLatin1(column.name)));
        result.addNew();
        for (size_t index = 0; index < lookUp.columns.size(); ++index)
            result.setValue(int(index), document.value(lookUp.columns[index]));
        result.update();
    } catch (const std::exception& caught) {
        reportModuleFailure(*model.ui, model.MainWindow, QStringLiteral("SE-ModFiltern: Erstellen der Filtertabelle BenutzDef"),
                            QStringLiteral("Fehler beim Erstellen der Filtertabelle BenutzDef"), caught);
    }
}

// A Like pattern that every stored value meeting the wanted value fits: a "#" stands for
// a digit in the pattern test and for itself in the comparison in any case, so it becomes
// "?"; none for a value with a list in brackets, which stands for one character or for
// its own text, nor for one with a surrogate, whose halves the test may part.
std::optional<QString> candidatePattern(const QString& wanted)
{
    QString pattern = wanted;
    for (QChar& c : pattern) {
        if (c.isSurrogate() || c == u'[')
            return std::nullopt;
        if (c == u'#')
            c = u'?';
    }
    return pattern;
}

// The condition of the rows a run reads, in front of its ordering.
struct RowsRead {
    QString where;
    QVariantList parameters;
};

// With pairs, a run reads only the rows that can meet one of them, and the rows with a
// Null that stops the run; a row that meets no pair changes nothing a run decides.
// Both compares are a superset of the pair test's: the columns' case-blind "=" holds for
// texts equal in lower case, and the case-blind Like fits every value the test lets
// meet (equal in lower case, beginning with the text before a final "*", or fitting the
// pattern). Without pairs every row is read.
RowsRead rowsToRead(const TableSlots& slots, int count)
{
    RowsRead read;
    if (count <= 0)
        return read;
    read.where = QStringLiteral(" WHERE DokuBez IS NULL OR RevBez IS NULL OR Name IS NULL OR Wert IS NULL");
    for (int slot = 0; slot < count; ++slot) {
        read.where += QStringLiteral(" OR (Name = ?");
        read.parameters.append(slots[size_t(slot)][1].toString());
        if (const std::optional<QString> pattern = candidatePattern(slots[size_t(slot)][2].toString())) {
            read.where += QStringLiteral(" AND Wert LIKE ?");
            read.parameters.append(*pattern);
        }
        read.where += u')';
    }
    return read;
}

}  // namespace

QString userDefTableOf(int tableIndex)
{
    return records::finderTypeWords().at(size_t(tableIndex - 1)) + QStringLiteral("TabelleBenutzDef");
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

void FilterByUserDefProperties(FilterModel& model, const db::Connection& connection, const QString& rightsAndClause,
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
        // One shared lock for the pass and its look-ups, which also see one state of the file.
        const db::ReadSnapshot snapshot(connection);
        const RowsRead read = rowsToRead(slots, count);
        db::Recordset rows;
        rows.open(connection,
                  QStringLiteral("SELECT DokuBez, RevBez, Name, Wert, Projekt, Autor, Bearbeiter, Material FROM ")
                      + userDefTable + read.where + QStringLiteral(" ORDER BY DokuBez, RevBez "),
                  read.parameters, db::LockType::ReadOnly);
        if (rows.bof() && rows.eof())
            return;
        int remaining = rows.recordCount();
        if (model.windows.setUserDefProgress)
            model.windows.setUserDefProgress(remaining, remaining);
        const QString documentTable =
            records::finderTypeWords().at(entry) + QStringLiteral("Tabelle");
        // The rights hold on the document row's own Status: the copy in the user-defined rows
        // is not kept in step when a status is corrected.
        DocumentLookUp lookUp{db::Query(connection, QStringLiteral("SELECT DISTINCT * FROM ") + documentTable
                                                        + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?")
                                                        + rightsAndClause),
                              {}};
        std::vector<QString> pairNames;
        for (int slot = 0; slot < count; ++slot)
            pairNames.push_back(runtime::lower(slots[size_t(slot)][1].toString()));
        int met = 0;
        DocumentKey lastCounted;
        DocumentKey lastAppended;
        const std::array<std::pair<const QString*, UserDefColumn>, 4> extraColumns{
            {{&extras.ZusBenutzDefProjekt, kProjekt},
             {&extras.ZusBenutzDefAutor, kAutor},
             {&extras.ZusBenutzDefBearbeiter, kBearbeiter},
             {&extras.ZusBenutzDefMaterial, kMaterial}}};
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            const DocumentKey key{requiredText(rows, kDokuBez), requiredText(rows, kRevBez)};
            const QString name = requiredText(rows, kName);
            const QString value = requiredText(rows, kWert);
            bool extrasMet = true;
            for (const auto& [wanted, column] : extraColumns)
                extrasMet = extrasMet && (wanted->isEmpty() || extraValueMeets(*wanted, rows.field(int(column)).textOrEmpty()));
            if (extrasMet) {
                if (!(key == lastCounted))
                    met = 0;
                if (count == 0) {
                    if (!(key == lastAppended)) {
                        appendDocument(model, lookUp, key, result);
                        lastAppended = key;
                    }
                } else {
                    const QString lowerName = runtime::lower(name);
                    for (int slot = 0; slot < count; ++slot) {
                        if (pairNames[size_t(slot)] == lowerName
                            && userDefValueMeets(slots[size_t(slot)][2].toString(), value)) {
                            ++met;
                            lastCounted = key;
                        }
                    }
                    if (met != 0 && met == count && !(key == lastAppended)) {
                        appendDocument(model, lookUp, key, result);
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

/*
 * Builds the in-memory lists for revisions, custom properties and attached documents and moves
 * record data into them. Attached documents travel both ways: a record slot holds a path with an
 * optional send flag at its end, while the list shows path and flag in separate columns. Dates are
 * reformatted or compared as dates where they can be parsed and stay plain text otherwise.
 */
#include "brenvik/fileprops/PropertyLists.h"

#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "common/fileprops/ValueErrors.h"
#include "common/records/FileDates.h"
#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QFileInfo>

namespace fileprops {

namespace {

// The recordset has no connection, so its rows exist in memory only. The fields are appended
// before open, which fixes the columns.
std::shared_ptr<db::Recordset> textList(std::initializer_list<const char*> fields)
{
    auto list = std::make_shared<db::Recordset>();
    for (const char* field : fields)
        list->appendField(QString::fromLatin1(field), db::FieldType::Text);
    list->open();
    return list;
}

}  // namespace

std::shared_ptr<db::Recordset> newRevisionList()
{
    return textList({"Nr", "Datum", "Name", "Text"});
}

std::shared_ptr<db::Recordset> newCustomPropsList()
{
    return textList({"Name", "Wert", "Type"});
}

std::shared_ptr<db::Recordset> newZusDokuList()
{
    auto list = std::make_shared<db::Recordset>();
    records::openZusDokuList(*list);
    return list;
}

bool addRevisionRows(db::Recordset& list, const records::DocumentRecord& record, const QString& datePattern)
{
    bool added = false;
    for (const records::RevisionEntry& entry : record.Revisions) {
        // An entry without a number counts as an unused slot. If all entries are like this, the
        // result is false and the list is unchanged.
        if (entry.Nr.isEmpty())
            continue;
        const std::optional<QDateTime> date = runtime::parseDateTime(entry.Datum);
        list.addNew();
        list["Nr"].setValue(entry.Nr);
        // Text that is not a date is listed as it stands, so nothing the user wrote is lost.
        list["Datum"].setValue(date ? date->toString(datePattern) : entry.Datum);
        list["Name"].setValue(entry.Name);
        list["Text"].setValue(entry.Text);
        list.update();
        added = true;
    }
    return added;
}

bool sameRevisionDate(const QString& loaded, const QString& listed)
{
    if (loaded == listed)
        return true;
    const std::optional<QDateTime> a = runtime::parseDateTime(loaded);
    const std::optional<QDateTime> b = runtime::parseDateTime(listed);
    // Only the day counts: two different times on one day are equal. Differing texts of which one
    // cannot be parsed are unequal.
    return a && b && a->date() == b->date();
}

QVariant revisionDateValue(const QString& text)
{
    const std::optional<QDateTime> date = runtime::parseDateTime(text);
    // The variant holds a real date where possible, else the text, so callers must expect both
    // types.
    return date ? QVariant(*date) : QVariant(text);
}

void addCustomPropsRow(db::Recordset& list, const records::BenutzDefEntry& entry)
{
    list.addNew();
    list["Name"].setValue(entry.Name);
    list["Wert"].setValue(entry.Wert);
    list["Type"].setValue(entry.Type);
    list.update();
}

void addZusDokuRow(db::Recordset& list, const QString& numberText, const QString& value)
{
    const bool sent = value.endsWith(kSendFlag);
    // The flag is cut before the path is used; with it attached, neither the file name nor the
    // existence check would fit the file.
    const QString path = withoutSendFlag(value);
    list.addNew();
    list["Nr"].setValue(numberText);
    list["SendWithOrder"].setValue(sent ? QStringLiteral("Ja") : QStringLiteral("Nein"));
    list["Dateiname"].setValue(records::FileNameOfPath(path));
    list["filename"].setValue(path);
    list["Datum"].setValue(QFileInfo::exists(path) ? records::FileDateText(path) : QStringLiteral("Datei nicht vorh.!"));
    list.update();
}

FormDozezazAZ& loadedWorkbench(BrenvikState& state)
{
    // Turns a missing form into an exception, so callers can use the reference without a check of
    // their own.
    if (!state.Workbench)
        throw runtime::Error(91, QStringLiteral("Kelvana"), QStringLiteral("Das Formular ist nicht geladen."));
    return *state.Workbench;
}

void zusDokuListIntoRecord(BrenvikState& state, records::DocumentRecord& record)
{
    db::Recordset* list = state.ZusDokuRecordset.get();
    state.ZusDokuListBusy = true;
    if (list && list->recordCount() > 0) {
        // The walk moves the list's own current row and leaves it past the end.
        for (list->moveFirst(); !list->eof(); list->moveNext()) {
            const std::optional<int16_t> number = runtime::textToInt16((*list)["Nr"].text());
            // Nr is the index into ZusDoku, so text that is no number, a negative value or one
            // from kZusDokuSlots upwards is rejected before the array is touched.
            if (!number || *number < 0 || *number >= records::kZusDokuSlots)
                failOutOfRange();
            const QString path = (*list)["filename"].text();
            // Reverses addZusDokuRow: "Ja" puts the flag back behind the path, and other values
            // store the bare path. Slots without a row in the list keep their former content.
            record.ZusDoku[*number] = (*list)["SendWithOrder"].textOrEmpty() == QLatin1String("Ja") ? path + kSendFlag : path;
        }
    }
    state.ZusDokuListBusy = false;
}

}  // namespace fileprops

/*
 * Copies the property values of one CAD document into a record and collects the additional
 * documents and user-defined items on the side. The standard sets are located first and then read
 * by position; the custom set comes last, its items sorted by name into characteristics, main
 * values, revisions, additional documents and the rest. One option, closedFile, decides how
 * failures are treated, where user-defined items go and whether dispatch stamps may be deleted.
 */
#include "common/fileprops/PropertyReader.h"

#include "common/fileprops/PropertyNames.h"
#include "common/fileprops/ValueErrors.h"
#include "platform/cad/CadError.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QDateTime>

#include <exception>

namespace fileprops {

namespace {

// Limit of user-defined items taken from a closed file; one more ends the read with an
// out-of-range failure.
constexpr int kMaxBenutzDef = 100;

// Serves a single read: it keeps references to the caller's sets, record and options, and run()
// moves the result out.
class Reader {
public:
    Reader(cad::PropertySets& sets, records::DocumentRecord& record, const ReadOptions& options)
        : sets_(sets), record_(record), options_(options), first_(sets.firstIndex())
    {
    }

    ReadResult run()
    {
        if (sets_.count() == 0)
            sets_.item(first_);  // fails: a collection without sets
        // Must run before the standard sets are read, because at() looks up their indices in
        // found_.
        findStandardSets();
        readSummary();
        readExtendedSummary();
        readDocumentSummary();
        // For other document types Material keeps the value the caller had in the record.
        if (options_.docType == 1 || options_.docType == 4 || options_.docType == 6)
            readMechanical();
        readProject();
        readCustom();
        return std::move(result_);
    }

private:
    // Runs one read; on an open document a failure is passed over, on a closed file it ends the read.
    template <typename Step>
    void step(Step read)
    {
        // On a closed file the exception passes through to the caller of readProperties, and the
        // fields filled up to then stay filled.
        if (options_.closedFile) {
            read();
            return;
        }
        try {
            read();
        } catch (const std::exception&) {
        }
    }

    void findStandardSets()
    {
        // The order here fixes the set number k that the read methods pass to at(): 0 summary, 1
        // extended summary, 2 document summary, 3 mechanical modeling, 4 project.
        const QString names[] = {QString::fromUtf16(cad::sets::Summary), QString::fromUtf16(cad::sets::ExtendedSummary),
                                 QString::fromUtf16(cad::sets::DocumentSummary),
                                 QString::fromUtf16(cad::sets::MechanicalModeling),
                                 QString::fromUtf16(cad::sets::Project)};
        for (int number = first_; number < first_ + sets_.count(); ++number) {
            QString name;
            try {
                name = sets_.item(number).name();
            } catch (const std::exception&) {
                // A set whose name cannot be read is skipped on closed files as well, since this
                // search does not go through step().
                continue;
            }
            // Cuts a trailing control character from the set's name, which would otherwise keep it
            // from equalling the plain name.
            TrimTrailingControlChar(name);
            for (int k = 0; k < 5; ++k) {
                // The search goes on after a match, so of two sets with the same name the later
                // one counts.
                if (name == names[k])
                    found_[k] = number;
            }
        }
    }

    // The value at position (from 1) of the standard set k.
    QVariant at(int k, int position)
    {
        // Inside step() this leaves the field unchanged on an open document and ends the read on a
        // closed file.
        if (found_[k] < 0)
            throw runtime::Error(cad::errors::InvalidCall, cad::FilePropertiesSource,
                                 QStringLiteral("Die Eigenschaftengruppe fehlt in der Datei."));
        // found_ already holds an index in the collection's own counting, so only the position is
        // shifted: position 1 is item 0 when counting starts at 0, and item 1 when it starts at 1.
        return sets_.item(found_[k]).item(first_ + position - 1).value();
    }

    void text(int k, int position, QString& field)
    {
        // The assignment comes last, so a value that fails to read leaves the field as it was.
        step([&] { field = trimBlanks(valueText(at(k, position))); });
    }

    void date(int k, int position, QDateTime& field)
    {
        step([&] {
            // A value that is not stored as a date is read through its text. If that text is no
            // date, or the item has no value, the field keeps its old content.
            const QVariant value = at(k, position);
            if (value.typeId() == QMetaType::QDateTime)
                field = value.toDateTime();
            else if (value.isValid())
                field = runtime::parseDateTime(valueText(value)).value_or(field);
        });
    }

    void readSummary()
    {
        text(0, 1, record_.Titel);
        text(0, 2, record_.Thema);
        text(0, 3, record_.Autor);
        text(0, 4, record_.Stichwoerter);
        text(0, 5, record_.Kommentar);
        text(0, 6, record_.Vorlage);
        text(0, 7, record_.LastAuthor);
        date(0, 11, record_.Erstellt);
        date(0, 12, record_.LastSaveDate);
    }

    void readExtendedSummary()
    {
        // The status stands at position 2 unless an open document of version 12 or later has its
        // caption there. Version 14 thus gives caption 2 and status 3 when open, but status 2 when
        // read as a closed file.
        int statusPosition = 2;
        if (options_.closedFile || options_.solidEdgeVersion < 12) {
            record_.CaptionText.clear();
        } else {
            step([&] { record_.CaptionText = valueText(at(1, 2)); });
            statusPosition = 3;
        }
        step([&] {
            const std::optional<int32_t> status = runtime::toInt32(number(at(1, statusPosition)));
            if (!status)
                failOutOfRange();
            record_.Status = *status;
        });
    }

    void readDocumentSummary()
    {
        text(2, 1, record_.Kategorie);
        text(2, 10, record_.Manager);
        text(2, 11, record_.Firma);
    }

    void readMechanical() { text(3, 1, record_.Material); }

    void readProject()
    {
        text(4, 1, record_.DokuBez);
        text(4, 2, record_.RevBez);
        text(4, 3, record_.Projekt);
    }

    void readCustom()
    {
        cad::PropertySet* custom = nullptr;
        // If the lookup throws on an open document, the pointer stays null and the custom part is
        // left out.
        step([&] { custom = &sets_.item(kCustomSet); });
        if (!custom)
            return;
        if (options_.closedFile) {
            // The count is taken before the loop because stamps are deleted during it. A deletion
            // moves the following items down, so number stays in place then: with three items and
            // a stamp at 1, the third is read at 1 too.
            const int count = custom->count();
            int number = first_;
            for (int examined = 0; examined < count; ++examined) {
                if (readCustomItem(*custom, custom->item(number)))
                    ++number;
            }
            return;
        }
        // Each item has its own step, so one bad value does not stop the items after it.
        for (int number = first_; number < first_ + custom->count(); ++number)
            step([&] { readCustomItem(*custom, custom->item(number)); });
    }

    // Reads one custom item; false when it was deleted as a dispatch stamp.
    bool readCustomItem(cad::PropertySet& custom, cad::PropertyItem& item)
    {
        // Family names are compared with their letter case; "hauptmerkmal a" therefore ends up
        // among the user-defined items.
        const QString name = item.name();
        for (int i = 0; i < records::kMainValues; ++i) {
            if (name == characteristicName(i)) {
                record_.Hauptmerkmal[i] = valueText(item.value());
                return true;
            }
            if (name == mainValueName(i)) {
                record_.Hauptwert[i] = number(item.value());
                return true;
            }
            if (name == valueNameName(i)) {
                record_.Alias[i] = valueText(item.value());
                return true;
            }
        }
        if (name.startsWith(kRevisionPrefix)) {
            readRevisionItem(name, valueText(item.value()));
            return true;
        }
        if (name.startsWith(kZusDokuPrefix)) {
            readZusDokuItem(name, valueText(item.value()));
            return true;
        }
        return readOtherItem(custom, item, name);
    }

    // A value as a number; in the import's reading a value that is no number is 0.
    double number(const QVariant& value) const
    {
        // Used for the status and the main values.
        if (!options_.importReading)
            return valueNumber(value);
        try {
            return valueNumber(value);
        } catch (const runtime::Error&) {
            return 0;
        }
    }

    // The designation of a revision item: a fixed length, or in the import's reading all
    // up to the item's part ("_Datum", "_Name", "_Text"; else up to the next "_").
    QString revisionDesignation(const QString& name) const
    {
        // Skips the nine characters of "Revision_".
        const QString rest = name.mid(9);
        if (!options_.importReading)
            return rest.left(options_.revTwoDigit ? 2 : 1);
        // Finds the earliest of the parts, so "Revision_12_Text" gives "12" whatever the length of
        // the designation. Without a known part, "Revision_K_x" gives "K".
        qsizetype end = -1;
        for (const QLatin1String part : {QLatin1String("_Datum"), QLatin1String("_Name"), QLatin1String("_Text")}) {
            const qsizetype at = rest.indexOf(part);
            if (at >= 0 && (end < 0 || at < end))
                end = at;
        }
        return end >= 0 ? rest.left(end) : rest.section(u'_', 0, 0);
    }

    void readRevisionItem(const QString& name, const QString& value)
    {
        const QString designation = revisionDesignation(name);
        const qsizetype length = designation.size();
        const int slot = revisionSlot(designation);
        // revisionSlot returns numeric designations unchecked, so "0" or "12" has to be caught
        // before it becomes an array index.
        if (slot < 1 || slot > records::kRevisionEntries) {
            if (options_.importReading)
                return;
            failOutOfRange();
        }
        records::RevisionEntry& entry = record_.Revisions[slot - 1];
        entry.Nr = designation;
        // The part begins right after the designation. With two-character designations
        // "Revision_B_Name" gives "B_" and leaves "Name", which matches no part: the entry gets
        // its Nr but no Name.
        const QString part = name.mid(9 + length);
        if (part.left(6) == QLatin1String("_Datum"))
            entry.Datum = value;
        else if (part.left(5) == QLatin1String("_Name"))
            entry.Name = value;
        else if (part.left(5) == QLatin1String("_Text"))
            entry.Text = value;
    }

    void readZusDokuItem(const QString& name, const QString& value)
    {
        // Takes only the two characters after "ZusDoku_": "ZusDoku_123" goes to slot 12, and
        // "ZusDoku_x1" is passed over without a failure.
        const QString digits = name.mid(8, 2);
        const std::optional<double> number = runtime::parseNumber(digits);
        if (!number)
            return;
        const int n = int(runtime::roundHalfEven(*number));
        if (n < 0 || n >= records::kZusDokuSlots)
            failOutOfRange();
        // When two items give the same number, the record keeps the later value while the result
        // lists both.
        record_.ZusDoku[n] = value;
        result_.zusDoku.push_back({options_.closedFile ? QString::number(n) : digits, n, value});
    }

    bool readOtherItem(cad::PropertySet& custom, cad::PropertyItem& item, const QString& name)
    {
        const QString value = valueText(item.value());
        // An open document returns here, before any deletion. A name of blanks alone is kept in
        // this case, but dropped on a closed file.
        if (!options_.closedFile) {
            if (!name.isEmpty())
                result_.custom.push_back({name, trimBlanks(value), QStringLiteral("Text")});
            return true;
        }
        if (trimBlanks(name).isEmpty())
            return true;
        // Stamps are sorted out before the limit is checked, so they take up no place in
        // BenutzDef. A caller that sets isDispatchStamp must set saveSets too, as it is called
        // without a check.
        if (options_.isDispatchStamp && options_.isDispatchStamp(name, value)) {
            custom.remove(item);
            options_.saveSets();
            // Tells readCustom that the next item now stands at this position.
            return false;
        }
        if (benutzDefCount_ >= kMaxBenutzDef)
            failOutOfRange();
        record_.BenutzDef[benutzDefCount_++] = {name, value, QStringLiteral("Text")};
        return true;
    }

    cad::PropertySets& sets_;
    records::DocumentRecord& record_;
    const ReadOptions& options_;
    int first_;
    // Index of each standard set in the collection's own counting, or -1 when the set was not
    // found.
    int found_[5] = {-1, -1, -1, -1, -1};
    int benutzDefCount_ = 0;
    ReadResult result_;
};

}  // namespace

ReadResult readProperties(cad::PropertySets& sets, records::DocumentRecord& record, const ReadOptions& options)
{
    return Reader(sets, record, options).run();
}

}  // namespace fileprops

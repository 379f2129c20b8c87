/*
 * Writes the differences between the record as loaded and the record as edited into a file's
 * property sets and then saves them. Saver walks the fields; where two values differ it sets, adds
 * or removes the matching item and copies the edited value into the loaded side.
 * SaveFileProperties gives it a copy of the loaded record and takes that copy over only after the
 * save succeeded. After a failure the caller's record is therefore unchanged, and the next attempt
 * finds the same differences again.
 */
#include "brenvik/fileprops/SaveFileProperties.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "platform/cad/PropertySchema.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace fileprops {

namespace {

const QString kSaveFailureTitle = QStringLiteral("Speichern der Eigenschaften");
// Joined with line breaks into one message; the empty entries become blank lines.
const QStringList kSaveFailureLines = {
    QStringLiteral("Fehler beim Speichern der Eigenschaften in die Solid Edge-Datei!"),
    QString(),
    QStringLiteral("Mögliche Ursache:"),
    QStringLiteral("- Eine Änderung bei den Eigenschaften, nach einem vorangegangenen Speichern,"),
    QStringLiteral("   kann nicht mehr automatisch gesichert werden."),
    QString(),
    QStringLiteral("   Sie müssen die Änderung erneut bearbeiten."),
    QStringLiteral("- Der Eintrag bei den Eigenschaften ist gesperrt. Überprüfen Sie die Datei."),
    QString(),
    QStringLiteral("Hinweis:"),
    QStringLiteral("Kelvana speichert beim Wechsel der Solid Edge-Umgebung die Eigenschaften"),
    QStringLiteral("automatisch. Eine gemischte Arbeitsweise (eigenes Speichern und automatisches"),
    QStringLiteral("Speichern) ist innerhalb des gleichen Dokuments nicht möglich."),
};

// Holds references to the target's sets and to both records, so these must outlive it. It is made
// for a single run; an exception from a property call leaves run() at that point, and later fields
// are not visited.
class Saver {
public:
    // The set of user-defined properties is looked up once here, since most of the steps write to
    // it.
    Saver(const PropertyTarget& target, records::DocumentRecord& loaded, const records::DocumentRecord& edited)
        : sets_(target.sets), loaded_(loaded), edited_(edited), first_(target.sets.firstIndex()),
          custom_(sets_.item(kCustomSet))
    {
    }

    void run()
    {
        standard(QString::fromUtf16(cad::sets::Summary), 0, &records::DocumentRecord::Titel);
        standard(QString::fromUtf16(cad::sets::Summary), 1, &records::DocumentRecord::Thema);
        standard(QString::fromUtf16(cad::sets::Summary), 3, &records::DocumentRecord::Stichwoerter);
        standard(QString::fromUtf16(cad::sets::Summary), 4, &records::DocumentRecord::Kommentar);
        standard(QString::fromUtf16(cad::sets::DocumentSummary), 0, &records::DocumentRecord::Kategorie);
        standard(QString::fromUtf16(cad::sets::DocumentSummary), 9, &records::DocumentRecord::Manager);
        standard(QString::fromUtf16(cad::sets::DocumentSummary), 10, &records::DocumentRecord::Firma);
        for (int i = 0; i < records::kMainValues; ++i)
            customText(characteristicName(i), loaded_.Hauptmerkmal[i], edited_.Hauptmerkmal[i]);
        for (int i = 0; i < records::kMainValues; ++i)
            mainValue(i);
        for (int i = 0; i < records::kMainValues; ++i)
            customText(valueNameName(i), loaded_.Alias[i], edited_.Alias[i]);
        material();
        project();
        for (int r = 0; r < records::kRevisionEntries; ++r)
            revision(loaded_.Revisions[r], edited_.Revisions[r]);
        for (int n = 0; n < records::kZusDokuSlots; ++n)
            zusDoku(n);
    }

private:
    // The built-in properties are addressed by position, counted from the collection's first
    // index: with a first index of 1, offset 3 is item 4. The member pointer lets one method serve
    // each of these text fields.
    void standard(const QString& set, int offset, QString records::DocumentRecord::*field)
    {
        if (loaded_.*field == edited_.*field)
            return;
        sets_.item(set).item(first_ + offset).setValue(edited_.*field);
        loaded_.*field = edited_.*field;
    }

    // Adds the item with a value, or removes it when the value is empty.
    void addOrRemove(const QString& name, const QString& value)
    {
        // Callers come here only after finding a difference, so an empty value means that the
        // loaded record held one and there is an item to remove. The same add serves new and
        // changed values.
        if (!value.isEmpty())
            custom_.add(name, value);
        else
            DeleteCustomItem(custom_, custom_.item(name));
    }

    void customText(const QString& name, QString& loaded, const QString& edited)
    {
        if (loaded == edited)
            return;
        addOrRemove(name, edited);
        loaded = edited;
    }

    void mainValue(int i)
    {
        if (sameMainValue(loaded_.Hauptwert[i], edited_.Hauptwert[i]))
            return;
        // Zero stands for no value: changing 12.5 to 0 removes the item instead of writing "0",
        // while changing it to 7 writes the number as text.
        addOrRemove(mainValueName(i), edited_.Hauptwert[i] != 0 ? runtime::formatNumber(edited_.Hauptwert[i]) : QString());
        loaded_.Hauptwert[i] = edited_.Hauptwert[i];
    }

    void material()
    {
        const int type = edited_.DocType;
        // For other document types a changed material is neither written nor marked as taken over,
        // and the set it belongs to is not even looked up.
        if (loaded_.Material == edited_.Material || (type != 1 && type != 4 && type != 6))
            return;
        sets_.item(QString::fromUtf16(cad::sets::MechanicalModeling)).item(first_).setValue(edited_.Material);
        loaded_.Material = edited_.Material;
    }

    void project()
    {
        cad::PropertySet& project = sets_.item(QString::fromUtf16(cad::sets::Project));
        // An emptied document number is not written, so the file keeps its old one; the same holds
        // for the revision below. The project, in contrast, can be emptied.
        if (!edited_.DokuBez.isEmpty() && loaded_.DokuBez != edited_.DokuBez) {
            // The item can go by either of two names. When the second fails as well, the exception
            // leaves the method and the whole save fails.
            try {
                project.item(kDocumentNumber).setValue(edited_.DokuBez);
            } catch (const std::exception&) {
                project.item(kDocumentNumberGerman).setValue(edited_.DokuBez);
            }
            loaded_.DokuBez = edited_.DokuBez;
        }
        if (!edited_.RevBez.isEmpty() && loaded_.RevBez != edited_.RevBez) {
            project.item(kRevision).setValue(edited_.RevBez);
            loaded_.RevBez = edited_.RevBez;
        }
        if (loaded_.Projekt != edited_.Projekt) {
            // Tries two names like the document number, but a failure under both does not stop the
            // save.
            try {
                project.item(kProjectName).setValue(edited_.Projekt);
            } catch (const std::exception&) {
                try {
                    project.item(kProjectNameGerman).setValue(edited_.Projekt);
                } catch (const std::exception&) {
                    // A document that takes the project under neither name goes without it.
                }
            }
            loaded_.Projekt = edited_.Projekt;
        }
    }

    // One slot of the revision list, told apart by whether its number is filled on each side:
    // newly filled, emptied, or otherwise compared value by value. A revision is stored as three
    // items whose names contain its number.
    void revision(records::RevisionEntry& loaded, const records::RevisionEntry& edited)
    {
        const QString datum = QStringLiteral("_Datum");
        const QString name = QStringLiteral("_Name");
        const QString text = QStringLiteral("_Text");
        if (!edited.Nr.isEmpty() && loaded.Nr.isEmpty()) {
            // A new revision gets its three items even where the name or text is empty.
            custom_.add(revisionItemName(edited.Nr, datum), revisionDateValue(edited.Datum));
            custom_.add(revisionItemName(edited.Nr, name), edited.Name);
            custom_.add(revisionItemName(edited.Nr, text), edited.Text);
            loaded = edited;
        } else if (edited.Nr.isEmpty() && !loaded.Nr.isEmpty()) {
            // The names are built from the loaded number, because the edited one is empty in this
            // branch.
            for (const QString& part : {datum, name, text})
                DeleteCustomItem(custom_, custom_.item(revisionItemName(loaded.Nr, part)));
            loaded = records::RevisionEntry();
        } else {
            // A value is rewritten only where the loaded row had one (the date: a number). The
            // list shows a date by its day, so a date of that same day stays as the file holds it.
            if (!loaded.Nr.isEmpty() && !sameRevisionDate(loaded.Datum, edited.Datum)) {
                custom_.add(revisionItemName(edited.Nr, datum), revisionDateValue(edited.Datum));
                loaded.Datum = edited.Datum;
            }
            // Shared by name and text. The loaded value is passed by reference, so the update
            // reaches the loaded record itself.
            const auto update = [&](const QString& part, QString& loadedValue, const QString& editedValue) {
                if (loadedValue.isEmpty() || loadedValue == editedValue)
                    return;
                custom_.add(revisionItemName(edited.Nr, part), editedValue);
                loadedValue = editedValue;
            };
            update(name, loaded.Name, edited.Name);
            update(text, loaded.Text, edited.Text);
        }
    }

    void zusDoku(int n)
    {
        QString& loaded = loaded_.ZusDoku[n];
        const QString& edited = edited_.ZusDoku[n];
        if (loaded == edited)
            return;
        if (!edited.isEmpty()) {
            custom_.add(zusDokuName(n), edited);
            loaded = edited;
            return;
        }
        // Uses find, which gives null for an absent item, so a slot without an item in the file
        // does not stop the save; its loaded text then stays as it was.
        if (cad::PropertyItem* item = custom_.find(zusDokuName(n))) {
            DeleteCustomItem(custom_, *item);
            loaded.clear();
        }
    }

    // The order of these members matters: custom_ is initialised through sets_, which must
    // therefore be declared before it.
    cad::PropertySets& sets_;
    records::DocumentRecord& loaded_;
    const records::DocumentRecord& edited_;
    int first_;
    cad::PropertySet& custom_;
};

}  // namespace

bool TakesPropertyWrites(const BrenvikState& state, const records::DocumentRecord& loaded)
{
    // Tests the status as loaded, not as edited: a document loaded with status 2 can still be
    // saved when the edit raises it, while one loaded with status 3 is refused.
    return !state.CurrentReadOnly && loaded.Status <= 2;
}

bool SaveFileProperties(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& loaded,
                        const records::DocumentRecord& edited)
{
    // This false comes without a message, unlike the one after a failure; callers can ask
    // TakesPropertyWrites to tell the two apart.
    if (!TakesPropertyWrites(state, loaded))
        return false;
    try {
        // The fields count as taken over only once the file holds them.
        records::DocumentRecord written = loaded;
        // Built inside the try block, because its constructor already reads from the property sets
        // and can fail.
        Saver(target, written, edited).run();
        target.save();
        // Reached only when both the writes and the save went through without an exception.
        loaded = written;
        return true;
    } catch (const std::exception&) {
        // The busy state is ended and the main window focused before the message is shown. The
        // text is fixed and does not include the caught error.
        state.ui->setBusy(false);
        state.ui->focus(state.MainWindow);
        state.ui->inform(kSaveFailureTitle, kSaveFailureLines.join(QStringLiteral("\r\n")), ui::Icon::Warning);
        return false;
    }
}

}  // namespace fileprops

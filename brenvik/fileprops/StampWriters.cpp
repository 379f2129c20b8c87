/*
 * Stamps number, revision, status, author, dates and revision entries into the property sets of
 * CAD files, both through a PropertyTarget and on an open document. The exported writers combine
 * small helpers that change single properties, and seven of them run their steps inside
 * writeOrReport, which turns an exception into a message and a false result. In those seven the
 * save is the last step, so a step that throws keeps the save from being reached. AddZusDokuToFile
 * and WriteCreationDate open the file by its path themselves, and WriteCreatedProperties leaves
 * the save to its caller.
 */
#include "brenvik/fileprops/StampWriters.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QDateTime>

#include <exception>

namespace fileprops {

namespace {

using records::kLineBreak;

// Returns a reference into sets, so nothing is copied and a setValue() on an item of the result
// changes the caller's sets. The name must end in a null character, since fromUtf16() is given no
// length.
cad::PropertySet& setOf(cad::PropertySets& sets, const char16_t* name)
{
    return sets.item(QString::fromUtf16(name));
}

// Runs the writer; a failure is reported under the writer's title and text.
template <typename Write>
bool writeOrReport(BrenvikState& state, const QString& title, const QString& text, Write write)
{
    // Only exceptions derived from std::exception are turned into false; others pass through to
    // the caller. Steps that write() finished before the throw are not undone here.
    try {
        write();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, title, text, caught);
        return false;
    }
}

// Works on the custom set and picks items by name through isRevisionHistoryName(), so other custom
// items stay. The caller has to save afterwards.
void removeRevisionHistory(BrenvikState& state, cad::PropertySets& sets)
{
    cad::PropertySet& custom = sets.item(kCustomSet);
    // After a removal the number stays, because the next item moves into the freed position;
    // advancing would skip it. With firstIndex() 1 and three items, removing number 2 brings the
    // old item 3 to number 2, and the limit, worked out anew on each pass, drops from 4 to 3.
    for (int number = sets.firstIndex(); number < sets.firstIndex() + custom.count();) {
        if (isRevisionHistoryName(custom.item(number).name()))
            custom.remove(number);
        else
            ++number;
    }
    // The lists held in memory are emptied along with the file's items; otherwise both records
    // would still show entries that the set no longer has.
    state.CurrentDocument.Revisions.fill({});
    state.EditedDocument.Revisions.fill({});
}

// The user becomes the file's last author ("Last Author" of the summary set): the user made
// the file, as a new revision, a copy or a new document.
void setLastAuthor(BrenvikState& state, cad::PropertySets& sets)
{
    // Positions are offsets from firstIndex(), so the same code serves sets that count from 0 and
    // from 1: the item here is number 6 in the first case and number 7 in the second.
    setOf(sets, cad::sets::Summary).item(sets.firstIndex() + 6).setValue(state.UserName);
}

// The revision's entry names the user, who is then the file's last author too.
void addRevisionEntry(BrenvikState& state, cad::PropertySets& sets, const QString& revision, const QString& note)
{
    cad::PropertySet& custom = sets.item(kCustomSet);
    // An entry is three custom items that share the revision in their names, such as
    // Revision_C_Datum, Revision_C_Name and Revision_C_Text. The date goes in as a date-time
    // value, not as text. The existing items are not searched for the same names first.
    custom.add(revisionItemName(revision, QStringLiteral("_Datum")), runtime::Clock::now());
    custom.add(revisionItemName(revision, QStringLiteral("_Name")), state.UserName);
    custom.add(revisionItemName(revision, QStringLiteral("_Text")), note);
    setLastAuthor(state, sets);
}

// The user as the author and the last author.
void setAuthor(BrenvikState& state, cad::PropertySets& sets)
{
    setOf(sets, cad::sets::Summary).item(sets.firstIndex() + 2).setValue(state.UserName);
    setLastAuthor(state, sets);
}

void setAuthorAndCreation(BrenvikState& state, cad::PropertySets& sets)
{
    setAuthor(state, sets);
    // The creation date is addressed by position here, while WriteCreationDate addresses it by
    // name. It takes the current time, so this helper belongs to writers for which the file counts
    // as newly made.
    setOf(sets, cad::sets::Summary).item(sets.firstIndex() + 10).setValue(runtime::Clock::now());
}

// The status item of the file object (position 2) set to 0 when it is not 0.
void clearStatus(cad::PropertySets& sets)
{
    cad::PropertyItem& status = setOf(sets, cad::sets::ExtendedSummary).item(sets.firstIndex() + 1);
    // A status that already reads as 0 is not written again.
    if (status.value().toInt() != 0)
        status.setValue(0);
}

// Finds the items by name, unlike WriteNumberRevisionStatus, which goes by position. The English
// name of the number is tried first and the German one only when that throws. A failure under both
// names is swallowed, so the calling writer can still return true with the old number in place. A
// failure at the revision is not caught here and reaches writeOrReport.
void writeNumberByName(cad::PropertySets& sets, const QString& documentName, const QString& revision)
{
    cad::PropertySet& project = setOf(sets, cad::sets::Project);
    try {
        project.item(kDocumentNumber).setValue(documentName);
    } catch (const std::exception&) {
        try {
            project.item(kDocumentNumberGerman).setValue(documentName);
        } catch (const std::exception&) {
            // The number stays as it was; the revision below is still written.
        }
    }
    project.item(kRevision).setValue(revision);
}

// Sets the custom item, or adds it when there is none; false when neither works.
bool setOrAdd(cad::PropertySet& custom, const QString& name, const QString& value)
{
    // Setting comes first, so an existing item keeps its place and gets the new value. Any
    // std::exception from it, not just a missing item, leads on to the attempt to add.
    try {
        custom.item(name).setValue(value);
        return true;
    } catch (const std::exception&) {
    }
    try {
        custom.add(name, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Leaves number, revision and status as they are. WriteNumberRevisionStatus with newRevision false
// also removes the history, but stamps just the last author, not the author or the creation date.
bool DeleteRevisionHistoryOnCopy(BrenvikState& state, const PropertyTarget& target)
{
    return writeOrReport(state, startup::kModuleErrorTitle,
                         QStringLiteral("Fehler beim Löschen Revision bei Kopie einer Solid Edge-Datei!"), [&] {
                             setAuthorAndCreation(state, target.sets);
                             removeRevisionHistory(state, target.sets);
                             target.save();
                         });
}

// Adds the entry and the last author only; the file's own revision property is not changed here,
// as it is in WriteReplacePartNote.
bool AddRevisionEntry(BrenvikState& state, const PropertyTarget& target, const QString& revision, const QString& note)
{
    return writeOrReport(state, startup::kModuleErrorTitle,
                         QStringLiteral("Fehler beim Eintrag der Änderung bei der Revision einer Solid Edge-Datei!"),
                         [&] {
                             addRevisionEntry(state, target.sets, revision, note);
                             target.save();
                         });
}

bool WriteNumberRevisionStatus(BrenvikState& state, const PropertyTarget& target, const QString& documentName,
                               const QString& revision, bool newRevision)
{
    const QString text = QStringLiteral("Fehler beim Schreiben der Eigenschaft Doku.-Bez., Rev.-Bez,") + kLineBreak
                         + QStringLiteral("Status=0, Löschen Revision") + kLineBreak
                         + QStringLiteral("einer vorhandenen Solid Edge-Datei!");
    return writeOrReport(state, startup::kModuleErrorTitle, text, [&] {
        cad::PropertySet& project = setOf(target.sets, cad::sets::Project);
        // Number and revision are the first two items of the project set: with firstIndex() 0 they
        // are items 0 and 1, with firstIndex() 1 items 1 and 2.
        project.item(target.sets.firstIndex()).setValue(documentName);
        project.item(target.sets.firstIndex() + 1).setValue(revision);
        clearStatus(target.sets);
        setLastAuthor(state, target.sets);
        // For a new revision the old entries stay and no new one is written; AddRevisionEntry does
        // that as a step of its own.
        if (!newRevision)
            removeRevisionHistory(state, target.sets);
        target.save();
    });
}

// The document name is accepted but not used, which is why the parameter has no name.
bool WriteReplacePartNote(BrenvikState& state, const PropertyTarget& target, const QString&, const QString& revision,
                          const QString& note)
{
    const QString text = QStringLiteral("Fehler beim Schreiben Text der Änderung bei 'Teil ersetzen',") + kLineBreak
                         + QStringLiteral("in eine vorhandenen Solid Edge-Datei!");
    return writeOrReport(state, QStringLiteral("Teil ersetzen"), text, [&] {
        // Offset 1 is the revision. The number at offset 0 is left out on purpose of the
        // replacement, which keeps the file's identity.
        setOf(target.sets, cad::sets::Project).item(target.sets.firstIndex() + 1).setValue(revision);
        clearStatus(target.sets);
        addRevisionEntry(state, target.sets, revision, note);
        target.save();
    });
}

// Changes neither the creation date nor the revision history, in contrast to
// WriteNumberIntoActiveFile.
bool WriteNumberIntoTemplate(BrenvikState& state, cad::Document& document, const QString& documentName,
                             const QString& revision)
{
    const QString text = QStringLiteral("Fehler beim Schreiben der Eigenschaften Doku.-Bez., Rev.-Bez") + kLineBreak
                         + QStringLiteral("in die Template einer aktiven SE-Datei!");
    return writeOrReport(state, startup::kModuleErrorTitle, text, [&] {
        writeNumberByName(document.properties(), documentName, revision);
        setAuthor(state, document.properties());
        document.saveProperties();
    });
}

bool WriteNumberIntoActiveFile(BrenvikState& state, cad::Document& document, const QString& documentName,
                               const QString& revision, bool newRevision, const QString& note)
{
    const QString text = QStringLiteral("Fehler beim Schreiben der Eigenschaften") + kLineBreak
                         + QStringLiteral("Doku.-Bez., Rev.-Bez in die aktive SE-Datei!");
    return writeOrReport(state, startup::kModuleErrorTitle, text, [&] {
        cad::PropertySets& sets = document.properties();
        writeNumberByName(sets, documentName, revision);
        setAuthorAndCreation(state, sets);
        // Exactly one branch runs: a new revision keeps its earlier entries and gains one with the
        // note, while a copy loses them and the note goes unused. The status is not touched in
        // either case.
        if (newRevision)
            addRevisionEntry(state, sets, revision, note);
        else
            removeRevisionHistory(state, sets);
        document.saveProperties();
    });
}

// Works in two passes: the first looks for the document, the second opens the file again to add
// it. A failure in the first pass is reported and ends the call, a failure in the second is
// silent.
void AddZusDokuToFile(BrenvikState& state, const QString& filePath, const QString& documentPath)
{
    // The send flag is taken off both sides of the comparison, so a document listed with another
    // flag still counts as present. The item added below stores documentPath as passed in.
    const QString wanted = withoutSendFlag(documentPath);
    try {
        std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
        file->open(filePath, true);
        cad::PropertySet& custom = file->item(kCustomSet);
        // The numbers start at 0 because this file object is opened here directly, without the
        // firstIndex() of a PropertySets.
        for (int number = 0; number < custom.count(); ++number) {
            const cad::PropertyItem& item = custom.item(number);
            if (item.name().startsWith(kZusDokuPrefix)
                && withoutSendFlag(valueText(item.value())) == wanted)
                return;
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow,
                               QStringLiteral("Speichern des zusätzlichen Dokuments in der SE-Datei"),
                               QStringLiteral("Fehler beim Speichern des zusätzlichen Dokuments in der SE-Datei!"),
                               caught);
        return;
    }
    try {
        // The file object of the first pass is gone by now, as its unique_ptr ended with the try
        // block, so the file is not held twice.
        std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
        file->open(filePath, false);
        cad::PropertySet& custom = file->item(kCustomSet);
        // The lowest unused number wins, so gaps are filled: with 0, 1 and 3 taken, the document
        // goes to 2. When all 100 names are in use the loop ends without a save.
        for (int n = 0; n < 100; ++n) {
            if (!custom.find(zusDokuName(n))) {
                custom.add(zusDokuName(n), documentPath);
                file->save();
                return;
            }
        }
    } catch (const std::exception&) {
        // The file then holds no new item; the list on the workbench still names the document.
    }
}

// Sets author and last author but leaves the creation date alone.
bool WriteNewDocumentAuthor(BrenvikState& state, const PropertyTarget& target)
{
    return writeOrReport(state, startup::kModuleErrorTitle,
                         QStringLiteral("Fehler beim Schreiben des Autors in die neue Solid Edge-Datei!"), [&] {
                             setAuthor(state, target.sets);
                             target.save();
                         });
}

// A failure gives no message, so the result is the caller's only sign of it.
bool WriteCreationDate(BrenvikState& state, const QString& path, const QDateTime& moment)
{
    try {
        std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
        file->open(path, false);
        file->item(QString::fromUtf16(cad::sets::Summary)).item(QStringLiteral("Creation Date")).setValue(moment);
        file->save();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void WriteCreatedProperties(BrenvikState& state, cad::PropertySets& sets)
{
    bool written = false;
    try {
        cad::PropertySet& custom = sets.item(kCustomSet);
        // The date is tried only after the name was written, and one failure of either leads to
        // the warning. If the name succeeds and the date fails, the name stays in the set. The
        // date is stored as text, for example 17.12.26.
        written = setOrAdd(custom, kCreatedName, state.UserName)
                  && setOrAdd(custom, kCreatedDate, runtime::dateText(runtime::Clock::now().date()));
    } catch (const std::exception&) {
    }
    if (written)
        return;
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("Name und Datum 'Erstellt'"),
                     QStringLiteral("Die benutzerdef. Eigenschaften für 'Erstellt' konnten nicht") + kLineBreak
                         + QStringLiteral("eingtragen werden!"),
                     ui::Icon::Warning);
}

}  // namespace fileprops

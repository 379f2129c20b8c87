// The revisions page: the revisions of a document name with a change text, as created or
// as last edited, and whether a name has further revisions at all.

#include "tormida/infopages/InfoPages.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/infopages/TableNames.h"
#include "tormida/startup/TormidaState.h"

#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

namespace infopages {

// Counts distinct revision names, so several records of the same revision count once: "0" and "0"
// give false, "0" and "1" give true. A failure is reported and also gives false.
bool InfoPages::HasRevisions(const QString& table, const QString& dokuBez)
{
    try {
        db::Recordset revisions(state_.DbConnection,
                                QStringLiteral("SELECT DISTINCT RevBez FROM %1 WHERE DokuBez = ?")
                                    .arg(checkedDocumentTable(table)),
                                {dokuBez}, db::LockType::ReadOnly);
        return revisions.recordCount() > 1;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Prüfen auf Revisionen vorhanden"),
                               QStringLiteral("Fehler beim prüfen, ob Revisionen vorhanden!"), caught);
        return false;
    }
}

// Only the two fixed column pairs and a checked table name are formatted into the statement; the
// document name is bound, so a quote in it does no harm. The table check lies inside the try
// block, so an unknown table is reported like a failed query.
void InfoPages::InfoRevision(const QString& table, const QString& dokuBez)
{
    try {
        const bool created = OpRevErstBearb[0]->isChecked();
        const QString dateColumn = created ? QStringLiteral("Erstellt") : QStringLiteral("Geaendert");
        const QString personColumn = created ? QStringLiteral("Autor") : QStringLiteral("Bearbeiter");
        // The condition drops empty change texts and NULL ones too, since a comparison with NULL
        // is not true. RevBez is sorted as text, which puts "10" before "2".
        db::Recordset source(state_.DbConnection,
                             QStringLiteral("SELECT DISTINCT RevBez, %1, %2, Aenderung FROM %3 WHERE DokuBez = ? "
                                            "AND Aenderung NOT LIKE '' ORDER BY RevBez")
                                 .arg(dateColumn, personColumn, checkedDocumentTable(table)),
                             {dokuBez}, db::LockType::ReadOnly);
        auto list = std::make_unique<db::Recordset>();
        // The field names stay the same for both options, so with "Revision erstellt" the fields
        // Geaendert and Bearbeiter carry the creation date and the author.
        for (const char* field : {"RevBez", "Geaendert", "Bearbeiter", "Aenderung"})
            list->appendField(QString::fromLatin1(field), db::FieldType::Text);
        list->open();
        for (source.moveFirst(); !source.eof(); source.moveNext()) {
            const db::Field date = source[dateColumn];
            // One row without a usable date gives up the whole list: the exception skips the bind,
            // and the grid keeps what it showed before.
            if (date.isNull() || !date.value().toDateTime().isValid())
                throw std::runtime_error("Das Datum der Revision ist kein Datum.");
            const QDateTime when = date.value().toDateTime();
            list->addNew();
            (*list)[QStringLiteral("RevBez")].setValue(source[QStringLiteral("RevBez")].textOrEmpty());
            (*list)[QStringLiteral("Geaendert")].setValue(when == runtime::zeroDate() ? QString()
                                                                                      : runtime::dateText(when.date()));
            (*list)[QStringLiteral("Bearbeiter")].setValue(source[personColumn].textOrEmpty());
            (*list)[QStringLiteral("Aenderung")].setValue(source[QStringLiteral("Aenderung")].textOrEmpty());
            list->update();
        }
        list->moveFirst();
        bindGrid(DataGridRevision, std::move(list));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Ermitteln der Revisionen"),
                               QStringLiteral("Fehler beim Ermitteln der Revisionen!"), caught);
    }
}

void InfoPages::OpRevErstBearbClick()
{
    const int tab = browser_.SSTabDGDoku->currentIndex();
    // currentIndex is −1 when there is no tab, and the index must fit both the table designs and
    // the eight document records.
    if (tab < 0 || tab > 7)
        return;
    InfoRevision(browser::tableDesigns().at(size_t(tab)).table, browser_.BrowserDocumentRecord[size_t(tab)].DokuBez);
}

}  // namespace infopages

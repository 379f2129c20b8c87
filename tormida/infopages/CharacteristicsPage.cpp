// The main characteristics and values page: characteristics A and B, the structure path
// C to G with the level of its template drawing marked, and the main values with names.

#include "tormida/infopages/InfoPages.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "tormida/browser/BrowserDocument.h"
#include "tormida/filterdialog/TemplateDrawing.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>

namespace infopages {

namespace characteristicspage {

// One filler for each column, in the order Bezeichn, Inhalt, Benennung. The first has 7
// characters, the same length as the six blanks and letter of a designation.
const QString kSeparator[3] = {QString(7, u'#'), QString(28, u'#'), QString(26, u'#')};

// Builds the list in memory, without a query. Filled and cleared pages both start from it, so the
// grid has the same three columns either way.
std::unique_ptr<db::Recordset> emptyList()
{
    auto list = std::make_unique<db::Recordset>();
    for (const char* field : {"Bezeichn", "Inhalt", "Benennung"})
        list->appendField(QString::fromLatin1(field), db::FieldType::Text);
    list->open();
    return list;
}

void appendRow(db::Recordset& list, const QString& name, const QString& content, const QString& naming)
{
    list.addNew();
    list[QStringLiteral("Bezeichn")].setValue(name);
    list[QStringLiteral("Inhalt")].setValue(content);
    list[QStringLiteral("Benennung")].setValue(naming);
    list.update();
}

// "      A": six blanks and the letter.
QString designation(char16_t letter)
{
    return QString(6, u' ') + QChar(letter);
}

}  // namespace characteristicspage

// Looks for the drawing of the longest path first and drops the last level after each miss. With C
// and D filled and E empty, depth is 2: the path C, D is tried, then C alone. A hit on C, D puts
// the mark in marks[1], the row of D. A record without C has depth 0 and gets neither search nor
// mark.
QString InfoPages::templateOfPath(const browser::BrowserDocument& record, std::array<QString, 5>& marks)
{
    // The structure path runs from C to the last level before the first empty one.
    int depth = 0;
    // Hauptmerkmal[2] is C, so level 0 here is the third characteristic. The depth test comes
    // first and keeps the index at 6 or below. A filled level behind a gap is ignored.
    while (depth < 5 && !record.Hauptmerkmal[size_t(2 + depth)].isEmpty())
        ++depth;
    QStringList path;
    for (int level = 0; level < depth; ++level)
        path << record.Hauptmerkmal[size_t(2 + level)];
    for (int level = depth; level >= 1; --level) {
        int count = 0;
        const QString found =
            filterdialog::FindTemplateDrawing(state_.DbConnection, *state_.ui, state_.MainWindow, path.mid(0, level), count);
        // Set on each try, so the label ends with the result of the last search, which may be
        // empty.
        LblPfadDateiVorlage->setText(found);
        // Level 1 ends the search in any case: C gets the mark even when no drawing was found.
        if (!found.isEmpty() || level == 1) {
            marks[size_t(level - 1)] = QStringLiteral("Vorlage");
            return found;
        }
    }
    return QString();
}

// Builds 16 rows in a fixed order: A and B, a separator, C to G, a separator, then the values a to
// g. Empty characteristics keep their row, so a row's position does not depend on the record.
void InfoPages::InfoMerkWert(const browser::BrowserDocument& record)
{
    using characteristicspage::appendRow;
    using characteristicspage::designation;
    using characteristicspage::kSeparator;
    try {
        std::unique_ptr<db::Recordset> list = characteristicspage::emptyList();
        appendRow(*list, designation(u'A'), record.Hauptmerkmal[0], QString());
        appendRow(*list, designation(u'B'), record.Hauptmerkmal[1], QString());
        // Cleared before the search, because a record without C skips templateOfPath and would
        // otherwise keep the path of the previous one.
        LblPfadDateiVorlage->clear();
        std::array<QString, 5> marks;
        if (!record.Hauptmerkmal[2].isEmpty())
            templateOfPath(record, marks);
        appendRow(*list, kSeparator[0], kSeparator[1], kSeparator[2]);
        for (size_t level = 0; level < 5; ++level)
            appendRow(*list, designation(u'C' + char16_t(level)), record.Hauptmerkmal[2 + level], marks[level]);
        appendRow(*list, kSeparator[0], kSeparator[1], kSeparator[2]);
        for (size_t value = 0; value < 7; ++value)
            appendRow(*list, designation(u'a' + char16_t(value)),
                      runtime::formatNumber(record.Hauptwert[value], 3, runtime::Grouping::Thousands), record.Alias[value]);
        // Appending leaves the list on its last row, so it is moved back before the grid takes
        // ownership.
        list->moveFirst();
        bindGrid(DataGridMerkWert, std::move(list));
        // Reached only when the grid was bound; an exception above skips it.
        markFilled(KeptCharacteristics);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Erstellen der Informationen"),
                               QStringLiteral("Fehler beim Erstellen der Informationen\r\nfür Hauptmerkmale und Hauptwerte!"),
                               caught);
    }
}

// Binds a list with columns but no rows. The template path label is not touched here.
void InfoPages::ClearInfoMerkWert()
{
    try {
        bindGrid(DataGridMerkWert, characteristicspage::emptyList());
        markFilled(KeptCharacteristics);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Löschen der Informationen"),
                               QStringLiteral("Fehler beim Löschen der Informationen\r\nfür Hauptmerkmale und Hauptwerte!"),
                               caught);
    }
}

}  // namespace infopages

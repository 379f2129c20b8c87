// Tormida as one workstation of the several-workstations test: the parts table loaded
// and filtered again and again, and documents deleted with their rows through the
// browser's deletion. Runs only when that test starts it.

#include "platform/db/Recordset.h"
#include "tormida/browser/BrowserTest.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/workflow/DocumentDeletion.h"
#include "testing/database/SharedDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

namespace {

class TormidaWorkstation : public BrowserTest {};

// Whether the finder may delete the document now: every third import, and every fourth
// written part once the creator has written two parts more (its check-in/out is done).
bool chosenForDeletion(const QString& base, int highestWritten)
{
    static const QRegularExpression pattern(QStringLiteral("^([BQ])(\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(base);
    if (!match.hasMatch())
        return false;
    const int number = match.captured(2).toInt();
    if (match.captured(1) == QLatin1String("Q"))
        return number % 3 == 0;
    return number % 4 == 0 && number + 2 <= highestWritten;
}

TEST_F(TormidaWorkstation, DISABLED_FiltersAndDeletesOnTheSharedDatabase)
{
    const std::optional<db::Connection> shared = shared_database::openShared();
    ASSERT_TRUE(shared.has_value());
    connection = *shared;
    state.DbConnection = connection;
    state.DbPath = connection.path();
    state.ComputerName = QStringLiteral("PC1");
    state.ForwardOn = 1;
    state.StatusDeleteRight.fill(6);
    browser().load();
    browser().SSTabDGDoku->setCurrentIndex(0);
    QSet<QString> deleted;
    const shared_database::Deadline deadline;
    while (deadline.running()) {
        browser().loadTable(1);
        db::Recordset& parts = *state.TypeRecordset[0];
        parts.setFilter(QStringLiteral("Dateiname Like 'B*' OR Dateiname Like 'Q*'"));
        int highestWritten = 0;
        QList<SelectedDocumentRecord> candidates;
        for (parts.moveFirst(); !parts.eof(); parts.moveNext()) {
            SelectedDocumentRecord document;
            document.FileType = 1;
            document.DokuBez = parts["DokuBez"].textOrEmpty();
            document.RevBez = parts["RevBez"].textOrEmpty();
            document.Dateiname = parts["Dateiname"].textOrEmpty();
            document.filename = parts["filename"].textOrEmpty();
            document.Status = int16_t(parts["Status"].value().toInt());
            document.Autor = parts["Autor"].textOrEmpty();
            document.Bearbeiter = parts["Bearbeiter"].textOrEmpty();
            const QString base = document.Dateiname.section(u'.', 0, 0);
            if (base.startsWith(u'B'))
                highestWritten = std::max(highestWritten, base.mid(1).toInt());
            candidates.append(document);
        }
        for (const SelectedDocumentRecord& document : candidates) {
            const QString base = document.Dateiname.section(u'.', 0, 0);
            if (deleted.contains(base) || !chosenForDeletion(base, highestWritten))
                continue;
            state.SelectedDocument = document;
            ui.queueAnswer(ui::Answer::Ok);
            ASSERT_TRUE(workflow::DeleteDocument(state, browser(), false)) << base.toStdString();
            ASSERT_TRUE(boxShownContaining(QStringLiteral("Datensatz löschen"),
                                           QStringLiteral("aus der Datenbank gelöscht werden soll?")));
            deleted.insert(base);
            shared_database::reportCommitted(QStringLiteral("deleted"), base);
        }
        ASSERT_TRUE(noFurtherBoxes());
    }
}

}  // namespace

/*
 * Fills and empties the value labels of a detail pane from one row of a document table. A fill
 * clears the pane before it queries, so a missing row leaves no text of the previous document
 * behind. The cells then reach their labels through a column table that runs in the order of
 * PaneValue, and the status takes a further step of its own. A separate switch swaps the data
 * frame for the viewer.
 */
#include "tormida/whereused/DetailPane.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "tormida/infopages/StatusDisplay.h"
#include "tormida/infopages/TableNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QVariantList>

namespace whereused {

namespace detailpane {

// The columns of the labels in PaneValue order (the status word has none).
const std::array<const char*, kPaneValues> kColumns{"Status", "Autor",  "Erstellt", "Bearbeiter", "Geaendert",
                                                    "Manager", nullptr, "Projekt", "Material",    "Titel",
                                                    "Thema",  "Firma",  "Kategorie", "DokuBez",   "RevBez"};

QString textOf(const QVariant& value)
{
    // QVariant would turn a date-time into ISO text with the year first, so this type is formatted
    // by hand; other types take the default conversion.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return value.toString();
}

}  // namespace detailpane

void clearPaneValues(DetailPane& pane)
{
    for (QLabel* label : pane.values)
        if (label)
            label->clear();
    infopages::showStatus(pane.values[ValueStatus], pane.values[ValueStatusWord], 0);
    // The loop above tolerates absent labels, but the status label is used unchecked, so a pane
    // must have one. Clearing it last leaves it empty whatever showStatus put there.
    pane.values[ValueStatus]->clear();
}

bool fillPaneValues(DetailPane& pane, const db::Connection& connection, const QString& table,
                    const QStringList& columns, const QVariantList& values)
{
    clearPaneValues(pane);
    pane.notice->hide();
    try {
        // The values bind to the question marks in column order, so both lists must run in
        // parallel: DokuBez and RevBez give "DokuBez = ? AND RevBez = ?".
        QStringList tests;
        // The path names its file by its bytes; the key compares blind to letter case.
        for (const QString& column : columns)
            tests << (column == QLatin1String("filename") ? db::samePath(column) : column + QStringLiteral(" = ?"));
        db::Recordset row(connection,
                          QStringLiteral("SELECT DISTINCT DokuBez, RevBez, Status, Projekt, Material, Erstellt, Autor, "
                                         "Geaendert, Bearbeiter, Titel, Thema, Manager, Firma, Kategorie FROM ")
                              + infopages::checkedDocumentTable(table) + QStringLiteral(" WHERE ")
                              + tests.join(QStringLiteral(" AND ")),
                          values, db::LockType::ReadOnly);
        if (row.recordCount() == 0) {
            pane.notice->show();
            return false;
        }
        row.moveFirst();
        for (size_t value = 0; value < pane.values.size(); ++value) {
            const char* column = detailpane::kColumns[value];
            if (!column || !pane.values[value])
                continue;
            const QVariant cell = row[QString::fromLatin1(column)].value();
            if (!cell.isNull())
                pane.values[value]->setText(detailpane::textOf(cell));
        }
        // A null or non-numeric status is displayed as code 0, while the label keeps the raw text:
        // "abc" passes 0 to showStatus and still reads abc.
        const QVariant status = row[QStringLiteral("Status")].value();
        bool numeric = false;
        const int code = status.toString().toInt(&numeric);
        infopages::showStatus(pane.values[ValueStatus], pane.values[ValueStatusWord], numeric ? code : 0);
        pane.values[ValueStatus]->setText(status.isNull() ? QString() : status.toString());
        return true;
    } catch (const std::exception&) {
        // The labels stay empty; a pane's data never ends in a box.
        return false;
    }
}

void showPaneViewer(DetailPane& pane, bool shown)
{
    pane.viewer->setVisible(shown);
    pane.dataFrame->setVisible(!shown);
    if (shown)
        pane.viewer->raise();
}

}  // namespace whereused

/*
 * Builds the report's columns in a fixed sequence: shown model columns, missing key columns, the
 * newest revision's pair, drawing columns and plot columns. BuildBomColumns wraps buildSteps,
 * which reads the table section by section and makes each column through the callbacks of
 * BomColumnBuild, while one counter in BomColumnSets runs through all of them. There are two ways
 * to fail: a refusal warns, sets the abort flag and returns false, while an unusable value throws
 * and ends in the error box. Columns made before either one are not taken back.
 */
#include "brenvik/bom/BuildBomColumns.h"

#include "brenvik/bom/BomColumnTable.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <tuple>

namespace bom {

namespace buildbomcolumns {

// The error number of a missing value where one is needed.
constexpr int kInvalidUseOfNull = 94;
// The error number of a value that does not convert to the wanted type.
constexpr int kTypeMismatch = 13;

// The 44 names a model row may carry: 20 fixed ones, Hauptmerkmal_A to _G, Hauptwert_a to _g and
// BenutzDef_0 to _9. The list is made on the first call and then shared. Lookups are exact, so
// "dokubez" or "Titel " with a blank at the end does not match.
const QStringList& modelColumns()
{
    static const QStringList names = [] {
        QStringList list{QStringLiteral("DokuBez"),  QStringLiteral("RevBez"),     QStringLiteral("Dateiname"),
                         QStringLiteral("filename"), QStringLiteral("StckZahl"),   QStringLiteral("Status"),
                         QStringLiteral("Projekt"),  QStringLiteral("Material"),   QStringLiteral("Erstellt"),
                         QStringLiteral("Autor"),    QStringLiteral("Geaendert"),  QStringLiteral("Bearbeiter"),
                         QStringLiteral("Titel"),    QStringLiteral("Thema"),      QStringLiteral("Manager"),
                         QStringLiteral("Firma"),    QStringLiteral("Kategorie"),  QStringLiteral("Stichwoerter"),
                         QStringLiteral("Kommentar"), QStringLiteral("Vorlage")};
        for (char16_t letter = u'A'; letter <= u'G'; ++letter)
            list.append(QStringLiteral("Hauptmerkmal_") + QChar(letter));
        for (char16_t letter = u'a'; letter <= u'g'; ++letter)
            list.append(QStringLiteral("Hauptwert_") + QChar(letter));
        for (int digit = 0; digit <= 9; ++digit)
            list.append(QStringLiteral("BenutzDef_") + QString::number(digit));
        return list;
    }();
    return names;
}

// A refusal: the warning, the stop flag.
bool refuse(ui::Ui& ui, bool& abortFlag, const QString& text)
{
    ui.inform(QStringLiteral("Stückliste"), text, ui::Icon::Warning);
    abortFlag = true;
    // Returning false lets a caller refuse and leave in one statement.
    return false;
}

// Throws on null, which ends the whole build. An empty text is not null and passes; as a column
// name it matches no list and the row is skipped.
QString requiredText(db::Recordset& rows, const QString& field, const QString& program)
{
    const QVariant value = rows.field(field).value();
    if (value.isNull())
        throw runtime::Error(kInvalidUseOfNull, program, QStringLiteral("Unzulässige Verwendung von Null"));
    return value.toString();
}

// The column width from Feld5. Text that is no number throws, and so does a decimal comma, because
// QVariant converts text by the C locale: "7.5" works, "7,5" does not.
double requiredWidth(db::Recordset& rows, const QString& program)
{
    bool ok = false;
    const double width = rows.field(QStringLiteral("Feld5")).value().toDouble(&ok);
    if (!ok)
        throw runtime::Error(kTypeMismatch, program, QStringLiteral("Typen unverträglich"));
    return width;
}

// The section's rows; a missing table is told and gives null.
std::unique_ptr<db::Recordset> select(const BomColumnBuild& build, BomSection section, ui::Ui& ui, bool& abortFlag)
{
    try {
        return openBomSection(*build.connection, build.table, section);
    } catch (const db::Error& error) {
        // Just the missing table becomes a refusal. Any other database error goes on to
        // BuildBomColumns and is shown there as a failure.
        if (error.kind() != db::Error::Kind::NoSuchTable)
            throw;
        refuse(ui, abortFlag, missingColumnTableText(build.table));
        return nullptr;
    }
}

// The build's steps; false after a refusal. Throws on a failure.
bool buildSteps(db::Recordset& report, const BomColumnBuild& build, BomColumnSets& sets, bool& abortFlag, ui::Ui& ui)
{
    const QString program = ui.programName();
    // A reference, so addColumn counts directly in the result. It raises the counter before use:
    // starting from 1, the first column gets index 2. Both values are set afresh because sets may
    // come from an earlier build.
    int& counter = sets.BomGridColumnIndex;
    counter = 1;
    sets.HasQuantityColumn = false;
    const auto add = [&](const QString& name, const QString& caption, double width) {
        build.addColumn(name, caption, width, counter);
    };

    sets.rsReportBOM = select(build, BomSection::Model, ui, abortFlag);
    if (!sets.rsReportBOM)
        return false;
    db::Recordset& model = *sets.rsReportBOM;
    if (model.recordCount() == 0)
        return refuse(ui, abortFlag,
                      QStringLiteral("In ") + build.table + QStringLiteral(" sind keine Spalten 'Modell' markiert!"));
    bool hasDocName = false;
    bool hasRevision = false;
    bool hasPath = false;
    for (model.moveFirst(); !model.eof(); model.moveNext()) {
        const QString name = requiredText(model, QStringLiteral("Feld4"), program);
        // The name is checked before caption and width are read, so a row with an unknown name is
        // skipped even if its other fields are unusable. A null name still ends the build.
        if (!modelColumns().contains(name))
            continue;
        const QString caption = requiredText(model, QStringLiteral("Feld2"), program);
        add(name, caption, requiredWidth(model, program));
        hasDocName = hasDocName || name == QStringLiteral("DokuBez");
        hasRevision = hasRevision || name == QStringLiteral("RevBez");
        hasPath = hasPath || name == QStringLiteral("filename");
        sets.HasQuantityColumn = sets.HasQuantityColumn || name == QStringLiteral("StckZahl");
        // The name has passed the list, so its last character is a digit from 0 to 9: BenutzDef_5
        // puts its caption at index 5, wherever the row stands in the table.
        if (name.startsWith(QStringLiteral("BenutzDef_")) && build.userPropertyNames != nullptr)
            (*build.userPropertyNames)[size_t(name.back().digitValue())] = caption;
    }
    // The report always gets these three fields. One that the table does not show is added here
    // with a fixed caption and width and hidden at once; one that is shown stays visible as the
    // table describes it.
    const std::tuple<bool, const char*, const char*, int> keyColumns[] = {
        {hasDocName, "DokuBez", "Dokumentname", 480},
        {hasRevision, "RevBez", "Revision", 120},
        {hasPath, "filename", "Pfad- und Dateiname", 1200}};
    for (const auto& [present, name, caption, width] : keyColumns) {
        if (present)
            continue;
        add(QString::fromUtf8(name), QString::fromUtf8(caption), width);
        build.hideColumn(QString::fromUtf8(caption));
    }

    if (build.newestRevision) {
        sets.rsLastRev = select(build, BomSection::LastRevision, ui, abortFlag);
        if (!sets.rsLastRev)
            return false;
        db::Recordset& last = *sets.rsLastRev;
        // The section must supply two rows, and the first two are used. Their names are not
        // checked against a list, unlike those of the model and drawing rows. With too few rows
        // the set is dropped before the refusal.
        if (last.recordCount() < 2) {
            sets.rsLastRev.reset();
            return refuse(ui, abortFlag,
                          QStringLiteral("In ") + build.table
                              + QStringLiteral(" fehlen die Angaben zur letzten Revison!\r\n\r\n"
                                               "Die Stückliste kann in dieser Zusammenstellung nicht aufgebaut werden."));
        }
        last.moveFirst();
        for (int row = 0; row < 2; ++row, last.moveNext())
            add(requiredText(last, QStringLiteral("Feld4"), program), requiredText(last, QStringLiteral("Feld2"), program),
                requiredWidth(last, program));
    }

    if (build.drawings) {
        sets.rsReportZchn = select(build, BomSection::Drawing, ui, abortFlag);
        if (!sets.rsReportZchn)
            return false;
        db::Recordset& drawing = *sets.rsReportZchn;
        if (drawing.recordCount() == 0)
            return refuse(ui, abortFlag,
                          QStringLiteral("In ") + build.table + QStringLiteral(" sind keine Spalten 'Zeichnung' markiert!"));
        // This column does not come from the table. It is added after the check for an empty
        // section and stands before the drawing columns.
        add(QStringLiteral("IncludeDraw"), QStringLiteral("Bearbeiten"), 900);
        for (drawing.moveFirst(); !drawing.eof(); drawing.moveNext()) {
            const QString name = requiredText(drawing, QStringLiteral("Feld4"), program);
            if (isBomDrawingColumn(name))
                add(name, requiredText(drawing, QStringLiteral("Feld2"), program), requiredWidth(drawing, program));
        }
    }

    static const std::tuple<const char*, const char*, int> plotColumns[] = {
        {"Printer", "Plotter/Drucker", 3000}, {"PaperSize", "Papierformat", 1800}, {"ColorMode", "Farbe", 840},
        {"NumCopies", "Expl./Res.", 840},     {"Orientation", "Orientierung", 1200}, {"PlotScale", "Skalierung", 840}};
    for (const auto& [name, caption, width] : plotColumns)
        add(QString::fromUtf8(name), QString::fromUtf8(caption), width);
    // Hides the columns by the captions they were just given. Both loops read the same list, so a
    // new entry is added and hidden alike.
    for (const auto& column : plotColumns)
        build.hideColumn(QString::fromUtf8(std::get<1>(column)));

    // The report has to stay closed while columns are appended, so it is opened after the last
    // one.
    report.open();
    if (build.kind != kBomList && build.kind != kBomStructure)
        build.removeLevelColumn();
    return true;
}

}  // namespace buildbomcolumns

bool isBomModelColumn(const QString& name)
{
    return buildbomcolumns::modelColumns().contains(name);
}

bool isBomDrawingColumn(const QString& name)
{
    static const QStringList names{QStringLiteral("DokuBezDraft"), QStringLiteral("RevBezDraft"),
                                   QStringLiteral("StatusDraft"), QStringLiteral("DateinameDraft"),
                                   QStringLiteral("filenameDraft")};
    return names.contains(name);
}

// Turns whatever buildSteps throws into two messages and false. The model and drawing rows are
// released before the messages appear. The abort flag stays as it was, which leaves setting it to
// the caller; after a refusal it is already set.
bool BuildBomColumns(db::Recordset& report, const BomColumnBuild& build, BomColumnSets& sets, bool& abortFlag,
                     ui::Ui& ui)
{
    try {
        return buildbomcolumns::buildSteps(report, build, sets, abortFlag, ui);
    } catch (const std::exception& caught) {
        sets.rsReportBOM.reset();
        sets.rsReportZchn.reset();
        ui.inform(QString(), QStringLiteral("Fehler bei der Erstellung der Spalten des Reports!"), ui::Icon::None);
        startup::ShowErrorBox(ui, startup::errorOf(caught, ui.programName()));
        return false;
    }
}

}  // namespace bom

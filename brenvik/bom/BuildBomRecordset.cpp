#include "brenvik/bom/BuildBomRecordset.h"

#include "brenvik/bom/BomColumnTable.h"
#include "common/bom/FindBenutzDefValue.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/records/DocumentLookups.h"
#include "brenvik/records/DocumentRows.h"
#include "brenvik/records/RevisionLookups.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/UncToDrive.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/runtime/Error.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <memory>
#include <optional>
#include <utility>

namespace bom {

namespace buildbomrecordset {

// The error number of a move to a row that does not exist.
constexpr int kNoCurrentRecord = 3021;
// The lines written under one shared lock of the database file.
constexpr int kLinesPerSnapshot = 1000;
// The model paths of one look-up of their drawings.
constexpr int kPathsPerQuery = 500;
// The lines between two updates of the running total on the workbench.
constexpr int kLinesPerTotal = 250;

// The zero date a date field holds when the line has no date.
QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

db::FieldType fieldTypeOf(const QString& name)
{
    if (name == QStringLiteral("StckZahl"))
        return db::FieldType::Integer;
    if (name == QStringLiteral("Erstellt") || name == QStringLiteral("Geaendert"))
        return db::FieldType::DateTime;
    if (name.size() == 11 && name.startsWith(QStringLiteral("Hauptwert_")) && name.back() >= u'a' && name.back() <= u'g')
        return db::FieldType::Double;
    return db::FieldType::Text;
}

// A drawing linked to a model: its keys as the link table holds them.
struct LinkedDrawing {
    QString DokuBezDraft;
    QString RevBezDraft;
    QString DateinameDraft;
    QString filenameDraft;
    QVariant status;  // the drawing row's status as read with the link, null when not read
};

// Where a model column's value comes from in a line.
enum class ModelSource { Text, Dateiname, StckZahl, Status, Erstellt, Geaendert, Hauptmerkmal, Hauptwert, BenutzDef };

// A model column of the report: its field, its source and the slot within that source.
struct ModelField {
    int index;
    ModelSource source;
    int slot;
};

// The source of a model column by its field name; none for a name the rows do not fill.
std::optional<std::pair<ModelSource, int>> modelSourceOf(const QString& name)
{
    static const QStringList texts{"Projekt", "Material", "Autor", "Bearbeiter", "Titel", "Thema", "Manager",
                                   "Firma", "Kategorie", "Stichwoerter", "Kommentar", "Vorlage"};
    if (const qsizetype text = texts.indexOf(name); text >= 0)
        return std::pair{ModelSource::Text, int(text)};
    if (name == QStringLiteral("Dateiname"))
        return std::pair{ModelSource::Dateiname, 0};
    if (name == QStringLiteral("StckZahl"))
        return std::pair{ModelSource::StckZahl, 0};
    if (name == QStringLiteral("Status"))
        return std::pair{ModelSource::Status, 0};
    if (name == QStringLiteral("Erstellt"))
        return std::pair{ModelSource::Erstellt, 0};
    if (name == QStringLiteral("Geaendert"))
        return std::pair{ModelSource::Geaendert, 0};
    if (name.startsWith(QStringLiteral("Hauptmerkmal_")))
        return std::pair{ModelSource::Hauptmerkmal, int(name.back().unicode() - u'A')};
    if (name.startsWith(QStringLiteral("Hauptwert_")))
        return std::pair{ModelSource::Hauptwert, int(name.back().unicode() - u'a')};
    if (name.startsWith(QStringLiteral("BenutzDef_")))
        return std::pair{ModelSource::BenutzDef, name.back().digitValue()};
    return std::nullopt;
}

// The distinct drawings linked to the model path, in the order of their first link row.
QList<LinkedDrawing> drawingsOf(const db::Connection& connection, const QString& path)
{
    QList<LinkedDrawing> drawings;
    const QList<QVariantList> rows = connection.allRows(
        QStringLiteral("SELECT DokuBezDraft, RevBezDraft, DateinameDraft, filenameDraft FROM VerbindungDraftPart "
                       "WHERE %1 GROUP BY DokuBezDraft, RevBezDraft, DateinameDraft, %2 ORDER BY MIN(rowid)")
            .arg(db::samePath(QStringLiteral("PfadAssembPart")), db::pathBytes(QStringLiteral("filenameDraft"))),
        {path});
    for (const QVariantList& row : rows)
        drawings.append({row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), QVariant()});
    return drawings;
}

// The rows' writer over the report, the window's column sets and the state.
class RowBuilder {
public:
    RowBuilder(BrenvikState& state, frmReportBOM& window, db::Recordset& report)
        : state_(state), window_(window), report_(report), drawings_(window.drawingMode()),
          newest_(state.Workbench != nullptr && state.Workbench->ChNewestRev->isChecked())
    {
        // The column sets stand still while the rows are written: their names are read once.
        // So are the fields' places: each row writes by index.
        if (db::Recordset* model = window.columnSets.rsReportBOM.get())
            for (model->moveFirst(); !model->eof(); model->moveNext()) {
                const QString name = model->field(QStringLiteral("Feld4")).textOrEmpty();
                const int index = report_.fieldIndex(name);
                if (index < 0)
                    continue;
                if (const auto source = modelSourceOf(name))
                    modelFields_.append({index, source->first, source->second});
                if (report_.fieldType(index) == db::FieldType::Text)
                    modelTextFields_.append(index);
            }
        if (db::Recordset* drawing = window.columnSets.rsReportZchn.get())
            for (drawing->moveFirst(); !drawing->eof(); drawing->moveNext())
                if (const int index = report_.fieldIndex(drawing->field(QStringLiteral("Feld4")).textOrEmpty()); index >= 0)
                    drawingFields_.append(index);
        const auto drawingField = [this](const char* name) {
            const int index = report_.fieldIndex(QLatin1String(name));
            return drawingFields_.contains(index) ? index : -1;
        };
        dokuBezDraft_ = drawingField("DokuBezDraft");
        revBezDraft_ = drawingField("RevBezDraft");
        dateinameDraft_ = drawingField("DateinameDraft");
        filenameDraft_ = drawingField("filenameDraft");
        statusDraft_ = drawingField("StatusDraft");
    }

    // The marker row, the assembly's row and its further drawings.
    void writeHead()
    {
        report_.addNew();
        set(QStringLiteral("Include"), QStringLiteral("Modell"));
        set(QStringLiteral("IncludeDraw"), QStringLiteral("Zeichnung"));
        report_.update();
        report_.addNew();
        set(QStringLiteral("Include"), QStringLiteral("Baugruppe"));
        writeDrawings(drawingsOf(state_.DbConnection, state_.CurrentDocument.filename));
    }

    // The row of line index and the rows of its further drawings; returns its quantity.
    qint64 writeItem(int index)
    {
        const records::BomItem& item = state_.BomItems[size_t(index)];
        report_.addNew();
        report_.setValue(include_, kIncluded);
        if (level_ >= 0)
            report_.setValue(level_, QString(QString(qMax(item.Level - 1, 0), QLatin1Char(' ')) + QString::number(item.Level)));
        for (const ModelField& field : modelFields_)
            report_.setValue(field.index, modelValue(item, field));
        const QString path = localPath(item.filename);
        report_.setValue(dokuBez_, item.DokuBez);
        report_.setValue(revBez_, item.RevBez);
        report_.setValue(filename_, path);
        if (newest_)
            writeLastRevision(item);
        if (drawings_)
            writeDrawings(drawingsOfModel(path));
        else
            report_.update();
        return item.StckZahl;
    }

    // Reads the drawings of the lines' models in a few queries of many paths each. A model
    // whose look-up could be told apart from none is read alone later (drawingsOfModel).
    void prefetchDrawings()
    {
        QStringList paths;
        QSet<QString> seen;
        for (const records::BomItem& item : state_.BomItems) {
            const QString path = localPath(item.filename);
            if (!seen.contains(path)) {
                seen.insert(path);
                paths.append(path);
            }
        }
        for (qsizetype start = 0; start < paths.size(); start += kPathsPerQuery) {
            const QStringList chunk = paths.mid(start, kPathsPerQuery);
            QHash<QString, QList<LinkedDrawing>> found;
            // Each drawing's status comes along as its own look-up would find it.
            QList<QVariantList> rows;
            try {
                rows = state_.DbConnection.allRows(
                    QStringLiteral("SELECT v.PfadAssembPart, v.DokuBezDraft, v.RevBezDraft, v.DateinameDraft, "
                                   "v.filenameDraft, (SELECT d.Status FROM %1 d WHERE d.DokuBez = v.DokuBezDraft AND "
                                   "d.RevBez = v.RevBezDraft) FROM VerbindungDraftPart v WHERE %2 GROUP BY %3, "
                                   "v.DokuBezDraft, v.RevBezDraft, v.DateinameDraft, %4 ORDER BY MIN(v.rowid)")
                        .arg(records::documentTableOf(records::kDocTypeDraft),
                             db::samePathIn(QStringLiteral("v.PfadAssembPart"), int(chunk.size())),
                             db::pathBytes(QStringLiteral("v.PfadAssembPart")),
                             db::pathBytes(QStringLiteral("v.filenameDraft"))),
                    QVariantList(chunk.begin(), chunk.end()));
            } catch (const std::exception&) {
                continue;  // the chunk's models are read alone, which tells a failure
            }
            for (const QVariantList& row : rows)
                found[row[0].toString()].append(
                    {row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString(), row[5]});
            for (const QString& path : chunk)
                drawingsByModel_.insert(path, found.value(path));
        }
    }

private:
    // The path of a line's file with its share as a drive, converted once per file.
    QString localPath(const QString& filename)
    {
        auto found = localPaths_.constFind(filename);
        if (found == localPaths_.constEnd())
            found = localPaths_.insert(filename,
                                       records::UncToDrive(filename, *state_.ui, state_.MainWindow, state_.mounts()));
        return *found;
    }

    void set(const QString& field, const QVariant& value)
    {
        report_.setValue(report_.fieldIndex(field), value);
    }

    static QVariant dateOf(const QVariant& value)
    {
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        return zeroDate();
    }

    QVariant modelValue(const records::BomItem& item, const ModelField& field) const
    {
        const QString* const texts[] = {&item.Projekt, &item.Material, &item.Autor, &item.Bearbeiter, &item.Titel,
                                        &item.Thema, &item.Manager, &item.Firma, &item.Kategorie, &item.Stichwoerter,
                                        &item.Kommentar, &item.Vorlage};
        const auto slot = size_t(field.slot);
        switch (field.source) {
        case ModelSource::Text:
            return *texts[slot];
        case ModelSource::Dateiname:
            return item.Dateiname;
        case ModelSource::StckZahl:
            return item.StckZahl;
        case ModelSource::Status:
            return QString::number(item.Status);
        case ModelSource::Erstellt:
            return dateOf(item.Erstellt);
        case ModelSource::Geaendert:
            return dateOf(item.Geaendert);
        case ModelSource::Hauptmerkmal:
            return item.Hauptmerkmal[slot];
        case ModelSource::Hauptwert:
            return item.Hauptwert[slot];
        case ModelSource::BenutzDef:
            break;
        }
        return FindBenutzDefValue(item, state_.BomUserPropertyNames[slot]);
    }

    void writeLastRevision(const records::BomItem& item)
    {
        QString revision = item.RevBez;
        QString dateiname;
        QString filename;
        QDateTime changed;
        const int type = records::FileFormatFromExtension(item.filename);
        const bool later = type != records::kDocTypeNone
                           && records::LatestRevisionRecord(state_, item.DokuBez, revision, dateiname, filename,
                                                            records::documentTableOf(type), changed);
        set(QStringLiteral("RevBezLastRev"), later ? revision : QString());
        set(QStringLiteral("GeaendertLastRev"), later ? changed.toString(QStringLiteral("dd.MM.yy")) : QString());
    }

    // Fills the started row's drawing columns from the first drawing (empty texts without
    // one), stores it and adds a row for each further drawing.
    void writeDrawings(const QList<LinkedDrawing>& drawings)
    {
        if (drawings.isEmpty()) {
            for (const int field : drawingFields_)
                report_.setValue(field, kEmpty);
        } else {
            report_.setValue(includeDraw_, kIncluded);
            writeDrawing(drawings.first());
        }
        report_.update();
        for (qsizetype i = 1; i < drawings.size(); ++i) {
            report_.addNew();
            for (const int field : modelTextFields_)
                report_.setValue(field, kEmpty);
            writeDrawing(drawings[i]);
            report_.update();
        }
    }

    void writeDrawing(const LinkedDrawing& drawing)
    {
        const auto put = [this](int field, const QString& value) {
            if (field >= 0)
                report_.setValue(field, value);
        };
        put(dokuBezDraft_, drawing.DokuBezDraft);
        put(revBezDraft_, drawing.RevBezDraft);
        put(dateinameDraft_, drawing.DateinameDraft);
        put(filenameDraft_, drawing.filenameDraft);
        if (statusDraft_ >= 0)
            report_.setValue(statusDraft_, QString::number(drawingStatus(drawing)));
    }

    // The drawings of a model, read once per build: a file placed again repeats no query.
    const QList<LinkedDrawing>& drawingsOfModel(const QString& path)
    {
        auto found = drawingsByModel_.find(path);
        if (found == drawingsByModel_.end())
            found = drawingsByModel_.insert(path, drawingsOf(state_.DbConnection, path));
        return *found;
    }

    // The status of a drawing (0 without its row), read once per build.
    int drawingStatus(const LinkedDrawing& drawing)
    {
        const QString key = drawing.DokuBezDraft + QChar(0) + drawing.RevBezDraft;
        auto found = statusByDrawing_.find(key);
        if (found == statusByDrawing_.end() && !drawing.status.isNull())
            found = statusByDrawing_.insert(key, drawing.status.toInt());
        if (found == statusByDrawing_.end()) {
            // The status through a kept statement; only a missing row or a failure takes the
            // look-up that tells the user.
            const QString table = records::documentTableOf(records::kDocTypeDraft);
            std::optional<QVariantList> row;
            try {
                row = state_.DbConnection.firstRow(
                    QStringLiteral("SELECT Status FROM ") + table + QStringLiteral(" WHERE ") + records::kKeyCondition,
                    {drawing.DokuBezDraft, drawing.RevBezDraft});
            } catch (const std::exception&) {
                row.reset();
            }
            int status = 0;
            if (row) {
                status = row->value(0).toInt();
            } else {
                QString editor;
                status = records::ReadStatusAndEditor(state_, table, drawing.DokuBezDraft, drawing.RevBezDraft, editor)
                             .value_or(0);
            }
            found = statusByDrawing_.insert(key, status);
        }
        return *found;
    }

    BrenvikState& state_;
    frmReportBOM& window_;
    db::Recordset& report_;
    bool drawings_;
    bool newest_;
    const QVariant kIncluded = QStringLiteral("Ja");
    const QVariant kEmpty = QString();
    QList<ModelField> modelFields_;  // the model columns the lines fill, in their order
    QList<int> modelTextFields_;     // the model columns of text, emptied in a further drawing's row
    QList<int> drawingFields_;       // the drawing columns the report holds
    const int include_ = report_.fieldIndex(QStringLiteral("Include"));
    const int level_ = report_.fieldIndex(QStringLiteral("Level"));
    const int dokuBez_ = report_.fieldIndex(QStringLiteral("DokuBez"));
    const int revBez_ = report_.fieldIndex(QStringLiteral("RevBez"));
    const int filename_ = report_.fieldIndex(QStringLiteral("filename"));
    const int includeDraw_ = report_.fieldIndex(QStringLiteral("IncludeDraw"));
    int dokuBezDraft_ = -1;
    int revBezDraft_ = -1;
    int dateinameDraft_ = -1;
    int filenameDraft_ = -1;
    int statusDraft_ = -1;
    QHash<QString, QList<LinkedDrawing>> drawingsByModel_;  // model path -> its drawings
    QHash<QString, int> statusByDrawing_;                    // number and revision -> status
    QHash<QString, QString> localPaths_;                     // a line's file -> its path with a drive
};

}  // namespace buildbomrecordset

void connectReportRows(BrenvikState& state, frmReportBOM& window)
{
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    window.hooks.AddBomColumn = [s, w](db::Recordset& report, const QString& name, const QString& caption,
                                       double width, int& counter) {
        AddBomColumn(*s, *w, report, name, caption, width, counter);
    };
    window.hooks.BuildBomRecordset = [s, w] { return BuildBomRecordset(*s, *w); };
    window.hooks.ShowBomRowSelection = [w] { w->ShowBomRowSelection(); };
}

void AddBomColumn(BrenvikState& state, frmReportBOM& window, db::Recordset& report, const QString& name,
                  const QString& caption, double width, int& counter)
{
    ++counter;
    try {
        report.appendField(name, buildbomrecordset::fieldTypeOf(name));
        window.appendGridColumn({name, caption, width, false});
    } catch (const std::exception& caught) {
        state.ui->inform(QString(), QStringLiteral("Fehler bei der Erstellung einer Spalte des Reports!"), ui::Icon::None);
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
    }
}

bool BuildBomRecordset(BrenvikState& state, frmReportBOM& window)
{
    using namespace buildbomrecordset;
    FormDozezazAZ* workbench = state.Workbench;
    if (workbench != nullptr) {
        workbench->StatusBarBOM->setPanelText(1, state.SEActiveDocType == 3
                                                     ? QStringLiteral("Gesamtstückzahl")
                                                     : QStringLiteral("Gesamtstückzahl (Achtung: Stückzahl überprüfen!)"));
        workbench->StatusBarBOM->setPanelText(2, QStringLiteral("0"));
        workbench->StatusBarBOM->setPanelAlignment(2, Qt::AlignRight);
    }
    auto report = std::make_shared<db::Recordset>();
    window.BomReportRows = report;
    report->appendField(QStringLiteral("Include"), db::FieldType::Text);
    if (state.BomKind == kBomList || state.BomKind == kBomStructure)
        report->appendField(QStringLiteral("Level"), db::FieldType::Text);
    BomColumnBuild build;
    build.connection = &state.DbConnection;
    build.table = state.BomColumnTableName;
    build.kind = state.BomKind;
    build.newestRevision = workbench != nullptr && workbench->ChNewestRev->isChecked();
    build.drawings = window.drawingMode();
    build.userPropertyNames = &state.BomUserPropertyNames;
    build.addColumn = [&window, &report](const QString& name, const QString& caption, double width, int& counter) {
        window.hooks.AddBomColumn(*report, name, caption, width, counter);
    };
    build.hideColumn = [&window](const QString& caption) { window.hideGridColumn(caption); };
    build.removeLevelColumn = [&window] { window.removeGridColumn(1); };
    if (!BuildBomColumns(*report, build, window.columnSets, state.BomAbortFlag, *state.ui)) {
        state.BomAbortFlag = true;
        return false;
    }
    try {
        RowBuilder rows(state, window, *report);
        // The look-ups share one lock of the database file, renewed now and then so that
        // other users' writes get their turn.
        db::ReadSnapshot snapshot(state.DbConnection);
        if (build.drawings) {
            rows.writeHead();
            rows.prefetchDrawings();
        }
        qint64 total = 0;
        const int lines = int(state.BomItems.size());
        for (int index = 0; index < lines; ++index) {
            if (index > 0 && index % kLinesPerSnapshot == 0)
                snapshot.renew();
            total += rows.writeItem(index);
            if (workbench != nullptr && ((index + 1) % kLinesPerTotal == 0 || index + 1 == lines))
                workbench->StatusBarBOM->setPanelText(2, QString::number(total));
        }
        if (report->recordCount() == 0)
            throw runtime::Error(kNoCurrentRecord, state.ui->programName(), QStringLiteral("Kein aktueller Datensatz."));
        report->moveFirst();
        window.bindGrid();
        window.StatusBarBOMStck->setPanelText(2, QString::number(total));
        return true;
    } catch (const std::exception& caught) {
        window.columnSets.rsReportBOM.reset();
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Stückliste"),
                               QStringLiteral("Fehler bei der Erstellung des Reports!"), caught);
        return false;
    }
}

}  // namespace bom

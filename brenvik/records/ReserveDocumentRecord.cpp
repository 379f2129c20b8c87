#include "brenvik/records/ReserveDocumentRecord.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/records/FieldLengths.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Error.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"

namespace records {

namespace {

void addReservation(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez,
                    const QString& dateiname, const QString& localPath)
{
    db::Recordset row;
    selectRows(row, state.DbConnection, QStringLiteral("*"), table, kKeyCondition, {dokuBez, revBez},
               db::LockType::Optimistic);
    row.addNew();
    const auto set = [&row](const QString& column, const QVariant& value) { row[column].setValue(value); };
    const QString empty = QStringLiteral("");
    const QDateTime now = runtime::Clock::now();
    set(QStringLiteral("DokuBez"), dokuBez);
    set(QStringLiteral("RevBez"), revBez);
    set(QStringLiteral("Dateiname"), dateiname);
    set(QStringLiteral("filename"), localPath);
    set(QStringLiteral("Status"), 0);
    set(QStringLiteral("InfoIntern"), 0);
    set(QStringLiteral("InfoExtern"), 0);
    set(QStringLiteral("InfoWeb"), 0);
    set(QStringLiteral("Projekt"), empty);
    set(QStringLiteral("Material"), empty);
    set(QStringLiteral("Gewicht"), 0);
    set(QStringLiteral("Erstellt"), now);
    set(QStringLiteral("Autor"), state.UserName.left(kAutorLimit));
    set(QStringLiteral("Geaendert"), runtime::zeroDate());
    set(QStringLiteral("Bearbeiter"), empty);
    set(QStringLiteral("Aenderung"), empty);
    set(QStringLiteral("Gespeichert"), now);
    set(QStringLiteral("Versendet"), 0);
    set(QStringLiteral("Versandort"), empty);
    for (const char16_t* column :
         {u"Titel", u"Thema", u"Manager", u"Firma", u"Kategorie", u"Stichwoerter", u"Kommentar", u"Vorlage"})
        set(QString::fromUtf16(column), empty);
    for (int i = 0; i < kMainValues; ++i) {
        set(QStringLiteral("Hauptmerkmal_") + QChar(u'A' + i), empty);
        set(QStringLiteral("Hauptwert_") + QChar(u'a' + i), 0.0);
        set(QStringLiteral("Alias_") + QChar(u'a' + i), empty);
    }
    row.update();
}

}  // namespace

ReservationReport AddReservationRow(BrenvikState& state, const QString& table, const QString& dokuBez,
                                    const QString& revBez, const QString& dateiname, const QString& path)
{
    using Refusal = ReservationReport::Refusal;
    ReservationReport report;
    const std::optional<QString> localForm = LocalFormOf(path, state.mounts());
    if (!localForm)
        report.unconvertedPath = path;
    const QString localPath = localForm.value_or(path);
    report.limitLine = OverlongKeyLine(localPath, dokuBez, revBez, dateiname);
    if (!report.limitLine.isEmpty()) {
        report.refusal = Refusal::OverlongKey;
        return report;
    }
    try {
        addReservation(state, table, dokuBez, revBez, dateiname, localPath);
    } catch (const std::exception& caught) {
        const auto* error = dynamic_cast<const db::Error*>(&caught);
        if (error != nullptr && error->kind() == db::Error::Kind::DuplicateKey) {
            report.refusal = Refusal::Taken;
        } else {
            report.refusal = Refusal::Failed;
            report.error = startup::errorOf(caught, state.ui->programName());
        }
    }
    return report;
}

void TellReservationReport(BrenvikState& state, const ReservationReport& report)
{
    using Refusal = ReservationReport::Refusal;
    if (!report.unconvertedPath.isEmpty())
        ReportUncToDriveFailure(report.unconvertedPath, *state.ui, state.MainWindow);
    switch (report.refusal) {
    case Refusal::None:
        break;
    case Refusal::OverlongKey:
        TellOverlongKey(*state.ui, report.limitLine);
        break;
    case Refusal::Taken:
        state.ui->focus(state.MainWindow);
        state.ui->inform(startup::kModuleErrorTitle, QStringLiteral("Dateiname = Dokumentname ist bereits eingetragen!"),
                         ui::Icon::Warning);
        break;
    case Refusal::Failed:
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Schreiben Dateiname zur Reservierung!"),
                               report.error.value_or(runtime::Error(0, state.ui->programName(), QString())));
        break;
    }
}

bool ReserveDocumentRecord(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez,
                           const QString& dateiname, const QString& path)
{
    const ReservationReport report = AddReservationRow(state, table, dokuBez, revBez, dateiname, path);
    TellReservationReport(state, report);
    return report.added();
}

}  // namespace records

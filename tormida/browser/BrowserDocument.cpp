#include "tormida/browser/BrowserDocument.h"

#include "platform/db/Recordset.h"

namespace browser {

namespace browserdocument {

QString textOf(db::Recordset& row, const QString& column)
{
    return row[column].textOrEmpty();
}

QDateTime dateOf(db::Recordset& row, const QString& column)
{
    const db::Field field = row[column];
    return field.isNull() ? QDateTime() : field.value().toDateTime();
}

}  // namespace browserdocument

SelectedDocumentRecord selectedDocumentOf(const BrowserDocument& document, int16_t fileType)
{
    SelectedDocumentRecord selected;
    selected.FileType = fileType;
    selected.DokuBez = document.DokuBez;
    selected.RevBez = document.RevBez;
    selected.Dateiname = document.Dateiname;
    selected.filename = document.filename;
    selected.Status = document.Status;
    selected.Erstellt = document.Erstellt;
    selected.Geaendert = document.Geaendert;
    selected.Autor = document.Autor;
    selected.Bearbeiter = document.Bearbeiter;
    return selected;
}

void readDocumentRow(db::Recordset& row, int16_t docType, BrowserDocument& document)
{
    using browserdocument::dateOf;
    using browserdocument::textOf;
    document.DocType = docType;
    document.DokuBez = textOf(row, QStringLiteral("DokuBez"));
    document.RevBez = textOf(row, QStringLiteral("RevBez"));
    document.Dateiname = textOf(row, QStringLiteral("Dateiname"));
    document.filename = textOf(row, QStringLiteral("filename"));
    document.Projekt = textOf(row, QStringLiteral("Projekt"));
    document.Material = textOf(row, QStringLiteral("Material"));
    const db::Field status = row[QStringLiteral("Status")];
    document.Status = int16_t(status.isNull() ? 0 : status.integer());
    document.Titel = textOf(row, QStringLiteral("Titel"));
    document.Thema = textOf(row, QStringLiteral("Thema"));
    document.Autor = textOf(row, QStringLiteral("Autor"));
    document.Manager = textOf(row, QStringLiteral("Manager"));
    document.Firma = textOf(row, QStringLiteral("Firma"));
    document.Kategorie = textOf(row, QStringLiteral("Kategorie"));
    document.Stichwoerter = textOf(row, QStringLiteral("Stichwoerter"));
    document.Kommentar = textOf(row, QStringLiteral("Kommentar"));
    document.Bearbeiter = textOf(row, QStringLiteral("Bearbeiter"));
    document.Erstellt = dateOf(row, QStringLiteral("Erstellt"));
    document.Geaendert = dateOf(row, QStringLiteral("Geaendert"));
    document.Gespeichert = dateOf(row, QStringLiteral("Gespeichert"));
    for (size_t level = 0; level < 7; ++level) {
        const QChar upper(u'A' + char16_t(level));
        const QChar lower(u'a' + char16_t(level));
        document.Hauptmerkmal[level] = textOf(row, QStringLiteral("Hauptmerkmal_") + upper);
        const db::Field value = row[QStringLiteral("Hauptwert_") + lower];
        document.Hauptwert[level] = value.isNull() ? 0.0 : value.number();
        document.Alias[level] = textOf(row, QStringLiteral("Alias_") + lower);
    }
}

}  // namespace browser

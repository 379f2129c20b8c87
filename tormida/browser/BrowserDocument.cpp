/*
 * Copies the current row of a recordset into a BrowserDocument, column by column, and takes the
 * shorter selection record from such a document. Each column passes through readInto, directly or
 * by way of readText and readDate, so a failing column ends only its own read. Nothing here moves
 * the recordset: the caller must have placed it on a row. The document is filled in place, so a
 * field whose read fails keeps what an earlier row left there unless the caller passes a fresh
 * one.
 */
#include "tormida/browser/BrowserDocument.h"

#include "platform/db/Recordset.h"

namespace browser {

namespace browserdocument {

// Reads one column into its field; a column that is missing or does not convert leaves
// the field as it was, so that one bad column never stops the others.
template <typename Value, typename Read>
void readInto(Value& field, Read read)
{
    try {
        // The assignment happens only once read() has returned, so a throw leaves the field
        // untouched.
        field = read();
    } catch (const std::exception&) {
        return;
    }
}

void readText(db::Recordset& row, const QString& column, QString& field)
{
    readInto(field, [&] { return row[column].textOrEmpty(); });
}

void readDate(db::Recordset& row, const QString& column, QDateTime& field)
{
    readInto(field, [&] {
        const db::Field value = row[column];
        return value.isNull() ? QDateTime() : value.value().toDateTime();
    });
}

}  // namespace browserdocument

SelectedDocumentRecord selectedDocumentOf(const BrowserDocument& document, int16_t fileType)
{
    SelectedDocumentRecord selected;
    // The type comes from the caller; document.DocType is not consulted, so the two may differ.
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
    using browserdocument::readDate;
    using browserdocument::readInto;
    using browserdocument::readText;
    document.DocType = docType;
    readText(row, QStringLiteral("DokuBez"), document.DokuBez);
    readText(row, QStringLiteral("RevBez"), document.RevBez);
    readText(row, QStringLiteral("Dateiname"), document.Dateiname);
    readText(row, QStringLiteral("filename"), document.filename);
    readText(row, QStringLiteral("Projekt"), document.Projekt);
    readText(row, QStringLiteral("Material"), document.Material);
    readInto(document.Status, [&] {
        const db::Field status = row[QStringLiteral("Status")];
        return int16_t(status.isNull() ? 0 : status.integer());
    });
    readText(row, QStringLiteral("Titel"), document.Titel);
    readText(row, QStringLiteral("Thema"), document.Thema);
    readText(row, QStringLiteral("Autor"), document.Autor);
    readText(row, QStringLiteral("Manager"), document.Manager);
    readText(row, QStringLiteral("Firma"), document.Firma);
    readText(row, QStringLiteral("Kategorie"), document.Kategorie);
    readText(row, QStringLiteral("Stichwoerter"), document.Stichwoerter);
    readText(row, QStringLiteral("Kommentar"), document.Kommentar);
    readText(row, QStringLiteral("Bearbeiter"), document.Bearbeiter);
    readDate(row, QStringLiteral("Erstellt"), document.Erstellt);
    readDate(row, QStringLiteral("Geaendert"), document.Geaendert);
    readDate(row, QStringLiteral("Gespeichert"), document.Gespeichert);
    // The letter is counted up from A: level 2 reads Hauptmerkmal_C, Hauptwert_c and Alias_c. The
    // bound must match the three arrays of seven in BrowserDocument.
    for (size_t level = 0; level < 7; ++level) {
        const QChar upper(u'A' + char16_t(level));
        const QChar lower(u'a' + char16_t(level));
        readText(row, QStringLiteral("Hauptmerkmal_") + upper, document.Hauptmerkmal[level]);
        readInto(document.Hauptwert[level], [&] {
            const db::Field value = row[QStringLiteral("Hauptwert_") + lower];
            // Null sets the value to 0, while a column that throws leaves the old number.
            return value.isNull() ? 0.0 : value.number();
        });
        readText(row, QStringLiteral("Alias_") + lower, document.Alias[level]);
    }
}

QString readFormat(db::Recordset& row)
{
    // Starts empty, so a failed read returns empty text.
    QString format;
    browserdocument::readText(row, QStringLiteral("F_05_leer"), format);
    return format;
}

}  // namespace browser

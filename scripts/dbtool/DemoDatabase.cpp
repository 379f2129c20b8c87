#include "scripts/dbtool/DemoDatabase.h"

#include "brenvik/records/WriteDocumentRecord.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Transaction.h"
#include "platform/os/Identity.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "scripts/dbtool/OfficeSettings.h"
#include "scripts/dbtool/StagedDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace tools {

namespace {

// The CAD documents below folder, in path order.
QStringList documentsBelow(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        if (records::FileFormatFromExtension(path) != records::kDocTypeNone)
            paths.append(path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The record of a document as its file's properties give it.
records::DocumentRecord recordOfFile(const QString& path)
{
    cad::FileProperties file;
    file.open(path, true);
    const auto text = [&file](const char16_t* set, const QString& item) {
        cad::PropertySet* found = file.propertySets().find(QString::fromUtf16(set));
        cad::PropertyItem* property = found != nullptr ? found->find(item) : nullptr;
        return property != nullptr ? property->value().toString() : QString();
    };
    const auto custom = [&text](const QString& item) { return text(cad::sets::Custom, item); };

    records::DocumentRecord record;
    record.DocumentSource = 1;
    record.DocType = records::FileFormatFromExtension(path);
    record.filename = path;
    record.Folder = records::PathOfFile(path);
    record.Dateiname = records::FileNameOfPath(path);
    record.DokuBez = text(cad::sets::Project, QStringLiteral("Document Number"));
    record.RevBez = text(cad::sets::Project, QStringLiteral("Revision"));
    record.Projekt = text(cad::sets::Project, QStringLiteral("Project Name"));
    record.Material = text(cad::sets::MechanicalModeling, QStringLiteral("Material"));
    record.Status = text(cad::sets::ExtendedSummary, QStringLiteral("Status")).toInt();
    record.Titel = text(cad::sets::Summary, QStringLiteral("Title"));
    record.Thema = text(cad::sets::Summary, QStringLiteral("Subject"));
    record.Autor = text(cad::sets::Summary, QStringLiteral("Author"));
    record.Stichwoerter = text(cad::sets::Summary, QStringLiteral("Keywords"));
    record.Kommentar = text(cad::sets::Summary, QStringLiteral("Comments"));
    record.Vorlage = text(cad::sets::Summary, QStringLiteral("Template"));
    record.LastAuthor = text(cad::sets::Summary, QStringLiteral("Last Author"));
    record.Kategorie = text(cad::sets::DocumentSummary, QStringLiteral("Category"));
    record.Manager = text(cad::sets::DocumentSummary, QStringLiteral("Manager"));
    record.Firma = text(cad::sets::DocumentSummary, QStringLiteral("Company"));
    record.Aenderung = custom(QStringLiteral("Revision_") + record.RevBez + QStringLiteral("_Text"));
    for (int i = 0; i < records::kMainValues; ++i) {
        record.Hauptmerkmal[size_t(i)] = custom(QStringLiteral("Hauptmerkmal ") + QChar(u'A' + i));
        record.Hauptwert[size_t(i)] =
            runtime::parseNumber(custom(QStringLiteral("Hauptwert ") + QChar(u'a' + i))).value_or(0.0);
        record.Alias[size_t(i)] = custom(QStringLiteral("Benennung ") + QChar(u'a' + i));
    }
    return record;
}

// Two recipients with their send types and the signature row of the user running the tool.
void writeDemoAddresses(const db::Connection& connection, const QString& userName)
{
    const QString insert = QStringLiteral(
        "INSERT INTO Adresstabelle (Kennung, Firma, \"Anrede Adresse\", Vorname, Nachname, Strasse, StrPlz, Ort, "
        "Telefon, \"E-Mail\", Modell_Art1, Modell_Art2, Zeichnung_Art1, Zeichnung_Art2, Zeichnung_Art3) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    connection.execute(insert, {QStringLiteral("Lieferant Nord"), QStringLiteral("Nordblech GmbH"), QStringLiteral("Herr"),
                                QStringLiteral("Jan"), QStringLiteral("Hansen"), QStringLiteral("Hafenweg 4"),
                                QStringLiteral("24103"), QStringLiteral("Kiel"), QStringLiteral("0431 123"),
                                QStringLiteral("hansen@nordblech.example"), QStringLiteral("Solid Edge/E-Mail"),
                                QStringLiteral("STEP/E-Mail"), QStringLiteral("PDF/E-Mail"), QStringLiteral("DXF/E-Mail"),
                                QStringLiteral("Solid Edge mit Modell/E-Mail")});
    connection.execute(insert, {QStringLiteral("Kunde Süd"), QStringLiteral("Südmaschinen AG"), QStringLiteral("Frau"),
                                QStringLiteral("Eva"), QStringLiteral("Huber"), QStringLiteral("Bergstraße 9"),
                                QStringLiteral("80331"), QStringLiteral("München"), QStringLiteral("089 456"),
                                QStringLiteral("huber@suedmaschinen.example"), QStringLiteral("Solid Edge/CD"), QVariant(),
                                QStringLiteral("PDF/Post"), QVariant(), QVariant()});
    connection.execute(insert, {QVariant(QStringLiteral("Signatur, ") + userName), QStringLiteral("Kelvana Demo"), QVariant(),
                                QString(), userName, QStringLiteral("Werkstraße 1"), QStringLiteral("10115"),
                                QStringLiteral("Berlin"), QStringLiteral("030 789"), QVariant(), QVariant(), QVariant(),
                                QVariant(), QVariant(), QVariant()});
}

// A few characteristics, structure paths and main-value names for the parts, so that the
// workbench's registers have something to offer.
void writeDemoClassification(const db::Connection& connection)
{
    for (const char* value : {"Normteil", "Zukaufteil", "Eigenfertigung"})
        connection.execute(QStringLiteral("INSERT INTO PartMerkmalA (HauptMerkmalA) VALUES (?)"), {QString::fromUtf8(value)});
    for (const char* value : {"Stahl", "Kunststoff"})
        connection.execute(QStringLiteral("INSERT INTO PartMerkmalB (HauptMerkmalB) VALUES (?)"), {QString::fromUtf8(value)});
    const char* const paths[][5] = {{"Welle", "Abtrieb", "gehärtet", "Länge", "Durchmesser"},
                                    {"Welle", "Antrieb", "", "Länge", "Durchmesser"},
                                    {"Flansch", "Rund", "", "Durchmesser", "Dicke"}};
    for (const auto& path : paths)
        connection.execute(QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, "
                                          "Hauptmerkmal_E, Benennung_a, Benennung_b) VALUES (?, ?, ?, ?, ?)"),
                           {QString::fromUtf8(path[0]), QString::fromUtf8(path[1]), QString::fromUtf8(path[2]),
                            QString::fromUtf8(path[3]), QString::fromUtf8(path[4])});
    for (const char* name : {"Länge", "Breite", "Höhe", "Durchmesser"})
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('!KV_Ini', 'Dimension', ?)"),
                           {QString::fromUtf8(name)});
}

// The user's template of each document type found in the folder, as the new-document
// page reads them.
void writeDemoTemplates(const db::Connection& connection, const QString& userName, const QString& folder)
{
    const std::pair<const char*, const char*> types[] = {
        {"Part", ".par"}, {"Draft", ".dft"}, {"Assemb", ".asm"}, {"SheetM", ".psm"}, {"Weld", ".pwd"}};
    for (const auto& [word, extension] : types) {
        const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Normal") + QLatin1String(extension));
        if (QFileInfo(path).isFile())
            connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                              "VALUES (?, 'Template', 'Pfadname', ?, ?)"),
                               {userName, QString::fromLatin1(word), path});
    }
}

// Writes the office settings and the documents into the new database that will lie at path.
DemoResult fillDemoDatabase(const db::Connection& connection, const QString& path, const QString& samplesFolder,
                            ui::Ui& ui, const QString& templatesFolder)
{
    BrenvikState state;
    state.ui = &ui;
    state.DbConnection = connection;
    // Settings and documents in one transaction: a demo that fails half-way holds none of them.
    db::Transaction transaction(state.DbConnection);
    writeOfficeSettings(state.DbConnection, path);
    state.UserName = os::loginName();
    writeDemoAddresses(state.DbConnection, state.UserName);
    DemoResult result;
    for (const QString& document : documentsBelow(samplesFolder)) {
        records::DocumentRecord record;
        try {
            record = recordOfFile(document);
        } catch (const runtime::Error& error) {
            ui.inform(document, error.description(), ui::Icon::Warning);
            ++result.refused;
            continue;
        }
        const bool written = records::WriteDocumentRecord(state, records::documentTableOf(record.DocType), record, false);
        ++(written ? result.entered : result.refused);
    }
    writeDemoClassification(state.DbConnection);
    if (!templatesFolder.isEmpty())
        writeDemoTemplates(state.DbConnection, state.UserName, templatesFolder);
    transaction.commit();
    return result;
}

}  // namespace

DemoResult createDemoDatabase(const QString& path, const QString& samplesFolder, ui::Ui& ui,
                              const QString& templatesFolder)
{
    DemoResult result;
    const QString orders = orderDirectoryOf(path);
    const bool ordersExisted = QFileInfo(orders).isDir();
    try {
        buildDatabase(path, [&](const db::Connection& connection) {
            result = fillDemoDatabase(connection, path, samplesFolder, ui, templatesFolder);
        });
    } catch (...) {
        // The order directory made for the database goes with it (when still empty).
        if (!ordersExisted)
            QDir().rmdir(orders);
        throw;
    }
    return result;
}

}  // namespace tools

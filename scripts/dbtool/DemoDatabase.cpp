/*
 * Fills a new office database with demo data drawn from a folder of sample CAD files.
 * createDemoDatabase passes fillDemoDatabase to createOfficeDatabase as the step that fills the
 * tables: settings and addresses first, then a record with its properties and links for each
 * sample, then the rows that build on those records. All this shares one transaction, while the
 * order files are written afterwards and may fail on their own. Some samples are changed on disk
 * before they are entered, so those files must be writable.
 */
#include "scripts/dbtool/DemoDatabase.h"

#include "brenvik/records/UserPropertyRows.h"
#include "brenvik/records/WriteDocumentRecord.h"
#include "common/fileprops/PropertyReader.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/LinkRows.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/os/Identity.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"
#include "scripts/dbtool/DemoOrders.h"
#include "scripts/dbtool/DemoOutputDefaults.h"
#include "scripts/dbtool/OfficeSettings.h"
#include "scripts/dbtool/StagedDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace tools {

namespace {

// The CAD documents below folder, in path order.
QStringList documentsBelow(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The absolute path is kept because it becomes the record's filename, which must not
        // depend on the folder the tool was started in.
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        if (records::FileFormatFromExtension(path) != records::kDocTypeNone)
            paths.append(path);
    }
    // The file system lists files in no fixed order; sorting lets repeated runs enter the
    // documents in the same one. Capitals sort before small letters, so B.par comes before a.par.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The record of a document as its file's properties give it.
records::DocumentRecord recordOfFile(const QString& path)
{
    cad::FileProperties file;
    // Opened with true because nothing is written here; classifyDemoSample, which saves the file,
    // passes false.
    file.open(path, true);
    // A missing property set and a missing item both give an empty text, so a sample with few
    // properties still yields a record.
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
    // A missing status, or one that is no whole number, becomes 0.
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
    // The item's name contains the revision, so RevBez must be read before it: revision B looks
    // for "Revision_B_Text".
    record.Aenderung = custom(QStringLiteral("Revision_") + record.RevBez + QStringLiteral("_Text"));
    // The names differ in letter case: the first turn reads "Hauptmerkmal A" but "Hauptwert a" and
    // "Benennung a", the second turn B and b. A main value whose text gives no number is stored as
    // 0.
    for (int i = 0; i < records::kMainValues; ++i) {
        record.Hauptmerkmal[size_t(i)] = custom(QStringLiteral("Hauptmerkmal ") + QChar(u'A' + i));
        record.Hauptwert[size_t(i)] =
            runtime::parseNumber(custom(QStringLiteral("Hauptwert ") + QChar(u'a' + i))).value_or(0.0);
        record.Alias[size_t(i)] = custom(QStringLiteral("Benennung ") + QChar(u'a' + i));
    }
    // The user-defined properties: the custom items outside the suite's families, as the
    // full read of a closed file sorts them.
    records::DocumentRecord full;
    fileprops::ReadOptions options;
    options.closedFile = true;
    options.docType = record.DocType;
    fileprops::readProperties(file.propertySets(), full, options);
    // Only the user-defined properties are taken over; every other field keeps the value read
    // above, whatever the full read made of it.
    record.BenutzDef = full.BenutzDef;
    return record;
}

// The column layout of the bill of materials in Stückliste01: model, newest-revision and drawing columns.
void writeDemoBomLayout(const db::Connection& connection)
{
    struct Column {
        // Counts anew in each section, so a column is identified by section and order together:
        // "Modell" runs from 1 to 10, "Letzte Revision" from 1 to 2 and "Zeichnung" from 1 to 4.
        int order;
        const char* section;
        const char* caption;
        const char* field;
        // A twip is 1/1440 inch, so 1500 make a column about 26 mm wide.
        int twips;
        int characters;
    };
    static const Column columns[] = {
        {1, "Modell", "Dokumentname", "DokuBez", 1500, 14},
        {2, "Modell", "Rev.", "RevBez", 500, 4},
        {3, "Modell", "Stück", "StckZahl", 600, 6},
        {4, "Modell", "Titel", "Titel", 2400, 30},
        {5, "Modell", "Werkstoff", "Material", 1300, 16},
        {6, "Modell", "Status", "Status", 600, 6},
        {7, "Modell", "Geändert", "Geaendert", 1100, 10},
        {8, "Modell", "Hauptwert a", "Hauptwert_a", 1000, 10},
        {9, "Modell", "Dateiname", "Dateiname", 1800, 30},
        {10, "Modell", "Pfad- und Dateiname", "filename", 3600, 160},
        {1, "Letzte Revision", "Neueste Rev.", "RevBezLastRev", 900, 6},
        {2, "Letzte Revision", "Rev. geändert", "GeaendertLastRev", 1100, 10},
        {1, "Zeichnung", "Zeichnung", "DokuBezDraft", 1500, 14},
        {2, "Zeichnung", "Rev. Zchn.", "RevBezDraft", 700, 4},
        {3, "Zeichnung", "Status Zchn.", "StatusDraft", 800, 6},
        {4, "Zeichnung", "Pfad der Zeichnung", "filenameDraft", 3600, 160},
    };
    // Feld3 is the same -1 for every column, which is why it stands in the statement and not in
    // the table above. The German texts go through fromUtf8, as Latin-1 would garble their
    // umlauts.
    for (const Column& column : columns)
        connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6) "
                                          "VALUES (?, ?, ?, -1, ?, ?, ?)"),
                           {column.order, QString::fromUtf8(column.section), QString::fromUtf8(column.caption),
                            QString::fromUtf8(column.field), column.twips, column.characters});
}

// Two recipients with their send types and e-mail salutations, and the signature row of the user running the tool.
void writeDemoAddresses(const db::Connection& connection, const QString& userName)
{
    // Sixteen columns, sixteen values: each row below must give all of them in this order, with an
    // empty QVariant where the recipient has no entry. A send type joins format and way with a
    // slash, as in "PDF/E-Mail".
    const QString insert = QStringLiteral(
        "INSERT INTO Adresstabelle (Kennung, Firma, \"Anrede Adresse\", \"Anrede E-Mail\", Vorname, Nachname, Strasse, "
        "StrPlz, Ort, Telefon, \"E-Mail\", Modell_Art1, Modell_Art2, Zeichnung_Art1, Zeichnung_Art2, Zeichnung_Art3) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The identifier "Lieferant Nord" returns in writeDemoSatellites as the name of a dispatch
    // property, so a change here has to be made there too.
    connection.execute(insert, {QStringLiteral("Lieferant Nord"), QStringLiteral("Nordblech GmbH"), QStringLiteral("Herr"),
                                QStringLiteral("Sehr geehrter Herr"), QStringLiteral("Jan"), QStringLiteral("Hansen"), QStringLiteral("Hafenweg 4"),
                                QStringLiteral("24103"), QStringLiteral("Kiel"), QStringLiteral("0431 123"),
                                QStringLiteral("hansen@nordblech.example"), QStringLiteral("Solid Edge/E-Mail"),
                                QStringLiteral("STEP/E-Mail"), QStringLiteral("PDF/E-Mail"), QStringLiteral("DXF/E-Mail"),
                                QStringLiteral("Solid Edge mit Modell/E-Mail")});
    connection.execute(insert, {QStringLiteral("Kunde Süd"), QStringLiteral("Südmaschinen AG"), QStringLiteral("Frau"),
                                QStringLiteral("Sehr geehrte Frau"), QStringLiteral("Eva"), QStringLiteral("Huber"), QStringLiteral("Bergstraße 9"),
                                QStringLiteral("80331"), QStringLiteral("München"), QStringLiteral("089 456"),
                                QStringLiteral("huber@suedmaschinen.example"), QStringLiteral("Solid Edge/CD"), QVariant(),
                                QStringLiteral("PDF/Post"), QVariant(), QVariant()});
    // The signature row shares the table with the recipients and is told apart by its identifier,
    // "Signatur, " followed by the login name. It has no send types.
    connection.execute(insert, {QVariant(QStringLiteral("Signatur, ") + userName), QStringLiteral("Kelvana Demo"), QVariant(),
                                QVariant(), QString(), userName, QStringLiteral("Werkstraße 1"), QStringLiteral("10115"),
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
    // Each path gives the characteristics C, D and E and then the names of the main values a and
    // b. An empty third text means that the path ends at D. kClassified uses the beginnings
    // "Welle, Antrieb" and "Flansch, Rund", so the two tables have to be changed together.
    const char* const paths[][5] = {{"Welle", "Abtrieb", "gehärtet", "Länge", "Durchmesser"},
                                    {"Welle", "Antrieb", "", "Länge", "Durchmesser"},
                                    {"Flansch", "Rund", "", "Durchmesser", "Dicke"}};
    for (const auto& path : paths)
        connection.execute(QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D, "
                                          "Hauptmerkmal_E, Benennung_a, Benennung_b) VALUES (?, ?, ?, ?, ?)"),
                           {QString::fromUtf8(path[0]), QString::fromUtf8(path[1]), QString::fromUtf8(path[2]),
                            QString::fromUtf8(path[3]), QString::fromUtf8(path[4])});
    // The demo's names take the place of the created database's row without a name.
    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'Dimension'"));
    // These names belong to no document type, unlike the part names a and b above: they are rows
    // of the general Ini table under "Dimension".
    for (const char* name : {"Länge", "Breite", "Höhe", "Durchmesser"})
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('!KV_Ini', 'Dimension', ?)"),
                           {QString::fromUtf8(name)});
}

// The sample documents the demo classifies, known by their type and number whatever
// their files are named: their structure characteristics C to G along the paths of the
// classification, and the category of the template drawing of every "Welle".
struct Classified {
    int docType;
    const char* number;
    const char* category;               // null: left as it is
    // All five must be given, with "" for a level not used: writeDemoStructure reads the first
    // character of each, and an entry left out would be a null pointer. Only category may be null.
    std::array<const char*, 5> levels;  // C to G
};

// The shaft and its drawing share the number KV-10001, so only type and number together pick the
// right entry.
constexpr Classified kClassified[] = {
    {1, "KV-10001", nullptr, {"Welle", "Antrieb", "", "", ""}},  // the drive shaft
    {1, "KV-10005", nullptr, {"Flansch", "Rund", "", "", ""}},   // the gearbox housing
    {2, "KV-10001", "KV_Vorlage", {"Welle", "", "", "", ""}},   // the drive shaft's drawing
};

// The entry of kClassified for the document, or null.
const Classified* classifiedAs(const records::DocumentRecord& record)
{
    for (const Classified& sample : kClassified)
        if (sample.docType == record.DocType && record.DokuBez == QLatin1String(sample.number))
            return &sample;
    return nullptr;
}

// Writes a classified sample's characteristics into its file before it is read, so that
// file and row agree: the filter window's tree, the finder's characteristics page and the
// workbench then have them.
void classifyDemoSample(const QString& path, const Classified& sample)
{
    // Overwrites an item that is there and adds one that is not, so building the demo again from
    // the same samples leaves the same values and no second item.
    const auto set = [](cad::PropertySet& properties, const QString& name, const QString& value) {
        if (cad::PropertyItem* item = properties.find(name))
            item->setValue(value);
        else
            properties.add(name, value);
    };
    cad::FileProperties file;
    file.open(path, false);
    cad::PropertySet& custom = file.propertySets().item(QString::fromUtf16(cad::sets::Custom));
    // The first turn writes "Hauptmerkmal C", the fifth "Hauptmerkmal G". Unused levels are
    // written as empty texts, which also clears an older value in the file.
    for (int i = 0; i < 5; ++i)
        set(custom, QStringLiteral("Hauptmerkmal ") + QChar(u'C' + i), QString::fromUtf8(sample.levels[size_t(i)]));
    if (sample.category)
        set(file.propertySets().item(QString::fromUtf16(cad::sets::DocumentSummary)), QStringLiteral("Category"),
            QString::fromLatin1(sample.category));
    // The caller reads the file again straight afterwards, so the values must be on disk and the
    // file closed by then.
    file.save();
    file.close();
}

// The deeper levels of the classified rows as empty texts (a missing value is no empty
// text to the template look-up).
void writeDemoStructure(const db::Connection& connection)
{
    // Updates rows already entered, so it has to run after the documents. For the part KV-10001 it
    // sets E, F and G; for its drawing, which has only "Welle", D to G. The condition names the
    // number alone, so all revisions of that number in the table are changed.
    for (const Classified& sample : kClassified)
        for (int i = 0; i < 5; ++i)
            if (!*sample.levels[size_t(i)])
                connection.execute(QStringLiteral("UPDATE %1 SET Hauptmerkmal_%2 = '' WHERE DokuBez = ?")
                                       .arg(records::documentTableOf(sample.docType))
                                       .arg(QChar(u'C' + i)),
                                   {QString::fromLatin1(sample.number)});
}

// The drive shaft's additional document (its drawing, sent with orders) and the
// user-defined property of a dispatch to "Lieferant Nord", so that the finder's pages
// have them.
void writeDemoSatellites(const db::Connection& connection, const QString& ordersFolder)
{
    const QString number = QStringLiteral("KV-10001");
    db::Recordset part(connection,
                       QStringLiteral("SELECT DokuBez, RevBez, filename, Status, Autor, Bearbeiter, Material, Projekt "
                                      "FROM PartTabelle WHERE DokuBez = ?"),
                       {number}, db::LockType::ReadOnly);
    db::Recordset drawing(connection, QStringLiteral("SELECT filename, Dateiname FROM DraftTabelle WHERE DokuBez = ?"),
                          {number}, db::LockType::ReadOnly);
    // A samples folder without the shaft or its drawing is no error: the demo then simply lacks
    // these two rows.
    if (part.recordCount() == 0 || drawing.recordCount() == 0)
        return;
    const QString dokuBez = part[QStringLiteral("DokuBez")].textOrEmpty();
    const QString revBez = part[QStringLiteral("RevBez")].textOrEmpty();
    const QString filename = part[QStringLiteral("filename")].textOrEmpty();
    // The drawing's path is stored with "/J" appended, while its file name is stored plain, so
    // this column does not equal the drawing's filename in DraftTabelle.
    connection.execute(QStringLiteral("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename, ZusDokuDateiname) "
                                      "VALUES (?, ?, ?)"),
                       {filename, QString(drawing[QStringLiteral("filename")].textOrEmpty() + QStringLiteral("/J")),
                        drawing[QStringLiteral("Dateiname")].textOrEmpty()});
    // The dispatch's recipient row as the programs write it: a text with the document's
    // status, people, material and project.
    connection.execute(QStringLiteral("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Type, Status, "
                                      "Autor, Bearbeiter, Material, Projekt) VALUES (?, ?, ?, ?, 'Text', ?, ?, ?, ?, ?)"),
                       {dokuBez, revBez, QStringLiteral("Lieferant Nord"),
                        QString(ordersFolder + QStringLiteral("/Versand_Welle_260315143022.txt")),
                        part[QStringLiteral("Status")].value(), part[QStringLiteral("Autor")].value(),
                        part[QStringLiteral("Bearbeiter")].value(), part[QStringLiteral("Material")].value(),
                        part[QStringLiteral("Projekt")].value()});
}

// The title block of the sample drawings (template "Normal.dft", frame "A3-Rahmen quer"):
// its place on the sheet in Blattformat and its fifty fields in Schriftkopf01.
void writeDemoTitleBlock(const db::Connection& connection)
{
    // The last value names the table that holds the title block's fields, so it must match the
    // table filled below.
    connection.execute(QStringLiteral("INSERT INTO Blattformat (Template, Blattformat, VersatzX, VersatzY, Schriftkopftabelle) "
                                      "VALUES ('Normal.dft', 'A3-Rahmen quer', 245, 45, 'Schriftkopf01')"));
    struct Field {
        int id;
        double x, y, width, height;  // millimetres from the title block's origin
        int length;
        double size;
        bool bold;
    };
    // The fourteen fields that are printed. Most lines of the block end at the same right edge,
    // 165: field 3 runs from 90 over 75, field 17 from 115 over 50 and field 50 from 130 over 35.
    // A width changed in one field means moving its neighbours.
    static const Field printed[] = {
        {6, 5, 55, 160, 8, 60, 5, true},   {1, 5, 45, 60, 6, 30, 3.5, false}, {2, 70, 45, 15, 6, 4, 3.5, false},
        {3, 90, 45, 75, 6, 40, 3.5, false}, {4, 5, 37, 60, 6, 30, 3.5, false}, {8, 70, 37, 40, 6, 20, 3.5, false},
        {17, 115, 37, 50, 6, 10, 3.5, false}, {46, 5, 29, 60, 6, 40, 3.5, false}, {45, 70, 29, 95, 6, 40, 3.5, false},
        {15, 5, 21, 60, 6, 20, 3.5, false}, {47, 5, 10, 10, 5, 2, 3, false},    {48, 15, 10, 90, 5, 40, 3, false},
        {49, 105, 10, 25, 5, 10, 3, false}, {50, 130, 10, 35, 5, 20, 3, false},
    };
    // Every number from 1 to 50 gets a row. Those not in the list above, 36 of them, are stored
    // with the print mark 0, no place or extent, length 20 and size 3.5. Number 35 is one of
    // these, though it alone carries a name.
    for (int id = 1; id <= 50; ++id) {
        Field field{id, 0, 0, 0, 0, 20, 3.5, false};
        bool print = false;
        // Runs on after a match, which is harmless because no id occurs twice in the list.
        for (const Field& candidate : printed)
            if (candidate.id == id) {
                field = candidate;
                print = true;
            }
        connection.execute(QStringLiteral("INSERT INTO Schriftkopf01 (Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6, "
                                          "Feld7, Feld8, Feld9, Feld10, Feld11, Feld12, Feld13) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'L', 'Arial', ?, ?, 0, 0)"),
                           {id, id == 35 ? QStringLiteral("Oberfläche") : QString(), print ? 1 : 0, field.x, field.y,
                            field.width, field.height, field.length, field.size, field.bold ? 1 : 0});
    }
}

// The link rows of an assembly (its parts and subassemblies), a drawing (its models) or a
// weldment (its assembly), read from its file; other documents have none.
void writeDemoLinks(const db::Connection& connection, const records::DocumentRecord& record)
{
    // Stands for weldments as well as drawings: both record only links to models, each in a table
    // of its own, whereas an assembly fills two tables.
    const bool drawing = record.DocType == 2 || record.DocType == records::kDocTypeWeld;
    if (!drawing && record.DocType != 3)
        return;
    cad::RevisionDocument document(record.filename);
    fileprops::LinkList links;
    // The linked documents are counted from 1, hence the loop up to and including count().
    for (int i = 1; i <= document.linkedDocuments().count(); ++i) {
        const QString path = records::CutMasterSuffix(document.linkedDocuments().item(i).fullName());
        const QString kind = drawing ? (fileprops::isModelFile(path) ? fileprops::kKindModel : QString())
                                     : fileprops::componentKind(path);
        // A link of no fitting kind is still added, but with both path and kind empty, so its file
        // name reaches no row.
        links.push_back({kind.isEmpty() ? QString() : path, kind});
    }
    fileprops::removeDuplicateLinks(links);
    const fileprops::LinkOwner owner{record.DokuBez, record.RevBez, record.Dateiname, record.filename};
    if (drawing) {
        fileprops::rewriteLinkRows(connection,
                                   record.DocType == 2 ? fileprops::kVerbindungDraftPart : fileprops::kVerbindungWeldAssemb,
                                   owner, links, fileprops::kKindModel);
        return;
    }
    // The same list serves both calls; the kind given last says whether the parts or the
    // subassemblies are meant.
    fileprops::rewriteLinkRows(connection, fileprops::kZusBauPart, owner, links, fileprops::kKindPart);
    fileprops::rewriteLinkRows(connection, fileprops::kZusBauSubAss, owner, links, fileprops::kKindAssembly);
}

// The user's template of each document type found in the folder, as the new-document
// page reads them.
void writeDemoTemplates(const db::Connection& connection, const QString& userName, const QString& folder)
{
    const std::pair<const char*, const char*> types[] = {
        {"Part", ".par"}, {"Draft", ".dft"}, {"Assemb", ".asm"}, {"SheetM", ".psm"}, {"Weld", ".pwd"}};
    for (const auto& [word, extension] : types) {
        // The templates are known by fixed names, Normal.par for parts and Normal.dft for
        // drawings. A type without such a file gets no row, so a folder with just these two gives
        // two rows.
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
    // The record writers take their connection from the state, so the transaction is opened on
    // this one and all writes below go through it.
    state.DbConnection = connection;
    // Settings and documents in one transaction: a demo that fails half-way holds none of them.
    db::Transaction transaction(state.DbConnection);
    writeDemoOfficeSettings(state.DbConnection);
    // Must be set before the next two calls, which store rows under this name.
    state.UserName = os::loginName();
    writeDemoAddresses(state.DbConnection, state.UserName);
    writeDemoOutputDefaults(state.DbConnection, state.UserName, QFileInfo(samplesFolder).absoluteFilePath());
    DemoResult result;
    for (const QString& document : documentsBelow(samplesFolder)) {
        records::DocumentRecord record;
        // Covers only the reading and classifying of one sample: its runtime::Error is reported,
        // counted as refused, and the loop goes on. An exception thrown by the database writes
        // further down is not caught here and ends the whole fill before the commit.
        try {
            record = recordOfFile(document);
            // The first reading is needed to learn type and number; the second picks up what was
            // just written into the file, so that the row holds the same characteristics.
            if (const Classified* sample = classifiedAs(record)) {
                classifyDemoSample(document, *sample);
                record = recordOfFile(document);
            }
        } catch (const runtime::Error& error) {
            ui.inform(document, error.description(), ui::Icon::Warning);
            ++result.refused;
            continue;
        }
        const bool written = records::WriteDocumentRecord(state, records::documentTableOf(record.DocType), record, false);
        // Properties and links refer to the document's row, so a refused document gets neither.
        if (written) {
            records::WriteUserPropsAndZusDokuRows(state, record, document, {});
            writeDemoLinks(state.DbConnection, record);
        }
        // Raises exactly one of the two counters, so entered and refused together give the number
        // of samples found.
        ++(written ? result.entered : result.refused);
    }
    writeDemoClassification(state.DbConnection);
    // This call and writeDemoSatellites below work on rows entered in the loop; before it they
    // would find nothing to update or to link.
    writeDemoStructure(state.DbConnection);
    writeDemoBomLayout(state.DbConnection);
    writeDemoTitleBlock(state.DbConnection);
    writeDemoSatellites(state.DbConnection, orderDirectoryOf(path));
    if (!templatesFolder.isEmpty())
        writeDemoTemplates(state.DbConnection, state.UserName, templatesFolder);
    // Comes after the last write; an exception anywhere above skips it.
    transaction.commit();
    return result;
}

}  // namespace

DemoResult createDemoDatabase(const QString& path, const QString& samplesFolder, ui::Ui& ui,
                              const QString& templatesFolder)
{
    // Declared outside the callback, which fills it by reference, so that the counts outlive the
    // call.
    DemoResult result;
    createOfficeDatabase(path, [&](const db::Connection& connection) {
        result = fillDemoDatabase(connection, path, samplesFolder, ui, templatesFolder);
    });
    const QString orders = orderDirectoryOf(path);
    // The database is complete by now, so a failure here only brings a warning and the counts are
    // still returned. The samples folder is listed afresh, which means that documents refused
    // above are handed over as well.
    if (!writeDemoOrders(orders, os::computerName(), os::loginName(), documentsBelow(samplesFolder)))
        ui.inform(QStringLiteral("kelvana-db"), QStringLiteral("Die Beispielaufträge konnten nicht geschrieben werden."),
                  ui::Icon::Warning);
    return result;
}

}  // namespace tools

/*
 * Writes a linked set of sample CAD documents to disk and collects their paths in a SampleSet.
 * Each document is described by a Spec, which Writer turns into a DocumentFile with properties,
 * links, sheets and variables and then saves. The order of writing matters: links are the paths
 * returned by earlier writes, so parts come first, then subassemblies, the weldment, the top
 * assembly and the drawings. Generated documents follow in a subfolder with a Writer of their own.
 * Dates derive from a fixed start and a running serial, so they don't depend on when the code
 * runs.
 */
#include "platform/cad/SampleDocuments.h"

#include "platform/cad/CadError.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <vector>

namespace cad {

namespace {

// One entry of a revision history. fillProperties turns it into three custom properties whose
// names contain the letter, so letters must differ within a document.
struct Revision {
    QString letter;
    QString author;
    QString note;
};

// What differs from one sample document to the next. The functions below fill it by position, so a
// field inserted in the middle shifts the values after it.
struct Spec {
    QString fileName;
    QString title;
    QString number;
    QString project;
    // Empty for assemblies and drawings, which then also get an empty surface property.
    QString material;
    int status = 0;
    QStringList characteristics;  // Hauptmerkmal A, B, …
    // The decimal separator is a comma; Writer::write reads the texts as millimetres.
    QStringList mainValues;       // Hauptwert a, b, … as German number texts
    // Matched to mainValues by index; a missing name is written as an empty text.
    QStringList valueNames;       // Benennung a, b, …
    std::vector<Revision> revisions;  // the last one is the current revision
    QStringList additionalDocuments;  // ZusDoku_00, 01, …
};

// The letter count places after first ("Hauptmerkmal A", "Hauptwert b", …).
QChar letter(char16_t first, qsizetype count)
{
    // Counts from 0, so u'A' with 1 gives B. Only counts 0 to 25 stay within the alphabet.
    return QChar(char16_t(first + count));
}

// A fixed start instead of the current time, so each run writes the same creation dates.
const QDateTime SampleStart(QDate(2004, 3, 15), QTime(9, 30));

void setItem(PropertySet& set, const QString& name, const QVariant& value)
{
    set.item(name).setValue(value);
}

// The revision the document stands at.
QString currentRevision(const Spec& spec)
{
    // The check for an empty history is needed because back() on an empty vector is undefined.
    return spec.revisions.empty() ? QStringLiteral("A") : spec.revisions.back().letter;
}

// Fills the property sets of a new document from spec. Properties of the predefined sets are set
// by name, while those of the custom set are added one by one. serial only moves the dates.
void fillProperties(DocumentFile& document, const Spec& spec, int serial)
{
    PropertySets& sets = document.properties();
    // Documents lie three days apart: serial 0 falls on SampleStart, serial 2 six days later.
    const QDateTime created = SampleStart.addDays(serial * 3);
    // The first revision names the creator and the last one the last author. Without a history
    // both are the same default.
    const QString author = spec.revisions.empty() ? QStringLiteral("mueller") : spec.revisions.front().author;
    const QString lastAuthor = spec.revisions.empty() ? author : spec.revisions.back().author;

    PropertySet& summary = sets.item(QString::fromUtf16(sets::Summary));
    setItem(summary, QStringLiteral("Title"), spec.title);
    setItem(summary, QStringLiteral("Subject"), spec.project);
    setItem(summary, QStringLiteral("Author"), author);
    // value(0) gives an empty text when there are no characteristics, where an index access would
    // be out of range.
    setItem(summary, QStringLiteral("Keywords"), spec.characteristics.value(0));
    setItem(summary, QStringLiteral("Comments"), QString(QStringLiteral("Musterdokument ") + spec.fileName));
    // Gives the names that writeSampleTemplates uses for its files, such as Normal.par for a part.
    setItem(summary, QStringLiteral("Template"), QString(QStringLiteral("Normal") + extensionOf(document.type())));
    setItem(summary, QStringLiteral("Last Author"), lastAuthor);
    setItem(summary, QStringLiteral("Creation Date"), created);
    // One day after creation plus one for each revision, so a document with two revisions was last
    // saved three days after it was created.
    setItem(summary, QStringLiteral("Last Save Date"), created.addDays(1 + int(spec.revisions.size())));
    setItem(summary, QStringLiteral("Name of Creating Application"), QStringLiteral("Kelvana CAD"));

    PropertySet& documentSummary = sets.item(QString::fromUtf16(sets::DocumentSummary));
    setItem(documentSummary, QStringLiteral("Category"), QStringLiteral("Maschinenbau"));
    setItem(documentSummary, QStringLiteral("Manager"), QStringLiteral("Schmidt"));
    setItem(documentSummary, QStringLiteral("Company"), QStringLiteral("Kelvana Maschinenbau GmbH"));

    PropertySet& extended = sets.item(QString::fromUtf16(sets::ExtendedSummary));
    setItem(extended, QStringLiteral("Name of Saving Application"), QStringLiteral("Kelvana CAD"));
    setItem(extended, QStringLiteral("Status"), spec.status);
    setItem(extended, QStringLiteral("Username"), lastAuthor);

    PropertySet& project = sets.item(QString::fromUtf16(sets::Project));
    setItem(project, QStringLiteral("Document Number"), spec.number);
    setItem(project, QStringLiteral("Revision"), currentRevision(spec));
    setItem(project, QStringLiteral("Project Name"), spec.project);

    // Not every document has this set, so it is looked up with find and the material is left out
    // where there is none.
    if (PropertySet* mechanical = sets.find(QString::fromUtf16(sets::MechanicalModeling)))
        setItem(*mechanical, QStringLiteral("Material"), spec.material);

    PropertySet& custom = sets.item(QString::fromUtf16(sets::Custom));
    for (qsizetype i = 0; i < spec.characteristics.size(); ++i)
        custom.add(QStringLiteral("Hauptmerkmal ") + letter(u'A', i), spec.characteristics[i]);
    // Value and name are added as a pair with the same letter, so the first pair is "Hauptwert a"
    // and "Benennung a".
    for (qsizetype i = 0; i < spec.mainValues.size(); ++i) {
        custom.add(QStringLiteral("Hauptwert ") + letter(u'a', i), spec.mainValues[i]);
        custom.add(QStringLiteral("Benennung ") + letter(u'a', i), spec.valueNames.value(i));
    }
    // Revisions are dated 30 days apart, starting on the creation date. For the second entry with
    // letter B this gives Revision_B_Datum 30 days after creation, along with Revision_B_Name and
    // Revision_B_Text.
    for (std::size_t i = 0; i < spec.revisions.size(); ++i) {
        const Revision& revision = spec.revisions[i];
        const QString prefix = QStringLiteral("Revision_") + revision.letter;
        custom.add(prefix + QStringLiteral("_Datum"), created.addDays(qint64(i) * 30));
        custom.add(prefix + QStringLiteral("_Name"), revision.author);
        custom.add(prefix + QStringLiteral("_Text"), revision.note);
    }
    // The index is padded to two digits, so the first is ZusDoku_00. The text is stored as given,
    // including a suffix such as the "/J" that Welle.par has after its path.
    for (qsizetype i = 0; i < spec.additionalDocuments.size(); ++i)
        custom.add(QStringLiteral("ZusDoku_%1").arg(i, 2, 10, QChar(u'0')), spec.additionalDocuments[i]);
    // The property exists in every document and is empty where there is no material.
    custom.add(QStringLiteral("Oberfläche"), spec.material.isEmpty() ? QString() : QStringLiteral("verzinkt"));
    custom.add(QStringLiteral("Kostenstelle"), QStringLiteral("4711"));
    // Drawings only. The date here is a text with a two-digit year, while the revision dates above
    // are stored as date values.
    if (document.type() == DocumentType::Draft) {
        custom.add(QStringLiteral("Erstellt_Name"), author);
        custom.add(QStringLiteral("Erstellt_Datum"), created.toString(QStringLiteral("dd.MM.yy")));
    }
}

// Builds the single sheet of a drawing, with the title block texts taken from its spec.
DrawingSheet titleSheet(const Spec& spec)
{
    DrawingSheet sheet;
    sheet.name = QStringLiteral("Blatt1");
    // 0.42 by 0.297 is A3 landscape in metres, and the text boxes below use the same unit.
    sheet.setup = {31, 2, 0.42, 0.297, QStringLiteral("A3-Rahmen quer")};
    // Makes a text box with its first corner at x, y, 60 mm wide and 6 mm high.
    const auto box = [](const QString& text, double x, double y, double size, bool bold) {
        TextBox textBox;
        textBox.text = text;
        textBox.first = {x, y};
        textBox.second = {x + 0.06, y + 0.006};
        textBox.font = QStringLiteral("Arial");
        textBox.size = size;
        textBox.bold = bold;
        textBox.placementType = 1;
        return textBox;
    };
    // The number box runs from 0.30 to 0.36 and the project box from there to 0.42, the sheet's
    // right edge. The title sits 10 mm above the number.
    sheet.textBoxes = {box(spec.title, 0.30, 0.030, 0.005, true),
                       box(spec.number, 0.30, 0.020, 0.0035, false),
                       box(spec.project, 0.36, 0.020, 0.0035, false)};
    sheet.views = {{QStringLiteral("Vorderansicht"), 1.0},
                   {QStringLiteral("Draufsicht"), 1.0},
                   {QStringLiteral("Detail A"), 2.0}};
    return sheet;
}

// Writes documents into one folder, which must exist. Each write takes the next serial, so
// documents of one Writer get different creation dates. With a separator, number, revision and
// type make up the file name, so that combination has to be unique within the folder.
class Writer {
public:
    Writer(QString folder, QString revisionSeparator)
        : folder_(std::move(folder)), revisionSeparator_(std::move(revisionSeparator))
    {
    }

    QString path(const QString& fileName) const { return folder_ + u'/' + fileName; }

    // The document's file name: its word, or its number and revision after the separator.
    QString fileNameOf(const Spec& spec) const
    {
        // Without a separator the spec's own file name is used as it stands.
        if (revisionSeparator_.isEmpty())
            return spec.fileName;
        // With "-" as the separator, Deckel.psm at revision A becomes KV-10007-A.psm. The
        // extension keeps a part and its drawing apart, as they share a number.
        return spec.number + revisionSeparator_ + currentRevision(spec) + extensionOf(documentTypeOfPath(spec.fileName));
    }

    // Returns the path actually written. Callers must link to this path and not build one from
    // spec.fileName, which is wrong as soon as a separator is in use.
    QString write(const Spec& spec, const std::vector<Occurrence>& occurrences = {},
                  const QStringList& modelLinks = {})
    {
        const QString file = path(fileNameOf(spec));
        DocumentFile document(documentTypeOfPath(file));
        // The serial advances with each document, so changing the order of writes changes the
        // creation dates.
        fillProperties(document, spec, serial_++);
        document.links().occurrences = occurrences;
        document.links().modelLinks = modelLinks;
        // Other document types have no sheets to fill.
        if (document.type() == DocumentType::Draft)
            document.sheets().sheets = {titleSheet(spec)};
        for (qsizetype i = 0; i < spec.mainValues.size(); ++i) {
            const double millimetres = QString(spec.mainValues[i]).replace(u',', u'.').toDouble();
            document.variables().set(QStringLiteral("hw") + letter(u'a', i), millimetres / 1000.0);
        }
        document.save(file);
        return file;
    }

private:
    QString folder_;
    QString revisionSeparator_;
    // Starts at 0 for each Writer, so the generated documents begin again at SampleStart.
    int serial_ = 0;
};

// A preview picture of a stepped shaft with a keyway, as PNG.
QByteArray shaftPreview()
{
    QImage image(320, 200, QImage::Format_RGB32);
    // The same colour that samplePreviewBackground gives to callers, so a picture can be checked
    // against it.
    image.fill(samplePreviewBackground());
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Runs from top to bottom with its lightest point at 35 percent, that is at y 88, which
        // makes the flat shapes look round.
        QLinearGradient steel(0, 60, 0, 140);
        steel.setColorAt(0, QColor(120, 126, 134));
        steel.setColorAt(0.35, QColor(236, 238, 241));
        steel.setColorAt(1, QColor(78, 84, 92));
        painter.setPen(QPen(QColor(50, 54, 60), 2));
        painter.setBrush(steel);
        // The three steps are centred on y 100 and overlap by 4 pixels (30 to 90, 86 to 236, 232
        // to 292), so the rounded corners leave no gaps between them.
        painter.drawRoundedRect(QRectF(30, 82, 60, 36), 4, 4);
        painter.drawRoundedRect(QRectF(86, 66, 150, 68), 5, 5);
        painter.drawRoundedRect(QRectF(232, 78, 60, 44), 4, 4);
        // The keyway comes last because it has to lie on top of the middle step.
        painter.setBrush(QColor(60, 64, 70));
        painter.drawRoundedRect(QRectF(130, 92, 70, 14), 7, 7);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the background keeps its exact colour.
    image.save(&buffer, "PNG");
    return bytes;
}

// Adds the picture to a document already on disk by loading it and saving it under the same path,
// so it has to run after Writer::write.
void addPreview(const QString& file, const QByteArray& picture)
{
    DocumentFile document = DocumentFile::load(file);
    document.preview() = picture;
    document.save(file);
}

// Makes the link entry for a file already written. quantity belongs to this one entry; listing a
// file several times makes separate entries instead.
Occurrence occurrence(const QString& file, int quantity = 1)
{
    // Decided by the file type, so the weldment in the top assembly isn't marked as a subassembly
    // even though it links to one.
    const bool subassembly = documentTypeOfPath(file) == DocumentType::Assembly;
    return {file, quantity, true, subassembly};
}

// Writes a few lines of text with a PDF header, replacing an existing file, and returns the path
// for use in a spec. It is enough for a file that gets listed but isn't a CAD document.
QString writeAdditionalDocument(const QString& path)
{
    QFile file(path);
    // write returns -1 on failure, so a file that opens but can't be written is reported as well.
    if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4\n% Musterdokument\n%%EOF\n") < 0)
        throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                             QStringLiteral("Datei kann nicht geschrieben werden: ") + path);
    return path;
}

void writeGenerated(SampleSet& set, int count, const QString& revisionSeparator)
{
    const QString folder = set.folder + QStringLiteral("/Generiert");
    QDir().mkpath(folder);
    Writer writer(folder, revisionSeparator);
    // Picked by i % 5 with i starting at 1, so the types run .par, .psm, .asm, .dft, .par and then
    // repeat.
    static const char* const extensions[] = {".par", ".par", ".psm", ".asm", ".dft"};
    // The files that later documents may link to. Links only ever point to earlier files, so there
    // are no cycles.
    QStringList models;
    for (int i = 1; i <= count; ++i) {
        // Padded to six digits: document 7 gets GEN-000007, and its file name is padded the same
        // way.
        const QString number = QStringLiteral("GEN-%1").arg(i, 6, 10, QChar(u'0'));
        Spec spec;
        spec.fileName = QStringLiteral("Dokument_%1").arg(i, 6, 10, QChar(u'0')) + QLatin1String(extensions[i % 5]);
        spec.title = QStringLiteral("Generiertes Dokument %1").arg(i);
        spec.number = number;
        spec.project = QStringLiteral("Leistungstest");
        spec.material = QStringLiteral("S235JR");
        spec.status = i % 6;
        // The remainders make values repeat, so that a search for a group or row matches many
        // documents: 17 groups and 5 rows.
        spec.characteristics = {QStringLiteral("Gruppe %1").arg(i % 17), QStringLiteral("Reihe %1").arg(i % 5)};
        // Gives texts with a decimal comma: document 7 and document 107 both get "7,5".
        spec.mainValues = {QStringLiteral("%1,5").arg(i % 100)};
        spec.valueNames = {QStringLiteral("Länge")};
        spec.revisions = {{QStringLiteral("A"), QStringLiteral("mueller"), QStringLiteral("Erstausgabe")}};
        const DocumentType type = documentTypeOfPath(spec.fileName);
        std::vector<Occurrence> occurrences;
        QStringList modelLinks;
        if (type == DocumentType::Assembly) {
            // Takes up to three of the latest models; max keeps the start from going below 0 while
            // there are fewer. Document 3 links documents 1 and 2 with quantities 1 and 2. With
            // three models the quantities are 1, 2 and 3 in some order.
            for (qsizetype k = std::max<qsizetype>(0, models.size() - 3); k < models.size(); ++k)
                occurrences.push_back(occurrence(models[k], int(k % 3) + 1));
        } else if (type == DocumentType::Draft && !models.isEmpty()) {
            // The latest model is the assembly written just before, so document 4 is a drawing of
            // document 3.
            modelLinks = {models.back()};
        }
        const QString file = writer.write(spec, occurrences, modelLinks);
        // Drawings are left out so that no assembly or drawing links to one.
        if (type != DocumentType::Draft)
            models.append(file);
        set.generated.append(file);
    }
}

}  // namespace

QColor samplePreviewBackground()
{
    return QColor(222, 231, 214);
}

SampleSet writeSampleDocuments(const QString& folder, int generatedCount, const QString& revisionSeparator)
{
    // mkpath also succeeds when the folder is already there, so writing into an existing folder
    // works.
    if (!QDir().mkpath(folder))
        throw runtime::Error(errors::FileAccess, FilePropertiesSource,
                             QStringLiteral("Ordner kann nicht angelegt werden: ") + folder);
    SampleSet set;
    // Made absolute because these paths are stored as links and must not depend on the working
    // directory.
    set.folder = QDir(folder).absolutePath();
    Writer writer(set.folder, revisionSeparator);
    const QString project = QStringLiteral("Getriebe GT-200");
    const Revision first{QStringLiteral("A"), QStringLiteral("mueller"), QStringLiteral("Erstausgabe")};
    const Revision second{QStringLiteral("B"), QStringLiteral("schulz"), QStringLiteral("Passung geändert")};

    // Written before the parts because their specs contain these paths. The names don't go through
    // fileNameOf, so a separator doesn't change them.
    const QString report = writeAdditionalDocument(writer.path(QStringLiteral("Pruefbericht_Welle.pdf")));
    const QString sheet = writeAdditionalDocument(writer.path(QStringLiteral("Datenblatt_Kugellager.pdf")));
    set.additionalDocuments = {report, sheet};

    // Writes a part or sheet-metal part, records it in set.parts and returns its path for the
    // assemblies and drawings below.
    const auto part = [&](const QString& fileName, const QString& title, const QString& number,
                          const QString& material, const QStringList& characteristics,
                          const QStringList& values, const QStringList& names,
                          std::vector<Revision> revisions, const QStringList& documents = {}) {
        // Parts with more than one revision get status 3, others 0. Braces evaluate from left to
        // right, so revisions.size() is read before the vector is moved away.
        Spec spec{fileName, title, number, project, material, revisions.size() > 1 ? 3 : 0,
                  characteristics, values, names, std::move(revisions), documents};
        const QString file = writer.write(spec);
        set.parts.append(file);
        return file;
    };
    // Has two revisions and so stands at B: with "-" as the separator the file is KV-10001-B.par.
    const QString welle = part(QStringLiteral("Welle.par"), QStringLiteral("Antriebswelle"), QStringLiteral("KV-10001"),
                               QStringLiteral("42CrMo4"), {QStringLiteral("Welle"), QStringLiteral("Antrieb")},
                               {QStringLiteral("25,5"), QStringLiteral("310")},
                               {QStringLiteral("Durchmesser"), QStringLiteral("Länge")}, {first, second},
                               {report + QStringLiteral("/J")});
    addPreview(welle, shaftPreview());
    set.partWithPreview = welle;
    const QString passfeder = part(QStringLiteral("Passfeder.par"), QStringLiteral("Passfeder DIN 6885"),
                                   QStringLiteral("KV-10002"), QStringLiteral("C45"),
                                   {QStringLiteral("Normteil"), QStringLiteral("Verbindung")},
                                   {QStringLiteral("8")}, {QStringLiteral("Breite")}, {first});
    const QString kugellager = part(QStringLiteral("Kugellager.par"), QStringLiteral("Rillenkugellager 6205"),
                                    QStringLiteral("KV-10003"), QStringLiteral("100Cr6"),
                                    {QStringLiteral("Kaufteil"), QStringLiteral("Lager")},
                                    {QStringLiteral("52")}, {QStringLiteral("Außendurchmesser")}, {first},
                                    {sheet});
    const QString ring = part(QStringLiteral("Sicherungsring.par"), QStringLiteral("Sicherungsring DIN 471"),
                              QStringLiteral("KV-10004"), QStringLiteral("Federstahl"),
                              {QStringLiteral("Normteil"), QStringLiteral("Sicherung")}, {}, {}, {first});
    const QString gehaeuse = part(QStringLiteral("Gehaeuse.par"), QStringLiteral("Getriebegehäuse"),
                                  QStringLiteral("KV-10005"), QStringLiteral("EN-GJL-250"),
                                  {QStringLiteral("Gehäuse"), QStringLiteral("Guss")},
                                  {QStringLiteral("12,75")}, {QStringLiteral("Wandstärke")}, {first, second});
    const QString schraube = part(QStringLiteral("Schraube_M8.par"), QStringLiteral("Zylinderschraube M8x25"),
                                  QStringLiteral("KV-10006"), QStringLiteral("8.8"),
                                  {QStringLiteral("Normteil"), QStringLiteral("Schraube")}, {}, {}, {first});
    const QString deckel = part(QStringLiteral("Deckel.psm"), QStringLiteral("Gehäusedeckel"),
                                QStringLiteral("KV-10007"), QStringLiteral("DC01"),
                                {QStringLiteral("Blech"), QStringLiteral("Abdeckung")},
                                {QStringLiteral("2")}, {QStringLiteral("Blechdicke")}, {first});
    const QString profil = part(QStringLiteral("Rahmenprofil.par"), QStringLiteral("Rahmenprofil 40x40"),
                                QStringLiteral("KV-10008"), QStringLiteral("S235JR"),
                                {QStringLiteral("Profil"), QStringLiteral("Rahmen")},
                                {QStringLiteral("800")}, {QStringLiteral("Länge")}, {first});
    const QString platte = part(QStringLiteral("Fussplatte.psm"), QStringLiteral("Fußplatte"),
                                QStringLiteral("KV-10009"), QStringLiteral("S235JR"),
                                {QStringLiteral("Blech"), QStringLiteral("Rahmen")},
                                {QStringLiteral("8")}, {QStringLiteral("Blechdicke")}, {first});

    // Writes an assembly from paths that already exist, so children have to be written before
    // their parents. It has no material, and its title doubles as the second characteristic.
    const auto assembly = [&](const QString& fileName, const QString& title, const QString& number,
                              const std::vector<Occurrence>& occurrences) {
        Spec spec{fileName, title, number, project, QString(), 0,
                  {QStringLiteral("Baugruppe"), title}, {}, {}, {first}, {}};
        const QString file = writer.write(spec, occurrences);
        set.assemblies.append(file);
        return file;
    };
    // The two rings are one entry with quantity 2, so its occurrence count as a linked document is
    // 1.
    const QString lager = assembly(QStringLiteral("Lager_BG.asm"), QStringLiteral("Lagereinheit"),
                                   QStringLiteral("KV-20001"), {occurrence(kugellager), occurrence(ring, 2)});
    // The key and the bearing unit are each entered twice with quantity 1, which gives an
    // occurrence count of 2. Together with the quantities above, the set covers both ways of using
    // a file more than once.
    const QString antrieb = assembly(QStringLiteral("Antrieb_BG.asm"), QStringLiteral("Antrieb"),
                                     QStringLiteral("KV-20002"),
                                     {occurrence(welle), occurrence(passfeder), occurrence(passfeder),
                                      occurrence(lager), occurrence(lager)});
    // No other assembly lists this one directly; the top assembly reaches it through the weldment.
    const QString rahmen = assembly(QStringLiteral("Grundrahmen_BG.asm"), QStringLiteral("Grundrahmen"),
                                    QStringLiteral("KV-20003"), {occurrence(profil, 4), occurrence(platte, 2)});

    // A weldment refers to its assembly by a model link and has no occurrences. It is written
    // without the helpers above, so it appears in set.weldment but in neither parts nor
    // assemblies.
    Spec weld{QStringLiteral("Grundrahmen.pwd"), QStringLiteral("Grundrahmen geschweißt"),
              QStringLiteral("KV-30001"), project, QStringLiteral("S235JR"), 0,
              {QStringLiteral("Schweißteil"), QStringLiteral("Rahmen")}, {}, {}, {first}, {}};
    set.weldment = writer.write(weld, {}, {rahmen});

    // Written after everything it contains, which also makes it the last entry of set.assemblies.
    set.topAssembly = assembly(QStringLiteral("Getriebe.asm"), QStringLiteral("Getriebe GT-200"),
                               QStringLiteral("KV-20000"),
                               {occurrence(gehaeuse), occurrence(deckel), occurrence(antrieb),
                                occurrence(schraube, 6), occurrence(set.weldment)});

    // Writes a drawing of the given models. It takes the number of the document it shows but has a
    // history of its own, so Welle.dft stands at A while Welle.par stands at B.
    const auto drawing = [&](const QString& fileName, const QString& title, const QString& number,
                             const QStringList& models) {
        Spec spec{fileName, title, number, project, QString(), 0, {QStringLiteral("Zeichnung")}, {}, {}, {first}, {}};
        const QString file = writer.write(spec, {}, models);
        set.drawings.append(file);
        return file;
    };
    set.partDrawing = drawing(QStringLiteral("Welle.dft"), QStringLiteral("Antriebswelle"), QStringLiteral("KV-10001"), {welle});
    // Two models, to cover a drawing with more than one link; the links keep this order.
    drawing(QStringLiteral("Getriebe.dft"), QStringLiteral("Getriebe GT-200"), QStringLiteral("KV-20000"),
            {set.topAssembly, gehaeuse});
    drawing(QStringLiteral("Deckel.dft"), QStringLiteral("Gehäusedeckel"), QStringLiteral("KV-10007"), {deckel});
    drawing(QStringLiteral("Grundrahmen.dft"), QStringLiteral("Grundrahmen geschweißt"), QStringLiteral("KV-30001"),
            {set.weldment});

    // Gets the same separator, so generated files follow the same naming, for example
    // GEN-000001-A.par.
    writeGenerated(set, generatedCount, revisionSeparator);
    return set;
}

// Saves one new document for each type without filling in any properties. An existing template of
// the same name is written again.
QStringList writeSampleTemplates(const QString& folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    // The order of this list is the order of the returned paths, which callers may rely on.
    for (const DocumentType type : {DocumentType::Part, DocumentType::Draft, DocumentType::Assembly,
                                    DocumentType::SheetMetal, DocumentType::Weldment}) {
        DocumentFile document(type);
        const QString path = QDir(folder).filePath(QStringLiteral("Normal") + extensionOf(type));
        document.save(path);
        paths << path;
    }
    return paths;
}

}  // namespace cad

/*
 * Generates an assembly tree on disk and a matching database, and hands both to the workbench
 * through one shared state. The constructor writes the files first, then the column layout and the
 * drawings, fills the state, and loads the workbench last. Part paths come from one function for
 * the placements and the drawing links alike, which is what lets a report find the drawings of a
 * line. A walk starts with prepareWalk, which resets what an earlier one left in the state. The
 * baseline reads the same files recursively without the workbench, sharing one set of paths
 * already read.
 */
#include "bench/bom/BomBenchTree.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/RevisionManager.h"
#include "platform/db/Transaction.h"
#include "schema/Schema.h"

#include <QSet>

#include <vector>

namespace bombenchtree {

// Counts the values the baseline read, so that the reading stays in the program.
volatile qint64 valuesRead = 0;

// A sub-assembly brings itself, 10 groups of 1 + 98 placements and 9 direct parts: 1 + 990 + 9 =
// 1,000. Ten of them make the 10,000 of BomBenchTree::kOccurrences, which must follow any change
// here.
constexpr int kSubAssemblies = 10;
constexpr int kGroupsPerSub = 10;
constexpr int kPartsPerSub = 9;
constexpr int kPartsPerGroup = 98;
constexpr int kParts = 1000;

// Writes a document with these placements, number "N-" + its file name; returns its path.
QString writeDocument(const QString& folder, const QString& name, const std::vector<cad::Occurrence>& occurrences)
{
    const QString path = folder + u'/' + name;
    // The document type comes from the path, so the extension in name decides whether a part or an
    // assembly is written.
    cad::DocumentFile file(cad::documentTypeOfPath(path));
    file.links().occurrences = occurrences;
    file.properties().item(QStringLiteral("ProjectInformation")).item(0).setValue(QString(QStringLiteral("N-") + name));
    file.save(path);
    return path;
}

cad::Occurrence placement(const QString& path)
{
    // The last value marks an assembly; the test is case-sensitive and relies on writeTree's
    // lower-case ".asm".
    return {path, 1, true, path.endsWith(QStringLiteral(".asm"))};
}

// Numbers past the last part wrap around: 1087 becomes 87, hence "P0087.par". The padding to four
// digits must match the names under which writeTree saves the parts.
QString partPath(const QString& folder, int part)
{
    return folder + QStringLiteral("/P%1.par").arg(part % kParts, 4, 10, QLatin1Char('0'));
}

QString writeTree(const QString& folder)
{
    // Files are written from the bottom up, parts, groups, sub-assemblies, top, so each document
    // exists before another one places it.
    for (int part = 0; part < kParts; ++part)
        writeDocument(folder, QStringLiteral("P%1.par").arg(part, 4, 10, QLatin1Char('0')), {});
    std::vector<cad::Occurrence> subs;
    for (int sub = 0; sub < kSubAssemblies; ++sub) {
        std::vector<cad::Occurrence> subContent;
        for (int group = 0; group < kGroupsPerSub; ++group) {
            // Numbers the groups through the whole tree: group 4 of sub-assembly 3 is G34 and
            // places parts 340 to 437. Neighbouring groups share 88 parts, so a part file is
            // placed many times.
            const int number = sub * kGroupsPerSub + group;
            std::vector<cad::Occurrence> parts;
            for (int k = 0; k < kPartsPerGroup; ++k)
                parts.push_back(placement(partPath(folder, number * 10 + k)));
            subContent.push_back(placement(writeDocument(folder, QStringLiteral("G%1.asm").arg(number), parts)));
        }
        // Sub-assembly 3 places parts 300 to 308 directly, beside its groups.
        for (int k = 0; k < kPartsPerSub; ++k)
            subContent.push_back(placement(partPath(folder, sub * 100 + k)));
        subs.push_back(placement(writeDocument(folder, QStringLiteral("S%1.asm").arg(sub), subContent)));
    }
    return writeDocument(folder, QStringLiteral("Top.asm"), subs);
}

void insertLayout(db::Connection& connection)
{
    // Feld0 starts again at 1 for the drawing columns. The last number of each row (10, 5, 12, 12,
    // then 10, 4, 30) is the width to which writePlainly in BomReportBench.cpp pads that column,
    // so the two must change together.
    const QList<QVariantList> rows{{1, "Modell", "Nummer", -1, "DokuBez", 900, 10},
                                   {2, "Modell", "Stück", -1, "StckZahl", 600, 5},
                                   {3, "Modell", "Datei", -1, "Dateiname", 1200, 12},
                                   {4, "Modell", "Titel", -1, "Titel", 1200, 12},
                                   {1, "Zeichnung", "Zeichnung", -1, "DokuBezDraft", 900, 10},
                                   {2, "Zeichnung", "Status", -1, "StatusDraft", 600, 4},
                                   {3, "Zeichnung", "Pfad", -1, "filenameDraft", 2000, 30}};
    for (const QVariantList& row : rows)
        connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           row);
}

void insertDrawings(db::Connection& connection, const QString& folder)
{
    db::Transaction transaction(connection);
    // Writes the link and the drawing's own row, which belong together by number and revision 'A'.
    // Part 30 gets Z-30 and Z-30-2, both with status 30 % 6 = 0.
    const auto link = [&](int part, const QString& drawing) {
        const QString file = drawing + QStringLiteral(".dft");
        connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                          "DateinameDraft, filenameDraft) VALUES (?, 'A', ?, ?, ?)"),
                           {drawing, partPath(folder, part), file, QString(folder + u'/' + file)});
        connection.execute(QStringLiteral("INSERT INTO DraftTabelle (DokuBez, RevBez, Status) VALUES (?, 'A', ?)"),
                           {drawing, part % 6});
    };
    for (int part = 0; part < kParts; ++part) {
        link(part, QStringLiteral("Z-%1").arg(part));
        if (part % 10 == 0)
            link(part, QStringLiteral("Z-%1-2").arg(part));
    }
    transaction.commit();
}

// Returns the placements below document, those of nested assemblies included. The set and the
// properties object are shared by the whole recursion.
int readLinksDirectly(const cad::RevisionManager& manager, cad::RevisionDocument& document, cad::FileProperties& properties,
                      QSet<QString>& read)
{
    int placements = 0;
    cad::LinkedDocuments& linked = document.linkedDocuments();
    // Links and occurrences count from 1, while the property sets and their items start at
    // firstIndex.
    for (int i = 1; i <= linked.count(); ++i) {
        cad::LinkedDocument& link = linked.item(i);
        const QString path = link.fullName();
        for (int occurrence = 1; occurrence <= link.occurrenceCount(); ++occurrence) {
            ++placements;
            // A file's properties are read at its first placement only; later placements are still
            // counted.
            if (!read.contains(path)) {
                read.insert(path);
                properties.open(path, true);
                cad::PropertySets& sets = properties.propertySets();
                const int first = sets.firstIndex();
                for (int set = first; set < first + sets.count(); ++set) {
                    cad::PropertySet& items = sets.item(set);
                    for (int item = first; item < first + items.count(); ++item)
                        valuesRead = valuesRead + (items.item(item).value().isValid() ? 1 : 0);
                }
            }
            // Unlike the properties, a sub-assembly is opened again for each placement. The
            // properties object is free for reuse by now, and sub keeps the document alive while
            // the recursion uses references into it.
            if (path.endsWith(QStringLiteral(".asm"))) {
                const std::unique_ptr<cad::RevisionDocument> sub = manager.open(path);
                placements += readLinksDirectly(manager, *sub, properties, read);
            }
        }
    }
    return placements;
}

}  // namespace bombenchtree

BomBenchTree::BomBenchTree()
{
    using namespace bombenchtree;
    top = writeTree(folder.path());
    // The database lies in the temporary folder and is removed together with the tree.
    connection = schema::createDatabase(folder.filePath(QStringLiteral("Bench.kvdb")));
    insertLayout(connection);
    insertDrawings(connection, folder.path());
    ui.setProgramName(QStringLiteral("Brenvik"));
    // The state keeps plain pointers to members of this object. They are declared before state in
    // the class and therefore outlive it.
    state.ui = &ui;
    state.DbConnection = connection;
    state.UserName = QStringLiteral("maier");
    state.MainWindow = &mainWindow;
    state.automation = &factory;
    state.solidEdge = &connector;
    state.SolidEdgeVersion = 14;
    state.mounts = [] { return os::MountTable::fromText(QString()); };
    state.BomColumnTableName = QStringLiteral("Stückliste01");
    // Comes after the state is filled, since the form is constructed on it and load follows at
    // once.
    workbench = std::make_unique<FormDozezazAZ>(state);
    workbench->load();
}

BomBenchTree::~BomBenchTree()
{
    workbench.reset();
}

// Call it before each walk: it drops the lines and the abort flag of the previous one.
void BomBenchTree::prepareWalk(int kind)
{
    state.CurrentDocument.Dateiname = QStringLiteral("Top.asm");
    state.CurrentDocument.filename = top;
    state.CurrentDocument.Folder = folder.path();
    state.BomKind = int16_t(kind);
    state.BomAbortFlag = false;
    state.BomItems.clear();
}

int readTreeDirectly(const QString& top)
{
    const cad::RevisionManager manager;
    cad::FileProperties properties;
    // A new set for each call, so that repeated calls read the same files and do equal work.
    QSet<QString> read;
    const std::unique_ptr<cad::RevisionDocument> document = manager.open(top);
    return bombenchtree::readLinksDirectly(manager, *document, properties, read);
}

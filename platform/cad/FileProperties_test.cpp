/*
 * Tests FileProperties on real compound files: opening under locks, item positions, value kinds,
 * adding and removing, and what a save leaves on disk. The fixture writes sample documents before
 * each test and provides one object, which tests typically open, change, save, close and open
 * again. Results are also checked with libgsf and with small parsers written here, so a mistake
 * that the project's reader and writer share would still show. The codepages helpers build
 * property-set streams byte by byte for the last test.
 */
#include "platform/cad/FileProperties.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "testing/cadfiles/PropertyDump.h"
#include "testing/cadfiles/SectorSizes.h"
#include "testing/core/KelvanaTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringEncoder>
#include <QtEndian>

#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-meta-names.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>

#include <functional>
#include <map>

namespace cad {
namespace {

const QString Summary = QString::fromUtf16(sets::Summary);
const QString Custom = QString::fromUtf16(sets::Custom);

// Runs call and returns the number of the runtime::Error it throws, 0 when none.
int errorNumber(const std::function<void()>& call)
{
    // Other exception types pass through and fail the test. Since success gives 0, a table of
    // cases can state it as an expected number like the errors.
    try {
        call();
    } catch (const runtime::Error& error) {
        return error.number();
    }
    return 0;
}

// A file that cannot be opened gives empty bytes, just like an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// gsf_doc_meta_data_insert takes ownership of both the name and the value. That is why the value
// is allocated with GLib and the name is duplicated, and why neither is freed here.
void addText(GsfDocMetaData* meta, const char* name, const char* text)
{
    auto* value = g_new0(GValue, 1);
    g_value_init(value, G_TYPE_STRING);
    g_value_set_string(value, text);
    gsf_doc_meta_data_insert(meta, g_strdup(name), value);
}

// The length comes from strlen, so the content must be a NUL-terminated text without a NUL inside.
// The new stream has to be closed while its parent is still open.
void writeStream(GsfOutfile* parent, const char* name, const char* bytes)
{
    GsfOutput* stream = gsf_outfile_new_child(parent, name, FALSE);
    gsf_output_write(stream, strlen(bytes), reinterpret_cast<const guint8*>(bytes));
    gsf_output_close(stream);
    g_object_unref(stream);
}

// A compound file written by libgsf alone: its standard property sets from libgsf's
// metadata writer, a stream and a storage holding a stream.
void writeForeignFile(const QString& path)
{
    // The container writer keeps its own reference to the sink, so the local one can be dropped
    // right after the container is created.
    GsfOutput* sink = gsf_output_stdio_new(QFile::encodeName(path).constData(), nullptr);
    GsfOutfile* root = gsf_outfile_msole_new(sink);
    g_object_unref(sink);
    GsfDocMetaData* meta = gsf_doc_meta_data_new();
    addText(meta, GSF_META_NAME_TITLE, "Fremdes Dokument");
    addText(meta, GSF_META_NAME_CREATOR, "Jörg Außendienst");
    addText(meta, GSF_META_NAME_KEYWORDS, "Lager Welle");
    addText(meta, GSF_META_NAME_MANAGER, "Schmidt");
    // The flag picks the section that libgsf's metadata writer puts out: FALSE for the summary,
    // TRUE for the document summary. All four texts go into one metadata object, and the writer
    // sorts them, so the manager ends up in the second stream.
    const std::pair<const char*, gboolean> streams[] = {{"\005SummaryInformation", FALSE},
                                                         {"\005DocumentSummaryInformation", TRUE}};
    for (const auto& [name, document] : streams) {
        GsfOutput* stream = gsf_outfile_new_child(root, name, FALSE);
        gsf_doc_meta_data_write_to_msole(meta, stream, document);
        gsf_output_close(stream);
        g_object_unref(stream);
    }
    g_object_unref(meta);
    writeStream(root, "Workbook", "Zellen und Formeln");
    // TRUE makes the child a storage instead of a stream, which is why it can be cast to a
    // GsfOutfile and take a child itself. Closing runs from the inside out: the stream, the
    // storage, then the root.
    GsfOutput* storage = gsf_outfile_new_child(root, "ObjectPool", TRUE);
    writeStream(GSF_OUTFILE(storage), "Contents", "eingebettetes Objekt");
    gsf_output_close(storage);
    g_object_unref(storage);
    gsf_output_close(GSF_OUTPUT(root));
    g_object_unref(root);
}

// The title that libgsf's own reader finds in a summary stream.
QString gsfTitle(const QByteArray& summaryStream)
{
    // FALSE leaves the bytes owned by summaryStream; the input merely points into them and is
    // released before the function returns.
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(summaryStream.constData()),
                                           summaryStream.size(), FALSE);
    GsfDocMetaData* meta = gsf_doc_meta_data_new();
    GError* error = gsf_doc_meta_data_read_from_msole(meta, input);
    QString title;
    // A stream that libgsf cannot read and one without a title both give an empty text, so a
    // caller has to compare with a title that is not empty.
    if (error == nullptr) {
        if (GsfDocProp* prop = gsf_doc_meta_data_lookup(meta, GSF_META_NAME_TITLE))
            title = QString::fromUtf8(g_value_get_string(gsf_doc_prop_get_val(prop)));
    } else {
        g_error_free(error);
    }
    g_object_unref(meta);
    g_object_unref(input);
    return title;
}

// GoogleTest creates a new fixture object for each test, so properties starts with no file open
// and no test inherits a lock or unsaved changes from another. part is the shaft document that
// most tests change.
class FilePropertiesTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        part = samples.folder + QStringLiteral("/Welle.par");
    }

    SampleSet samples;
    QString part;
    FileProperties properties;
};

// Each case opens one path while an optional other holder has it locked. Two cases expect 0:
// reading a write-protected file, and reading beside another reader.
TEST_F(FilePropertiesTest, OpenFailsForMissingLockedReadOnlyAndForeignFiles)
{
    const QString text = rootPath(QStringLiteral("Notiz.par"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keine Verbunddatei");
    file.close();
    const QString readOnly = samples.folder + QStringLiteral("/Deckel.psm");
    // Takes away the write permission; the same file then serves one case that must fail and one
    // that must succeed.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);

    struct Case {
        const char* what;
        QString path;
        bool readOnly;
        // Takes the competing lock when the case runs, not when the table is built. Three cases
        // lock the same document, one of them for writing, so locks taken up front would exclude
        // each other.
        std::function<std::optional<LockedFile>()> holder;
        int expected;
    };
    const auto heldBy = [](const QString& path, LockedFile::Access access) {
        // The capture by value copies the path and the access into the returned function, which is
        // called after the references of this call have ended.
        return [=] { return std::optional<LockedFile>(LockedFile::open(path, access, QString())); };
    };
    const auto nobody = [] { return std::optional<LockedFile>(); };
    const Case cases[] = {
        {"missing file", rootPath(QStringLiteral("Fehlt.par")), true, nobody, errors::FileNotFound},
        {"no compound file", text, true, nobody, errors::FileAccess},
        {"read-only file for writing", readOnly, false, nobody, errors::AccessDenied},
        {"read-only file for reading", readOnly, true, nobody, 0},
        {"reading while another writes", part, true, heldBy(part, LockedFile::Access::Write), errors::AccessDenied},
        {"writing while another reads", part, false, heldBy(part, LockedFile::Access::Read), errors::AccessDenied},
        {"reading while another reads", part, true, heldBy(part, LockedFile::Access::Read), 0},
    };
    for (const Case& c : cases) {
        // The holder lives to the end of the loop pass, so its lock is in force during the open
        // below and gone before the next case takes its own.
        const std::optional<LockedFile> holder = c.holder();
        EXPECT_EQ(errorNumber([&] { properties.open(c.path, c.readOnly); }), c.expected) << c.what;
        EXPECT_EQ(properties.isOpen(), c.expected == 0) << c.what;
        // Releases the lock of a successful open before the next case creates its holder;
        // otherwise the two could collide.
        properties.close();
    }
}

// Checks that numbers are positions counted from 0, for sets as well as for items, and that they
// differ from property ids: in the project set both position 1 and id 3 give "B".
TEST_F(FilePropertiesTest, StandardItemsSitAtTheirPositionsFromZero)
{
    properties.open(part, true);

    QStringList names;
    for (int i = 0; i < properties.count(); ++i)
        names.append(properties.item(i).name());
    // The list compares the order too. Six sets have the numbers 0 to 5, which makes 6 the first
    // number out of range further down.
    EXPECT_EQ(names, QStringList({"SummaryInformation", "DocumentSummaryInformation", "Custom",
                                  "ProjectInformation", "ExtendedSummaryInformation", "MechanicalModeling"}));

    struct Case {
        const char* set;
        int number;
        QVariant expected;
    };
    const Case cases[] = {
        {"SummaryInformation", 0, QStringLiteral("Antriebswelle")},
        {"SummaryInformation", 1, QStringLiteral("Getriebe GT-200")},
        {"SummaryInformation", 2, QStringLiteral("mueller")},
        {"SummaryInformation", 3, QStringLiteral("Welle")},
        {"SummaryInformation", 5, QStringLiteral("Normal.par")},
        {"SummaryInformation", 6, QStringLiteral("schulz")},
        {"SummaryInformation", 10, QDateTime(QDate(2004, 3, 15), QTime(9, 30))},
        {"SummaryInformation", 11, QDateTime(QDate(2004, 3, 18), QTime(9, 30))},
        {"DocumentSummaryInformation", 0, QStringLiteral("Maschinenbau")},
        {"DocumentSummaryInformation", 9, QStringLiteral("Schmidt")},
        {"DocumentSummaryInformation", 10, QStringLiteral("Kelvana Maschinenbau GmbH")},
        {"ExtendedSummaryInformation", 1, 3},
        {"MechanicalModeling", 0, QStringLiteral("42CrMo4")},
        {"ProjectInformation", 0, QStringLiteral("KV-10001")},
        {"ProjectInformation", 1, QStringLiteral("B")},
        {"ProjectInformation", 2, QStringLiteral("Getriebe GT-200")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(properties.item(QString::fromLatin1(c.set)).item(c.number).value(), c.expected)
            << c.set << " " << c.number;

    // The same set is now asked by item name and by id; both ways must lead to the values found by
    // position above.
    PropertySet& project = properties.item(QStringLiteral("ProjectInformation"));
    EXPECT_EQ(project.item(QStringLiteral("Document Number")).value(), QVariant(QStringLiteral("KV-10001")));
    EXPECT_EQ(project.itemById(3).value(), QVariant(QStringLiteral("B")));
    // The project set ends at position 2, so 3 is one too far. A wrong number gives OutOfRange,
    // whereas an unknown name gives InvalidCall.
    EXPECT_EQ(errorNumber([&] { project.item(3); }), errors::OutOfRange);
    EXPECT_EQ(errorNumber([&] { project.item(QStringLiteral("Dokumentnummer")); }), errors::InvalidCall);
    EXPECT_EQ(errorNumber([&] { properties.item(6); }), errors::OutOfRange);

    // A drawing carries no material set.
    properties.open(samples.partDrawing, true);
    EXPECT_EQ(errorNumber([&] { properties.item(QStringLiteral("MechanicalModeling")); }), errors::InvalidCall);
}

// One object reads documents one after another, each into the memory of the one before (a
// larger one before smaller ones, and each of them again): each reads as it does alone, a
// drawing's missing set included.
TEST_F(FilePropertiesTest, DocumentsReadOneAfterAnotherReadAsEachAlone)
{
    // Flattens a document into lines such as "ProjectInformation/Document Number=KV-10001" in
    // position order, so a lost, added, moved or changed item makes two lists differ.
    const auto contents = [](FileProperties& properties) {
        QStringList all;
        for (int s = 0; s < properties.count(); ++s) {
            PropertySet& set = properties.item(s);
            for (int i = 0; i < set.count(); ++i)
                all << set.name() + u'/' + set.item(i).name() + u'=' + set.item(i).value().toString();
        }
        return all;
    };
    const QString material = QString::fromUtf16(sets::MechanicalModeling);
    QStringList paths = QStringList{samples.partWithPreview} + samples.parts + samples.assemblies + samples.drawings;
    // Appending the list to itself adds a second round, so that each document is also read after
    // all the others have passed through the reused object.
    paths += paths;
    FileProperties reused;
    for (const QString& path : paths) {
        SCOPED_TRACE(qPrintable(path));
        FileProperties alone;
        alone.open(path, true);
        // Both objects hold the same file open at once, which works because both ask for reading
        // and that lock is shared.
        reused.open(path, true);
        EXPECT_EQ(contents(reused), contents(alone));
        // A drawing has no material set. If the set of the part read before were still there, the
        // reused object would give 0 here and the fresh one InvalidCall.
        EXPECT_EQ(errorNumber([&] { reused.item(material); }), errorNumber([&] { alone.item(material); }));
    }
}

// Documents another writer made in sectors of 4096 bytes (libgsf's own writer, as a file of
// version 4) read as their originals do; a save keeps every storage and stream of them but
// the set it changed, in sectors of their size.
TEST_F(FilePropertiesTest, DocumentsInLargeSectorsReadAsTheirOriginalsAndASaveKeepsEveryStream)
{
    QStringList paths = samples.parts + samples.assemblies + samples.drawings;
    paths.append(samples.weldment);
    const QString large = rootPath(QStringLiteral("Gross"));
    ASSERT_TRUE(QDir().mkpath(large));
    for (const QString& path : paths) {
        SCOPED_TRACE(qPrintable(path));
        // The conversion works on a copy, so the original stays available for the comparison of
        // the two dumps.
        const QString copy = large + u'/' + QFileInfo(path).fileName();
        ASSERT_TRUE(QFile::copy(path, copy));
        cadfiles::writeInSectorsOf({copy}, 4096);
        // Without this check a conversion that did nothing would let the rest of the test pass on
        // sectors of the usual size.
        ASSERT_EQ(cadfiles::sectorSizeOf(fileBytes(copy)), 4096u);
        EXPECT_EQ(cadfiles::propertyDump(copy), cadfiles::propertyDump(path));

        std::map<QString, QByteArray> before = cadfiles::compoundEntries(fileBytes(copy));
        properties.open(copy, false);
        properties.item(Custom).add(QStringLiteral("Prüfer"), QStringLiteral("Lange"));
        properties.save();
        properties.close();
        const QByteArray saved = fileBytes(copy);
        EXPECT_EQ(cadfiles::sectorSizeOf(saved), 4096u);
        std::map<QString, QByteArray> after = cadfiles::compoundEntries(saved);
        // Custom properties are stored as the second section of the document-summary stream, so
        // adding one must change this stream and leave the others alone.
        const QString changed = QStringLiteral("\005DocumentSummaryInformation");
        EXPECT_NE(after[changed], before[changed]);
        // The changed stream is taken out of both maps, and the remainder is compared as a whole.
        // Names are compared along with contents, so an entry that was lost or newly created shows
        // as well.
        before.erase(changed);
        after.erase(changed);
        EXPECT_EQ(after, before);
        properties.open(copy, true);
        EXPECT_EQ(properties.item(Custom).item(QStringLiteral("Prüfer")).value(), QVariant(QStringLiteral("Lange")));
        properties.close();
    }
}

TEST_F(FilePropertiesTest, EveryKindOfValueSurvivesSaveAndReopen)
{
    const QDateTime when(QDate(2005, 11, 2), QTime(14, 5, 9));
    // One value for each kind. -70000 lies below -32768, the lowest 16-bit integer, so storing it
    // too narrowly would show; the texts cover characters beyond ASCII and the empty text.
    const std::pair<QString, QVariant> values[] = {
        {QStringLiteral("Text"), QStringLiteral("Ölwanne ß €")},
        {QStringLiteral("Ganzzahl"), -70000},
        {QStringLiteral("Kommazahl"), 0.0125},
        {QStringLiteral("Wahr"), true},
        {QStringLiteral("Falsch"), false},
        {QStringLiteral("Datum"), when},
        {QStringLiteral("Leer"), QString()},
    };
    properties.open(part, false);
    PropertySet& custom = properties.item(Custom);
    for (const auto& [name, value] : values)
        custom.add(name, value);
    properties.item(Summary).item(0).setValue(QStringLiteral("Neuer Titel"));
    // Sets a number in the summary as well, so that a standard set is changed with a text and an
    // integer in the same save as the custom set.
    properties.item(Summary).item(12).setValue(7);
    properties.save();
    properties.close();

    properties.open(part, true);
    for (const auto& [name, value] : values) {
        const QVariant back = properties.item(Custom).item(name).value();
        EXPECT_EQ(back, value) << qPrintable(name);
        // QVariant compares numbers across types, so an integer that came back as a floating-point
        // number could still count as equal above. Comparing the types rules that out.
        EXPECT_EQ(back.metaType(), value.metaType()) << qPrintable(name);
    }
    EXPECT_EQ(properties.item(Summary).item(0).value(), QVariant(QStringLiteral("Neuer Titel")));
    EXPECT_EQ(properties.item(Summary).item(12).value(), QVariant(7));
    // This item was not touched, but its set was written anew because of the two others, so it
    // must come through the re-encoding unchanged.
    EXPECT_EQ(properties.item(Summary).item(2).value(), QVariant(QStringLiteral("mueller")));
}

// Follows one position through replacing, removing and reopening: a replaced item keeps its place,
// and a removed one lets its successor move into it.
TEST_F(FilePropertiesTest, AddReplacesAnExistingNameAndDeleteMovesTheItemsBehindUp)
{
    properties.open(part, false);
    PropertySet& custom = properties.item(Custom);
    const int count = custom.count();
    // Looks for the item's position by walking the set. The result is -1 when the name is missing,
    // and the assertion after it stops the test before that could be used as an index.
    const int position = [&] {
        for (int i = 0; i < count; ++i) {
            if (custom.item(i).name() == QStringLiteral("Hauptwert a"))
                return i;
        }
        return -1;
    }();
    ASSERT_GE(position, 0);
    // Kept as a copy of the name, since the items shift when one is removed. The sample needs at
    // least one item behind this one, or item would throw.
    const QString behind = custom.item(position + 1).name();

    custom.add(QStringLiteral("Hauptwert a"), QStringLiteral("30"));
    EXPECT_EQ(custom.count(), count);
    EXPECT_EQ(custom.item(position).value(), QVariant(QStringLiteral("30")));

    custom.remove(position);
    EXPECT_EQ(custom.count(), count - 1);
    EXPECT_EQ(custom.item(position).name(), behind);
    EXPECT_EQ(custom.find(QStringLiteral("Hauptwert a")), nullptr);

    // remove takes the item itself as well as a number; this item is found by name first.
    custom.remove(custom.item(QStringLiteral("Kostenstelle")));
    const PropertyItem& added = custom.add(QStringLiteral("Neu"), QStringLiteral("x"));
    // Comparing addresses shows two things: a new item goes to the end, and add returns the stored
    // item rather than a copy of it.
    EXPECT_EQ(&custom.item(custom.count() - 1), &added);
    EXPECT_EQ(errorNumber([&] { properties.item(Summary).add(QStringLiteral("Neu"), 1); }), errors::InvalidCall);
    properties.save();
    properties.close();

    properties.open(part, true);
    // Two items were removed and one was added, so the set holds count - 2 + 1 = count - 1 items.
    EXPECT_EQ(properties.item(Custom).count(), count - 1);
    EXPECT_EQ(properties.item(Custom).find(QStringLiteral("Kostenstelle")), nullptr);
    // Holds because the second item removed lies behind this position; one in front of it would
    // have shifted the place by one.
    EXPECT_EQ(properties.item(Custom).item(position).name(), behind);
}

// Compares the container before and after a save stream by stream. The one stream that holds the
// custom properties must differ, and the others must be equal.
TEST_F(FilePropertiesTest, SavingKeepsEveryOtherStreamByteForByte)
{
    const CompoundFile before(fileBytes(part), QString());
    properties.open(part, false);
    properties.item(Custom).add(QStringLiteral("Prüfer"), QStringLiteral("Lange"));
    properties.save();
    properties.close();

    const CompoundFile after(fileBytes(part), QString());
    EXPECT_EQ(after.streamNames().size(), before.streamNames().size());
    int unchanged = 0;
    for (const QString& name : before.streamNames()) {
        if (name == QStringLiteral("\005DocumentSummaryInformation")) {
            EXPECT_NE(after.stream(name), before.stream(name));
            continue;
        }
        EXPECT_EQ(after.stream(name), before.stream(name)) << qPrintable(name);
        ++unchanged;
    }
    // Shows that the changed stream really occurred among the names: with n streams exactly n - 1
    // were compared as equal. Had it been absent, the count would be n.
    EXPECT_EQ(unchanged, before.streamNames().size() - 1);
}

TEST_F(FilePropertiesTest, ChangesReachTheFileOnlyThroughSave)
{
    const QByteArray original = fileBytes(part);

    properties.open(part, true);
    // Setting a value works even in a file opened for reading, because it changes the sets in
    // memory; it is save that refuses.
    properties.item(Summary).item(0).setValue(QStringLiteral("nur gelesen"));
    EXPECT_EQ(errorNumber([&] { properties.save(); }), errors::InvalidCall);

    // Opening again closes the file first, so the value set just before is dropped and does not
    // turn up in the writable session.
    properties.open(part, false);
    properties.item(Summary).item(0).setValue(QStringLiteral("verworfen"));
    properties.close();
    EXPECT_EQ(fileBytes(part), original);
    EXPECT_EQ(errorNumber([&] { properties.item(0); }), errors::NotOpen);

    // Opening another file releases the first one's lock.
    properties.open(part, false);
    properties.open(samples.topAssembly, true);
    // A second object asks for the exclusive lock on the part, which it can get only if opening
    // the assembly has released the first one. The temporary object gives the lock back at the end
    // of the statement.
    EXPECT_EQ(errorNumber([&] { FileProperties().open(part, false); }), 0);
}

// Reads, changes and saves a file in which the project's own writer had no hand, then lets libgsf
// read the result. The other stream and the nested storage must survive.
TEST_F(FilePropertiesTest, ReadsAndWritesACompoundFileOfAnotherWriter)
{
    const QString foreign = rootPath(QStringLiteral("Fremd.par"));
    writeForeignFile(foreign);
    const CompoundFile before(fileBytes(foreign), QString());

    properties.open(foreign, false);
    PropertySet& summary = properties.item(Summary);
    EXPECT_EQ(summary.item(0).value(), QVariant(QStringLiteral("Fremdes Dokument")));
    EXPECT_EQ(summary.item(2).value(), QVariant(QStringLiteral("Jörg Außendienst")));
    EXPECT_EQ(summary.item(3).value(), QVariant(QStringLiteral("Lager Welle")));
    EXPECT_EQ(properties.item(QStringLiteral("DocumentSummaryInformation")).item(9).value(),
              QVariant(QStringLiteral("Schmidt")));
    // The foreign file has no project set; asking for it by name gives InvalidCall rather than an
    // empty set.
    EXPECT_EQ(errorNumber([&] { properties.item(QStringLiteral("ProjectInformation")); }), errors::InvalidCall);

    summary.item(0).setValue(QStringLiteral("Übernommen"));
    // The foreign writer was given no custom properties, yet the custom set can be filled.
    // Together with the new title, this changes both property streams in one save.
    properties.item(Custom).add(QStringLiteral("Hauptmerkmal A"), QStringLiteral("Welle"));
    properties.save();
    properties.close();

    const CompoundFile after(fileBytes(foreign), QString());
    EXPECT_EQ(gsfTitle(after.stream(QStringLiteral("\005SummaryInformation")).value()), QStringLiteral("Übernommen"));
    EXPECT_EQ(after.stream(QStringLiteral("Workbook")), before.stream(QStringLiteral("Workbook")));
    EXPECT_EQ(after.stream(QStringLiteral("Workbook")), QByteArray("Zellen und Formeln"));

    // The cloning variant copies the bytes, which is needed here because fileBytes returns a
    // temporary that is gone after this statement.
    GsfInput* input = gsf_input_memory_new_clone(reinterpret_cast<const guint8*>(fileBytes(foreign).constData()),
                                                 fileBytes(foreign).size());
    GsfInfile* root = gsf_infile_msole_new(input, nullptr);
    ASSERT_NE(root, nullptr);
    // Steps down by name, first into the storage and then to the stream in it; the null pointer
    // ends the list of names.
    GsfInput* contents = gsf_infile_child_by_vname(root, "ObjectPool", "Contents", nullptr);
    ASSERT_NE(contents, nullptr);
    // With a null buffer gsf_input_read returns a pointer into memory the input owns, so the bytes
    // are copied into a QByteArray before the input is released.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(gsf_input_read(contents, gsf_input_size(contents), nullptr)),
                         qsizetype(gsf_input_size(contents))),
              QByteArray("eingebettetes Objekt"));
    g_object_unref(contents);
    g_object_unref(root);
    g_object_unref(input);

    properties.open(foreign, true);
    EXPECT_EQ(properties.item(Custom).item(QStringLiteral("Hauptmerkmal A")).value(), QVariant(QStringLiteral("Welle")));
    EXPECT_EQ(properties.item(Summary).item(2).value(), QVariant(QStringLiteral("Jörg Außendienst")));
}


namespace codepages {

// The low byte goes first: 0xFFFE is stored as FE FF.
void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

// The low half goes first, so 0x00020006 becomes 06 00 02 00.
void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

// Fills up to a multiple of four, counted from the start of this array: 6 bytes become 8, and 8
// stay 8. A part therefore has to be built in an array of its own and be placed at a multiple of
// four.
void pad(QByteArray& out)
{
    while (out.size() % 4 != 0)
        out.append('\0');
}

// An 8-bit text property: VT_LPSTR, its byte count with the NUL, the bytes.
QByteArray eightBitText(const QByteArray& bytes)
{
    QByteArray out;
    put32(out, 30);
    // The count includes the NUL but not the padding. "Alt" has the count 4 and takes 4 + 4 + 4 =
    // 12 bytes; "1251" has the count 5 and takes 13 bytes, padded to 16.
    put32(out, quint32(bytes.size() + 1));
    out.append(bytes).append('\0');
    pad(out);
    return out;
}

// A section of (id, stored form) entries, laid out as the format has it.
QByteArray section(const std::vector<std::pair<quint32, QByteArray>>& entries)
{
    // The values begin behind the size, the entry count and one pair of id and offset for each
    // entry: with two entries at 8 + 8 * 2 = 24. Offsets count from the start of the section, not
    // of the stream.
    const quint32 header = 8 + 8 * quint32(entries.size());
    QByteArray table;
    QByteArray values;
    for (const auto& [id, stored] : entries) {
        put32(table, id);
        put32(table, header + quint32(values.size()));
        // The offset of the next value is the sum of the lengths so far, so each stored form must
        // arrive padded; no alignment happens here.
        values.append(stored);
    }
    QByteArray out;
    // The size covers the whole section, its own eight leading bytes and the table included. An
    // 8-byte code page and the 12 bytes of "Alt" give 24 + 8 + 12 = 44.
    put32(out, header + quint32(values.size()));
    put32(out, quint32(entries.size()));
    return out + table + values;
}

// The document-summary stream as another writer leaves it, built byte by byte: the company
// "Alt" in a 1252 section, and a user-defined section whose code page is the given entry,
// with the property "Цвет" valued "красный", name and value in code page 1251.
QByteArray documentSummaryStream(const QByteArray& codePageEntry)
{
    QByteArray companyPage;
    put32(companyPage, 2);
    put16(companyPage, 1252);
    pad(companyPage);
    const QByteArray standard = section({{1, companyPage}, {15, eightBitText("Alt")}});

    QStringEncoder cyrillic("windows-1251");
    // The name's stored length counts its NUL: four letters at one byte each in this code page
    // make 5.
    const QByteArray name = QByteArray(cyrillic.encode(QStringLiteral("Цвет"))) + '\0';
    QByteArray dictionary;
    // The dictionary has no type in front, unlike the other entries. It starts with the number of
    // names, here 1, followed by id 2, the length 5 and the name: 17 bytes, padded to 20.
    put32(dictionary, 1);
    put32(dictionary, 2);
    put32(dictionary, quint32(name.size()));
    dictionary.append(name);
    pad(dictionary);
    // Id 0 is the dictionary, id 1 the code page and id 2 the property that the dictionary names.
    // The code-page entry goes in exactly as given, so a case can place any type there.
    const QByteArray user = section(
        {{0, dictionary}, {1, codePageEntry}, {2, eightBitText(cyrillic.encode(QStringLiteral("красный")))}});

    const char standardFormat[] = "\x02\xD5\xCD\xD5\x9C\x2E\x1B\x10\x93\x97\x08\x00\x2B\x2C\xF9\xAE";
    const char userFormat[] = "\x05\xD5\xCD\xD5\x9C\x2E\x1B\x10\x93\x97\x08\x00\x2B\x2C\xF9\xAE";
    QByteArray out;
    put16(out, 0xFFFE);
    put16(out, 0);
    put32(out, 0x00020006);
    out.append(QByteArray(16, '\0'));
    put32(out, 2);
    // The length must be given because the identifier contains NUL bytes, at which an append
    // without it would stop, and because the literal ends in a further one.
    out.append(standardFormat, 16);
    // The stream's header takes 2 + 2 + 4 + 16 + 4 = 28 bytes and each section's identifier with
    // its offset 20, so the first section starts at 68.
    put32(out, 28 + 2 * 20);
    out.append(userFormat, 16);
    // The second section follows directly behind the first: 68 + 44 = 112.
    put32(out, 28 + 2 * 20 + quint32(standard.size()));
    return out + standard + user;
}

// Types 2 and 18 hold a 16-bit number and two bytes of padding, the other types used here 32 bits.
// Both forms take 8 bytes, which storedCodePageEntry relies on when it cuts an entry out.
QByteArray integerEntry(quint16 type, quint32 value)
{
    QByteArray out;
    put32(out, type);
    if (type == 2 || type == 18)
        put16(out, quint16(value));
    else
        put32(out, value);
    pad(out);
    return out;
}

// The stored form of the code-page entry of section number index of a stream.
QByteArray storedCodePageEntry(const QByteArray& stream, int index)
{
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(stream.constData() + at); };
    // The section's offset stands behind its 16 identifier bytes; for index 1 that is at 28 + 20 +
    // 16 = 64. The stream must have that many sections, as the count is not looked at.
    const quint32 start = u32(28 + 20 * index + 16);
    for (quint32 i = 0; i < u32(start + 4); ++i) {
        // Pair number i lies 8 + 8 * i bytes into the section, with the id first and the offset
        // four bytes later.
        if (u32(start + 8 + 8 * i) == 1)
            return stream.mid(start + u32(start + 12 + 8 * i), 8);
    }
    // Without an entry of id 1 the result is empty, which equals none of the entries the test puts
    // in.
    return {};
}

// A reading of section number index of a stream of its own, as a reader that honours the
// code page has it: each 8-bit text under its dictionary name, in the code page of the
// section's entry (of any integer kind).
QMap<QString, QString> eightBitTexts(const QByteArray& stream, int index)
{
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(stream.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(stream.constData() + at); };
    const quint32 start = u32(28 + 20 * index + 16);
    // The offsets are collected first because the dictionary, the code page and the values are
    // then looked up by id, in whatever order the section stores them.
    std::map<quint32, quint32> offsets;  // id, offset in the stream
    for (quint32 i = 0; i < u32(start + 4); ++i)
        offsets[u32(start + 8 + 8 * i)] = start + u32(start + 12 + 8 * i);
    // at throws when the section has no such id, so a stream that lost its code page or its
    // dictionary fails the test instead of being read at a wrong place.
    const quint32 entry = offsets.at(1);
    const quint16 type = u16(entry);
    // For the 16-bit types just two bytes are read, as the two behind them are padding.
    const quint32 codePage = type == 2 || type == 18 ? u16(entry + 4) : u32(entry + 4);
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData());
    const auto text = [&](quint32 at, quint32 bytes) {
        // Keeps what stands before the first NUL, since the stored lengths count the terminator.
        return QString(decoder.decode(QByteArrayView(stream.constData() + at, bytes))).section(QChar(0), 0, 0);
    };
    QMap<QString, QString> texts;
    quint32 at = offsets.at(0);
    const quint32 names = u32(at);
    at += 4;
    for (quint32 i = 0; i < names; ++i) {
        const quint32 id = u32(at);
        const quint32 length = u32(at + 4);
        const QString name = text(at + 8, length);
        // 8-bit names follow each other without padding: an entry with a name of length 5 takes 13
        // bytes.
        at += 8 + length;
        // A name is left out when no value is stored for its id, or when the value is of another
        // type than 8-bit text (30).
        if (offsets.count(id) != 0 && u16(offsets.at(id)) == 30)
            texts.insert(name, text(offsets.at(id) + 8, u32(offsets.at(id) + 4)));
    }
    return texts;
}

// What libgsf's own reader finds in a document-summary stream under that name, as a text.
QString gsfText(const QByteArray& stream, const char* name)
{
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(stream.constData()), stream.size(), FALSE);
    GsfDocMetaData* meta = gsf_doc_meta_data_new();
    GError* error = gsf_doc_meta_data_read_from_msole(meta, input);
    // The marker stays when the stream cannot be read, the name is missing or its value is no
    // text, so these cases differ from a text that is present but empty.
    QString text = QStringLiteral("<fehlt>");
    if (error == nullptr) {
        GsfDocProp* prop = gsf_doc_meta_data_lookup(meta, name);
        if (prop != nullptr && G_VALUE_HOLDS_STRING(gsf_doc_prop_get_val(prop)))
            text = QString::fromUtf8(g_value_get_string(gsf_doc_prop_get_val(prop)));
    } else {
        g_error_free(error);
    }
    g_object_unref(meta);
    g_object_unref(input);
    return text;
}

}  // namespace codepages

// A user-defined section keeps its code page, stored as its writer stored it, when a write
// re-encodes its stream for another set; a code page the codec cannot read leaves the
// stream unreadable, and every write into it is refused.
TEST_F(FilePropertiesTest, AStreamKeepsItsCodePageEntryOrIsRefusedWhenTheCodePageIsUnknown)
{
    using namespace codepages;
    const QString stream = QStringLiteral("\005DocumentSummaryInformation");
    struct Case {
        const char* what;
        QByteArray entry;
        bool readable;
        bool gsfReadsKind;  // libgsf's reader honours a code page of that kind
    };
    // The case beyond 16 bits is 65536 + 1251 = 66787. Its low half is 1251, so a reader that cut
    // it to 16 bits would take it for a known code page.
    const Case cases[] = {
        {"VT_I2 1251", integerEntry(2, 1251), true, true},
        {"VT_UI2 1251", integerEntry(18, 1251), true, false},
        {"VT_I4 1251", integerEntry(3, 1251), true, true},
        {"VT_UI4 1251", integerEntry(19, 1251), true, false},
        {"VT_UI2 4711", integerEntry(18, 4711), false, false},
        {"VT_I4 beyond 16 bits", integerEntry(3, 0x10000 + 1251), false, false},
        {"a text", eightBitText("1251"), false, false},
    };
    const QString documentSummary = QStringLiteral("DocumentSummaryInformation");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The container is read before the file is opened for writing, which empties it. The
            // end of the block closes the file, so that the bytes read after it are complete.
            const CompoundFile sample(fileBytes(part), QString());
            QFile out(part);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(sample.rewritten({{stream, documentSummaryStream(c.entry)}}));
        }
        const QByteArray before = fileBytes(part);

        properties.open(part, false);
        if (!c.readable) {
            // Neither set of the stream is there; a write into it is refused.
            EXPECT_EQ(properties.propertySets().find(documentSummary), nullptr);
            // The custom set is still offered, but empty, and accepts a new property in memory;
            // the refusal comes when save has to write into the unreadable stream.
            EXPECT_EQ(properties.item(Custom).count(), 0);
            properties.item(Custom).add(QStringLiteral("Farbe"), QStringLiteral("rot"));
            EXPECT_EQ(errorNumber([&] { properties.save(); }), errors::FileAccess);
            properties.close();
            // The refused save must not have touched the file, not even in part.
            EXPECT_EQ(fileBytes(part), before);
            continue;
        }
        // find gives null for a missing name. The check below then compares an empty text and
        // fails, where following the pointer would crash.
        PropertyItem* colour = properties.item(Custom).find(QStringLiteral("Цвет"));
        EXPECT_EQ(colour != nullptr ? colour->value().toString() : QString(), QStringLiteral("красный"));
        // Changes the company, which lies in the first section. The user-defined section is not
        // changed itself but is written anew, because both share one stream.
        properties.item(documentSummary).item(10).setValue(QStringLiteral("Neu"));
        EXPECT_EQ(errorNumber([&] { properties.save(); }), 0);
        properties.close();

        const QByteArray written = CompoundFile(fileBytes(part), QString()).stream(stream).value_or(QByteArray());
        EXPECT_EQ(gsfText(written, GSF_META_NAME_COMPANY), QStringLiteral("Neu"));
        // Compares all 8 bytes, type and padding included: the same number written back in another
        // integer type would fail here.
        EXPECT_EQ(storedCodePageEntry(written, 1), c.entry);
        const QMap<QString, QString> expected{{QStringLiteral("Цвет"), QStringLiteral("красный")}};
        // The whole map is compared, so an additional property or a name in the wrong code page
        // shows as well as a wrong value.
        EXPECT_EQ(eightBitTexts(written, 1), expected);
        // libgsf takes a code page only from a signed entry.
        if (c.gsfReadsKind) {
            EXPECT_EQ(gsfText(written, "Цвет"), QStringLiteral("красный"));
        }
    }
}

}  // namespace
}  // namespace cad

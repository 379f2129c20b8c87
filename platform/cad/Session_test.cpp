/*
 * Drives a Session inside the test process against sample files written anew for each fixture
 * test, and checks answers, the order of events, error numbers and what ends up on disk. The
 * fixture hooks one shared recorder to the session before a test body runs, so opening a document
 * already leaves lines in it; tests that compare the events of a later step clear the list first.
 * Results on disk are read back through separate file objects, mostly after the document is
 * closed, since a document held for writing shuts other readers out. Expected errors are told
 * apart by their number wherever the reason for the failure matters.
 */
#include "platform/cad/Session.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/CopyMarkRefusal.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/RevisionManager.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionConnector.h"
#include "platform/cad/SessionDocument.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QImage>

#include <functional>
#include <optional>

namespace cad {
namespace {

// Records every event as a line of text; optional actions run inside the handlers.
class SessionRecorder : public ApplicationEvents, public FileUIEvents {
public:
    void afterActiveDocumentChange() override { events.append(QStringLiteral("AfterActiveDocumentChange")); }
    void afterWindowActivate() override { events.append(QStringLiteral("AfterWindowActivate")); }
    // The name is read inside the handler, while the document still answers. Once the close is
    // done, name() throws NotOpen.
    void beforeDocumentClose(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("BeforeDocumentClose ") + document->name());
    }
    void beforeDocumentSave(const std::shared_ptr<Document>& document) override
    {
        // Logged before the action runs, so the line stands even when the action changes the
        // document or its files.
        events.append(QStringLiteral("BeforeDocumentSave ") + document->name());
        // Most tests set no action, and calling an empty std::function would throw
        // std::bad_function_call into the save.
        if (onSave)
            onSave(*document);
    }
    void afterDocumentSave(const std::shared_ptr<Document>& document) override
    {
        // Reads the name as it is after the save. A save under a new path thus logs the old name
        // before and the new one after, such as Teil1.par and then Neu.par.
        events.append(QStringLiteral("AfterDocumentSave ") + document->name());
    }
    void beforeQuit() override { events.append(QStringLiteral("BeforeQuit")); }
    // Assigns even when placeAnswer is empty; an empty string counts as no answer, and the next
    // sink's answer is taken.
    void onPlacePartUI(QString& fileName) override { fileName = placeAnswer; }

    QStringList events;
    std::function<void(Document&)> onSave;
    QString placeAnswer;
};

class SessionTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // Each test gets its own files, so it may damage, overwrite or write-protect them without
        // touching another test.
        samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        session = std::make_shared<Session>();
        hook = session->hookApplicationEvents(recorder);
    }

    // Only joins the path and does not check the file, so it also serves for names that are meant
    // to be missing, such as fehlt.par.
    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }

    // The position is passed on as it is. Sets of an open document count from one, while those of
    // a DocumentFile count from zero: the document number is at 1 here and at item(0) in a loaded
    // file.
    static QVariant projectItem(Document& document, int position)
    {
        return document.properties().item(QString::fromUtf16(sets::Project)).item(position).value();
    }

    SampleSet samples;
    std::shared_ptr<Session> session;
    SessionRecorder recorder;
    // Declared last so that it is destroyed first: the sink is unhooked while the recorder it
    // points to and the session are still alive.
    std::unique_ptr<EventHook> hook;
};

TEST_F(SessionTest, OpeningAnnouncesTheDocumentChangeBeforeTheWindowActivation)
{
    session->open(sample(QStringLiteral("Passfeder.par")));
    session->open(sample(QStringLiteral("Gehaeuse.par")));
    const QStringList once = {QStringLiteral("AfterActiveDocumentChange"), QStringLiteral("AfterWindowActivate")};
    // Two opens give four lines, the pair twice in the same order; a swapped pair or an extra
    // activation would fail the comparison.
    EXPECT_EQ(recorder.events, once + once);
    EXPECT_EQ(session->documentCount(), 2);
    EXPECT_EQ(session->activeDocument()->name(), QStringLiteral("Gehaeuse.par"));
    EXPECT_EQ(session->activeDocumentType(), DocumentType::Part);
    EXPECT_EQ(session->activeWindowCaption(), QStringLiteral("Gehaeuse.par"));

    recorder.events.clear();
    session->open(sample(QStringLiteral("Gehaeuse.par")));  // already active: nothing happens
    EXPECT_TRUE(recorder.events.isEmpty());
    // Documents count from one, so this is Passfeder.par, opened first. Activating it changes the
    // active document and raises the pair again, without adding to the count.
    session->document(1)->activate();
    EXPECT_EQ(recorder.events, once);
    EXPECT_EQ(session->documentCount(), 2);
}

TEST_F(SessionTest, SaveRunsTheHandlerInsideTheCallAndWritesWhatItPutIntoTheProperties)
{
    const std::shared_ptr<Document> document = session->open(sample(QStringLiteral("Passfeder.par")));
    // Runs while save() is still under way. The property save nested in it must neither fail nor
    // raise save events of its own: only the two lines of the outer save are expected below.
    recorder.onSave = [](Document& saved) {
        saved.properties().item(QString::fromUtf16(sets::Project)).item(QStringLiteral("Document Number")).setValue(
            QStringLiteral("KV-99999"));
        saved.saveProperties();
    };
    recorder.events.clear();
    document->save();
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentSave Passfeder.par"),
                                            QStringLiteral("AfterDocumentSave Passfeder.par")}));

    // Closing gives up the hold on the file, so that it can be read back from disk instead of from
    // the session's memory.
    document->close();
    DocumentFile written = DocumentFile::load(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Project)).item(QStringLiteral("Document Number")).value(),
              QVariant(QStringLiteral("KV-99999")));
}

TEST_F(SessionTest, ClosingRaisesBeforeDocumentCloseAndActivatesTheRemainingDocument)
{
    const std::shared_ptr<Document> first = session->open(sample(QStringLiteral("Passfeder.par")));
    const std::shared_ptr<Document> second = session->open(sample(QStringLiteral("Gehaeuse.par")));
    recorder.events.clear();
    second->close();
    // The close is announced while the document is still open; the change to the remaining
    // document follows, with the same pair of events as an open.
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentClose Gehaeuse.par"),
                                            QStringLiteral("AfterActiveDocumentChange"),
                                            QStringLiteral("AfterWindowActivate")}));
    EXPECT_EQ(session->activeDocument(), first);
    // The shared pointer keeps the object alive after the close, so the call reaches it and is
    // refused by an error instead of touching freed memory.
    try {
        second->name();
        FAIL() << "a closed document answered";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::NotOpen);
    }
    first->close();
    // With no document left, asking for the type still gets an answer, None, while asking for the
    // document itself throws.
    EXPECT_EQ(session->activeDocumentType(), DocumentType::None);
    EXPECT_THROW(session->activeDocument(), runtime::Error);
}

TEST_F(SessionTest, OpenDocumentsCountItemsFromOneWithTheStatusAtPositionThree)
{
    const std::shared_ptr<Document> document = session->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(projectItem(*document, 1), QVariant(QStringLiteral("KV-10002")));
    PropertySet& extended = document->properties().item(QString::fromUtf16(sets::ExtendedSummary));
    EXPECT_EQ(extended.item(3).name(), QStringLiteral("Status"));
    // The sample starts at status 0, so the 2 found in the file at the end can only come from the
    // change made here.
    EXPECT_EQ(extended.item(3).value().toInt(), 0);

    document->setStatus(2);
    document->save();
    document->close();
    FileProperties closed;
    closed.open(sample(QStringLiteral("Passfeder.par")), true);
    // The same status that an open document shows at position 3 is read at position 1 through
    // FileProperties. Positions must not be carried over from one kind of object to the other.
    EXPECT_EQ(closed.item(QString::fromUtf16(sets::ExtendedSummary)).item(1).value().toInt(), 2);
}

TEST_F(SessionTest, WriteProtectionOnOpen)
{
    // Status 3 (released): read-only, and a save is refused.
    const std::shared_ptr<Document> released = session->open(sample(QStringLiteral("Welle.par")));
    EXPECT_TRUE(released->readOnly());
    EXPECT_EQ(released->status(), 3);
    EXPECT_THROW(released->save(), runtime::Error);

    // Read by another program: opens read-only.
    FileProperties reader;
    // The reader stays open until the test ends. It is this hold that makes the session fall back
    // to read-only, as nothing else protects the file.
    reader.open(sample(QStringLiteral("Passfeder.par")), true);
    EXPECT_TRUE(session->open(sample(QStringLiteral("Passfeder.par")))->readOnly());

    // Written by another program, or carrying the read-only attribute: the open fails.
    FileProperties writer;
    writer.open(sample(QStringLiteral("Gehaeuse.par")), false);
    // Asserted, because without the attribute Kugellager.par would simply open and the loop would
    // blame the session.
    ASSERT_TRUE(os::setReadOnly(sample(QStringLiteral("Kugellager.par")), true));
    // Two different causes, a writer's hold and the file attribute, must give the same error
    // number.
    for (const QString& name : {QStringLiteral("Gehaeuse.par"), QStringLiteral("Kugellager.par")}) {
        try {
            session->open(sample(name));
            FAIL() << name.toStdString() << " opened";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), errors::AccessDenied) << name.toStdString();
        }
    }
    // Counts Welle.par and Passfeder.par; the two refused opens leave no entry behind.
    EXPECT_EQ(session->documentCount(), 2);

    // While the session holds a writable document, the file object cannot write it.
    const std::shared_ptr<Document> open = session->open(sample(QStringLiteral("Sicherungsring.par")));
    // The check that follows depends on this: it is the writable hold that must turn the writer
    // away.
    EXPECT_FALSE(open->readOnly());
    FileProperties blocked;
    EXPECT_THROW(blocked.open(sample(QStringLiteral("Sicherungsring.par")), false), runtime::Error);
}

TEST_F(SessionTest, TheRevisionManagerCopiesAnOpenDocumentAsLastSavedWhileOthersStayOut)
{
    const QString path = sample(QStringLiteral("Sicherungsring.par"));
    const std::shared_ptr<Document> open = session->open(path);
    // A read-only document would not shut others out, and the refusals tested further down would
    // mean nothing.
    ASSERT_FALSE(open->readOnly());
    // Opens the file through an object of its own that ends with the call, so reading a title
    // leaves no hold that could disturb the next step.
    const auto title = [](const QString& file) {
        FileProperties properties;
        properties.open(file, true);
        return properties.item(QString::fromUtf16(sets::Summary)).item(QStringLiteral("Title")).value().toString();
    };
    // Changed in memory only and not saved yet. This title marks whether a copy was made from the
    // file or from the session's state.
    open->properties().item(QString::fromUtf16(sets::Summary)).item(QStringLiteral("Title")).setValue(
        QStringLiteral("ungespeichert"));

    // Copied as saved, with the new key; the edit in memory is not in the copy.
    RevisionManager manager;
    const QString first = sample(QStringLiteral("Sicherungsring-B.par"));
    manager.open(path)->copy(first, QStringLiteral("B"), QStringLiteral("KV-30001"));
    EXPECT_NE(title(first), QStringLiteral("ungespeichert"));

    // Every other reader and writer stays out while the session holds the document.
    FileProperties other;
    // Both modes are tried, as a plain reader is refused just like a writer; only the copy access
    // used by the revision manager gets through.
    EXPECT_THROW(other.open(path, true), runtime::Error);
    EXPECT_THROW(other.open(path, false), runtime::Error);

    // After a save the copies are admitted again and carry what was saved.
    open->save();
    const QString second = sample(QStringLiteral("Sicherungsring-C.par"));
    manager.open(path)->copy(second, QStringLiteral("C"), QStringLiteral("KV-30001"));
    EXPECT_EQ(title(second), QStringLiteral("ungespeichert"));
    // Saving must take the exclusive hold again: the copy above is admitted, yet an ordinary
    // reader is still refused.
    EXPECT_THROW(other.open(path, true), runtime::Error);

    // While a copy is read, readers may come but no writer.
    const QString closed = sample(QStringLiteral("Passfeder.par"));
    // Kept in a variable so that the copy access lasts to the end of the test. Under it a writer
    // is refused, the session can open the file read-only, and another reader joins.
    const LockedFile copying = LockedFile::open(closed, LockedFile::Access::Copy, RevisionManagerSource);
    EXPECT_THROW(other.open(closed, false), runtime::Error);
    EXPECT_TRUE(session->open(closed)->readOnly());
    other.open(closed, true);
    EXPECT_TRUE(other.isOpen());
}

// A file system that refuses the copy readers' admission (a server that does not split a
// held lock range) still lets the document open for writing and save; the document then
// stays held exclusively, copies included, until it is closed.
TEST_F(SessionTest, ADocumentOpensAndSavesWhereTheFileSystemRefusesTheCopyAdmission)
{
    const QString path = sample(QStringLiteral("Sicherungsring.par"));
    const auto title = [&] {
        FileProperties properties;
        properties.open(path, true);
        return properties.item(QString::fromUtf16(sets::Summary)).item(QStringLiteral("Title")).value().toString();
    };
    // Declared outside the block so that the document stays open after the refusal has gone out of
    // scope.
    std::shared_ptr<Document> open;
    {
        const CopyMarkRefusal refusal;
        ASSERT_NO_THROW(open = session->open(path));
        EXPECT_FALSE(open->readOnly());
        open->properties().item(QString::fromUtf16(sets::Summary)).item(QStringLiteral("Title")).setValue(
            QStringLiteral("gespeichert"));
        EXPECT_NO_THROW(open->save());
        // Shows that the refusal was really met. With a count of 0 the open and the save would
        // have passed without exercising the case.
        EXPECT_GE(refusal.refusals(), 2);
    }
    // The refusal's scope has ended, so what turns these two away is the hold the document itself
    // still has.
    EXPECT_THROW(LockedFile::open(path, LockedFile::Access::Copy, RevisionManagerSource), runtime::Error);
    EXPECT_THROW(LockedFile::open(path, LockedFile::Access::Read, RevisionManagerSource), runtime::Error);
    // The title can be read only now, as its reader would be refused while the document is held.
    open->close();
    EXPECT_EQ(title(), QStringLiteral("gespeichert"));
}

// A property save the file refuses (a set of a stream it cannot read) drops the changes, so
// that the document's next save goes through.
TEST_F(SessionTest, ARefusedPropertySaveLeavesTheDocumentAsItsFileHoldsIt)
{
    const QString path = sample(QStringLiteral("Passfeder.par"));
    cadfiles::damageCustomSection(path);
    // Fetches the raw bytes of the stream instead of parsed properties, because the damaged set
    // cannot be read as properties and any change to it should show.
    const auto documentSummary = [&] {
        // The octal escape ends after three digits, so the D that follows stays a letter; a
        // hexadecimal escape would have swallowed it.
        return CompoundFile(LockedFile::open(path, LockedFile::Access::Read, QString()).readAll(), QString())
            .stream(QStringLiteral("\005DocumentSummaryInformation"));
    };
    // Taken before the session opens the file, as the session's hold would refuse this read
    // afterwards.
    const std::optional<QByteArray> before = documentSummary();
    std::shared_ptr<Document> document = session->open(path);
    document->properties().item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Prüfer"), QStringLiteral("Lange"));
    EXPECT_THROW(document->saveProperties(), runtime::Error);
    // The added property is gone from memory too. Had it stayed, the save below would try to write
    // it and be refused again.
    EXPECT_EQ(document->properties().item(QString::fromUtf16(sets::Custom)).find(QStringLiteral("Prüfer")), nullptr);
    EXPECT_NO_THROW(document->save());
    document->close();
    // The full save went through and still left the damaged stream byte for byte as it was.
    EXPECT_EQ(documentSummary(), before);
}

TEST_F(SessionTest, AssembliesAndDrawingsShowTheirLinks)
{
    const std::shared_ptr<Document> assembly = session->open(samples.topAssembly);
    EXPECT_EQ(session->activeEnvironment(), QStringLiteral("Assembly"));
    const std::vector<Occurrence> occurrences = assembly->occurrences();
    // Ends the test here if there are none, since front() on an empty vector is undefined.
    ASSERT_FALSE(occurrences.empty());
    const std::shared_ptr<Document> child = assembly->occurrenceDocument(occurrences.front());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->readOnly());
    EXPECT_FALSE(projectItem(*child, 1).toString().isEmpty());
    // A placement whose file is missing yields a null pointer and not an error, so callers have to
    // check for null.
    EXPECT_EQ(assembly->occurrenceDocument(Occurrence{sample(QStringLiteral("fehlt.par"))}), nullptr);
    // Each placement is named by its file and its running number among that file's placements.
    QStringList names;
    for (const Occurrence& occurrence : session->open(sample(QStringLiteral("Antrieb_BG.asm")))->occurrences())
        names.append(occurrence.name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Welle.par:1"), QStringLiteral("Passfeder.par:1"),
                                  QStringLiteral("Passfeder.par:2"), QStringLiteral("Lager_BG.asm:1"),
                                  QStringLiteral("Lager_BG.asm:2")}));
    session->open(samples.topAssembly);

    const std::shared_ptr<Document> drawing = session->open(samples.partDrawing);
    const QStringList before = drawing->modelLinks();
    drawing->addModelLink(sample(QStringLiteral("Passfeder.par")));
    // The new link is added at the end and the existing ones keep their order.
    EXPECT_EQ(drawing->modelLinks(), before + QStringList{sample(QStringLiteral("Passfeder.par"))});
    ASSERT_NE(drawing->sheets().active(), nullptr);
    EXPECT_GT(drawing->sheets().active()->setup.width, 0.0);
}

// One document per occurrence file, read again only when the file changed.
TEST_F(SessionTest, TheDocumentOfAnOccurrenceIsOnePerFileAndFollowsTheFile)
{
    const std::shared_ptr<Document> assembly = session->open(samples.topAssembly);
    const Occurrence first = assembly->occurrences().front();
    const std::shared_ptr<Document> child = assembly->occurrenceDocument(first);
    ASSERT_NE(child, nullptr);
    // Asking twice while the file is unchanged gives the same object, not just an equal one.
    EXPECT_EQ(assembly->occurrenceDocument(first), child);

    // Changes the file past the session, as another program would. Item 0 here is the value that
    // projectItem reads at position 1.
    DocumentFile changed = DocumentFile::load(first.fileName);
    changed.properties().item(QString::fromUtf16(sets::Project)).item(0).setValue(QStringLiteral("KV-55555"));
    changed.save(first.fileName);
    const std::shared_ptr<Document> again = assembly->occurrenceDocument(first);
    ASSERT_NE(again, nullptr);
    // The changed file is noticed on the next request and read into a new document; the one handed
    // out earlier is left alone.
    EXPECT_EQ(projectItem(*again, 1), QVariant(QStringLiteral("KV-55555")));
    EXPECT_NE(projectItem(*child, 1), QVariant(QStringLiteral("KV-55555")));  // a holder keeps what it read
}

// Saving the property sets writes them into the file at once; the document's other
// changes wait for its save and are dropped by closing without one.
TEST_F(SessionTest, SavedPropertySetsReachTheFileAndOtherChangesWaitForTheSave)
{
    const std::shared_ptr<Document> assembly = session->open(samples.topAssembly);
    // Taken before the new placement is added, so that the last check can tell a dropped change
    // from a written one.
    const int occurrences = int(assembly->occurrences().size());
    assembly->properties().item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Prüfer"), QStringLiteral("Schulz"));
    assembly->saveProperties();
    // Comes after the property save, so this placement exists only in memory when the document
    // closes. The cast is needed because the call is made on SessionDocument.
    std::dynamic_pointer_cast<SessionDocument>(assembly)->addOccurrence(sample(QStringLiteral("Passfeder.par")));
    // False closes without saving: the property stays in the file, and the placement is lost.
    assembly->close(false);

    DocumentFile written = DocumentFile::load(samples.topAssembly);
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Custom)).item(QStringLiteral("Prüfer")).value(),
              QVariant(QStringLiteral("Schulz")));
    EXPECT_EQ(int(written.links().occurrences.size()), occurrences);
}

TEST_F(SessionTest, APrintThatCannotStartFails)
{
    const std::shared_ptr<Document> part = session->open(sample(QStringLiteral("Passfeder.par")));
    try {
        // Nothing creates the folder fehlt, so the output file cannot be made. The error has to
        // come out of the print call itself.
        part->print(PrintJob{QString(), 1, 2, 0, 1.0, rootPath(QStringLiteral("fehlt/Druck.pdf"))});
        ADD_FAILURE() << "a print into a folder that does not exist succeeded";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileAccess);
    }
}

TEST_F(SessionTest, NewDocumentsHaveNoPathUntilSavedAs)
{
    // The second argument is the document to start from: its content is taken over, which is why
    // the saved file carries KV-10002, the number of Passfeder.par.
    const std::shared_ptr<Document> created = session->add(DocumentType::Part, sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(created->name(), QStringLiteral("Teil1.par"));
    EXPECT_TRUE(created->path().isEmpty());
    // There is no file to write to yet, so a plain save is refused until saveAs has given the
    // document a path.
    EXPECT_THROW(created->save(), runtime::Error);

    recorder.events.clear();
    created->saveAs(rootPath(QStringLiteral("Neu.par")));
    // The document is renamed between the two events: the first still carries the provisional
    // name, the second that of the new file.
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentSave Teil1.par"),
                                            QStringLiteral("AfterDocumentSave Neu.par")}));
    EXPECT_EQ(created->fullName(), rootPath(QStringLiteral("Neu.par")));
    EXPECT_EQ(created->path(), root());
    created->close();
    DocumentFile written = DocumentFile::load(rootPath(QStringLiteral("Neu.par")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Project)).item(0).value(),
              QVariant(QStringLiteral("KV-10002")));
}

// A save as a new file never replaces one: a file there before the call is refused before
// the save events, one another program makes while the save runs is refused when the new file
// is placed, and the document keeps its own file; a free name becomes the document's file.
TEST_F(SessionTest, ASaveAsANewFileNeverReplacesAFile)
{
    const std::shared_ptr<Document> document = session->open(sample(QStringLiteral("Passfeder.par")));
    // NewOnly makes the open fail when the file exists, so this helper cannot itself overwrite
    // anything. The file is closed on return, and no handle of the test is in the way of the save.
    const auto writeOther = [](const QString& path) {
        QFile other(path);
        return other.open(QIODevice::NewOnly) && other.write("anderes Programm") > 0;
    };
    struct Case {
        const char* name;
        bool before;  // the file stands there before the call
        bool during;  // another program makes it inside the before-save event
        QStringList events;
    };
    // In the first case the refusal comes before any event. In the second the name is still free
    // when the save starts, so the before-save event is raised, but no after-save event follows.
    const Case cases[] = {
        {"there before", true, false, {}},
        {"made while saving", false, true, {QStringLiteral("BeforeDocumentSave Passfeder.par")}},
    };
    for (const Case& c : cases) {
        const QString target = rootPath(QString::fromUtf8(c.name) + QStringLiteral(".par"));
        if (c.before) {
            ASSERT_TRUE(writeOther(target));
        }
        // Set anew for each case, as it refers to that turn's case and target.
        recorder.onSave = [&](Document&) {
            if (c.during)
                writeOther(target);
        };
        recorder.events.clear();
        try {
            document->saveAsNew(target);
            ADD_FAILURE() << c.name << ": saved over the other file";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), errors::FileExists) << c.name;
        }
        EXPECT_EQ(recorder.events, c.events) << c.name;
        // After the refused save the document still belongs to its old file and can be used for
        // the next case.
        EXPECT_EQ(document->fullName(), sample(QStringLiteral("Passfeder.par"))) << c.name;
        QFile other(target);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly)) << c.name;
        // The other program's bytes must be intact, which rules out a file that was replaced or
        // cut short before the error.
        EXPECT_EQ(other.readAll(), "anderes Programm") << c.name;
    }

    // The last action refers to loop variables that no longer exist; left in place, it would be
    // run by the save below.
    recorder.onSave = nullptr;
    recorder.events.clear();
    document->saveAsNew(rootPath(QStringLiteral("Frei.par")));
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentSave Passfeder.par"),
                                            QStringLiteral("AfterDocumentSave Frei.par")}));
    EXPECT_EQ(document->fullName(), rootPath(QStringLiteral("Frei.par")));
    document->close();
    // Loading the file shows that a complete document was placed there, not just an empty file
    // under the free name.
    EXPECT_EQ(DocumentFile::load(rootPath(QStringLiteral("Frei.par"))).type(), DocumentType::Part);
}

TEST_F(SessionTest, ExportsWriteTheFormatOfTheExtensionAndKeepTheDocumentsFile)
{
    const std::shared_ptr<Document> drawing = session->open(samples.partDrawing);
    recorder.events.clear();
    // The extension decides: with .pdf or .stp saveAs writes an export and the document keeps its
    // name, while with .par it moves the document to the new file.
    drawing->saveAs(rootPath(QStringLiteral("Welle.pdf")));
    drawing->saveAs(rootPath(QStringLiteral("Welle.stp")));
    drawing->saveAsImage(ImageRequest{rootPath(QStringLiteral("Welle.tif")), 800, 566, 1});
    drawing->print(PrintJob{QString(), 1, 2, 0, 1.0, rootPath(QStringLiteral("Druck.pdf"))});
    EXPECT_EQ(drawing->fullName(), samples.partDrawing);
    EXPECT_TRUE(recorder.events.isEmpty());  // an export saves nothing

    for (const QString& name : {QStringLiteral("Welle.pdf"), QStringLiteral("Druck.pdf")}) {
        QFile pdf(rootPath(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF")) << name.toStdString();
    }
    QFile step(rootPath(QStringLiteral("Welle.stp")));
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(step.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("STP")));
    // The export names the file it was made from, so the full path of the drawing is looked for in
    // its text.
    EXPECT_TRUE(text.contains(samples.partDrawing));
    const QImage image(rootPath(QStringLiteral("Welle.tif")));
    // An image that could not be read has the size 0 by 0, so this also fails for a missing or
    // broken file.
    EXPECT_EQ(image.size(), QSize(800, 566));
}

TEST_F(SessionTest, PlacePartTakesTheFirstNonEmptyAnswer)
{
    SessionRecorder silent;
    SessionRecorder finder;
    finder.placeAnswer = QStringLiteral("/daten/Welle.par");
    SessionRecorder late;
    late.placeAnswer = QStringLiteral("/daten/anders.par");
    // The hooks are kept in variables because a released hook no longer hears events. The first
    // sink's empty answer is passed over, the second one's is taken, and the third must not
    // replace it.
    const auto silentHook = session->hookFileUIEvents(silent);
    const auto finderHook = session->hookFileUIEvents(finder);
    const auto lateHook = session->hookFileUIEvents(late);
    EXPECT_EQ(session->raisePlacePartUI(), QStringLiteral("/daten/Welle.par"));
}

TEST_F(SessionTest, ReleasedSinksHearNothingAndQuitEndsTheSession)
{
    session->open(sample(QStringLiteral("Passfeder.par")));
    hook.reset();
    session->open(sample(QStringLiteral("Gehaeuse.par")));
    // Both lines come from the first open. Had the released sink still listened, the second open
    // would have made it four.
    EXPECT_EQ(recorder.events.size(), 2);

    hook = session->hookApplicationEvents(recorder);
    session->quit();
    // Only the last line is checked, so events that the quit may raise earlier for the two open
    // documents do not matter.
    EXPECT_EQ(recorder.events.back(), QStringLiteral("BeforeQuit"));
    try {
        session->documentCount();
        FAIL() << "the ended session answered";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::ServerUnavailable);
    }
    // The files are free again.
    FileProperties writer;
    // Passfeder.par was still open when the session quit. Opening it for writing shows that
    // quitting let go of it without a close.
    EXPECT_NO_THROW(writer.open(sample(QStringLiteral("Passfeder.par")), false));
}

TEST_F(SessionTest, FailuresCanBeSetPerMember)
{
    // The failure is set by the member's name and holds until it is cleared. The file itself is
    // fine, as the same open succeeds afterwards.
    session->failCall(QStringLiteral("Open"), errors::FileAccess);
    try {
        session->open(sample(QStringLiteral("Passfeder.par")));
        FAIL() << "the open succeeded";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileAccess);
    }
    session->clearFailures();
    EXPECT_NO_THROW(session->open(sample(QStringLiteral("Passfeder.par"))));
}

TEST(SessionConnectorTest, AttachesOnlyToARunningSessionAndStartsOneUnlessSwitchedOff)
{
    SessionConnector connector;
    // No session has been started yet: attaching answers with a null pointer and does not start
    // one.
    EXPECT_EQ(connector.attachRunning(), nullptr);
    connector.setStartable(false);
    EXPECT_THROW(connector.start(), runtime::Error);
    connector.setStartable(true);
    const std::shared_ptr<Application> started = connector.start();
    EXPECT_FALSE(started->visible());
    // Attaching gives the very session that was started, not a second one.
    EXPECT_EQ(connector.attachRunning(), started);
    started->quit();
    // The test still holds a pointer to the ended session, so the connector has to go by whether
    // it runs, not by whether the object exists.
    EXPECT_EQ(connector.attachRunning(), nullptr);
}

TEST_F(SessionTest, TheActiveWindowIsFittedAndTheInteractiveModeSwitches)
{
    // No document is open, so there is no window to fit and the call throws.
    EXPECT_THROW(session->fitActiveWindow(), runtime::Error);
    session->open(sample(QStringLiteral("Welle.dft")));
    // Before any fit in the newly opened document the answer is -1. The Ex call then reports the
    // value it was given, 1, and the plain call counts as 0.
    EXPECT_EQ(session->lastFit(), -1);
    session->fitActiveWindowEx(1);
    EXPECT_EQ(session->lastFit(), 1);
    session->fitActiveWindow();
    EXPECT_EQ(session->lastFit(), 0);
    session->open(sample(QStringLiteral("Welle.par")));
    // Opening another document brings back -1: the 0 from the earlier fit does not carry over to
    // it.
    EXPECT_EQ(session->lastFit(), -1);

    EXPECT_TRUE(session->interactive());
    session->setInteractive(false);
    EXPECT_FALSE(session->interactive());
}

}  // namespace
}  // namespace cad

#include "platform/cad/Application.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/RemoteConnection.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionServer.h"
#include "platform/cad/SessionSocket.h"
#include "platform/os/Folders.h"
#include "testing/cadfiles/FinerValues.h"
#include "testing/core/KelvanaTest.h"
#include "testing/pdf/PdfPages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <functional>
#include <list>
#include <optional>

#include <sys/stat.h>

namespace cad {
namespace {

class Recorder : public ApplicationEvents {
public:
    void afterActiveDocumentChange() override { events.append(QStringLiteral("AfterActiveDocumentChange")); }
    void afterWindowActivate() override { events.append(QStringLiteral("AfterWindowActivate")); }
    void beforeDocumentClose(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("BeforeDocumentClose ") + document->name());
    }
    void beforeDocumentSave(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("BeforeDocumentSave ") + document->name());
        saving = document;
        if (onSave)
            onSave(*document);
    }
    void afterDocumentSave(const std::shared_ptr<Document>& document) override
    {
        events.append(QStringLiteral("AfterDocumentSave ") + document->name()
                      + (document == saving ? QString() : QStringLiteral(" (another object)")));
    }

    QStringList events;
    std::function<void(Document&)> onSave;
    std::shared_ptr<Document> saving;  // the document of the last before-save event
};

// Other programs attached to a session: cad-test-client processes that record every
// event they handle in the session's default file path ("TAG:Event;").
class ClientProcesses {
public:
    ~ClientProcesses()
    {
        for (QProcess& process : processes_) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Starts a client and waits until it has hooked the events; pump runs the caller's
    // event loop meanwhile (an in-process session serves the hooking calls in it).
    ::testing::AssertionResult start(const QStringList& arguments, const std::function<void()>& pump = {})
    {
        QProcess& process = processes_.emplace_back();
        process.start(QStringLiteral(KELVANA_TEST_CLIENT_PATH), arguments);
        return awaitLine(process, "ready", pump);
    }

    // Starts clients that start cadhost (--start), lets all of them start it at the same
    // moment, and waits until each has hooked the events.
    ::testing::AssertionResult startCadTogether(const std::vector<QStringList>& argumentLists)
    {
        std::vector<QProcess*> started;
        for (const QStringList& arguments : argumentLists) {
            started.push_back(&processes_.emplace_back());
            started.back()->start(QStringLiteral(KELVANA_TEST_CLIENT_PATH),
                                  arguments + QStringList{QStringLiteral("--start")});
        }
        for (QProcess* process : started) {
            if (::testing::AssertionResult armed = awaitLine(*process, "armed"); !armed)
                return armed;
        }
        // Written at once: QProcess would pass a buffered write on only in a later wait.
        for (QProcess* process : started) {
            process->write("go\n");
            process->waitForBytesWritten();
        }
        for (QProcess* process : started) {
            if (::testing::AssertionResult attached = awaitLine(*process, "ready"); !attached)
                return attached;
        }
        return ::testing::AssertionSuccess();
    }

    // Starts a client that starts cadhost (--start) in environment at once, without waiting
    // for it to attach.
    ::testing::AssertionResult startCad(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        QProcess& process = processes_.emplace_back();
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KELVANA_TEST_CLIENT_PATH), arguments + QStringList{QStringLiteral("--start")});
        if (::testing::AssertionResult armed = awaitLine(process, "armed"); !armed)
            return armed;
        process.write("go\n");
        process.waitForBytesWritten();
        return ::testing::AssertionSuccess();
    }

    // Waits until the client at index has hooked the events.
    ::testing::AssertionResult awaitReady(std::size_t index) { return awaitLine(at(index), "ready"); }

    QProcess& at(std::size_t index) { return *std::next(processes_.begin(), qsizetype(index)); }

private:
    ::testing::AssertionResult awaitLine(QProcess& process, const QByteArray& line,
                                         const std::function<void()>& pump = {})
    {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (pump)
                pump();
            if (process.canReadLine() || process.waitForReadyRead(pump ? 10 : 1000)) {
                if (process.readLine().trimmed() == line)
                    return ::testing::AssertionSuccess();
            }
            if (process.state() == QProcess::NotRunning)
                break;
        }
        return ::testing::AssertionFailure() << "the client did not write " << line.toStdString() << ": "
                                             << process.readAllStandardError().toStdString();
    }

    std::list<QProcess> processes_;
};

// Waits until condition holds; false when it has not within a minute.
bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(60000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The cadhost processes serving socketPath, found by their command lines.
std::vector<pid_t> cadhostsAt(const QString& socketPath)
{
    std::vector<pid_t> found;
    const QByteArray wanted = QFile::encodeName(socketPath);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        QFile commandLine(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        if (!numeric || !commandLine.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        if (arguments.front().endsWith("/cadhost") && arguments.contains(wanted))
            found.push_back(pid);
    }
    return found;
}

// cadhost as the tracer starts it, held for five seconds at the first call of one kind
// (on entering or on leaving it), to hold it at a point of its start where another program
// may act: the script that starts it, written into folder; empty when no tracer runs here.
QString heldCadhost(const QString& folder, const QString& call, const QString& when)
{
    const QString tracer = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (tracer.isEmpty() || QProcess::execute(tracer, {QStringLiteral("-qq"), QStringLiteral("-o"),
                                                       QStringLiteral("/dev/null"), QStringLiteral("true")})
                                != 0)
        return {};
    const QString script = folder + QStringLiteral("/cadhost-gehalten");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("#!/bin/sh\nexec '%1' -f -qq -o /dev/null -e trace=%2 -e inject=%2:delay_%3=5000000:when=1 '%4' \"$@\"\n")
                   .arg(tracer, call, when, DesktopConnector::cadhostProgram())
                   .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

// Whether a process holds a lock (flock) on the file at path.
bool lockHeld(const QString& path)
{
    struct stat status {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inode = ':' + QByteArray::number(quint64(status.st_ino)) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n'))
        if (line.contains(" FLOCK ") && line.contains(inode))
            return true;
    return false;
}

// The programs tagged A and B handle the events of the one session at socket, whose
// cadhost alone serves it; the session quits then.
void expectOneSessionServingBoth(const QString& socket)
{
    const std::shared_ptr<Application> application = DesktopConnector(socket).attachRunning();
    ASSERT_NE(application, nullptr);
    application->setDefaultFilePath(QString());
    application->add(DocumentType::Part);
    const QString handled = application->defaultFilePath();
    EXPECT_TRUE(handled.contains(QStringLiteral("A:AfterWindowActivate;"))
                && handled.contains(QStringLiteral("B:AfterWindowActivate;")))
        << handled.toStdString();
    EXPECT_TRUE(waitUntil([&] { return cadhostsAt(socket).size() == 1; }));
    application->quit();
    EXPECT_TRUE(waitUntil([&] { return cadhostsAt(socket).empty(); }));
}

// Ends the cadhosts still serving a socket when the scope ends, so that a failed round
// leaves no hidden session behind.
class CadhostsEndedAtExit {
public:
    explicit CadhostsEndedAtExit(QString socketPath) : socketPath_(std::move(socketPath)) {}
    ~CadhostsEndedAtExit()
    {
        for (const pid_t pid : cadhostsAt(socketPath_))
            ::kill(pid, SIGKILL);
    }
    CadhostsEndedAtExit(const CadhostsEndedAtExit&) = delete;
    CadhostsEndedAtExit& operator=(const CadhostsEndedAtExit&) = delete;

private:
    QString socketPath_;
};

// cadhost in its own process, with a socket under the test's root.
class RemoteSessionTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        ASSERT_FALSE(DesktopConnector::cadhostProgram().isEmpty());
        connector = std::make_unique<DesktopConnector>();  // after the folders moved under the root
        ASSERT_EQ(connector->attachRunning(), nullptr);
        application = connector->start();
        ASSERT_NE(application, nullptr);
    }

    void TearDown() override
    {
        hook.reset();
        if (application) {
            try {
                application->quit();
            } catch (const runtime::Error&) {
                // cadhost had ended already
            }
        }
        KelvanaTest::TearDown();
    }

    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }

    SampleSet samples;
    std::unique_ptr<DesktopConnector> connector;
    std::shared_ptr<Application> application;
    Recorder recorder;
    std::unique_ptr<EventHook> hook;
};

TEST_F(RemoteSessionTest, OpeningInAProgramMakesTheDocumentActiveInCadhostAndRaisesTheEvents)
{
    EXPECT_FALSE(application->visible());  // started by a program: hidden until it shows it
    application->setGeometry(WindowGeometry{20, 20, 550, 700});
    application->setVisible(true);
    hook = application->hookApplicationEvents(recorder);

    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(recorder.events,
              (QStringList{QStringLiteral("AfterActiveDocumentChange"), QStringLiteral("AfterWindowActivate")}));

    const std::shared_ptr<Application> other = connector->attachRunning();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->activeWindowCaption(), QStringLiteral("Passfeder.par"));
    EXPECT_EQ(other->activeDocumentType(), DocumentType::Part);
    EXPECT_EQ(other->activeDocument()->fullName(), sample(QStringLiteral("Passfeder.par")));
    EXPECT_TRUE(other->visible());
    EXPECT_EQ(other->geometry().width, 700);

    recorder.events.clear();
    other->activeDocument()->close();
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentClose Passfeder.par"),
                                            QStringLiteral("AfterActiveDocumentChange")}));
    EXPECT_THROW(document->name(), runtime::Error);
}

TEST_F(RemoteSessionTest, FittingTheActiveWindowAndTheInteractiveModeReachCadhost)
{
    EXPECT_THROW(application->fitActiveWindowEx(1), runtime::Error);
    application->open(sample(QStringLiteral("Welle.dft")));
    application->fitActiveWindowEx(1);
    application->fitActiveWindow();
    application->setInteractive(false);
    const std::shared_ptr<Application> other = connector->attachRunning();
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->interactive());
    other->setInteractive(true);
    EXPECT_TRUE(application->interactive());
}

TEST_F(RemoteSessionTest, APrintIntoAFileTakesTheJobsPageResolutionAndBlackFlagThroughCadhost)
{
    const std::shared_ptr<Document> drawing = application->open(sample(QStringLiteral("Welle.dft")));
    PrintJob job{QString(), 1, 1, 0, 1.0, rootPath(QStringLiteral("Quer.pdf"))};
    job.black = true;
    job.pagePoints = QSizeF(841.889, 595.275);
    job.dotsPerInch = 300;
    drawing->print(job);
    job.outputFile = rootPath(QStringLiteral("Blatt.pdf"));
    job.pagePoints = QSizeF();
    drawing->print(job);

    const PdfPages given = readPdfPages(rootPath(QStringLiteral("Quer.pdf")));
    EXPECT_TRUE(given.isPdf);
    ASSERT_EQ(given.sizes.size(), 1);
    EXPECT_NEAR(given.sizes.front().width(), 841.889, 0.5);
    EXPECT_NEAR(given.sizes.front().height(), 595.275, 0.5);
    const PdfPages sheet = readPdfPages(rootPath(QStringLiteral("Blatt.pdf")));
    ASSERT_EQ(sheet.sizes.size(), 1);
    EXPECT_LT(sheet.sizes.front().width(), sheet.sizes.front().height());  // the sheet's page, portrait as asked
}

TEST_F(RemoteSessionTest, ASaveHandlerWritesPropertiesThroughNestedCallsAndTheSaveGoesOn)
{
    hook = application->hookApplicationEvents(recorder);
    recorder.onSave = [](Document& saved) {
        PropertySets& sets = saved.properties();
        sets.item(QString::fromUtf16(sets::Project)).item(1).setValue(QStringLiteral("KV-77777"));
        sets.item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Geprüft"), QStringLiteral("ja"));
        saved.saveProperties();
    };
    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    recorder.events.clear();

    // The save is started by another program; the handler runs in this one.
    const std::shared_ptr<Application> other = connector->attachRunning();
    other->activeDocument()->save();
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentSave Passfeder.par"),
                                            QStringLiteral("AfterDocumentSave Passfeder.par")}));

    document->close();
    DocumentFile written = DocumentFile::load(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Project)).item(0).value(),
              QVariant(QStringLiteral("KV-77777")));
    EXPECT_EQ(written.properties().item(QString::fromUtf16(sets::Custom)).item(QStringLiteral("Geprüft")).value(),
              QVariant(QStringLiteral("ja")));
}

// A save under a new name in cadhost tells every program the new name in its after-save
// event, on the document object the program saw in the before-save event.
TEST_F(RemoteSessionTest, ASaveUnderANewNameReachesTheProgramsUnderTheNewName)
{
    hook = application->hookApplicationEvents(recorder);
    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    recorder.events.clear();

    const std::shared_ptr<Application> other = connector->attachRunning();
    other->activeDocument()->saveAs(sample(QStringLiteral("Passfeder_2.par")));
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("BeforeDocumentSave Passfeder.par"),
                                            QStringLiteral("AfterDocumentSave Passfeder_2.par")}));
    EXPECT_EQ(document->fullName(), sample(QStringLiteral("Passfeder_2.par")));
    EXPECT_EQ(recorder.saving, document);

    // As a new file it never replaces one: the name taken is refused through cadhost too.
    recorder.events.clear();
    try {
        other->activeDocument()->saveAsNew(sample(QStringLiteral("Welle.par")));
        ADD_FAILURE() << "saved over Welle.par";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileExists);
    }
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_EQ(document->fullName(), sample(QStringLiteral("Passfeder_2.par")));
}

TEST_F(RemoteSessionTest, AProgramThatEndedIsDroppedAndAttachingNeverStartsOne)
{
    {
        DesktopConnector elsewhere;  // another program's connection
        const std::shared_ptr<Application> leaving = elsewhere.attachRunning();
        Recorder gone;
        const std::unique_ptr<EventHook> goneHook = leaving->hookApplicationEvents(gone);
    }
    // Events reach no one who has left; the call returns.
    application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(application->documentCount(), 1);

    application->quit();
    try {
        application->documentCount();
        FAIL() << "the ended session answered";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::ServerUnavailable);
    }
    application.reset();
    // The host may still be closing its socket for a moment after quit; a started host
    // would stay, so the connection must vanish within the deadline.
    const QDeadlineTimer deadline(60000);
    std::shared_ptr<Application> attached = connector->attachRunning();
    while (attached && !deadline.hasExpired()) {
        attached.reset();
        QThread::msleep(20);
        attached = connector->attachRunning();
    }
    EXPECT_EQ(attached, nullptr);
}

TEST_F(RemoteSessionTest, TwoClientProcessesBothReceiveEveryEventInTheOrderTheyHooked)
{
    ClientProcesses clients;
    ASSERT_TRUE(clients.start({QStringLiteral("--socket"), defaultSessionSocket(), QStringLiteral("--tag"), "A"}));
    ASSERT_TRUE(clients.start({QStringLiteral("--socket"), defaultSessionSocket(), QStringLiteral("--tag"), "B"}));

    application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_EQ(application->defaultFilePath(),
              QStringLiteral("A:AfterActiveDocumentChange;B:AfterActiveDocumentChange;"
                             "A:AfterWindowActivate;B:AfterWindowActivate;"));
}

TEST_F(RemoteSessionTest, AClientThatDiesWhileCadhostWaitsForItsAnswerIsDroppedAndTheOthersAreServed)
{
    ClientProcesses clients;
    ASSERT_TRUE(clients.start({QStringLiteral("--socket"), defaultSessionSocket(), QStringLiteral("--tag"), "A",
                               QStringLiteral("--die-on-event")}));
    ASSERT_TRUE(clients.start({QStringLiteral("--socket"), defaultSessionSocket(), QStringLiteral("--tag"), "B"}));

    const std::shared_ptr<Document> document = application->open(sample(QStringLiteral("Passfeder.par")));
    EXPECT_TRUE(clients.at(0).waitForFinished(60000));
    EXPECT_EQ(application->defaultFilePath(), QStringLiteral("B:AfterActiveDocumentChange;B:AfterWindowActivate;"));

    application->setDefaultFilePath(QString());
    document->close();
    EXPECT_EQ(application->defaultFilePath(), QStringLiteral("B:BeforeDocumentClose;B:AfterActiveDocumentChange;"));
    EXPECT_EQ(application->documentCount(), 0);
}

// The closed documents and the documents of occurrences live no longer than cadhost
// needs them: walking an assembly again and again leaves as many documents alive.
TEST_F(RemoteSessionTest, WalkingAnAssemblyAThousandTimesKeepsCadhostsDocumentsFew)
{
    const std::shared_ptr<RemoteConnection> probe = RemoteConnection::open(defaultSessionSocket());
    ASSERT_NE(probe, nullptr);
    const auto liveDocuments = [&] { return probe->call(QStringLiteral("liveDocumentCount")).toInt(); };
    const std::shared_ptr<Document> top = application->open(samples.topAssembly);
    const std::function<int(Document&)> walk = [&](Document& assembly) {
        int visited = 1;
        for (const Occurrence& occurrence : assembly.occurrences()) {
            if (const std::shared_ptr<Document> child = assembly.occurrenceDocument(occurrence))
                visited += occurrence.subassembly ? walk(*child) : 1;
        }
        return visited;
    };

    const int documents = walk(*top);
    EXPECT_EQ(documents, 15);
    const int afterOneWalk = liveDocuments();
    for (int round = 1; round < 1000; ++round)
        ASSERT_EQ(walk(*top), documents);
    EXPECT_EQ(liveDocuments(), afterOneWalk);
    EXPECT_LE(afterOneWalk, 12);

    // A closed document is released.
    application->open(sample(QStringLiteral("Passfeder.par")))->close();
    EXPECT_EQ(liveDocuments(), afterOneWalk);
}

// Two programs edit different items of the Custom set of one open document; each edit
// reaches the session and, saved, the file, and an edit made through a reference taken
// before the other program's change is not lost.
TEST_F(RemoteSessionTest, TwoConnectionsEditDifferentCustomItemsOfOneDocumentAndBothAreKept)
{
    const std::shared_ptr<Document> mine = application->open(sample(QStringLiteral("Passfeder.par")));
    DesktopConnector otherProgram;
    const std::shared_ptr<Application> other = otherProgram.attachRunning();
    ASSERT_NE(other, nullptr);
    const std::shared_ptr<Document> theirs = other->activeDocument();

    PropertySet& myCustom = mine->properties().item(QString::fromUtf16(sets::Custom));
    PropertyItem& myItem = myCustom.item(QStringLiteral("Kostenstelle"));
    theirs->properties().item(QString::fromUtf16(sets::Custom)).item(QStringLiteral("Oberfläche")).setValue(
        QStringLiteral("brüniert"));
    theirs->properties().item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Prüfer"), QStringLiteral("Schulz"));
    theirs->saveProperties();

    // This program sees the other's edits and keeps its references.
    EXPECT_EQ(mine->properties().item(QString::fromUtf16(sets::Custom)).item(QStringLiteral("Prüfer")).value(),
              QVariant(QStringLiteral("Schulz")));
    myItem.setValue(QStringLiteral("0815"));
    myCustom.remove(myCustom.item(QStringLiteral("Hauptmerkmal B")));
    mine->saveProperties();

    PropertySet& seen = theirs->properties().item(QString::fromUtf16(sets::Custom));
    EXPECT_EQ(seen.item(QStringLiteral("Kostenstelle")).value(), QVariant(QStringLiteral("0815")));
    EXPECT_EQ(seen.find(QStringLiteral("Hauptmerkmal B")), nullptr);

    // Saved property sets are in the file even when the document closes unsaved.
    mine->close(false);
    DocumentFile written = DocumentFile::load(sample(QStringLiteral("Passfeder.par")));
    PropertySet& custom = written.properties().item(QString::fromUtf16(sets::Custom));
    EXPECT_EQ(custom.item(QStringLiteral("Kostenstelle")).value(), QVariant(QStringLiteral("0815")));
    EXPECT_EQ(custom.item(QStringLiteral("Oberfläche")).value(), QVariant(QStringLiteral("brüniert")));
    EXPECT_EQ(custom.item(QStringLiteral("Prüfer")).value(), QVariant(QStringLiteral("Schulz")));
    EXPECT_EQ(custom.find(QStringLiteral("Hauptmerkmal B")), nullptr);
    EXPECT_EQ(custom.item(QStringLiteral("Hauptmerkmal A")).value(), QVariant(QStringLiteral("Normteil")));
}

// Through cadhost too, a property save the file refuses drops the changes on both sides.
TEST_F(RemoteSessionTest, ARefusedPropertySaveLeavesTheDocumentAsItsFileHoldsIt)
{
    const QString path = sample(QStringLiteral("Passfeder.par"));
    cadfiles::damageCustomSection(path);
    const auto documentSummary = [&] {
        return CompoundFile(LockedFile::open(path, LockedFile::Access::Read, QString()).readAll(), QString())
            .stream(QStringLiteral("\005DocumentSummaryInformation"));
    };
    const std::optional<QByteArray> before = documentSummary();
    std::shared_ptr<Document> document = application->open(path);
    document->properties().item(QString::fromUtf16(sets::Custom)).add(QStringLiteral("Prüfer"), QStringLiteral("Lange"));
    EXPECT_THROW(document->saveProperties(), runtime::Error);
    EXPECT_EQ(document->properties().item(QString::fromUtf16(sets::Custom)).find(QStringLiteral("Prüfer")), nullptr);
    EXPECT_NO_THROW(document->save());
    document->close();
    EXPECT_EQ(documentSummary(), before);
}

// The file-interface events come from the CAD window's commands: here an in-process
// session raises them, and a client process answers through the socket.
class SessionServerTest : public KelvanaTest {};

TEST_F(SessionServerTest, FileInterfaceEventsAndPlacePartReachAClientProcess)
{
    const SampleSet samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    const auto session = std::make_shared<Session>();
    SessionServer server(session);
    ASSERT_EQ(server.listen(defaultSessionSocket()), SessionServer::Claim::Listening);
    const QString part = samples.folder + QStringLiteral("/Passfeder.par");
    ClientProcesses clients;
    ASSERT_TRUE(clients.start({QStringLiteral("--socket"), defaultSessionSocket(), QStringLiteral("--tag"), "A",
                               QStringLiteral("--place"), part},
                              [] { QCoreApplication::processEvents(); }));

    session->open(samples.topAssembly);
    session->setDefaultFilePath(QString());
    session->raiseFileNewUI();
    session->raiseCreateInPlacePartUI();
    EXPECT_EQ(session->raisePlacePartUI(), part);
    EXPECT_EQ(session->defaultFilePath(), QStringLiteral("A:FileNew;A:CreateInPlacePart;A:PlacePart;"));
    EXPECT_EQ(server.peerCount(), 1);
}

// Two programs that start the CAD at the same moment start two cadhosts: one serves the
// socket and the other ends, and both programs work in the session of the one that stays.
TEST_F(SessionServerTest, OfTwoCadhostsStartedAtOnceOneStaysAndBothProgramsAttachToIt)
{
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        const QString socket = os::runtimeFolder() + QStringLiteral("/cad-%1").arg(round);
        const auto program = [&](const QString& tag) {
            return QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--tag"), tag};
        };
        const CadhostsEndedAtExit leftovers(socket);
        ClientProcesses programs;
        ASSERT_TRUE(programs.startCadTogether({program(QStringLiteral("A")), program(QStringLiteral("B"))}));

        expectOneSessionServingBoth(socket);
    }
}

// A cadhost whose socket or lock file was removed (a cleaner of the runtime folder, say)
// makes it again within moments, also when the removal comes right after its listen (the
// tracer holds it there), and when removals come in a row: later programs attach to it, and a
// second cadhost on the name ends quietly.
TEST_F(SessionServerTest, ACadhostTakesItsNameBackAfterEveryRemovalOfItsSocketOrLockFile)
{
    const QString socket = os::runtimeFolder() + QStringLiteral("/cad-name");
    const QString lock = socket + QStringLiteral(".lock");
    const CadhostsEndedAtExit leftovers(socket);
    const QString held = heldCadhost(root(), QStringLiteral("rename"), QStringLiteral("exit"));
    if (held.isEmpty())
        GTEST_SKIP() << "no tracer runs here";
    const auto served = [&] { return DesktopConnector(socket).attachRunning() != nullptr; };
    const auto named = [&] { return served() && QFileInfo::exists(lock); };
    QProcess first;
    first.start(held, {QStringLiteral("--automation"), QStringLiteral("--socket"), socket});
    // Its socket takes connections while the tracer holds it right after the listening socket
    // took its name (Qt's listen renames it into place): both go then.
    ASSERT_TRUE(waitUntil(served));
    ASSERT_TRUE(QFile::remove(socket));
    ASSERT_TRUE(QFile::remove(lock));
    EXPECT_TRUE(waitUntil(named)) << "the name was not taken back after the listen";

    for (int removal = 0; removal < 20; ++removal) {
        SCOPED_TRACE(removal);
        ASSERT_TRUE(QFile::remove(removal % 2 == 0 ? socket : lock));
        ASSERT_TRUE(waitUntil(named));
    }
    for (int removal = 0; removal < 50; ++removal) {
        QFile::remove(socket);
        QFile::remove(lock);
    }
    EXPECT_TRUE(waitUntil(named)) << "the name was not taken back after removals in a row";

    QProcess second;
    second.start(DesktopConnector::cadhostProgram(), {QStringLiteral("--automation"), QStringLiteral("--socket"), socket});
    // Ends at once; the watchdog stands far above that.
    ASSERT_TRUE(second.waitForFinished(60000)) << "a second cadhost serves the name";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains("cadhost")) << "another session is no failure";
    EXPECT_EQ(cadhostsAt(socket).size(), size_t(1));
    const std::shared_ptr<Application> application = DesktopConnector(socket).attachRunning();
    const std::shared_ptr<Application> later = DesktopConnector(socket).attachRunning();
    ASSERT_NE(later, nullptr);
    application->setDefaultFilePath(QStringLiteral("derselbe"));
    EXPECT_EQ(later->defaultFilePath(), QStringLiteral("derselbe"));
    application->quit();
    EXPECT_TRUE(first.waitForFinished(60000));
}

// A program starts the CAD while another program's cadhost holds the name but does not
// listen yet (the tracer holds it before its bind): the program's own cadhost waits for that
// one, ends quietly, and both programs attach to the one that stays.
TEST_F(SessionServerTest, AProgramWhoseCadhostFindsTheNameHeldAttachesOnceItsHolderListens)
{
    const QString socket = os::runtimeFolder() + QStringLiteral("/cad-gehalten");
    const CadhostsEndedAtExit leftovers(socket);
    const QString held = heldCadhost(root(), QStringLiteral("bind"), QStringLiteral("enter"));
    if (held.isEmpty())
        GTEST_SKIP() << "no tracer runs here";
    const auto program = [&](const QString& tag) {
        return QStringList{QStringLiteral("--socket"), socket, QStringLiteral("--tag"), tag};
    };
    ClientProcesses programs;
    QProcessEnvironment holding = QProcessEnvironment::systemEnvironment();
    holding.insert(QStringLiteral("KELVANA_CADHOST"), held);
    ASSERT_TRUE(programs.startCad(program(QStringLiteral("A")), holding));
    ASSERT_TRUE(waitUntil([&] { return lockHeld(socket + QStringLiteral(".lock")); }));
    ASSERT_TRUE(programs.startCad(program(QStringLiteral("B")), QProcessEnvironment::systemEnvironment()));
    ASSERT_TRUE(programs.awaitReady(1));
    ASSERT_TRUE(programs.awaitReady(0));

    expectOneSessionServingBoth(socket);
}

// A start whose cadhost ends at once (it found the name taken, or failed) is told at once,
// not after the whole wait for the socket.
TEST_F(SessionServerTest, AStartWhoseCadhostEndedStopsWaiting)
{
    DesktopConnector connector(os::runtimeFolder() + QStringLiteral("/cad-leer"), QStringLiteral("/bin/false"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(connector.start(), runtime::Error);
    // The wait for a cadhost that runs is 15 s; this is far above the time a start takes here.
    EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace
}  // namespace cad

#include "quandor/send/CopyOrTranslate.h"

#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/Session.h"
#include "platform/os/OutputFolder.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/send/SendFormats.h"
#include "testing/database/DatabaseTest.h"
#include "testing/core/OfficeAccounts.h"
#include "testing/core/OpenWatch.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/database/RegisteredFile.h"
#include "testing/syscalls/FileCalls.h"
#include "testing/syscalls/WithoutOpenat2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <functional>
#include <cerrno>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("Kopieren Dokumente in neues Verzeichnis");

// Swaps the folder at path for a link to target, the folder moved to path + ".weg".
void swapForLink(const QString& path, const QString& target)
{
    ASSERT_TRUE(QDir().rename(path, path + ".weg"));
    ASSERT_TRUE(QFile::link(target, path));
}

// Puts the folder swapped by swapForLink back.
void swapBack(const QString& path)
{
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().rename(path + ".weg", path));
}

class CopyOrTranslateTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        context.connection = &connection;
        context.author = quint32(::geteuid());
        order = rootPath("Auftraege/VersandS1");
        QDir().mkpath(order);
        context.OrderDirectory = rootPath("Auftraege");
        context.OrderFolder = order;
        context.OrderSendFormat = "Solid Edge";
        context.showMessage = [this](const QString& text) { messages << text; };
        context.showStatus = [this](int panel, const QString& text) { status[panel] = text; };
        context.ShowErrorBox = [this](const std::exception& caught) { errors << QString::fromUtf8(caught.what()); };
        context.PlotDocument = [this](cad::Application&, std::shared_ptr<cad::Document>& drawing,
                                      const os::OutputFolder& folder, const QString& target, QString& cause) {
            return output("PDF", drawing, folder, target, cause);
        };
        context.SaveTiff = [this](cad::Application&, std::shared_ptr<cad::Document>& drawing,
                                  const os::OutputFolder& folder, const QString& target, QString& cause) {
            return output("TIFF", drawing, folder, target, cause);
        };
    }

    // The PDF or TIFF of a drawing, written privately and placed through the folder handed, as
    // the offline outputs place it.
    bool output(const QString& kind, std::shared_ptr<cad::Document>& drawing, const os::OutputFolder& folder,
                const QString& target, QString& cause)
    {
        const QString name = QFileInfo(target).fileName();
        outputs << kind + " " + drawing->name() + " " + name;
        drawing->close(false);
        drawing.reset();
        if (!outputWorks) {
            cause = "/ Die Ausgabe auf den PDFWriter ergab einen Fehler.";
            return false;
        }
        const os::PrivateOutput made(target);
        const os::PlaceOutcome placed
            = made.write(kind.toUtf8()) ? made.placeIn(folder, name, os::Placement::Replace) : os::PlaceOutcome::Failed;
        if (placed == os::PlaceOutcome::Done)
            return true;
        cause = runtime::withCause("/ Die Datei '" + name + "' wurde nicht erstellt.", os::placeError(placed));
        return false;
    }
    QString cadFile(const QString& relative)
    {
        const QString path = rootPath("Konstr/" + relative);
        QDir().mkpath(QFileInfo(path).path());
        const QString ending = relative.right(3);
        cad::DocumentFile(ending == "dft" ? cad::DocumentType::Draft
                          : ending == "asm" ? cad::DocumentType::Assembly
                                            : cad::DocumentType::Part)
            .save(path);
        return registered(path);
    }
    // path, entered in the database: the run copies only what it registers.
    QString registered(const QString& path) const
    {
        registerFile(connection, path);
        return path;
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // One document's run: its step, then its copies named.
    bool run(const QString& path, const QString& common = QString(), const QString& keptTranslation = QString())
    {
        const bool goOn =
            send::CopyOrTranslateDocument(context, &session, QFileInfo(path).fileName(), path, common, keptTranslation);
        finished = send::FinishCopies(context);
        return goOn;
    }
    QStringList orderFiles() const
    {
        QStringList files;
        const QDir base(order);
        for (const QString& file : QDir(order).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            files << base.relativeFilePath(file);
        return files;
    }
    QString retranslateText(const QString& fileName, const QString& extension) const
    {
        return "\r\n\r\nDas Dokument ist im Format '" + extension + "' im Verzeichnis\r\nder Originaldatei " + fileName
               + " bereits vorhanden!\r\n\r\nSoll das Dokument vor dem Versand neu übersetzt werden?";
    }

    QString order;
    send::CopyContext context{ui};
    std::shared_ptr<cad::Session> sessionOwner = std::make_shared<cad::Session>();
    cad::Session& session = *sessionOwner;
    QStringList messages;
    std::map<int, QString> status;
    QStringList errors;
    QStringList outputs;
    bool outputWorks = true;
    send::FinishedCopies finished;
};

TEST_F(CopyOrTranslateTest, CopiesRebuildTheFoldersBelowTheCommonFolder)
{
    context.OrderMainAssembly = cadFile("Proj/main.asm");
    const QString common = rootPath("Konstr/Proj");
    const QString p1 = cadFile("Proj/A/p1.par");
    const QString p2 = cadFile("Proj/B/C/p2.par");
    write(registered(rootPath("Konstr/Proj/B/Liste.pdf")), "pdf");
    QString deep = "Proj";
    for (int level = 1; level <= 26; ++level)
        deep += QStringLiteral("/L%1").arg(level);
    const QString p3 = cadFile(deep + "/tief.par");

    for (const QString& path : {context.OrderMainAssembly, p1, p2, rootPath("Konstr/Proj/B/Liste.pdf"), p3})
        EXPECT_TRUE(run(path, common)) << path.toStdString();
    EXPECT_EQ(read(order + "/A/p1.par"), read(p1));
    EXPECT_TRUE(QFileInfo::exists(order + "/main.asm"));
    EXPECT_TRUE(QFileInfo::exists(order + "/B/C/p2.par"));
    EXPECT_EQ(read(order + "/B/Liste.pdf"), "pdf");
    QString cut = order;
    for (int level = 1; level <= 25; ++level)
        cut += QStringLiteral("/L%1").arg(level);
    EXPECT_TRUE(QFileInfo::exists(cut + "/tief.par"));
    EXPECT_FALSE(QFileInfo::exists(cut + "/L26"));
    EXPECT_EQ(status[1], "Dokument kopieren");
    EXPECT_TRUE(finished.ok());

    // Without a main assembly, or a common folder, everything lands in the order folder;
    // an existing copy stays as it is, silently.
    write(order + "/p1.par", "alt");
    context.OrderMainAssembly.clear();
    EXPECT_TRUE(run(p1, common));
    EXPECT_TRUE(run(p2, common));
    EXPECT_EQ(read(order + "/p1.par"), "alt");
    EXPECT_TRUE(QFileInfo::exists(order + "/p2.par"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(CopyOrTranslateTest, FailedCopiesAskAndNothingLandsOutsideTheOrderFolder)
{
    context.OrderMainAssembly = cadFile("Proj/main.asm");
    const QString common = rootPath("Konstr/Proj");
    const QString sneaky = registered(rootPath("Konstr/Proj/../../Auftraege/p.par"));
    write(rootPath("Auftraege/p.par"), "fremd");
    const QString missing = registered(rootPath("Konstr/Proj/fehlt.par"));
    // The copy of a source that is gone names why.
    const QString copyText = "Von:\r\n%1\r\nNach:\r\n%2\r\n\r\nDas Dokument %3 konnte nicht kopiert werden! "
                             "(Datei oder Verzeichnis nicht gefunden)\r\n\r\nMöchten Sie fortfahren?";

    // A path with ".." is not read, whatever lies there: the run names it when it ends.
    const QString viaParent = registered(rootPath("Konstr/Proj/A/../x.par"));
    write(rootPath("Konstr/Proj/x.par"), "x");
    EXPECT_TRUE(run(viaParent, common));
    EXPECT_TRUE(run(sneaky, common));
    EXPECT_EQ(context.Refused, (QStringList{viaParent, sneaky}));
    ui.expectBox(kTitle, copyText.arg(missing, order + "/fehlt.par", "fehlt.par"), ui::Answer::No);
    EXPECT_FALSE(run(missing, common));
    EXPECT_EQ(status[1], "Pfad- und Dateiname");
    EXPECT_EQ(status[2], "");
    EXPECT_EQ(read(rootPath("Auftraege/p.par")), "fremd");
    EXPECT_TRUE(orderFiles().isEmpty());
}

// A document that another program saves over (truncated, its new bytes written only after
// the copy ended) while the run copies it: the run asks about the failed copy and leaves no
// empty copy behind, so that its next run copies the document as it now stands.
TEST_F(CopyOrTranslateTest, ADocumentEmptiedByASaveWhileItIsCopiedIsAskedAboutAndTakenWholeNextTime)
{
    constexpr int kSize = 64 << 20;
    const QString document = registered(rootPath("Konstr/gross.par"));
    write(document, QByteArray(kSize, 'a'));
    std::atomic<bool> copying{true};
    std::atomic<bool> emptied{false};
    std::thread saver([&] {
        while (copying && !emptied) {
            for (const QString& entry : QDir(order).entryList(QDir::Files | QDir::Hidden))
                if (entry.startsWith(".~gross.par.") && QFileInfo(order + "/" + entry).size() >= kSize / 4) {
                    QFile(document).open(QIODevice::WriteOnly | QIODevice::Truncate);
                    emptied = true;
                }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    // The run's question comes only when the save meets the copy: its own ui answers it.
    ui::ScriptedUi answers;
    answers.queueAnswer(ui::Answer::Yes);
    send::CopyContext during{answers};
    during.connection = &connection;
    during.author = context.author;
    during.OrderDirectory = context.OrderDirectory;
    during.OrderFolder = order;
    during.OrderSendFormat = context.OrderSendFormat;
    during.showMessage = context.showMessage;
    during.showStatus = context.showStatus;
    EXPECT_TRUE(send::CopyOrTranslateDocument(during, &session, QStringLiteral("gross.par"), document, QString()));
    copying = false;
    saver.join();
    if (!emptied)
        GTEST_SKIP() << "the copy was done before the document could be saved over";
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(answers.boxes()[0].title, kTitle);
    EXPECT_TRUE(answers.boxes()[0].text.contains("Das Dokument gross.par konnte nicht kopiert werden!"));
    EXPECT_TRUE(orderFiles().isEmpty());

    write(document, QByteArray(kSize, 'b'));
    EXPECT_TRUE(run(document));
    EXPECT_EQ(read(order + "/gross.par"), QByteArray(kSize, 'b'));
}

TEST_F(CopyOrTranslateTest, ALinkInTheOrderFolderLeadsNoCopyOrTranslationOutside)
{
    context.OrderMainAssembly = cadFile("Proj/main.asm");
    const QString common = rootPath("Konstr/Proj");
    const QString outside = rootPath("draussen");
    QDir().mkpath(outside);
    ASSERT_TRUE(QFile::link(outside, order + "/A"));
    const QString p1 = cadFile("Proj/A/B/p1.par");
    ui.expectBoxContaining(kTitle, "Das Dokument p1.par konnte nicht kopiert werden!", ui::Answer::Yes);
    EXPECT_TRUE(run(p1, common));

    // A copy's or translation's own name taken by a link (dangling or not) is refused too.
    context.OrderMainAssembly.clear();
    ASSERT_TRUE(QFile::link(outside + "/p2.par", order + "/p2.par"));
    ui.expectBoxContaining(kTitle, "Das Dokument p2.par konnte nicht kopiert werden!", ui::Answer::Yes);
    EXPECT_TRUE(run(cadFile("p2.par")));
    context.OrderSendFormat = "STEP";
    ASSERT_TRUE(QFile::link(outside + "/Welle.stp", order + "/Welle.stp"));
    ui.expectBoxContaining(kTitle, "Fehler in der Funktion", ui::Answer::Ok);
    EXPECT_FALSE(run(cadFile("Welle.par")));
    EXPECT_EQ(errors.size(), 1);

    EXPECT_TRUE(QDir(outside).isEmpty());
}

// A run's copies take their names only after their bytes are on the disk; a flush that
// fails leaves nothing under their names nor beside them, and the run names the documents.
TEST_F(CopyOrTranslateTest, CopiesAreOnTheDiskBeforeTheirNamesAndAFailedFlushLeavesNone)
{
    const QStringList documents{cadFile("a.par"), cadFile("b.par")};
    const auto copyAll = [&] {
        for (const QString& path : documents)
            EXPECT_TRUE(send::CopyOrTranslateDocument(context, &session, QFileInfo(path).fileName(), path, QString()));
        return send::FinishCopies(context);
    };
    {
        const filecalls::FailingFlushes failing(order);
        const send::FinishedCopies failed = copyAll();
        EXPECT_GE(failing.failures(), 1);
        EXPECT_EQ(failed.unplaced, documents);
        EXPECT_EQ(failed.error, EIO);
        EXPECT_TRUE(QDir(order).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    const filecalls::FileCallLog log;
    EXPECT_TRUE(copyAll().ok());
    for (const QString& path : documents) {
        EXPECT_EQ(read(order + "/" + QFileInfo(path).fileName()), read(path));
        EXPECT_TRUE(log.flushedBeforeItsName(order + "/" + QFileInfo(path).fileName()));
    }
    EXPECT_TRUE(ui.boxes().isEmpty());
}

// In a full order folder a copy and a translation fail, their questions naming the full disk.
TEST_F(CopyOrTranslateTest, InAFullOrderFolderACopyAndATranslationFailNamingIt)
{
    SmallFileSystem disk(order, 256 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    disk.fill(0);
    const QString noSpace = " (Kein Speicherplatz auf dem Gerät)\r\n\r\nMöchten Sie fortfahren?";
    ui.expectBoxContaining(kTitle, "Das Dokument a.par konnte nicht kopiert werden!" + noSpace, ui::Answer::Yes);
    EXPECT_TRUE(run(cadFile("a.par")));
    context.OrderSendFormat = "STEP";
    ui.expectBoxContaining(kTitle, "Dokument Welle.stp konnte nicht kopiert werden!" + noSpace, ui::Answer::Yes);
    EXPECT_TRUE(run(cadFile("Welle.par")));
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_EQ(orderFiles(), QStringList{".Fueller"});
}

// The order folder itself swapped for a link (after the page made it): no copy, folder
// or translation lands in the link's target.
TEST_F(CopyOrTranslateTest, AnOrderFolderThatIsItselfALinkTakesNothing)
{
    const QString outside = rootPath("draussen");
    QDir().mkpath(outside);
    ASSERT_TRUE(QDir(order).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, order));
    context.OrderMainAssembly = cadFile("Proj/main.asm");
    ui.expectBoxContaining(kTitle, "Das Dokument p1.par konnte nicht kopiert werden!", ui::Answer::Yes);
    EXPECT_TRUE(run(cadFile("Proj/A/p1.par"), rootPath("Konstr/Proj")));
    context.OrderMainAssembly.clear();
    ui.expectBoxContaining(kTitle, "Das Dokument p2.par konnte nicht kopiert werden!", ui::Answer::Yes);
    EXPECT_TRUE(run(cadFile("p2.par")));
    context.OrderSendFormat = "STEP";
    ui.expectBoxContaining(kTitle, "Fehler in der Funktion", ui::Answer::Ok);
    EXPECT_FALSE(run(cadFile("Welle.par")));
    EXPECT_EQ(session.documentCount(), 0);
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_FALSE(finished.ok());
}

// A registered path whose folder, or a folder above it, was swapped for a link to a folder
// holding a file private to the run's account, and a registered name that is a second name
// of such a file: the run reads nothing of it, copies and translates nothing, names each
// path when it ends, and goes on with the next document.
TEST_F(CopyOrTranslateTest, AFileReachedThroughALinkOrASecondNameIsNeitherReadNorCopied)
{
    const QString secret = writeRootFile("Quandor/privat/geheim.par", "geheim");
    for (const char* name : {"geheim.par", "geheim.stp", "geheim2.par"})
        ASSERT_EQ(::chmod(QFile::encodeName(writeRootFile(QStringLiteral("Quandor/privat/") + name, "geheim")).constData(),
                          0600),
                  0);
    QDir().mkpath(rootPath("Konstr/Proj"));
    ASSERT_TRUE(QFile::link(rootPath("Quandor/privat"), rootPath("Konstr/Proj/A")));
    ASSERT_TRUE(QFile::link(rootPath("Quandor"), rootPath("Konstr/Umweg")));
    ASSERT_EQ(::link(QFile::encodeName(secret).constData(), QFile::encodeName(rootPath("Konstr/Proj/geheim3.par")).constData()),
              0);
    const QStringList refused{registered(rootPath("Konstr/Proj/A/geheim.par")),
                              registered(rootPath("Konstr/Umweg/privat/geheim2.par")),
                              registered(rootPath("Konstr/Proj/geheim3.par"))};
    const QString plain = cadFile("Proj/B/p1.par");
    context.OrderMainAssembly = rootPath("Konstr/Proj/main.asm");
    for (const QString& format : {QStringLiteral("Solid Edge"), QStringLiteral("STEP")}) {
        SCOPED_TRACE(format.toStdString());
        context.OrderSendFormat = format;
        context.Refused.clear();
        for (const QString& path : refused) {
            EXPECT_TRUE(run(path, rootPath("Konstr/Proj"), "stp"));
            EXPECT_TRUE(messages.last().endsWith(path));
        }
        EXPECT_TRUE(run(plain, rootPath("Konstr/Proj")));
        EXPECT_EQ(context.Refused, refused);
    }
    EXPECT_EQ(orderFiles(), QStringList({"B", "p1.stp"}));
    EXPECT_EQ(QDir(order + "/B").entryList(QDir::Files | QDir::Hidden), QStringList{"p1.par"});
    EXPECT_EQ(session.documentCount(), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

// A kept translation's mark is taken only for the translation the send format makes: a
// mark that names another ending beside the document copies nothing of that file, and the
// document is translated instead.
TEST_F(CopyOrTranslateTest, AKeptTranslationIsOnlyTheOneTheSendFormatMakes)
{
    const QString welle = cadFile("Welle.par");
    write(rootPath("Konstr/Welle.key"), "schlüssel");
    ASSERT_EQ(::chmod(QFile::encodeName(rootPath("Konstr/Welle.key")).constData(), 0600), 0);
    context.OrderSendFormat = "STEP";
    EXPECT_TRUE(run(welle, QString(), "key"));
    EXPECT_EQ(orderFiles(), QStringList{"Welle.stp"});
    EXPECT_NE(read(order + "/Welle.stp"), "schlüssel");
    EXPECT_EQ(session.documentCount(), 0);

    // The translation the mark keeps goes in as it lies beside the document, unasked.
    write(rootPath("Konstr/Welle.stp"), "behalten");
    ASSERT_TRUE(QFile::remove(order + "/Welle.stp"));
    EXPECT_TRUE(run(welle, QString(), "stp"));
    EXPECT_EQ(read(order + "/Welle.stp"), "behalten");
    EXPECT_EQ(orderFiles(), QStringList{"Welle.stp"});
    EXPECT_TRUE(noFurtherBoxes());
}

// The office user who made the order renames its folder once the first output lies there
// and puts a link to a folder of the run's account in its place: nothing more of the run goes
// there (its files keep their bytes) nor into the folder moved away, and each later output
// fails, told; with the kernel's openat2 and without it.
TEST_F(CopyOrTranslateTest, AnOrderFolderSwappedForALinkAfterTheFirstOutputTakesNothingMore)
{
    struct Case {
        const char* format;
        const char* ending;  // of the documents and of the second output
        const char* made;    // of the first output, in the folder before the swap; "" none
        const char* asked;   // the failure the second document's question names, after its name
    };
    const Case cases[] = {
        {"STEP", "par", "stp", ".stp konnte nicht kopiert werden!"},
        {"PDF", "dft", "pdf", ".dft konnte nicht als PDF-Datei erstellt werden!"},
        {"TIFF", "dft", "tif", ".dft konnte nicht als TIFF-Datei erstellt werden!"},
        {"Solid Edge", "par", "", ""},
    };
    // The folder of the run's account holds a file under each name a second output would take.
    const QString secret = rootPath("Quandor/privat");
    const QStringList passes{"mit", "ohne"};
    QStringList secrets;
    for (const QString& pass : passes)
        for (const Case& c : cases)
            for (const char* ending : {c.ending, c.made})
                if (*ending) {
                    const QString name = "b" + pass + QString::number(&c - cases) + "." + ending;
                    const QString path = writeRootFile("Quandor/privat/" + name, "geheim");
                    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
                    secrets << name;
                }
    const auto runAll = [&](const QString& pass) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString(pass + " " + c.format).toStdString());
            const QString tag = pass + QString::number(&c - cases);
            const QString folder = rootPath("Auftraege/" + tag);
            ASSERT_TRUE(QDir().mkpath(folder));
            context.OrderFolder = folder;
            context.OrderSendFormat = c.format;
            const QString first = "a" + tag;
            const QString second = "b" + tag;
            const QString ending = QString::fromLatin1(c.ending);
            const QString a = cadFile(first + "." + ending);
            const QString b = cadFile(second + "." + ending);
            EXPECT_TRUE(send::CopyOrTranslateDocument(context, &session, first + "." + ending, a, QString()));
            const QString made = *c.made ? first + "." + c.made : QString();
            if (!made.isEmpty()) {
                EXPECT_TRUE(QFileInfo(folder + "/" + made).isFile());
            }
            swapForLink(folder, secret);
            if (*c.asked)
                ui.expectBoxContaining(kTitle, second + QString::fromUtf8(c.asked), ui::Answer::Yes);
            EXPECT_TRUE(send::CopyOrTranslateDocument(context, &session, second + "." + ending, b, QString()));
            // Copies waiting for their names take none in a folder swapped meanwhile, told.
            const send::FinishedCopies copies = send::FinishCopies(context);
            EXPECT_EQ(copies.unplaced, made.isEmpty() ? QStringList({a, b}) : QStringList());
            EXPECT_EQ(QDir(folder + ".weg").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      made.isEmpty() ? QStringList() : QStringList{made});
            EXPECT_TRUE(ui.unusedAnswers().isEmpty());
            EXPECT_EQ(session.documentCount(), 0);
            swapBack(folder);
        }
    };
    runAll(passes[0]);
    const bool hidden = filecalls::runWithoutOpenat2([&] { runAll(passes[1]); });
    secrets.sort();
    EXPECT_EQ(QDir(secret).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), secrets);
    for (const QString& name : secrets)
        EXPECT_EQ(read(secret + "/" + name), "geheim") << name.toStdString();
    if (!hidden)
        GTEST_SKIP() << "no seccomp filter here: the run without openat2 is not tried";
}

// While the question whether to translate anew is open, the source's folder is swapped for a
// link to a folder of the run's account holding a document of the same name: the source is
// judged after the answer, so that document is never opened and the row is refused. A swap
// made once the source is judged, just before the CAD application opens it, and put back once
// it is open reaches nothing: the application opens a private copy of the file judged, the
// account's document is never opened, and the translation is made. With the kernel's openat2
// and without it.
TEST_F(CopyOrTranslateTest, ASourceSwappedInTheQuestionOrForTheOpenAndBackIsNeverOpened)
{
    const QString secret = rootPath("Quandor/geheim");
    context.OrderSendFormat = "STEP";
    // The application as the run drives it: what the test does just before a document is
    // opened (the run lets the application idle first) and once it is open.
    struct SwappingSession : cad::Session {
        std::function<void()> beforeOpen;
        void idle() override
        {
            if (beforeOpen)
                std::exchange(beforeOpen, nullptr)();
            cad::Session::idle();
        }
    };
    const auto swapping = std::make_shared<SwappingSession>();
    struct Swapper : cad::ApplicationEvents {
        std::function<void()> swap;
        void afterActiveDocumentChange() override
        {
            if (swap)
                std::exchange(swap, nullptr)();
        }
    } swapper;
    const std::unique_ptr<cad::EventHook> hook = swapping->hookApplicationEvents(swapper);
    const auto runBoth = [&](const QString& pass) {
        SCOPED_TRACE(pass.toStdString());
        const QString name = "Welle" + pass;
        // The account's own document, under the name the source has.
        QDir().mkpath(secret);
        cad::DocumentFile(cad::DocumentType::Part).save(secret + "/" + name + ".par");
        ASSERT_EQ(::chmod(QFile::encodeName(secret + "/" + name + ".par").constData(), 0600), 0);
        const QString folder = rootPath("Konstr/" + pass);
        const QString welle = cadFile(pass + "/" + name + ".par");
        write(folder + "/" + name + ".stp", "daneben");
        context.Refused.clear();
        const OpenWatch watch(secret + "/" + name + ".par");
        ASSERT_TRUE(watch.watching());
        const QString title = "Übersetzen der Datei " + name + ".par";
        ui.whileBoxOpen(title, [&] { swapForLink(folder, secret); });
        ui.expectBox(title, retranslateText(name + ".par", "stp"), ui::Answer::Yes);
        EXPECT_TRUE(send::CopyOrTranslateDocument(context, swapping.get(), name + ".par", welle, QString()));
        finished = send::FinishCopies(context);
        EXPECT_FALSE(watch.opened());
        swapBack(folder);
        EXPECT_EQ(context.Refused, QStringList{welle});
        EXPECT_TRUE(orderFiles().isEmpty());

        // No translation beside it, no question: the swap comes for the open and goes back.
        ASSERT_TRUE(QFile::remove(folder + "/" + name + ".stp"));
        swapping->beforeOpen = [&] { swapForLink(folder, secret); };
        swapper.swap = [&] { swapBack(folder); };
        EXPECT_TRUE(send::CopyOrTranslateDocument(context, swapping.get(), name + ".par", welle, QString()));
        finished = send::FinishCopies(context);
        EXPECT_EQ(swapping->beforeOpen, nullptr);
        EXPECT_EQ(swapper.swap, nullptr);
        EXPECT_FALSE(watch.opened());
        EXPECT_EQ(context.Refused, QStringList{welle});
        EXPECT_EQ(orderFiles(), QStringList{name + ".stp"});
        ASSERT_TRUE(QFile::remove(order + "/" + name + ".stp"));
        EXPECT_EQ(swapping->documentCount(), 0);
        EXPECT_TRUE(finished.ok());
    };
    runBoth("mit");
    const bool hidden = filecalls::runWithoutOpenat2([&] { runBoth("ohne"); });
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    if (!hidden)
        GTEST_SKIP() << "no seccomp filter here: the run without openat2 is not tried";
}

// A copy order of an author of her own, in an office of three real accounts (the run's, the
// author's, a colleague's): the run copies only what she could read herself. A link in her
// folder to a file of the run's private folder, that private file named directly, a
// colleague's file the database does not register and a colleague's registered one she may
// not read are not copied, each named in its list, and keep their bytes; a colleague's file
// she reads through their group is copied.
TEST_F(CopyOrTranslateTest, ACopyOrderCopiesOnlyWhatItsAuthorCouldRead)
{
    OfficeAccounts accounts;
    if (!accounts.available())
        GTEST_SKIP() << accounts.whyNot().toStdString();
    const QString office = accounts.addGroup("buero");
    const OfficeAccount* author = accounts.addAccount("autorin", {office});
    const OfficeAccount* colleague = accounts.addAccount("kollege", {office});
    ASSERT_NE(author, nullptr) << accounts.whyNot().toStdString();
    ASSERT_NE(colleague, nullptr) << accounts.whyNot().toStdString();
    const auto own = [&](const QString& path, uid_t uid, gid_t gid, mode_t mode) {
        EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0) << path.toStdString();
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
    };
    own(root(), 0, 0, 0755);
    const gid_t group = accounts.groupId(office);
    const auto file = [&](const QString& relative, uid_t uid, gid_t gid, mode_t mode, bool enter) {
        const QString path = rootPath(relative);
        write(path, relative.toUtf8());
        own(QFileInfo(path).path(), uid, gid, gid == group ? 02750 : 0755);
        own(path, uid, gid, mode);
        return enter ? registered(path) : path;
    };
    const QString secret = file("Quandor/Plan.par", 0, 0, 0600, true);
    own(rootPath("Quandor"), 0, 0, 0700);
    QDir().mkpath(rootPath("autorin"));
    own(rootPath("autorin"), author->uid, author->gid, 0755);
    const QString linked = registered(rootPath("autorin/Spion.par"));
    ASSERT_TRUE(QFile::link(secret, linked));
    const QString unregistered = file("kollege/Offen/Lager.par", colleague->uid, colleague->gid, 0644, false);
    const QString unreadable = file("kollege/Geheim/Plan.par", colleague->uid, colleague->gid, 0600, true);
    const QString grouped = file("kollege/Gruppe/Rahmen.par", colleague->uid, group, 0640, true);
    context.author = author->uid;
    for (const QString& path : {linked, secret, unregistered, unreadable, grouped})
        EXPECT_TRUE(run(path)) << path.toStdString();
    EXPECT_EQ(context.NotRegistered, QStringList{unregistered});
    EXPECT_EQ(context.Refused, QStringList{linked});
    EXPECT_EQ(context.NotPermitted, (QStringList{secret, unreadable}));
    EXPECT_EQ(orderFiles(), QStringList{"Rahmen.par"});
    EXPECT_EQ(read(order + "/Rahmen.par"), "kollege/Gruppe/Rahmen.par");
    for (const char* relative : {"Quandor/Plan.par", "kollege/Offen/Lager.par", "kollege/Geheim/Plan.par"})
        EXPECT_EQ(read(rootPath(relative)), relative);
    EXPECT_TRUE(finished.ok());
}

TEST_F(CopyOrTranslateTest, TheSendFormatTableDecidesTheWay)
{
    struct Case {
        QString path;
        QString format;
        send::SendAction action;
        QString extension;
    };
    using send::SendAction;
    for (const Case& c : {Case{"/k/Welle.par", "STEP", SendAction::Save, "stp"},
                          Case{"/k/Welle.PAR", "XGL", SendAction::Save, "xgl"},
                          Case{"/k/Getriebe.cfg", "Parasolid", SendAction::Save, "x_t"},
                          Case{"/k/Welle.par", "Solid Edge mit Modell", SendAction::PlainCopy, ""},
                          Case{"/k/Welle.dft", "Solid Edge mit Modell", SendAction::PlainCopy, ""},
                          Case{"/k/Welle.dft", "PDF", SendAction::Pdf, "pdf"},
                          Case{"/k/Welle.dft", "TIFF", SendAction::Tiff, "tif"},
                          Case{"/k/Welle.dft", "STEP", SendAction::Refused, ""},
                          Case{"/k/Welle.par", "PDF", SendAction::Refused, ""},
                          Case{"/k/Welle.par", "SOLID EDGE", SendAction::Refused, ""},
                          Case{"/k/Liste.pdf", "STEP", SendAction::PlainCopy, ""}}) {
        const send::SendFormatRow row = send::sendFormatRow(c.path, c.format);
        EXPECT_EQ(row.action, c.action) << c.path.toStdString() << " " << c.format.toStdString();
        EXPECT_EQ(row.extension, c.extension) << c.path.toStdString() << " " << c.format.toStdString();
    }
}

TEST_F(CopyOrTranslateTest, TranslationsAreSavedOrMadeAsPdfAndTiffAndRefusalsListTheFormats)
{
    const QString welle = cadFile("Welle.par");
    const QString drawing = cadFile("Welle.dft");
    context.OrderSendFormat = "STEP";
    EXPECT_TRUE(run(welle));
    EXPECT_TRUE(QFileInfo::exists(order + "/Welle.stp"));
    EXPECT_EQ(session.documentCount(), 0);
    EXPECT_EQ(status[1], "Ausgangsdokument schliessen");
    context.OrderSendFormat = "XGL";
    EXPECT_TRUE(run(welle));
    EXPECT_TRUE(QFileInfo::exists(order + "/Welle.xgl"));

    context.OrderSendFormat = "PDF";
    EXPECT_TRUE(run(drawing));
    context.OrderSendFormat = "TIFF";
    EXPECT_TRUE(run(drawing));
    EXPECT_EQ(outputs, QStringList({"PDF Welle.dft Welle.pdf", "TIFF Welle.dft Welle.tif"}));
    EXPECT_EQ(read(order + "/Welle.tif"), "TIFF");

    outputWorks = false;
    QFile::remove(order + "/Welle.pdf");
    context.OrderSendFormat = "PDF";
    ui.expectBox(kTitle,
                 drawing + "\r\n\r\nWelle.dft konnte nicht als PDF-Datei erstellt werden!\r\nMögliche Ursache:\r\n"
                           "/ Die Ausgabe auf den PDFWriter ergab einen Fehler.\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    EXPECT_TRUE(run(drawing));

    context.OrderSendFormat = "STEP";
    ui.expectBox(kTitle,
                 "Das Format STEP wird nicht verarbeitet!\r\n\r\nFolgende Fremdformate sind für Zeichnungen eingetragen:"
                 "\r\nIGES   igs\r\nMicrostation   dgn\r\nDWG   dwg\r\nDXF   dxf\r\nPDF   pdf\r\nTIFF   tif");
    EXPECT_FALSE(run(drawing));
    context.OrderSendFormat = "PDF";
    ui.expectBox(kTitle,
                 "Das Format PDF wird nicht verarbeitet!\r\n\r\nFolgende Fremdformate sind für Modelle eingetragen:"
                 "\r\nParasolid   x_t\r\nSTEP   stp\r\nIGES   igs\r\nACIS   sat\r\nProductVision   jt\r\nSTL-Datei   stl");
    EXPECT_FALSE(run(welle));
    EXPECT_EQ(status[1], "Pfad- und Dateiname");
}

TEST_F(CopyOrTranslateTest, AnExistingTranslationAlwaysStaysBesideItsSource)
{
    const QString welle = cadFile("Welle.par");
    const QString beside = rootPath("Konstr/Welle.stp");
    context.OrderSendFormat = "STEP";
    struct Case {
        int option;
        std::optional<ui::Answer> answer;
        bool result;
        QByteArray target;  // "" none, "neu" translated anew
    };
    for (const Case& c : {Case{0, ui::Answer::Cancel, false, "veraltet"}, Case{0, ui::Answer::No, true, "daneben"},
                          Case{0, ui::Answer::Yes, true, "neu"}, Case{1, std::nullopt, true, "daneben"},
                          Case{2, std::nullopt, true, "neu"}}) {
        write(beside, "daneben");
        write(order + "/Welle.stp", "veraltet");
        context.OpSaveTranslation = c.option;
        if (c.answer)
            ui.expectBox("Übersetzen der Datei Welle.par", retranslateText("Welle.par", "stp"), *c.answer);
        EXPECT_EQ(run(welle), c.result) << c.option;
        EXPECT_EQ(read(beside), "daneben") << c.option;
        const QByteArray target = read(order + "/Welle.stp");
        if (c.target == "neu")
            EXPECT_TRUE(target != "veraltet" && target != "daneben") << c.option;
        else
            EXPECT_EQ(target, c.target) << c.option;
    }
    EXPECT_EQ(session.documentCount(), 0);
}

TEST_F(CopyOrTranslateTest, OpenAndSaveFailuresAsk)
{
    const QString locked = cadFile("Lager.par");
    ASSERT_TRUE(os::setReadOnly(locked, true));
    const QString welle = cadFile("Welle.par");
    context.OrderSendFormat = "STEP";

    ui.expectBox(kTitle, "Lager.par\r\n\r\nDokument ist schreibgeschützt und konnte nicht geöffnet werden!"
                         "\r\n\r\nMöchten Sie fortfahren?", ui::Answer::Yes);
    EXPECT_TRUE(run(locked));
    ui.expectBox(kTitle, "fehlt.par\r\n\r\nDokument konnte nicht geöffnet werden!\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::No);
    EXPECT_FALSE(run(registered(rootPath("Konstr/fehlt.par"))));
    write(registered(rootPath("Konstr/kaputt.par")), "keine CAD-Datei");
    ui.expectBoxContaining(kTitle, "Dokument konnte nicht geöffnet werden!", ui::Answer::Yes);
    EXPECT_TRUE(run(rootPath("Konstr/kaputt.par")));

    // A save that fails closes the document, then asks.
    write(rootPath("Konstr/Welle.stp"), "daneben");
    QDir().mkpath(order + "/Welle.stp/belegt");
    context.OpSaveTranslation = 2;
    ui.expectBox(kTitle, "Von:\r\n" + welle + "\r\nNach:\r\n" + order
                             + "/Welle.stp\r\n\r\nDokument Welle.stp konnte nicht kopiert werden!\r\n\r\nMöchten Sie fortfahren?",
                 ui::Answer::Yes);
    EXPECT_TRUE(run(welle));
    EXPECT_EQ(session.documentCount(), 0);
}

}  // namespace

// The system calls the copy run makes for each file it copies, counted by strace: this test
// program runs again under strace, only this test, as the payload, which makes two runs over
// the same folders (one with more files in each) between marks that strace sees. What a run
// and a folder cost is the same in both, so the difference per file is what a copy costs.

#include "quandor/send/CopyOrTranslate.h"

#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cctype>
#include <cstdio>

#include <unistd.h>

namespace {

constexpr char kPayload[] = "KELVANA_COPY_RUN_CALLS_PAYLOAD";
constexpr int kFolders = 2;
constexpr int kFewFiles = 10;   // per folder in the smaller run
constexpr int kManyFiles = 40;  // per folder in the larger run
constexpr int kMostCallsPerFile = 33;

// A mark strace shows as "close(-<mark>)" and the run itself never makes.
void mark(int mark)
{
    ::close(-mark);
}
constexpr int kBeforeFew = 7101;
constexpr int kAfterFew = 7102;
constexpr int kBeforeMany = 7103;
constexpr int kAfterMany = 7104;

class CopyRunCallsTest : public DatabaseTest {
protected:
    // The documents: count files of 8 KB in each folder below the common folder, registered.
    QStringList documents(int count)
    {
        QStringList paths;
        for (int f = 0; f < kFolders; ++f)
            for (int n = 0; n < count; ++n)
                paths << rootPath(QStringLiteral("Konstr/Proj/Baugruppe%1/Teil%1_%2.par").arg(f).arg(n));
        return paths;
    }
    void writeDocuments()
    {
        const QByteArray content(8192, 'k');
        for (const QString& path : documents(kManyFiles)) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
            registerFile(connection, path);
        }
    }
    // One copy run of paths into a fresh order folder named name, as the copy page runs it.
    void copyRun(const QString& name, const QStringList& paths)
    {
        const QString order = rootPath(QStringLiteral("Auftraege/") + name);
        QDir().mkpath(order);
        send::CopyContext context{ui};
        context.connection = &connection;
        context.author = quint32(::geteuid());
        context.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
        context.OrderFolder = order;
        context.OrderSendFormat = QStringLiteral("Solid Edge");
        context.OrderMainAssembly = paths.first();
        context.showMessage = [](const QString&) {};
        context.showStatus = [](int, const QString&) {};
        context.ShowErrorBox = [](const std::exception& caught) { ADD_FAILURE() << caught.what(); };
        const QString common = rootPath(QStringLiteral("Konstr/Proj"));
        send::JudgeDocuments(context, paths);
        for (const QString& path : paths)
            EXPECT_TRUE(send::CopyOrTranslateDocument(context, nullptr, QFileInfo(path).fileName(), path, common));
        EXPECT_TRUE(send::FinishCopies(context).ok());
        EXPECT_TRUE(context.NotRegistered.isEmpty());
    }
    void payload()
    {
        writeDocuments();
        copyRun(QStringLiteral("Warm"), documents(kFewFiles));
        mark(kBeforeFew);
        copyRun(QStringLiteral("Wenige"), documents(kFewFiles));
        mark(kAfterFew);
        mark(kBeforeMany);
        copyRun(QStringLiteral("Viele"), documents(kManyFiles));
        mark(kAfterMany);
        EXPECT_EQ(QDir(rootPath(QStringLiteral("Auftraege/Viele/Baugruppe1"))).entryList(QDir::Files).size(), kManyFiles);
    }
};

// The calls strace logged between the marks from and to: one per call, a call that another
// thread's call interrupted counted once, signals and exits not at all.
int callsBetween(const QList<QByteArray>& lines, int from, int to)
{
    const QByteArray start = "close(-" + QByteArray::number(from) + ")";
    const QByteArray end = "close(-" + QByteArray::number(to) + ")";
    int calls = -1;
    for (const QByteArray& line : lines) {
        if (line.contains(start)) {
            calls = 0;
            continue;
        }
        if (line.contains(end))
            return calls;
        // strace puts the thread's number first where it traces more than one.
        QByteArray call = line.trimmed();
        qsizetype digits = 0;
        while (digits < call.size() && std::isdigit(static_cast<unsigned char>(call[digits])))
            ++digits;
        if (digits > 0 && digits < call.size() && call[digits] == ' ')
            call = call.mid(digits + 1).trimmed();
        if (calls >= 0 && !call.isEmpty() && !call.startsWith("---") && !call.startsWith("+++")
            && !call.startsWith("<..."))
            ++calls;
    }
    return -1;
}

TEST_F(CopyRunCallsTest, ACopiedFileCostsAtMost33SystemCalls)
{
    if (qEnvironmentVariableIsSet(kPayload)) {
        payload();
        return;
    }
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    const QString log = rootPath(QStringLiteral("calls.log"));
    QProcess traced;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kPayload), QStringLiteral("1"));
    // LeakSanitizer refuses to run under a tracer and fails the run: in a sanitized build the
    // traced run counts without it (this untraced run still checks for leaks).
    const QString sanitizer = QStringLiteral("ASAN_OPTIONS");
    const QString options = environment.value(sanitizer);
    environment.insert(sanitizer, options.isEmpty() ? QStringLiteral("detect_leaks=0")
                                                    : options + QStringLiteral(":detect_leaks=0"));
    traced.setProcessEnvironment(environment);
    traced.setProcessChannelMode(QProcess::MergedChannels);
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    traced.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log,
                          QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_filter=%1.%2").arg(self->test_suite_name(), self->name())});
    ASSERT_TRUE(traced.waitForFinished(300000)) << "the traced run did not end";
    QFile logged(log);
    const QByteArray calls = logged.open(QIODevice::ReadOnly) ? logged.readAll() : QByteArray();
    // A sandbox that forbids tracing lets strace log nothing at all.
    if (traced.exitCode() != 0 && calls.isEmpty())
        GTEST_SKIP() << "strace cannot trace here:\n" << traced.readAll().toStdString();
    ASSERT_EQ(traced.exitCode(), 0) << "the traced run failed:\n" << traced.readAll().toStdString();
    const QList<QByteArray> lines = calls.split('\n');
    const int few = callsBetween(lines, kBeforeFew, kAfterFew);
    const int many = callsBetween(lines, kBeforeMany, kAfterMany);
    ASSERT_GT(few, 0);
    ASSERT_GT(many, few);
    const double perFile = double(many - few) / double(kFolders * (kManyFiles - kFewFiles));
    // The larger run's own share of what it pays once and once per folder stays in the bound too.
    const double perFileOfRun = double(many) / double(kFolders * kManyFiles);
    std::printf("system calls per copied file: %.1f, %.1f in a run of %d (runs of %d and %d files: %d and %d calls)\n",
                perFile, perFileOfRun, kFolders * kManyFiles, kFolders * kFewFiles, kFolders * kManyFiles, few, many);
    EXPECT_LE(perFile, kMostCallsPerFile);
    EXPECT_LE(perFileOfRun, kMostCallsPerFile);
}

}  // namespace

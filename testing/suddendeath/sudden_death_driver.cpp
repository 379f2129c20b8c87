// Repeats one multi-row operation on the run in a folder until it is killed: "write"
// (Brenvik's full write of a document), "import" (Quandor's import of the sample
// documents), "properties" (Quandor's change of standard properties in every document)
// or "orderstatus" (an order's status and the database path file rewritten). It prints
// "ready" once the loop runs; any failure of the operation ends it with exit code 4.
// "batch" with a mode changes every document once in one property batch and prints
// "commit" once every file is saved: "wait" then waits for its commit as long as it
// takes, "fail" gives up soon, "fail-limited" and "killed-limited" give up soon with a
// file size limit that the put-back of the files exceeds (the write failing, or the
// process ended by the kernel's signal); "staged" prints "staged" once every file's new
// bytes are staged, before any is placed, and goes on at the test's word. "single" with a run and a document changes that
// document by itself through the run (QuandorRuns::changeOneDocument): the assembly
// "Lager_BG.asm" for "links", the part "Passfeder.par" for the others.

#include "platform/runtime/Clock.h"
#include "testing/suddendeath/DocumentWrite.h"
#include "testing/suddendeath/OrderStatusRewrite.h"
#include "testing/suddendeath/QuandorRuns.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QApplication>

#include <csignal>
#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

constexpr int kOperationFailed = 4;

void announceReady()
{
    std::puts("ready");
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString& problem)
{
    std::fprintf(stderr, "%s\n", qPrintable(problem));
    std::_Exit(kOperationFailed);
}

void checkProblems(const QStringList& problems)
{
    if (!problems.isEmpty())
        fail(problems.join(u'\n'));
}

// The size above which the limited modes refuse writes: below every CAD document's.
constexpr rlim_t kWriteLimit = 1024;

[[noreturn]] void batchOnce(const QString& root, const QString& mode)
{
    suddendeath::QuandorRuns runs(root);
    announceReady();
    // Holds the run until the test's word on stdin.
    const auto awaitWord = [] {
        char word[8];
        if (!std::fgets(word, sizeof word, stdin))
            std::_Exit(kOperationFailed);
    };
    std::function<void()> whileStaged;
    if (mode == QLatin1String("staged"))
        whileStaged = [&awaitWord] {
            std::puts("staged");
            std::fflush(stdout);
            awaitWord();
        };
    try {
        runs.changePropertiesInOneBatch(1000, mode == QLatin1String("fail") || mode.endsWith(QLatin1String("-limited")) ? 100 : 600000, [&mode, &awaitWord] {
            if (mode.endsWith(QLatin1String("-limited"))) {
                if (mode.startsWith(QLatin1String("fail")))
                    std::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit {kWriteLimit, kWriteLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::puts("commit");
            std::fflush(stdout);
            // A mode that gives up holds its commit's wait until the test's word.
            if (mode != QLatin1String("wait") && mode != QLatin1String("staged"))
                awaitWord();
        }, whileStaged);
    } catch (const std::exception& caught) {
        fail(runs.problems.join(u'\n') + u'\n' + QString::fromLocal8Bit(caught.what()));
    }
    checkProblems(runs.problems);
    std::_Exit(0);
}

[[noreturn]] void repeat(const QString& operation, const QString& root)
{
    if (operation == QLatin1String("write")) {
        suddendeath::DocumentWrite write(root);
        announceReady();
        for (int n = 0;; ++n) {
            write.write(n);
            checkProblems(write.problems);
        }
    }
    if (operation == QLatin1String("import") || operation == QLatin1String("properties")) {
        suddendeath::QuandorRuns runs(root);
        announceReady();
        for (int round = 0;; ++round) {
            if (operation == QLatin1String("import")) {
                runs.importAll();
                runs.forgetImport();
            } else {
                runs.changeProperties(round);
            }
            checkProblems(runs.problems);
        }
    }
    if (operation == QLatin1String("orderstatus")) {
        announceReady();
        for (int n = 0;; ++n)
            if (!suddendeath::toggleOrderStatus(root) || !suddendeath::writePathFile(root, n))
                fail(QStringLiteral("the order status or the path file was not written"));
    }
    fail(QStringLiteral("unknown operation ") + operation);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && !(argc == 4 && (qstrcmp(argv[1], "batch") == 0 || qstrcmp(argv[1], "single") == 0)))
        return 2;
    // Only Brenvik's workbench needs widgets; the others start faster without.
    const bool widgets = qstrcmp(argv[1], "write") == 0;
    const std::unique_ptr<QCoreApplication> application =
        widgets ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    runtime::Clock::set(suddendeath::fixedNow());
    try {
        if (argc == 4 && qstrcmp(argv[1], "batch") == 0)
            batchOnce(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        if (argc == 4) {
            suddendeath::QuandorRuns runs(QString::fromLocal8Bit(argv[2]));
            announceReady();
            const QString run = QString::fromLocal8Bit(argv[3]);
            runs.changeOneDocument(run, suddendeath::samplesFolder(QString::fromLocal8Bit(argv[2])) +
                                            (run == QLatin1String("links") ? QStringLiteral("/Lager_BG.asm")
                                                                           : QStringLiteral("/Passfeder.par")));
            checkProblems(runs.problems);
            return 0;
        }
        repeat(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& caught) {
        fail(QString::fromLocal8Bit(caught.what()));
    }
}

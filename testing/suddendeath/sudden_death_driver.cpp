// Repeats one multi-row operation on the run in a folder until it is killed: "write"
// (Brenvik's full write of a document), "import" (Quandor's import of the sample
// documents), "properties" (Quandor's change of standard properties in every document)
// or "orderstatus" (an order's status and the database path file rewritten). It prints
// "ready" once the loop runs; any failure of the operation ends it with exit code 4.

#include "platform/runtime/Clock.h"
#include "testing/suddendeath/DocumentWrite.h"
#include "testing/suddendeath/OrderStatusRewrite.h"
#include "testing/suddendeath/QuandorRuns.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <exception>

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
    if (argc != 3)
        return 2;
    // Only Brenvik's workbench needs widgets; the others start faster without.
    const bool widgets = qstrcmp(argv[1], "write") == 0;
    const std::unique_ptr<QCoreApplication> application =
        widgets ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    runtime::Clock::set(suddendeath::fixedNow());
    try {
        repeat(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& caught) {
        fail(QString::fromLocal8Bit(caught.what()));
    }
}

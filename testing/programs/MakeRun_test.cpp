// `make run` builds the programs that the suite's start runs and nothing else: no test
// and no benchmark stands between a fresh clone and the welcome box.

#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

// The bound of a tool's run: generous, since a loaded machine is slow.
constexpr int kToolWaitMs = 120000;

// What the program writes on its standard output; empty when it fails.
QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kToolWaitMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The programs scripts/run-suite starts, by the names it looks them up by.
QStringList programsStarted(const QString& sourceDir)
{
    QFile script(sourceDir + QStringLiteral("/scripts/run-suite"));
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    static const QRegularExpression lookUp(QStringLiteral("find_bin ([A-Za-z0-9_-]+)"));
    for (const QRegularExpressionMatch& match : lookUp.globalMatch(QString::fromUtf8(script.readAll())))
        if (!names.contains(match.captured(1)))
            names << match.captured(1);
    return names;
}

TEST(MakeRunTest, BuildsTheProgramsTheSuiteStartsAndNoTestOrBenchmark)
{
    const QString source = QStringLiteral(KELVANA_SOURCE_DIR);
    const QString build = qEnvironmentVariable("KELVANA_BUILD_DIR");
    if (!QFileInfo::exists(build + QStringLiteral("/build.ninja")))
        GTEST_SKIP() << "the build folder is no Ninja build";

    // The build step of `make run` on this build folder, as make would run it.
    const QString plan = outputOf(QStringLiteral("make"), {QStringLiteral("-s"), QStringLiteral("-n"), QStringLiteral("-C"),
                                                           source, QStringLiteral("run"), QStringLiteral("BUILD=") + build});
    static const QRegularExpression buildLine(QStringLiteral("^cmake --build .*$"), QRegularExpression::MultilineOption);
    const QString step = buildLine.match(plan).captured(0);
    ASSERT_FALSE(step.isEmpty()) << plan.toStdString();
    static const QRegularExpression targetWord(QStringLiteral("--target ([^ ]+)"));
    const QRegularExpressionMatch target = targetWord.match(step);
    const QString built = target.hasMatch() ? target.captured(1) : QStringLiteral("all");

    // Every file the build step makes, by the "-o" of the commands Ninja would run.
    const QString commands = outputOf(QStringLiteral("ninja"), {QStringLiteral("-C"), build, QStringLiteral("-t"),
                                                                QStringLiteral("commands"), built});
    static const QRegularExpression outputWord(QStringLiteral(" -o ([^ \n]+)"));
    const QStringList roots{build + QLatin1Char('/'), source + QLatin1Char('/')};
    QStringList made;
    for (const QRegularExpressionMatch& match : outputWord.globalMatch(commands)) {
        QString file = match.captured(1);
        for (const QString& root : roots)
            if (file.startsWith(root))
                file = file.mid(root.size());
        made << file;
    }
    ASSERT_FALSE(made.isEmpty());

    const QStringList programs = programsStarted(source);
    ASSERT_FALSE(programs.isEmpty());
    for (const QString& program : programs) {
        const QRegularExpression output(QStringLiteral("(.*/)?") + QRegularExpression::escape(program));
        EXPECT_TRUE(made.indexOf(output) >= 0) << program.toStdString() << " is not built";
    }
    static const QRegularExpression testOrBench(
        QStringLiteral("_(test|bench)(_[A-Za-z0-9_]+)?(\\.dir/|$)|^(testing|bench)/"));
    const QStringList testsMade = made.filter(testOrBench);
    EXPECT_TRUE(testsMade.isEmpty()) << testsMade.size() << " files of tests or benchmarks, first "
                                     << testsMade.value(0).toStdString();
}

}  // namespace

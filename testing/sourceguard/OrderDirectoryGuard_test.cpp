// Folders are made in the order directory only through its one door, which judges it as it
// is at the act (orders::OpenOrderDirectoryToWrite, common/orders/OrderFiles.h): a marked
// order directory whose mark is missing is the empty mount point of a share that is away,
// and nothing may be made in it. So no function of the production code opens a folder from
// the order directory's path itself (os::OpenFolder::openRoot, openUnder, openFromRoot,
// os::openFolderFrom) and makes folders (makeFolder) as well.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>

namespace {

const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

const sourceguard::AllowedForm kAllowed[] = {
    {"quandor/shell/frmKVinoutCopyPage.cpp",
     "makeFolder beside a folder opened from the order directory in frmKVinout::CmCreateSendTo_Click",
     "makes the copy target an order read from the directory names, in the folder that holds it (the order was read "
     "there, so the share is there); an unmarked mount point holds no order"},
};

// The calls that open a folder from a path.
const QStringList kOpeners{QStringLiteral("openRoot"), QStringLiteral("openUnder"), QStringLiteral("openFromRoot"),
                           QStringLiteral("openFolderFrom")};

// Whether the tokens [begin, end) name the order directory's path: a name ending so
// ("OrderDirectory", "state_.OrderDirectory", "orderDirectory").
bool namesOrderDirectory(const QList<sourceguard::Token>& tokens, qsizetype begin, qsizetype end)
{
    for (qsizetype i = begin; i < end; ++i)
        if (tokens[i].kind == sourceguard::Token::Kind::Identifier
            && tokens[i].text.endsWith(QLatin1String("rderDirectory")))
            return true;
    return false;
}

// "line: makeFolder beside a folder opened from the order directory in <function>" for
// each function that does both.
QStringList folderMakersBesideTheDoor(const QString& code)
{
    const QList<sourceguard::Token> tokens = sourceguard::cppTokens(code);
    QStringList found;
    for (const sourceguard::FunctionBody& body : sourceguard::functionBodies(tokens)) {
        bool opens = false;
        int makes = 0;
        for (qsizetype i = body.open; i < body.close; ++i) {
            if (tokens[i].kind != sourceguard::Token::Kind::Identifier || i + 1 >= body.close
                || tokens[i + 1].text != u"(")
                continue;
            if (kOpeners.contains(tokens[i].text)) {
                const auto arguments = sourceguard::bracketArguments(tokens, i + 1);
                opens = opens || (!arguments.isEmpty() && namesOrderDirectory(tokens, arguments.first().first,
                                                                              arguments.first().second));
            } else if (tokens[i].text == u"makeFolder" && makes == 0) {
                makes = tokens[i].line;
            }
        }
        if (opens && makes > 0)
            found << QStringLiteral("%1: makeFolder beside a folder opened from the order directory in %2")
                         .arg(makes)
                         .arg(body.name);
    }
    return found;
}

TEST(OrderDirectoryGuard, FindsAFolderMadeFromTheOrderDirectoryPathInOneFunction)
{
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"void f(Ctx& c) {\n auto root = os::OpenFolder::openRoot(c.OrderDirectory);\n root.makeFolder(n);\n}",
         "3: makeFolder beside a folder opened from the order directory in f"},
        {"void A::g() { os::openFolderFrom(state_.OrderDirectory, p).makeFolder(n); }",
         "1: makeFolder beside a folder opened from the order directory in A::g"},
        {"bool h(const QString& orderDirectory) {\n"
         " return os::OpenFolder::openUnder(orderDirectory, x).makeFolder(y).isOpen(); }",
         "2: makeFolder beside a folder opened from the order directory in h"},
        {"void f(Ctx& c) { orders::OpenOrderDirectoryToWrite(c).makeFolder(n); }", ""},
        {"void f(Ctx& c) { os::OpenFolder::openRoot(c.OrderDirectory).list(); }", ""},
        {"void f(Ctx& c) { os::OpenFolder::openRoot(local).makeFolder(n); use(c.OrderDirectory); }", ""},
        {"// openRoot(OrderDirectory).makeFolder(x)\nvoid f() {}", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(folderMakersBesideTheDoor(QString::fromUtf8(c.code)).join(u'|').toStdString(), c.expected) << c.code;
}

TEST(OrderDirectoryGuard, FoldersAreMadeInTheOrderDirectoryThroughItsDoorOnly)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return folderMakersBesideTheDoor(code); },
        sourceguard::isTestSupport, kAllowed);
    const QString faults =
        scan.faults(QStringLiteral("open the order directory to make folders in it with orders::OpenOrderDirectoryToWrite"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

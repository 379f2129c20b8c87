// What an order names is read and written only as the order's one check
// (common/orders/OrderDocument) admits it: a document of the database, reached without a link,
// that the order's author could read, opened once. So the code that runs order rows (the
// offline rows, the copy-and-send run and the bill-of-materials walk they use) opens files
// (the CAD application's documents, a file's properties, the revision manager's documents)
// and looks at paths in ways that follow links (whether a file is there, or a folder) only
// in the functions named below, each with its reason: the ones that open what the check
// judged (its private copy, its own file held to its identity) and the few that look at a
// path the check does not name (a translation's target in the order folder, an archive the
// run made). A road around the check, a new open or look, fails here.
//
// The code is read as the compiler reads it (testing/sourceguard/CppTokens.h): every member
// named so that is called or taken through ".", "->" or "::", whatever the call's shape.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QHash>

#include <vector>

namespace {

using sourceguard::AllowedForm;
using sourceguard::Token;

// The folders of the code that runs order rows.
const QStringList kScannedFolders{QStringLiteral("quandor/offline"), QStringLiteral("quandor/send"),
                                  QStringLiteral("common/bom")};

// The members that open a file, or look at a path following its links.
const QStringList kMembers{QStringLiteral("open"), QStringLiteral("isFile"), QStringLiteral("exists"),
                           QStringLiteral("isDir"), QStringLiteral("isReadable"), QStringLiteral("isWritable")};

// A function that opens or looks, with its reason.
const AllowedForm kAllowed[] = {
    // What the check judged, opened as it judged it.
    {"quandor/offline/OrderRowStep.cpp", "open in offline::OpenOrderDocument",
     "the CAD application opens the private copy of the file the row's check opened"},
    {"quandor/offline/OrderRowStep.cpp", "open in offline::order_row_step::runOutput",
     "the row's open routine, handed the document its check admitted"},
    {"quandor/offline/StandardRowOutputs.cpp", "open in offline::StandardRowOutputs",
     "sets the row's open routine to OpenOrderDocument"},
    {"quandor/send/CopyOrTranslate.cpp", "open in send::copy_or_translate::openInApplication",
     "the CAD application opens the private copy of the file the copy run's check opened"},
    {"quandor/offline/AdditionalDocuments.cpp", "open in offline::AddZusDokuToFile",
     "the properties of the document the row's check admitted, while its path still names it, written only "
     "where the lock holds the file judged"},
    {"quandor/send/ReceiverProperty.cpp", "open in send::WriteReceiverProperty",
     "the properties of the document the check admitted, while its path still names it, written only where the "
     "lock holds the file judged"},
    {"quandor/send/ReceiverProperty.cpp", "isFile in send::WriteReceiverProperty",
     "a file that is no CAD document, which takes no entry: the order's check judges the CAD documents"},
    // The bill's walk: its assembly is the row's private copy, each linked file admitted by its rule first.
    {"common/bom/BomWalk.cpp", "open in bom::BomWalk::openSubAssembly",
     "a sub-assembly the walk's rule admits (an order's: one its author could read)"},
    {"common/bom/BomWalk.cpp", "open in bom::BomWalk::readProperties",
     "a linked file's properties, the file admitted by the walk's rule"},
    {"common/bom/BomWalk.cpp", "open in bom::OpenWalkSources",
     "the walk's assembly: an order row's is the private copy of the file its check opened"},
    // Paths the check does not name.
    {"quandor/offline/PlotDocument.cpp", "isFile in offline::plot_document::translationTarget",
     "a translation's target: the copy run's path in its order folder, or beside a drawing the user translates"},
    {"quandor/offline/PlotDocument.cpp", "exists in offline::plot_document::translationTarget",
     "a translation's target folder: the copy run's order folder"},
    {"quandor/offline/PlotOrderQueue.cpp", "isDir in offline::DeriveOutputName",
     "the folder of a row's document, looked at for an output's name before its row runs; the row's check "
     "judges it when it does"},
    {"quandor/send/OrderMail.cpp", "isFile in send::order_mail::zipAttachments",
     "the order's zip archive, made in its order folder by the zip page"},
    {"quandor/send/OrderMail.cpp", "isFile in send::order_mail::attachIfPresent",
     "a file of the order folder or the order's protocol, handed to the mail client"},
    // Recordsets of their own.
    {"quandor/offline/OrderArchiveList.cpp", "open in offline::newOrderArchive", "an in-memory recordset"},
    {"quandor/offline/PlotOrderQueue.cpp", "open in offline::CreatePlotOrderRecordset", "an in-memory recordset"},
};

// The finds in code, as "line: member" or "line: member in function".
QStringList findOpens(const QString& code, bool inFunction)
{
    const QList<Token> tokens = sourceguard::cppTokens(code);
    const QList<sourceguard::FunctionBody> bodies =
        inFunction ? sourceguard::functionBodies(tokens) : QList<sourceguard::FunctionBody>();
    const auto punct = [&tokens](qsizetype i, const char* text) {
        return i >= 0 && tokens[i].kind == Token::Kind::Punct && tokens[i].text == QLatin1String(text);
    };
    QStringList found;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != Token::Kind::Identifier || token.directive || !kMembers.contains(token.text))
            continue;
        if (!punct(i - 1, ".") && !punct(i - 1, "->") && !punct(i - 1, "::"))
            continue;
        QString line = QStringLiteral("%1: %2").arg(token.line).arg(token.text);
        if (inFunction)
            line += QStringLiteral(" in ") + sourceguard::functionAt(bodies, i);
        found << line;
    }
    found.removeDuplicates();
    return found;
}

sourceguard::ScanResult scanProduction(std::span<const AllowedForm> allowed, const QHash<QString, QString>& placed = {})
{
    return sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return findOpens(code, true); },
        [](const QString& file) { return sourceguard::isTestSupport(file) || file.endsWith(QLatin1String("claim_holder.cpp")); },
        allowed, placed);
}

TEST(OrderDocumentGuard, FindsEveryOpenAndLookThroughAMember)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
    };
    const Case cases[] = {
        {"application.open(path, false);", "1: open"},
        {"session->open(path);", "1: open"},
        {"return properties->open(path, true);", "1: open"},
        {"if (QFileInfo(path).isFile())\n    go();", "1: isFile"},
        {"QFileInfo::exists(path);", "1: exists"},
        {"QDir(folder).exists();", "1: exists"},
        {"run([&] {\n    d.open(p);\n});", "2: open"},
        {"outputs.open = [](const Doc&) { return true; };", "1: open"},
        // Declarations, other members, comments and texts.
        {"bool open(const QString& path);", ""},
        {"std::function<bool(const Doc&)> open;", ""},
        {"folder.openFolder(name);\nfolder.openFile(name);", ""},
        {"// application.open(path);\nint x;", ""},
        {"text = \"session->open(path)\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findOpens(QString::fromUtf8(c.code), false).join(u'|').toStdString(), c.expected) << c.code;
}

// A file placed among the offline rows' sources that opens a row's path in the CAD
// application and looks at it, and what the guard is to report in it.
TEST(OrderDocumentGuard, FindsAProbePlacedAmongTheOfflineRowsSources)
{
    const char file[] = "quandor/offline/OpenProbe.cpp";
    const QString code = QStringLiteral("namespace offline {\n"
                                        "bool byPath(cad::Application& application, const QString& path)\n"
                                        "{\n"
                                        "    if (!QFileInfo(path).isFile())\n"
                                        "        return false;\n"
                                        "    return application.open(path, false) != nullptr;\n"
                                        "}\n"
                                        "}\n");
    const sourceguard::ScanResult scan = scanProduction(kAllowed, {{QString::fromLatin1(file), code}});
    EXPECT_EQ(scan.offenders, (QStringList{QStringLiteral("quandor/offline/OpenProbe.cpp:4: isFile in offline::byPath"),
                                           QStringLiteral("quandor/offline/OpenProbe.cpp:6: open in offline::byPath")}));
    EXPECT_TRUE(scan.stale.isEmpty()) << scan.stale.join(u'\n').toStdString();
}

TEST(OrderDocumentGuard, OrderRowsOpenOnlyWhatTheirCheckAdmitted)
{
    const sourceguard::ScanResult scan = scanProduction(kAllowed);
    const QString faults = scan.faults(QStringLiteral(
        "open an order's document through orders::OrderDocument (its file, its private copy, its own folder), or "
        "name the function here with why it opens or looks at a path the check does not name"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

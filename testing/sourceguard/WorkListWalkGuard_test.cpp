// Quandor's runs over the work list take their finished rows out through the work-list walk
// (worklist::WorkListWalk), which removes them together and before any box shows: a run that
// deleted its rows one by one would cost more a row the longer the list, and the grid behind
// its box would hold rows already done. Every other removal of a recordset's rows in
// Quandor is named below with its reason.
//
// The code is read as the compiler reads it (testing/sourceguard/CppTokens.h): every call of
// the recordset's deletions is found, through "->", "." or a qualified name.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/FunctionNames.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QHash>

namespace {

using sourceguard::AllowedForm;
using sourceguard::Token;

const QStringList kScannedFolders{QStringLiteral("quandor")};

// The recordset's deletions of rows.
const QStringList kDeletions{QStringLiteral("deleteRow"), QStringLiteral("deleteFirstRows")};

const AllowedForm kAllowed[] = {
    {"quandor/worklist/WorkListWalk.cpp", "deleteFirstRows in worklist::WorkListWalk::removeDone",
     "the walk itself: its done rows leave together"},
    {"quandor/shell/frmKVinoutToolbars.cpp", "deleteRow in frmKVinout::deleteCurrentWorkListRow",
     "the user deletes the one row chosen in the grid"},
    {"quandor/shell/frmKVinoutCopyPage.cpp", "deleteRow in frmKVinout::dropHandledWorkListRows",
     "the copy run takes out its handled rows after the run, in one pass from the top, and leaves among them those "
     "whose copy did not take its name; no box shows meanwhile"},
    {"quandor/shell/frmKVinoutOfflineToolbar.cpp", "deleteRow in frmKVinout::refreshOrders",
     "the offline order queue, not the work list"},
    {"quandor/shell/frmKVinoutOfflineToolbar.cpp", "deleteRow in frmKVinout::removeChosenOrder",
     "the order archive's list, not the work list"},
    {"quandor/offline/OrderStamping.cpp", "deleteRow in offline::RemoveCurrentRow",
     "the offline order queue, not the work list"},
    {"quandor/offline/OrderStamping.cpp", "deleteRow in offline::RemoveOrderRows",
     "the offline order queue, not the work list"},
    {"quandor/offline/OrderStamping.cpp", "deleteRow in offline::RemoveRecordedRows",
     "the offline order queue, not the work list"},
};

// The calls of the deletions in code, as "line: deletion" or "line: deletion in function".
QStringList deletionCalls(const QString& code, bool inFunction)
{
    const QList<Token> tokens = sourceguard::cppTokens(code);
    const QList<sourceguard::FunctionBody> bodies =
        inFunction ? sourceguard::functionBodies(tokens) : QList<sourceguard::FunctionBody>();
    const auto punct = [&tokens](qsizetype i, QStringView text) {
        return i >= 0 && i < tokens.size() && tokens[i].kind == Token::Kind::Punct && tokens[i].text == text;
    };
    QStringList found;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != Token::Kind::Identifier || token.directive || !kDeletions.contains(token.text))
            continue;
        if (!punct(i - 1, u".") && !punct(i - 1, u"->") && !punct(i - 1, u"::"))
            continue;
        QString line = QStringLiteral("%1: %2").arg(token.line).arg(token.text);
        if (inFunction)
            line += QStringLiteral(" in ") + sourceguard::functionAt(bodies, i);
        found << line;
    }
    return found;
}

sourceguard::ScanResult scanQuandor(std::span<const AllowedForm> allowed, const QHash<QString, QString>& placed = {})
{
    return sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) {
            return code.contains(u"delete") ? deletionCalls(code, true) : QStringList();
        },
        [](const QString& file) { return sourceguard::isTestSupport(file); }, allowed, placed);
}

TEST(WorkListWalkGuard, FindsEveryCallOfARowDeletionButItsDeclarations)
{
    struct Case {
        const char* code;
        const char* expected;  // "" for nothing found
    };
    const Case cases[] = {
        {"list.deleteRow();", "1: deleteRow"},
        {"state_.IntermediateTable->deleteRow();", "1: deleteRow"},
        {"(*table).deleteFirstRows(done);", "1: deleteFirstRows"},
        {"while (rows() > 0) {\n    list.moveFirst();\n    list.deleteRow();\n}", "3: deleteRow"},
        {"std::invoke(&db::Recordset::deleteRow, list);", "1: deleteRow"},
        {"void deleteRow();", ""},
        {"void deleteCurrentWorkListRow();\nlist.deleteRows = 2;", ""},
        {"// list.deleteRow();\nint x;", ""},
        {"text = \"list.deleteRow()\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deletionCalls(QString::fromUtf8(c.code), false).join(u'|').toStdString(), c.expected) << c.code;
}

// A run placed among Quandor's sources that removes its rows one by one, and an entry that
// stands for a function that is not there.
TEST(WorkListWalkGuard, FindsARunThatRemovesItsRowsOneByOne)
{
    const char file[] = "quandor/shell/frmKVinoutProbeRun.cpp";
    const QString code = QStringLiteral("void frmKVinout::CmProbe_Click()\n"
                                        "{\n"
                                        "    db::Recordset& list = *state_.IntermediateTable;\n"
                                        "    while (list.recordCount() > 0) {\n"
                                        "        list.moveFirst();\n"
                                        "        list.deleteRow();\n"
                                        "    }\n"
                                        "}\n");
    std::vector<AllowedForm> allowed(std::begin(kAllowed), std::end(kAllowed));
    allowed.push_back({file, "deleteRow in frmKVinout::CmOther_Click", "a function that is not there"});
    const sourceguard::ScanResult scan = scanQuandor(allowed, {{QString::fromLatin1(file), code}});
    EXPECT_EQ(scan.offenders.join(u'\n').toStdString(),
              "quandor/shell/frmKVinoutProbeRun.cpp:6: deleteRow in frmKVinout::CmProbe_Click");
    EXPECT_EQ(scan.stale.join(u'\n').toStdString(),
              "quandor/shell/frmKVinoutProbeRun.cpp deleteRow in frmKVinout::CmOther_Click");
}

TEST(WorkListWalkGuard, RunsTakeTheirFinishedRowsOutThroughTheWalk)
{
    const sourceguard::ScanResult scan = scanQuandor(kAllowed);
    const QString faults = scan.faults(QStringLiteral(
        "walk the work list with worklist::WorkListWalk, or name the function here with its reason"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

// Outside the database layer no code moves a recordset to the row of a view's index: a
// grid's recordset follows the row the grid shows chosen through db::RecordsetBinder
// (platform/db/RecordsetBinder.h), which leaves a row the focus only makes current to
// nobody's choice and takes a Ctrl+click on the chosen row for no row; a command without a
// binder asks db::chosenRow for the row shown chosen. The code is read as the compiler reads
// it (testing/sourceguard/CppTokens.h).

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>

namespace {

using sourceguard::Token;

const char kRowMove[] = "move to an index's row";

// The folders of the programs' code.
const QStringList kGuardedFolders{QStringLiteral("brenvik"), QStringLiteral("tormida"), QStringLiteral("quandor"),
                                  QStringLiteral("common")};

// "line: move to an index's row" for each setAbsolutePosition(…row()…), in the order of the code.
QStringList rowMoves(const QString& text)
{
    const QList<Token> tokens = sourceguard::cppTokens(text);
    const auto is = [&](qsizetype i, Token::Kind kind, const char* word) {
        return i < tokens.size() && tokens[i].kind == kind && tokens[i].text == QLatin1String(word);
    };
    QStringList lines;
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (!is(i, Token::Kind::Identifier, "setAbsolutePosition") || !is(i + 1, Token::Kind::Punct, "("))
            continue;
        const qsizetype end = sourceguard::closingBracket(tokens, i + 1);
        for (qsizetype k = i + 2; k < end; ++k)
            if (is(k, Token::Kind::Identifier, "row") && is(k + 1, Token::Kind::Punct, "(")) {
                lines << QStringLiteral("%1: %2").arg(tokens[i].line).arg(QLatin1String(kRowMove));
                break;
            }
    }
    return lines;
}

TEST(GridChoiceGuard, FindsEveryMoveToAnIndexRowAndNothingElse)
{
    const struct {
        const char* code;
        const char* expected;  // the lines found, "|"-joined
    } cases[] = {
        {"list->setAbsolutePosition(index.row() + 1);", "1"},
        {"if (ok)\n    rows.setAbsolutePosition(view->currentIndex().row() + 1);", "2"},
        {"rs->setAbsolutePosition(\n    current.row ( ) + 1);", "1"},
        {"queue.setAbsolutePosition(i + 1);", ""},
        {"table.setAbsolutePosition(marked + 1);", ""},
        {"rows.setAbsolutePosition(rows.recordCount());", ""},
        {"// list->setAbsolutePosition(index.row() + 1);", ""},
        {"text = \"setAbsolutePosition(index.row())\";", ""},
        {"const int row = index.row();\nlist->setRowHeight(row, 20);", ""},
    };
    for (const auto& c : cases)
    {
        QStringList lines;
        for (const QString& found : rowMoves(QString::fromUtf8(c.code)))
            lines << found.section(u':', 0, 0);
        EXPECT_EQ(lines.join(u'|').toStdString(), c.expected) << c.code;
    }
}

TEST(GridChoiceGuard, NoProgramMovesARecordsetToAnIndexRow)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kGuardedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return rowMoves(code); }, sourceguard::isTestSupport,
        {});
    const QString faults = scan.faults(QStringLiteral("bind the grid with db::RecordsetBinder or ask db::chosenRow"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

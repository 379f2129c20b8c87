// The document lines of order files ("||" and a path) are made in one place, where the
// check lives that a line reads back as the path it names (common/orders/DocumentLine.h):
// no other production code of the programs spells a text that begins "||". Readers ask
// orders::isDocumentLine. The code is read as the compiler reads it
// (testing/sourceguard/CppTokens.h).

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>

namespace {

const char kDocumentLine[] = "document line";

// A file that spells such a text, with its reason.
const sourceguard::AllowedForm kAllowed[] = {
    {"common/orders/DocumentLine.cpp", kDocumentLine, "the one maker and reader of document lines"},
    {"common/orders/ProtocolTable.cpp", kDocumentLine,
     "the plot and TIFF table rows: their columns name no path, the row's document line follows"},
};

const QStringList kScannedFolders{QStringLiteral("brenvik"), QStringLiteral("tormida"), QStringLiteral("quandor"),
                                  QStringLiteral("common")};

// "line: document line" for each literal of text that begins "||", in the order of the code.
QStringList documentLineTexts(const QString& text)
{
    QStringList lines;
    for (const sourceguard::Token& token : sourceguard::cppTokens(text))
        if (token.kind == sourceguard::Token::Kind::String && token.text.startsWith(QLatin1String("||")))
            lines << QStringLiteral("%1: %2").arg(token.line).arg(QLatin1String(kDocumentLine));
    return lines;
}

TEST(DocumentLineGuard, FindsTheTextsThatBeginADocumentLineAndNothingElse)
{
    struct Case {
        const char* code;
        QStringList found;
    };
    const Case cases[] = {
        {"put(QStringLiteral(\"||\") + path);", {"1: document line"}},
        {"int a;\nfile.write(\"|\" \"|\" + bytes);", {"2: document line"}},
        {"if (line.startsWith(QLatin1String(\"||\")))", {"1: document line"}},
        {"// \"||\" + path\n/* \"||\" */ put(\"| a || b |\");", {}},
        {"db.execute(\"SELECT Feld1 || Feld3 FROM Ini\");", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentLineTexts(QString::fromUtf8(c.code)), c.found) << c.code;
}

TEST(DocumentLineGuard, NoDocumentLineIsMadeOutsideItsOneMaker)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return documentLineTexts(code); },
        sourceguard::isTestSupport, kAllowed);
    const QString faults = scan.faults(QStringLiteral("make the line by common/orders/DocumentLine.h instead"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

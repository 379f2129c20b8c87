// The document lines of order files ("||" and a path) are made in one place, where the
// check lives that a line reads back as the path it names (common/orders/DocumentLine.h):
// no other production code of the programs spells a text that begins "||". Readers ask
// orders::isDocumentLine. The code is read as the compiler reads it
// (testing/sourceguard/CppTokens.h).

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace {

// A file that spells such a text, with its reason.
struct Allowed {
    const char* file;  // relative to the source folder
    const char* reason;
};
const Allowed kAllowed[] = {
    {"common/orders/DocumentLine.cpp", "the one maker and reader of document lines"},
    {"common/orders/ProtocolTable.cpp",
     "the plot and TIFF table rows: their columns name no path, the row's document line follows"},
};

const QStringList kScannedFolders{QStringLiteral("brenvik/"), QStringLiteral("tormida/"), QStringLiteral("quandor/"),
                                  QStringLiteral("common/")};

// "line" for each literal of text that begins "||", in the order of the code.
QStringList documentLineTexts(const QString& text)
{
    QStringList lines;
    for (const sourceguard::Token& token : sourceguard::cppTokens(text))
        if (token.kind == sourceguard::Token::Kind::String && token.text.startsWith(QLatin1String("||")))
            lines << QString::number(token.line);
    return lines;
}

TEST(DocumentLineGuard, FindsTheTextsThatBeginADocumentLineAndNothingElse)
{
    struct Case {
        const char* code;
        QStringList found;
    };
    const Case cases[] = {
        {"put(QStringLiteral(\"||\") + path);", {"1"}},
        {"int a;\nfile.write(\"|\" \"|\" + bytes);", {"2"}},
        {"if (line.startsWith(QLatin1String(\"||\")))", {"1"}},
        {"// \"||\" + path\n/* \"||\" */ put(\"| a || b |\");", {}},
        {"db.execute(\"SELECT Feld1 || Feld3 FROM Ini\");", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documentLineTexts(QString::fromUtf8(c.code)), c.found) << c.code;
}

TEST(DocumentLineGuard, NoDocumentLineIsMadeOutsideItsOneMaker)
{
    const QDir source(QStringLiteral(KELVANA_SOURCE_DIR));
    QStringList offenders;
    QStringList used;
    QDirIterator found(source.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = source.relativeFilePath(found.next());
        if (sourceguard::isTestSupport(file) || std::none_of(kScannedFolders.begin(), kScannedFolders.end(),
                                                [&](const QString& folder) { return file.startsWith(folder); }))
            continue;
        QFile text(source.filePath(file));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
        const QStringList lines = documentLineTexts(QString::fromUtf8(text.readAll()));
        if (lines.isEmpty())
            continue;
        if (std::any_of(std::begin(kAllowed), std::end(kAllowed),
                        [&](const Allowed& allowed) { return file == QLatin1String(allowed.file); }))
            used << file;
        else
            offenders << file + QLatin1Char(':') + lines.join(QLatin1Char(','));
    }
    EXPECT_EQ(offenders.join(u' ').toStdString(), "");
    for (const Allowed& allowed : kAllowed)
        EXPECT_TRUE(used.contains(QLatin1String(allowed.file))) << allowed.file << " no longer needs its exception";
}

}  // namespace

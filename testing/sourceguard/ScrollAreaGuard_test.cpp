// The production code makes its scroll areas as platform/ui's page scroll area
// (PageScrollArea.h): Qt's own is a stop of the Tab chain that shows nothing, between a page's
// controls. No other file makes a QScrollArea.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>

#include <vector>

namespace {

const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

const char kMade[] = "QScrollArea made";

// The page scroll area derives from Qt's and makes none itself: nothing is allowed.
const std::vector<sourceguard::AllowedForm> kAllowed;

// "line: QScrollArea made" for each new QScrollArea and each object of Qt's class declared
// in code (a pointer or reference to one is no making), comments and texts left out.
QStringList scrollAreasMade(const QString& code)
{
    using sourceguard::Token;
    const QList<Token> tokens = sourceguard::cppTokens(code);
    QStringList found;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Identifier || tokens[i].text != u"QScrollArea")
            continue;
        const bool made = i > 0 && tokens[i - 1].text == u"new";
        const bool declared = i + 2 < tokens.size() && tokens[i + 1].kind == Token::Kind::Identifier
                              && (tokens[i + 2].text == u"(" || tokens[i + 2].text == u"{" || tokens[i + 2].text == u";");
        if (made || declared)
            found << QStringLiteral("%1: %2").arg(tokens[i].line).arg(QLatin1String(kMade));
    }
    return found;
}

TEST(ScrollAreaGuard, FindsTheScrollAreasMadeInCodeOnly)
{
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"auto* area = new QScrollArea(frame);", "1: QScrollArea made"},
        {"\nQScrollArea area(parent);", "2: QScrollArea made"},
        {"auto* page = static_cast<QScrollArea*>(tab)->widget();", ""},
        {"QScrollArea* area_;", ""},
        {"auto* area = new ui::PageScrollArea(frame);", ""},
        {"// new QScrollArea takes Tab\nint x;", ""},
        {"text = \"new QScrollArea\";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrollAreasMade(QString::fromUtf8(c.code)).join(u'|').toStdString(), c.expected) << c.code;
}

TEST(ScrollAreaGuard, PagesScrollInThePageScrollArea)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return scrollAreasMade(code); },
        sourceguard::isTestSupport, kAllowed);
    const QString faults =
        scan.faults(QStringLiteral("make a scroll area as ui::PageScrollArea (platform/ui/PageScrollArea.h)"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

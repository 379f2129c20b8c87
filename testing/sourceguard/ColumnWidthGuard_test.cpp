// The production code sizes no list's columns by their contents on its own: Qt's sizing to
// contents measures every row (or a thousand) at each call, and a header that resizes to
// its contents does so at every change. Lists take their values' widths through
// platform/ui's column fitter (ColumnFitter.h), once per fill from a bounded sample; the
// fitter is the only file that measures cells.

#include "testing/core/KelvanaTest.h"
#include "testing/sourceguard/CppTokens.h"
#include "testing/sourceguard/FormScan.h"
#include "testing/sourceguard/TestSupport.h"

#include <QDir>

namespace {

const QStringList kScannedFolders{QStringLiteral("platform"), QStringLiteral("common"), QStringLiteral("brenvik"),
                                  QStringLiteral("tormida"), QStringLiteral("quandor"), QStringLiteral("scripts")};

// The one file that measures cells.
const sourceguard::AllowedForm kAllowed[] = {
    {"platform/ui/ColumnFitter.cpp", "sizeHintForIndex", "the fitter: measures the bounded sample of a fill"},
};

// Qt's ways of sizing columns (or rows) to their contents; the last one is the fitter's.
const QStringList kForbidden{QStringLiteral("resizeColumnToContents"), QStringLiteral("resizeColumnsToContents"),
                             QStringLiteral("ResizeToContents"),       QStringLiteral("setResizeContentsPrecision"),
                             QStringLiteral("sizeHintForColumn"),      QStringLiteral("sizeHintForIndex")};

// "line: name" for each use of a forbidden name in code, comments and texts left out.
QStringList contentSizing(const QString& code)
{
    QStringList found;
    for (const sourceguard::Token& token : sourceguard::cppTokens(code))
        if (token.kind == sourceguard::Token::Kind::Identifier && kForbidden.contains(token.text))
            found << QStringLiteral("%1: %2").arg(token.line).arg(token.text);
    return found;
}

TEST(ColumnWidthGuard, FindsContentSizingInCodeOnly)
{
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {
        {"view->resizeColumnToContents(0);", "1: resizeColumnToContents"},
        {"connect(m, &M::modelReset, v, &QTableView::resizeColumnsToContents);", "1: resizeColumnsToContents"},
        {"\nh->setSectionResizeMode(QHeaderView::ResizeToContents);", "2: ResizeToContents"},
        {"h->setResizeContentsPrecision(100);", "1: setResizeContentsPrecision"},
        {"int w = v.sizeHintForIndex(i).width();", "1: sizeHintForIndex"},
        {"// resizeColumnToContents measures every row\nint x;", ""},
        {"text = \"ResizeToContents\";", ""},
        {"ui::fitColumnsToValues(*view);", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contentSizing(QString::fromUtf8(c.code)).join(u'|').toStdString(), c.expected) << c.code;
}

TEST(ColumnWidthGuard, ListsSizeTheirColumnsThroughTheFitter)
{
    const sourceguard::ScanResult scan = sourceguard::scanTree(
        QDir(QStringLiteral(KELVANA_SOURCE_DIR)), kScannedFolders,
        [](const QString& code, const sourceguard::HeaderSource&) { return contentSizing(code); },
        sourceguard::isTestSupport, kAllowed);
    const QString faults = scan.faults(QStringLiteral("size a list's columns with ui::fitColumnsToValues (platform/ui/ColumnFitter.h)"));
    EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
}

}  // namespace

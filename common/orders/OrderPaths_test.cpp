/*
 * Checks two path guards, one on literal names, the other on a real folder tree with links. The
 * second test creates its folders and links first, because the guard reads the file system to
 * resolve them.
 */
#include "common/orders/OrderPaths.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class OrderPathsTest : public KelvanaTest {};

TEST_F(OrderPathsTest, OnlyPlainNamesAreSinglePathComponents)
{
    struct Case {
        const char* text;
        bool single;
    };
    // Spaces and commas are accepted inside a name; the tab stands for the control characters
    // below 0x20.
    const Case cases[] = {{"PC12", true},   {"user 1", true}, {"Inhaus, anna", true}, {"", false},
                          {".", false},     {"..", false},    {"a/b", false},         {"a\\b", false},
                          {"C:", false},    {"a*", false},    {"a?", false},          {"\"a\"", false},
                          {"<a>", false},   {"a|b", false},   {"a\tb", false}};
    for (const Case& c : cases)
        EXPECT_EQ(orders::isSinglePathComponent(QString::fromUtf8(c.text)), c.single) << c.text;
}

TEST_F(OrderPathsTest, PathsBelowTheRootPassAndLinksOutsideDoNot)
{
    const QString root = rootPath(QStringLiteral("Auftraege"));
    QDir().mkpath(root + QStringLiteral("/PC12/anna"));
    QDir().mkpath(rootPath(QStringLiteral("draussen")));
    QFile::link(rootPath(QStringLiteral("draussen")), root + QStringLiteral("/PC12/link"));
    // VersandS1 was not created: the check resolves the existing anna and appends the missing
    // part.
    EXPECT_TRUE(orders::liesBelow(root + QStringLiteral("/PC12/anna/VersandS1"), root));
    EXPECT_TRUE(orders::liesBelow(root + QStringLiteral("/PC12/anna"), root));
    EXPECT_FALSE(orders::liesBelow(root, root));
    // Cleaning folds the dots away, which leaves draussen beside root.
    EXPECT_FALSE(orders::liesBelow(root + QStringLiteral("/PC12/../../draussen"), root));
    EXPECT_FALSE(orders::liesBelow(root + QStringLiteral("/PC12/link/x"), root));
    // Auftraege2 shares the prefix Auftraege but not the slash after it.
    EXPECT_FALSE(orders::liesBelow(rootPath(QStringLiteral("Auftraege2/x")), root));
    // A dangling link may point anywhere once its target appears: refused, itself and below it.
    QFile::link(rootPath(QStringLiteral("draussen/fehlt")), root + QStringLiteral("/PC12/tot.kvp"));
    EXPECT_FALSE(orders::liesBelow(root + QStringLiteral("/PC12/tot.kvp"), root));
    // x does not exist, so the climb moves up to tot.kvp and stops at the link.
    EXPECT_FALSE(orders::liesBelow(root + QStringLiteral("/PC12/tot.kvp/x"), root));
}

}  // namespace

#include "platform/os/NormalisedPath.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using NormalisedPathTest = KelvanaTest;

TEST_F(NormalisedPathTest, StepsAndFolderLinksResolveAsTheKernelResolvesThem)
{
    const QString part = QString::fromUtf8("Zahnrad Ä 1.par");
    ASSERT_TRUE(QDir(root()).mkpath(QStringLiteral("Unter/Tief")));
    writeRootFile(part, {});
    // Verweis reaches Unter/Tief: its ".." is Unter, not the root its text suggests.
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("Unter/Tief")), rootPath(QStringLiteral("Verweis"))));
    ASSERT_TRUE(QFile::link(rootPath(part), rootPath(QStringLiteral("Zweitname.par"))));
    const QString real = QFileInfo(root()).canonicalFilePath();
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {rootPath(part), real + u'/' + part},
        {rootPath(QStringLiteral("Unter/../") + part), real + u'/' + part},
        {rootPath(QStringLiteral("./") + part), real + u'/' + part},
        {root() + QStringLiteral("//Unter/./Tief/") + part, real + QStringLiteral("/Unter/Tief/") + part},
        {rootPath(QStringLiteral("Verweis/Welle.par")), real + QStringLiteral("/Unter/Tief/Welle.par")},
        {rootPath(QStringLiteral("Verweis/../WELLE.par")), real + QStringLiteral("/Unter/WELLE.par")},
        {rootPath(QStringLiteral("Verweis/..")), real + QStringLiteral("/Unter")},
        // Below the deepest folder that exists the steps are cleaned as text.
        {rootPath(QStringLiteral("fehlt/../neu/./a.par")), real + QStringLiteral("/neu/a.par")},
        {rootPath(QStringLiteral("Verweis/fehlt/../b.par")), real + QStringLiteral("/Unter/Tief/b.par")},
        // The last name is a file of its own name, also where it is a link.
        {rootPath(QStringLiteral("Zweitname.par")), real + QStringLiteral("/Zweitname.par")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(os::normalisedPath(c.path), c.expected) << c.path.toStdString();
}

}  // namespace

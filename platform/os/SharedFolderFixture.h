#pragma once
// The fixture of the door's tests: a shared folder and, beside it, a folder outside with
// two files that nothing done in the shared folder may touch.

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class SharedFolderFixture : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        shared = rootPath(QStringLiteral("shared"));
        outside = rootPath(QStringLiteral("outside"));
        QDir().mkpath(shared);
        write(outside + QStringLiteral("/keep.txt"), "draussen");
        write(outside + QStringLiteral("/inner/keep.txt"), "draussen");
    }
    // Writes bytes to a new file at path, its folders made first.
    static void write(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A path below the shared folder.
    QString in(const QString& relative) const { return shared + QLatin1Char('/') + relative; }

    QString shared;
    QString outside;
};

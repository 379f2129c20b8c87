#pragma once
// Test helper: compares a written file byte for byte with a golden file of testdata; on a
// difference the written bytes are kept beside the build as <name>.actual for review. The
// test's temporary root, where it occurs in the file, is compared as "/ROOT".

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline ::testing::AssertionResult matchesGolden(const QString& writtenPath, const QString& goldenName,
                                                const QString& root)
{
    QFile written(writtenPath);
    if (!written.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "not written: " << writtenPath.toStdString();
    const QByteArray actual = written.readAll().replace(root.toLocal8Bit(), "/ROOT");
    QFile golden(QStringLiteral(KELVANA_ORDERS_TESTDATA "/") + goldenName);
    if (golden.open(QIODevice::ReadOnly) && golden.readAll() == actual)
        return ::testing::AssertionSuccess();
    QFile keep(qEnvironmentVariable("KELVANA_BUILD_DIR", QStringLiteral(".")) + QLatin1Char('/') + goldenName
               + QStringLiteral(".actual"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(actual);
    return ::testing::AssertionFailure() << goldenName.toStdString() << " differs; written to " << keep.fileName().toStdString();
}

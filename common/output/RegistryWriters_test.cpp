/*
 * Checks how registry keys are created and values written, by calling the writers and reading the
 * result back through os::Registry on the same hive. A key has to exist before a value can go into
 * it, so the tests create the key first or expect the write to fail. The status codes and the
 * stored content are checked together, because a refused write must also leave nothing behind.
 */
#include "common/output/RegistryWriters.h"

#include "platform/os/Folders.h"
#include "platform/os/SharedFolders.h"
#include "testing/core/KelvanaTest.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

const QString kTiffKey = QStringLiteral("Software\\HSM\\Generic\\Settings");

class RegistryWritersTest : public KelvanaTest {};

TEST_F(RegistryWritersTest, KeyIsCreatedThenOpenedAndRefusedWhereTheHiveCannotBeWritten)
{
    EXPECT_EQ(output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey), 1);
    // The status tells a new key (1) from one that was already there (2); 0 stands for failure, as
    // the blocked hive below shows.
    EXPECT_EQ(output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey), 2);

    // A plain file takes the place of the machine hive's folder, so nothing can be created beneath
    // it. These steps are assertions because the expected 0 would prove nothing if the blocker
    // were not in place.
    ASSERT_TRUE(os::removeUnder(os::machineConfigFolder(), root()));
    QFile blocker(os::machineConfigFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_EQ(output::RegKeyCreate(os::Hive::LocalMachine, kTiffKey), 0);
}

TEST_F(RegistryWritersTest, TextsAndNumbersAreWrittenOtherKindsAreRefused)
{
    os::Registry user(os::Hive::CurrentUser);
    ASSERT_EQ(output::RegKeyCreate(os::Hive::CurrentUser, kTiffKey), 1);
    struct Case {
        const char* name;
        QVariant value;
        int32_t status;
        std::optional<os::RegistryValue> stored;
    };
    // Texts, even empty ones, and integers are stored; a bool, a double, a date and an invalid
    // variant are refused. A negative number keeps its 32-bit pattern: the short -1 is widened to
    // int and read back as 0xFFFFFFFF.
    const Case cases[] = {
        {"Empty", QString(), output::kRegSuccess, os::RegistryValue(QString())},
        {"Folder", QStringLiteral("/tmp/tiff"), output::kRegSuccess, os::RegistryValue(QStringLiteral("/tmp/tiff"))},
        {"Zero", QVariant(0), output::kRegSuccess, os::RegistryValue(quint32(0))},
        {"Short", QVariant::fromValue<short>(-1), output::kRegSuccess, os::RegistryValue(quint32(0xFFFFFFFF))},
        {"Flag", QVariant(true), output::kRegInvalidParameter, std::nullopt},
        {"Scale", QVariant(0.5), output::kRegInvalidParameter, std::nullopt},
        {"Day", QVariant(QDate(2026, 1, 1)), output::kRegInvalidParameter, std::nullopt},
        {"Nothing", QVariant(), output::kRegInvalidParameter, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(output::RegValueSet(os::Hive::CurrentUser, kTiffKey, name, c.value), c.status);
        // For a refused kind the expected value is nullopt, so the name must not exist at all.
        EXPECT_EQ(user.value(kTiffKey, name), c.stored);
    }
    EXPECT_EQ(output::RegValueSet(os::Hive::CurrentUser, QStringLiteral("Software\\Missing"), QStringLiteral("A"),
                                  QStringLiteral("x")),
              output::kRegKeyNotFound);
    // The failed write must not create the key as a side effect.
    EXPECT_FALSE(user.keyExists(QStringLiteral("Software\\Missing")));
}

TEST_F(RegistryWritersTest, PdfWriterValueNeedsItsKey)
{
    EXPECT_FALSE(output::SetPdfWriterValue(QStringLiteral("PDFFileName"), QStringLiteral("/tmp/Welle.pdf")));
    output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    EXPECT_TRUE(output::SetPdfWriterValue(QStringLiteral("PDFFileName"), QStringLiteral("/tmp/Welle.pdf")));
    // The lower-case name finds the value written as PDFFileName, so value names compare without
    // regard to letter case.
    EXPECT_EQ(os::Registry(os::Hive::CurrentUser).stringValue(output::kPdfWriterKey, QStringLiteral("pdffilename")),
              QStringLiteral("/tmp/Welle.pdf"));
}

}  // namespace

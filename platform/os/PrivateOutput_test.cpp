#include "platform/os/PrivateOutput.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

class PrivateOutputTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        shared = rootPath(QStringLiteral("projekt"));
        outside = rootPath(QStringLiteral("privat"));
        QDir().mkpath(shared);
        QDir().mkpath(outside);
        write(outside + QStringLiteral("/profile"), "eigen");
        write(in(QStringLiteral("alt.pdf")), "alt");
        QFile::link(outside + QStringLiteral("/profile"), in(QStringLiteral("zum-profil.pdf")));
        QFile::link(outside + QStringLiteral("/neu"), in(QStringLiteral("tot.pdf")));
        ASSERT_EQ(::mkfifo(QFile::encodeName(in(QStringLiteral("rohr.pdf"))).constData(), 0600), 0);
        QDir().mkpath(in(QStringLiteral("ordner.pdf")));
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    }
    QString in(const QString& name) const { return shared + QLatin1Char('/') + name; }

    QString shared;
    QString outside;
};

TEST_F(PrivateOutputTest, PlacesWhatWasWrittenWithoutFollowingOrReplacingWhatItMustNot)
{
    struct Case {
        const char* name;
        os::Placement how;
        os::PlaceOutcome expected;
        QByteArray after;  // what the name holds afterwards, read through links
    };
    const Case cases[] = {
        {"neu.pdf", os::Placement::Replace, os::PlaceOutcome::Done, "ausgabe"},
        {"alt.pdf", os::Placement::Replace, os::PlaceOutcome::Done, "ausgabe"},
        {"neu.pdf", os::Placement::Exclusive, os::PlaceOutcome::Done, "ausgabe"},
        {"alt.pdf", os::Placement::Exclusive, os::PlaceOutcome::Taken, "alt"},
        {"zum-profil.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "eigen"},
        {"tot.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "<fehlt>"},
        {"tot.pdf", os::Placement::Exclusive, os::PlaceOutcome::Refused, "<fehlt>"},
        {"rohr.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, ""},
        {"ordner.pdf", os::Placement::Replace, os::PlaceOutcome::Refused, "<fehlt>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(in(QStringLiteral("neu.pdf")));
        write(in(QStringLiteral("alt.pdf")), "alt");
        const os::PrivateOutput output(QString::fromLatin1(c.name));
        ASSERT_FALSE(output.path().isEmpty());
        EXPECT_EQ(QFileInfo(QFileInfo(output.path()).absolutePath()).permissions() & 0077, 0);
        write(output.path(), "ausgabe");
        EXPECT_EQ(output.placeAt(in(QString::fromLatin1(c.name)), c.how), c.expected);
        if (QString::fromLatin1(c.name) != QLatin1String("rohr.pdf")) {
            EXPECT_EQ(contents(in(QString::fromLatin1(c.name))), c.after);
        }
        EXPECT_EQ(contents(outside + QStringLiteral("/profile")), "eigen");
        EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"profile"});
        EXPECT_TRUE(QFileInfo(in(QStringLiteral("tot.pdf"))).isSymLink());
    }
}

TEST_F(PrivateOutputTest, AWriterThatLeftNothingIsNotWrittenAndThePrivateCopyGoesWithTheObject)
{
    QString privatePath;
    {
        const os::PrivateOutput output(QStringLiteral("neu.pdf"));
        privatePath = output.path();
        EXPECT_EQ(output.placeAt(in(QStringLiteral("neu.pdf")), os::Placement::Replace), os::PlaceOutcome::NotWritten);
        write(privatePath, "ausgabe");
        EXPECT_EQ(output.placeAt(rootPath(QStringLiteral("fehlt/neu.pdf")), os::Placement::Replace),
                  os::PlaceOutcome::Failed);
    }
    EXPECT_FALSE(QFileInfo::exists(privatePath));
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("neu.pdf"))));
}

}  // namespace

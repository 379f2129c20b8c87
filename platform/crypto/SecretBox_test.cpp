/*
 * Checks sealing and key files together: the keys are made by createKeyFile() and read back, so
 * sealing runs on real files below the test's root. The key file tests cover the permission bits,
 * the refusal to overwrite, the error numbers 53 and 75, and paths that are no regular file.
 */
#include "platform/crypto/KeyFile.h"
#include "platform/crypto/SecretBox.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

#include <sys/stat.h>

namespace {

class SecretBoxTest : public KelvanaTest {
protected:
    QByteArray newKey(const QString& name)
    {
        crypto::createKeyFile(rootPath(name));
        return crypto::readKeyFile(rootPath(name)).key;
    }
};

TEST_F(SecretBoxTest, SealedTextOpensOnlyUnderItsKeyAndUnchanged)
{
    const QByteArray key = newKey("a.key");
    const QByteArray otherKey = newKey("b.key");
    for (const QString& clear : {QString(), QStringLiteral("x"), QStringLiteral("Päßwort mit 16 Z")}) {
        const QString sealed = crypto::seal(clear, key);
        EXPECT_TRUE(crypto::isSealed(sealed));
        // The empty text is contained in any string and "x" may turn up in the base64 by chance;
        // the long text has spaces and umlauts, which base64 cannot contain.
        if (clear.size() > 4) {
            EXPECT_FALSE(sealed.contains(clear));
        }
        EXPECT_NE(sealed, crypto::seal(clear, key)) << "each seal takes a fresh nonce";
        EXPECT_EQ(crypto::unseal(sealed, key), clear);
        EXPECT_THROW(crypto::unseal(sealed, otherKey), runtime::Error);

        QByteArray box = QByteArray::fromBase64(sealed.mid(5).toLatin1());
        // One flipped bit in the last byte must be enough. For the empty text the box is nonce and
        // tag alone, so there the flip hits the tag instead of the ciphertext.
        box[box.size() - 1] = char(box.at(box.size() - 1) ^ 1);
        const QString tampered = "kvs1:" + QString::fromLatin1(box.toBase64());
        EXPECT_THROW(crypto::unseal(tampered, key), runtime::Error);
    }
    // Each text fails at another step: no prefix, nothing after the prefix, and characters that
    // are not base64.
    for (const QString& notSealed : {QStringLiteral("geheim"), QStringLiteral("kvs1:"), QStringLiteral("kvs1:@@@")})
        EXPECT_THROW(crypto::unseal(notSealed, key), runtime::Error) << notSealed.toStdString();
    EXPECT_FALSE(crypto::isSealed(QStringLiteral("kvs2:abc")));
}

TEST_F(SecretBoxTest, KeyFileIsNewOwnerAndGroupOnlyAndChecked)
{
    const QString path = rootPath("db.kvdb.key");
    // Under this umask a mode given at creation would shrink from 0640 to 0600, so finding 0640
    // below proves that it is set explicitly. The umask belongs to the whole process and is put
    // back before the first assertion can leave the test.
    const mode_t previous = ::umask(0077);
    crypto::createKeyFile(path);
    ::umask(previous);

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    const crypto::KeyFileContents read = crypto::readKeyFile(path);
    EXPECT_EQ(read.mode, 0640u);
    EXPECT_FALSE(crypto::openToOtherAccounts(read.mode));
    EXPECT_THROW(crypto::createKeyFile(path), runtime::Error);
    EXPECT_EQ(crypto::readKeyFile(path).key, read.key) << "a refused create leaves the key as it was";

    try {
        crypto::readKeyFile(rootPath("fehlt.key"));
        FAIL() << "a missing key file must fail";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), 53);
    }
    // Seven bytes instead of 32: the file can be read, but its size rules it out as a key.
    QFile shortFile(rootPath("kurz.key"));
    ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
    shortFile.write("zu kurz");
    shortFile.close();
    EXPECT_THROW(crypto::readKeyFile(rootPath("kurz.key")), runtime::Error);
}

// The owner and the group may read the key; only the owner may write it.
TEST_F(SecretBoxTest, AKeyFileIsOpenToOtherAccountsByAnyBitOfTheOthersOrTheGroupsWrite)
{
    struct Case {
        unsigned mode;
        bool open;
    };
    // The mask is 0027, the others' three bits and the group's write bit: 0750 & 0027 is 0 and
    // passes, while 0620 & 0027 leaves 0020 and counts as open.
    for (const Case& c : {Case{0600, false}, Case{0640, false}, Case{0440, false}, Case{0750, false},
                          Case{0644, true}, Case{0604, true}, Case{0642, true}, Case{0641, true}, Case{0660, true},
                          Case{0620, true}, Case{0666, true}})
        EXPECT_EQ(crypto::openToOtherAccounts(c.mode), c.open) << std::oct << c.mode;
}

TEST_F(SecretBoxTest, AKeyFileThatIsAFifoADeviceOrALinkIsRefusedWithoutWaiting)
{
    const QString key = rootPath("echt.key");
    crypto::createKeyFile(key);
    const QString fifo = rootPath("rohr.key");
    // Opening a fifo for reading normally blocks until a writer comes, so a reader that did not
    // refuse it would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, rootPath("zum-rohr.key")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), rootPath("null.key")));
    // The target is a valid key, so a refusal can come only from the link itself.
    ASSERT_TRUE(QFile::link(key, rootPath("zum-schluessel.key")));
    for (const char* name : {"rohr.key", "zum-rohr.key", "null.key", "zum-schluessel.key"}) {
        try {
            crypto::readKeyFile(rootPath(name));
            ADD_FAILURE() << name << " must be refused";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), 75) << name;
        }
    }
}

TEST_F(SecretBoxTest, RandomTextHasTheLengthAndVaries)
{
    const QString first = crypto::randomText(16);
    EXPECT_EQ(first.size(), 16);
    for (QChar ch : first)
        EXPECT_TRUE(ch.isLetterOrNumber());
    EXPECT_NE(first, crypto::randomText(16));
}

}  // namespace

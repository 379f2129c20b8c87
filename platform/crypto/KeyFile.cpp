#include "platform/crypto/KeyFile.h"

#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"

#include <QFile>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crypto {

namespace {

// Error numbers of a missing file and of a file that cannot be written or read as a key.
constexpr int kFileNotFoundNumber = 53;
constexpr int kFileAccessNumber = 75;
const QString kSource = QStringLiteral("Schlüsseldatei");

runtime::Error keyFileError(int number, const QString& what, const QString& path)
{
    return runtime::Error(number, kSource, what + QStringLiteral(": ") + path);
}

}  // namespace

void createKeyFile(const QString& path)
{
    if (sodium_init() < 0)
        throw keyFileError(kFileAccessNumber, QStringLiteral("Zufallsquelle nicht verfügbar"), path);
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0640);
    if (fd < 0) {
        sodium_memzero(key, sizeof key);
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht angelegt werden"), path);
    }
    // The mode of open() is narrowed by the umask; the group must still read the key.
    const bool written = ::fchmod(fd, 0640) == 0 && ::write(fd, key, sizeof key) == ssize_t(sizeof key);
    sodium_memzero(key, sizeof key);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(native.constData());
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht geschrieben werden"), path);
    }
}

KeyFileContents readKeyFile(const QString& path)
{
    // A fifo, a device or a link there is refused at once: opening one could wait for ever.
    const os::FileBytes read = os::readRegularFile(path, crypto_secretbox_KEYBYTES);
    switch (read.outcome) {
    case os::ReadOutcome::Done:
        break;
    case os::ReadOutcome::Missing:
        throw keyFileError(kFileNotFoundNumber, QStringLiteral("Schlüsseldatei fehlt"), path);
    case os::ReadOutcome::TooLong:
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei ist beschädigt"), path);
    default:
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht gelesen werden"), path);
    }
    if (read.bytes.size() != qsizetype(crypto_secretbox_KEYBYTES))
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei ist beschädigt"), path);
    return {read.bytes, read.mode};
}

bool openToOtherAccounts(unsigned mode)
{
    return (mode & (S_IRWXO | S_IWGRP)) != 0;
}

}  // namespace crypto

#include "platform/crypto/KeyFile.h"

#include "platform/os/NewFile.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sodium.h>
#include <sys/stat.h>

namespace crypto {

namespace {

// Error numbers of a missing file and of a file that cannot be written or read as a key.
constexpr int kFileNotFoundNumber = 53;
constexpr int kFileAccessNumber = 75;
const QString kSource = QStringLiteral("Schlüsseldatei");

// The key file's failure: what happened to path, and why the system refused (an errno; 0 for none).
runtime::Error keyFileError(int number, const QString& what, const QString& path, int error = 0)
{
    return runtime::systemError(number, kSource, what + QStringLiteral(": ") + path, error);
}

}  // namespace

void createKeyFile(const QString& path)
{
    if (sodium_init() < 0)
        throw keyFileError(kFileAccessNumber, QStringLiteral("Zufallsquelle nicht verfügbar"), path);
    const QFileInfo target(path);
    const os::OpenFolder folder = os::OpenFolder::openRoot(target.absolutePath());
    const QByteArray name = QFile::encodeName(target.fileName());
    os::NewFile file = folder.newFileFor(target.fileName());
    if (!file.isOpen())
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht angelegt werden"), path,
                           folder.isOpen() ? file.error() : folder.error());
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    // Readable by the group once written: the mode is set, not narrowed by the umask.
    const bool filled = file.write(QByteArrayView(key, sizeof key));
    const bool written = filled && ::fchmod(file.fd(), 0640) == 0;
    const int writeError = written ? 0 : filled ? errno : file.error();
    sodium_memzero(key, sizeof key);
    const os::WriteOutcome placed = written ? file.place(name, {.naming = os::Naming::NoReplace}) : os::WriteOutcome::Failed;
    if (placed == os::WriteOutcome::Taken)
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht angelegt werden"), path);
    if (placed != os::WriteOutcome::Done)
        throw keyFileError(kFileAccessNumber, QStringLiteral("Schlüsseldatei kann nicht geschrieben werden"), path,
                           written ? file.error() : writeError);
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

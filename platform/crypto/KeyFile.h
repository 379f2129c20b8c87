#pragma once
// A key file: the secret key of a sealed text, kept in a file of its own that only its
// owner and group can read.

#include <QByteArray>
#include <QString>

namespace crypto {

// Writes a new random key to path, readable and writable by the owner and readable by
// the group only (0640); an existing file is refused. Throws runtime::Error.
void createKeyFile(const QString& path);
// The key of a key file. A missing file, one that cannot be read or one of the wrong
// size throws runtime::Error.
QByteArray readKeyFile(const QString& path);

}  // namespace crypto

#pragma once
// A key file: the secret key of a sealed text, kept in a file of its own that only its
// owner and group can read.

#include <QByteArray>
#include <QString>

namespace crypto {

// Writes a new random key to path, readable and writable by the owner and readable by
// the group only (0640); an existing file is refused. Throws runtime::Error.
void createKeyFile(const QString& path);
// What a key file holds, as read.
struct KeyFileContents {
    QByteArray key;
    unsigned mode = 0;  // the file's permission bits
};

// The key of a key file and its mode. A missing file, one that cannot be read or one of
// the wrong size throws runtime::Error.
KeyFileContents readKeyFile(const QString& path);
// Whether a key file of that mode lies open to other accounts than its owner and group
// (any permission bit of the others) or writable by its group.
bool openToOtherAccounts(unsigned mode);

}  // namespace crypto

#pragma once
// Sealing short texts with a secret key (authenticated encryption). A sealed text is
// "kvs1:" followed by the base64 of a fresh nonce and the ciphertext; any other text is
// a clear text.

#include <QByteArray>
#include <QString>

namespace crypto {

// True when text has the form of a sealed text.
bool isSealed(const QString& text);
// The sealed form of clear under key (a key of a key file); a new nonce each time.
QString seal(const QString& clear, const QByteArray& key);
// The clear text of a sealed text. A text that is not sealed, was sealed under another
// key or was changed throws runtime::Error.
QString unseal(const QString& sealed, const QByteArray& key);
// A random text of length characters from letters and digits.
QString randomText(int length);
// A random text of length characters, each drawn uniformly from alphabet (not empty).
QString randomText(int length, const QString& alphabet);

}  // namespace crypto

/*
 * Turns short texts into authenticated ciphertext under a secret key and back, and draws random
 * texts from the same library. What seal() lays out, the prefix and then the base64 of nonce, tag
 * and ciphertext, unseal() takes apart in the same order, so the two must change together. Failed
 * checks leave as runtime::Error.
 */
#include "platform/crypto/SecretBox.h"

#include "platform/runtime/Error.h"

#include <sodium.h>

namespace crypto {

namespace {

const QString kSealedPrefix = QStringLiteral("kvs1:");
// Error number of a sealed text that cannot be opened.
constexpr int kUnsealNumber = 5;

void requireSodium()
{
    // Can be asked before each use: sodium_init() returns 1 when the library is already set up,
    // and a negative value when it cannot be used.
    if (sodium_init() < 0)
        throw runtime::Error(kUnsealNumber, QStringLiteral("Versiegelung"), QStringLiteral("Zufallsquelle nicht verfügbar"));
}

void requireKey(const QByteArray& key)
{
    // libsodium gets a bare pointer and reads 32 bytes from it; a shorter key would be read past
    // its end.
    if (key.size() != qsizetype(crypto_secretbox_KEYBYTES))
        throw runtime::Error(kUnsealNumber, QStringLiteral("Versiegelung"), QStringLiteral("Ungültiger Schlüssel"));
}

}  // namespace

bool isSealed(const QString& text)
{
    return text.startsWith(kSealedPrefix);
}

QString seal(const QString& clear, const QByteArray& key)
{
    requireSodium();
    requireKey(key);
    const QByteArray message = clear.toUtf8();
    // 24 bytes of nonce, 16 of tag, then the message's own length: "x" makes 41 bytes, which
    // become 56 characters of base64.
    QByteArray box(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce,
                          reinterpret_cast<const unsigned char*>(key.constData()));
    return kSealedPrefix + QString::fromLatin1(box.toBase64());
}

QString unseal(const QString& sealed, const QByteArray& key)
{
    requireSodium();
    requireKey(key);
    const auto failed = [] {
        return runtime::Error(kUnsealNumber, QStringLiteral("Versiegelung"),
                              QStringLiteral("Der versiegelte Wert kann mit diesem Schlüssel nicht geöffnet werden"));
    };
    if (!isSealed(sealed))
        throw failed();
    const QByteArray::FromBase64Result result = QByteArray::fromBase64Encoding(
        sealed.mid(kSealedPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Below 40 bytes the message size computed next would be negative. The bare prefix decodes to
    // nothing and ends here.
    if (!result || result.decoded.size() < overhead)
        throw failed();
    const QByteArray* decoded = &result.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded->constData());
    QByteArray message(decoded->size() - overhead, '\0');
    // A wrong key and a changed byte both fail the tag check, and give the same error.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(decoded->size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(key.constData())) != 0)
        throw failed();
    return QString::fromUtf8(message);
}

QString randomText(int length)
{
    // 57 characters: I, O, l, 0 and 1 are left out.
    static const QString alphabet = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    return randomText(length, alphabet);
}

QString randomText(int length, const QString& alphabet)
{
    requireSodium();
    QString text;
    text.reserve(length);
    // randombytes_uniform() avoids the bias that a plain remainder would give the first characters
    // of the alphabet.
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(qsizetype(randombytes_uniform(uint32_t(alphabet.size())))));
    return text;
}

}  // namespace crypto

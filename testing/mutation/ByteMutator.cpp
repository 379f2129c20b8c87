#include "testing/mutation/ByteMutator.h"

#include <QtEndian>

#include <array>

namespace mutation {

namespace {

// The values a damaged count or size field takes most often in practice.
constexpr std::array<quint32, 8> kHugeValues = {0xFFFFFFFFu, 0xFFFFFFFEu, 0x7FFFFFFFu, 0x80000000u,
                                                0x00FFFFFFu, 0x10000000u, 0x00010000u, 0u};

}  // namespace

ByteMutator::ByteMutator(unsigned seed) : random_(seed)
{
    tokens_ = {QByteArray("\0", 1), QByteArray("\xff\xfe"), QByteArray("\x81\x8d\x8f\x90\x9d"), QByteArray("\r"),
               QByteArray("\n"), QByteArray("\r\n"), QByteArray(100000, 'A')};
}

void ByteMutator::addToken(const QByteArray& token)
{
    tokens_.append(token);
}

quint32 ByteMutator::below(quint32 bound)
{
    return bound == 0 ? 0 : std::uniform_int_distribution<quint32>(0, bound - 1)(random_);
}

QByteArray ByteMutator::mutate(const QByteArray& base)
{
    QByteArray bytes = base;
    const quint32 steps = 1 + below(4);
    for (quint32 i = 0; i < steps; ++i)
        mutateOnce(bytes);
    return bytes;
}

void ByteMutator::mutateOnce(QByteArray& bytes)
{
    const auto size = static_cast<quint32>(bytes.size());
    const auto at = [&] { return static_cast<qsizetype>(below(size)); };
    switch (below(8)) {
    case 0:  // flip one bit
        if (size > 0)
            bytes[at()] = static_cast<char>(bytes[at()] ^ (1 << below(8)));
        break;
    case 1:  // a random byte
        if (size > 0)
            bytes[at()] = static_cast<char>(below(256));
        break;
    case 2:  // truncation
        bytes.truncate(at());
        break;
    case 3:  // a huge or zero count or size, aligned as the binary formats store them
        if (size >= 4)
            putLittleEndian32(bytes, static_cast<qsizetype>(below(size / 4) * 4), kHugeValues[below(kHugeValues.size())]);
        break;
    case 4:  // a piece cut out
        if (size > 0) {
            const qsizetype from = at();
            bytes.remove(from, below(static_cast<quint32>(bytes.size() - from)) % 512 + 1);
        }
        break;
    case 5:  // a piece repeated in place
        if (size > 0) {
            const qsizetype from = at();
            const QByteArray piece = bytes.mid(from, below(512) + 1);
            bytes.insert(from, piece);
        }
        break;
    case 6:  // a piece copied over another place (a sector or record in the wrong spot)
        if (size > 1) {
            const QByteArray piece = bytes.mid(at(), below(512) + 1);
            const qsizetype to = at();
            bytes.replace(to, std::min(piece.size(), bytes.size() - to), piece);
        }
        break;
    default:  // a token inserted
        bytes.insert(size > 0 ? at() : 0, tokens_[below(static_cast<quint32>(tokens_.size()))]);
        break;
    }
}

void putLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

}  // namespace mutation

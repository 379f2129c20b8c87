#pragma once
// Seeded mutations of an input's bytes, as a damaged or hostile file from outside would
// bring them: flipped bits and bytes, truncation, cut and repeated pieces, 32-bit fields
// set to huge or negative counts and sizes, and inserted tokens of the text formats
// (field and line separators, stray and Windows-1252 bytes, NULs, very long runs).

#include <QByteArray>
#include <QList>

#include <random>

namespace mutation {

class ByteMutator {
public:
    // A mutator whose sequence of outputs depends only on seed.
    explicit ByteMutator(unsigned seed);

    // Adds a token that the insertions may place anywhere (for text formats).
    void addToken(const QByteArray& token);

    // A copy of base with one to four mutations applied.
    QByteArray mutate(const QByteArray& base);

    // A random number in [0, bound).
    quint32 below(quint32 bound);

private:
    void mutateOnce(QByteArray& bytes);

    std::mt19937 random_;
    QList<QByteArray> tokens_;
};

// Writes value as a 32-bit little-endian number at offset (inside bytes).
void putLittleEndian32(QByteArray& bytes, qsizetype offset, quint32 value);

}  // namespace mutation

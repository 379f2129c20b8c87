/*
 * Gives each kind of database failure the error number that the runtime's error carries, with one
 * source name for all of them.
 */
#include "platform/db/Error.h"

namespace db {

Error::Error(Kind kind, const QString& description)
    : runtime::Error(numberOf(kind), driverSource(), description), kind_(kind)
{
}

QString Error::driverSource()
{
    return QStringLiteral("Kelvana-Datenbanktreiber");
}

int Error::numberOf(Kind kind)
{
    // The general failure code of the database provider, as a signed 32-bit number.
    constexpr int generalFailure = static_cast<int>(0x80004005u);
    switch (kind) {
    case Kind::General:
    case Kind::DuplicateKey:
    case Kind::FileMissing:
    case Kind::NotADatabase:
        // These four kinds share a number, so kind() has to tell them apart.
        return generalFailure;
    case Kind::Locked:
        return 3260;
    case Kind::RowChanged:
        return 3197;
    case Kind::NoSuchTable:
        // Above the range of int, so the cast makes it negative: -2147217865.
        return static_cast<int>(0x80040E37u);
    case Kind::NoSuchField:
        return 3265;
    case Kind::NoCurrentRow:
        return 3021;
    case Kind::InvalidNull:
        return 94;
    case Kind::TypeMismatch:
        return 13;
    case Kind::NotUpdatable:
        return 3251;
    case Kind::BadCriteria:
        return 3001;
    case Kind::Closed:
        return 3704;
    }
    // Reached just by a value that has no case above.
    return generalFailure;
}

}  // namespace db

#pragma once
// The functions a C++ file defines, named as the compiler's symbols name them: the
// namespaces and classes around the definition and the qualifier it is written with, no
// parameters, no template arguments, an anonymous namespace left out. A lambda or a local
// class belongs to the function it stands in. The guards name the function a form stands in
// by it, and a symbol of an object file is traced back to its definition by it.

#include "testing/sourceguard/CppTokens.h"

#include <QList>
#include <QString>

namespace sourceguard {

// The body of a function defined in a file: its name and the tokens of its braces.
struct FunctionBody {
    QString name;      // "os::FileLock::acquire", "operator()", "(anonymous)::helper" as "helper"
    qsizetype open;    // the token of its "{"
    qsizetype close;   // the token of its "}"
};

// The bodies of the functions that tokens define, in the order of the code.
QList<FunctionBody> functionBodies(const QList<Token>& tokens);

// The name of the function whose body holds the token at, or kFileScope outside every function.
QString functionAt(const QList<FunctionBody>& bodies, qsizetype at);

// How a form outside every function (a namespace's initialiser) names its place.
inline constexpr char kFileScope[] = "(file scope)";

// The function a demangled symbol lies in, named as functionBodies names a definition:
// "bool os::(anonymous namespace)::check<int>(int) [clone .isra.0]" is "os::check",
// "os::Log::add(QString const&)::{lambda()#1}::operator()() const" is "os::Log::add".
QString symbolFunction(const QString& demangled);

// Whether the definition named defined is the function named symbol: the same name, or
// symbol's name written with fewer qualifiers (a definition under "using namespace").
bool sameFunction(const QString& defined, const QString& symbol);

}  // namespace sourceguard

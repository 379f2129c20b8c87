#pragma once
// What the compiler made of the sources: the object files of a build and the symbols from
// outside that each references, told by the function (or data) of the object whose code
// references them. A call is found there by what it resolved to, whatever its shape in the
// source. Read with binutils' nm and objdump, demangled; in a unity build one object holds
// several sources.

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace sourceguard {

// An object file of the build and the sources compiled into it.
struct BuiltObject {
    QString path;         // absolute
    QStringList sources;  // relative to the source folder, in the order compiled
};

// The objects named one a line in the list file (absolute, or relative to build), each with
// the sources of source it holds: a unity batch's sources as its batch file includes them,
// another object's source by its place below its target's folder of build.
QList<BuiltObject> builtObjects(const QString& listFile, const QDir& build, const QDir& source, QString& error);

// A symbol from outside that an object references, with the symbol of the object whose code
// or data references it, both demangled ("QFile::rename(QString const&)").
struct SymbolUse {
    QString symbol;
    QString user;
};

// What an object references from outside that a guard looks for, and the functions it
// defines out of line (demangled), those the compiler did not put into their callers.
struct ObjectReferences {
    QList<SymbolUse> uses;
    QStringList functions;
};

// The uses of the symbols from outside that wanted picks in each of objects, with the
// functions of those objects that use any (an object that uses none has nothing); error
// tells a tool that failed.
QList<ObjectReferences> referencedSymbols(const QStringList& objects, const std::function<bool(const QString&)>& wanted,
                                          QString& error);

}  // namespace sourceguard

#pragma once
// CAD documents as other writers make them: written again by libgsf's own writer in sectors
// of another size (4096 bytes: a compound file of version 4), and every storage and stream
// of a compound file as libgsf reads it, to tell that a save kept them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace cadfiles {

// The compound file written again by libgsf's writer in sectors of sectorSize, every storage
// with its class id and every stream with its bytes; throws runtime::Error when libgsf cannot
// read or write it.
QByteArray inSectorsOf(const QByteArray& compound, unsigned sectorSize);
// Writes each of the files at paths again so, in place; throws runtime::Error when one fails.
void writeInSectorsOf(const QStringList& paths, unsigned sectorSize);
// The size of the sectors the compound file's header gives.
unsigned sectorSizeOf(const QByteArray& compound);

// Every storage ("path/", with its class id in hexadecimal) and stream ("path", with its
// bytes) of the compound file as libgsf reads it, by its path below the root; a stream
// libgsf cannot read whole is "<nicht lesbar>".
std::map<QString, QByteArray> compoundEntries(const QByteArray& compound);

}  // namespace cadfiles

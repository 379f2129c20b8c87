#pragma once
// Quandor's conversion of network paths into their local form, with its own report of
// a path it cannot convert (box in the show-and-log mode, event protocol).

#include <QString>

struct QuandorState;

namespace shell {

// The path over the local mount point of its share ("//srv/cad/a.par" -> "/mnt/cad/a.par");
// a path that does not begin with two separators comes back unchanged. A share that is
// not mounted is reported and the path comes back unconverted; a server or a share
// without anything after it is reported and gives the empty text.
QString UncToDrive(QuandorState& state, const QString& path);

}  // namespace shell

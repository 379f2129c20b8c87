#pragma once
// Whether the database registers a file, judged by the bytes of its path (a path names one
// file as the file system says).

#include <QString>

namespace db { class Connection; }

namespace records {

// Whether one of the document tables holds a row whose filename is path.
bool DocumentTableNamesPath(const db::Connection& connection, const QString& path);
// Whether the database registers the file at path: a row of a document table, an
// additional document of a document (marked for sending or not) or a TIFF document.
bool DatabaseRegistersFile(const db::Connection& connection, const QString& path);

}  // namespace records

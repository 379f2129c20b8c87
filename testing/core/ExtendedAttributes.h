#pragma once
// For tests: extended attributes of files by their paths, and an access ACL to set on a file
// or as a folder's default.

#include <QByteArray>
#include <QString>

// An access ACL as the kernel stores it in system.posix_acl_access (or, as a folder's
// default, system.posix_acl_default): owner rw, the user 4242 r, owning group r, mask rw,
// others nothing.
QByteArray accessAcl();

// The value of the attribute name of the file at path; empty when it has none.
QByteArray attribute(const QString& path, const char* name);

// Sets the attribute name of the file at path; false (errno telling why) when that failed.
bool setAttribute(const QString& path, const char* name, const QByteArray& value);

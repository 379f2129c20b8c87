#pragma once
// A name as the file system keeps it: bytes. The suite holds names as text, and text holds
// every name that is UTF-8; a name that is not (Latin-1 bytes that an unconverted archive
// left) has no text of its own: decoded, it would read as another name, and two such names
// as one. Such a name is told in a form that shows its bytes, never taken as a name.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace os {

// The text of a name's bytes; nullopt when they are not UTF-8.
std::optional<QString> nameText(QByteArrayView bytes);
// A form of a name's bytes for reports: what is UTF-8 in them as text, each other byte as
// "\xFC" ("x\xFC.par").
QString shownName(QByteArrayView bytes);

}  // namespace os

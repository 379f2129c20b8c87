#pragma once
// The template drawing of a path of structure characteristics, for every program that
// shows one: a drawing of the category "KV_Vorlage" registered at the path, or, failing
// that, deeper below it.

#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace attributes {

// The full file name of the template for the characteristics C onwards (one value per
// level, 1 to 5 of them), and in count the number of templates the successful step found:
// first those with every deeper characteristic empty text, then dropping the test of G,
// F, E and D in turn. "" and count 0 for no values, more than five, or nothing found
// (no query runs without values). A failed query throws its error, count then 0.
QString LookUpTemplateDrawing(const db::Connection& connection, const QStringList& characteristics, int& count);

}  // namespace attributes

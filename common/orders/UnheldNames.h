#pragma once
// Names that an order, a protocol or a list file cannot hold: the suite's text files are
// Windows-1252 with one entry a line, and a name written with a "?" in place of a character
// would name another file; nor can a document line carry a path that ends like the mark of
// a kept translation (DocumentLine.h). Every writer refuses such an order whole, with one
// box that names the name, before it writes (or, for a name it meets only while it writes,
// before anything is released or shown for checking).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace orders {

struct OrderContext;

// The first of names (the paths an order's document lines name) that no document line can
// carry; nothing when the lines carry all.
std::optional<QString> firstUnheldName(const QStringList& names);
// Tells in a box that the order is not written because its file cannot hold name, and why.
void ReportUnheldName(OrderContext& context, const QString& name);
// Whether the files hold every one of names; else tells the first as ReportUnheldName does.
bool NamesHeld(OrderContext& context, const QStringList& names);
// The bytes of a list file (a bill's text table) of program: lines in Windows-1252, each
// ended by CR LF. Throws runtime::Error "Dateiname oder -nummer falsch" (52), naming the
// line, for a line the code page cannot hold.
QByteArray listFileBytes(const QString& program, const QStringList& lines);

}  // namespace orders

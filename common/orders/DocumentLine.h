#pragma once
// A document line of an order file: "||" and the document's full path; where the finder
// sends a translation that already lies beside the document instead of translating it
// again, "<" + the translation's extension + ">" follows the path. Every reader of order
// files reads its documents here, and every writer makes them here: a path that the file's
// code page cannot hold gets no line (a "?" in its place would name another file), nor
// does one that ends like the mark ("Notiz<v2>" would be read as "Notiz" with a translation).

#include <QString>

#include <optional>

namespace orders {

struct DocumentLine {
    QString path;         // the document
    QString translation;  // the extension of the translation kept beside it; empty for none
};

// Whether line names a document: it begins "||".
bool isDocumentLine(const QString& line);
// What the document line names: the text after its first two characters, whatever they
// are, with a kept translation's mark at its end split off.
DocumentLine readDocumentLine(const QString& line);
// Whether path ends like the mark of a kept translation ("<" + an extension + ">").
bool endsLikeTranslationMark(const QString& path);
// The document line of path, with the translation of extension kept when one is given;
// nothing when readDocumentLine would not read the path and translation back as they are:
// a character outside Windows-1252, a line break, a path that ends like the mark.
std::optional<QString> documentLineOf(const QString& path, const QString& translation = {});
// The translation of path into extension that lies beside it: path with its last three
// characters replaced.
QString translationPathOf(const QString& path, const QString& extension);

}  // namespace orders

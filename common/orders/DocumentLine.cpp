/*
 * Turns a document path and an optional kept translation into one line of an order file and back.
 * The writer relies on the reader's own rules to refuse whatever would not read back unchanged.
 */
#include "common/orders/DocumentLine.h"

#include "platform/os/AnsiTextFile.h"

namespace orders {

namespace document_line {

    const QString kLineStart = QStringLiteral("||");

    // Whether text can be the extension of a kept translation ("stp", "x_t").
    bool isExtension(QStringView text)
    {
        // Keeps a path that ends in "<>" whole.
        if (text.isEmpty())
            return false;
        for (const QChar c : text)
            if (c == u'<' || c == u'>' || c == u'/' || c == u'\\' || c == u'.' || c.isSpace())
                return false;
        return true;
    }

}  // namespace document_line

bool isDocumentLine(const QString& line)
{
    return line.startsWith(document_line::kLineStart);
}

DocumentLine readDocumentLine(const QString& line)
{
    const QString rest = line.mid(2);
    // The mark stands at the end, so that a path that holds a "<" itself stays whole.
    const qsizetype open = rest.lastIndexOf(u'<');
    // A "<" at the very start is no mark, as it would leave an empty path.
    if (open > 0 && rest.endsWith(u'>')) {
        // For "/cad/Welle.par<stp>" the size is 19 and open is 14, so 3 characters from place 15
        // give "stp".
        const QStringView extension = QStringView(rest).mid(open + 1, rest.size() - open - 2);
        if (document_line::isExtension(extension))
            return {rest.left(open), extension.toString()};
    }
    return {rest, {}};
}

bool endsLikeTranslationMark(const QString& path)
{
    // Asks the reader itself, so both sides agree on what a mark is.
    return !readDocumentLine(document_line::kLineStart + path).translation.isEmpty();
}

std::optional<QString> documentLineOf(const QString& path, const QString& translation)
{
    if (!os::fitsOneLine(path) || endsLikeTranslationMark(path))
        return std::nullopt;
    if (translation.isEmpty())
        return document_line::kLineStart + path;
    if (!document_line::isExtension(translation) || !os::fitsOneLine(translation))
        return std::nullopt;
    return document_line::kLineStart + path + u'<' + translation + u'>';
}

QString translationPathOf(const QString& path, const QString& extension)
{
    // The dot stays, so the old extension must have three characters.
    return path.left(path.size() - 3) + extension;
}

}  // namespace orders

#include "common/orders/DocumentLine.h"

#include "testing/core/KelvanaTest.h"

namespace {

TEST(DocumentLineTest, APathAndTheTranslationItKeepsAreReadOffTheLineEnd)
{
    struct Case {
        QString line;
        QString path, translation;
    };
    const Case cases[] = {
        {QStringLiteral("||C:\\Teile\\Welle.par"), QStringLiteral("C:\\Teile\\Welle.par"), {}},
        {QStringLiteral("||/cad/Welle.par<stp>"), QStringLiteral("/cad/Welle.par"), QStringLiteral("stp")},
        {QStringLiteral("||/cad/Welle.par<x_t>"), QStringLiteral("/cad/Welle.par"), QStringLiteral("x_t")},
        // A "<" of the path itself, and marks that name no extension, stay in the path.
        {QStringLiteral("||/cad/a<b/Welle.par"), QStringLiteral("/cad/a<b/Welle.par"), {}},
        {QStringLiteral("||/cad/a<b/Welle.par<dxf>"), QStringLiteral("/cad/a<b/Welle.par"), QStringLiteral("dxf")},
        {QStringLiteral("||/cad/Welle.par<>"), QStringLiteral("/cad/Welle.par<>"), {}},
        {QStringLiteral("||/cad/Welle.par<st p>"), QStringLiteral("/cad/Welle.par<st p>"), {}},
        {QStringLiteral("||/cad/Welle<a/b>"), QStringLiteral("/cad/Welle<a/b>"), {}},
        {QStringLiteral("||"), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_TRUE(orders::isDocumentLine(c.line));
        const orders::DocumentLine read = orders::readDocumentLine(c.line);
        EXPECT_EQ(read.path, c.path);
        EXPECT_EQ(read.translation, c.translation);
        // What the writers write reads back the same.
        const orders::DocumentLine again =
            orders::readDocumentLine(orders::documentLineOf(read.path, read.translation).value());
        EXPECT_EQ(again.path, c.path);
        EXPECT_EQ(again.translation, c.translation);
    }
    EXPECT_FALSE(orders::isDocumentLine(QStringLiteral("| Welle | A |")));
    // A path the code page cannot hold, that a line break would cut, or that ends like the
    // mark (read back as another path with a translation) gets no line, with a translation
    // kept or not; nor does a translation the mark cannot carry.
    for (const QString& path : {QStringLiteral("/cad/Výkresy č 1/Welle.dft"), QStringLiteral("/cad/Rysunki ł/Welle.dft"),
                                QStringLiteral("/cad/a\nb/Welle.dft"), QStringLiteral("/K/Zusatz/Notiz<v2>"),
                                QStringLiteral("/K/Zusatz/Notiz<x_t>")}) {
        EXPECT_EQ(orders::documentLineOf(path), std::nullopt) << path.toStdString();
        EXPECT_EQ(orders::documentLineOf(path, QStringLiteral("stp")), std::nullopt) << path.toStdString();
    }
    for (const QString& translation : {QStringLiteral("s>p"), QStringLiteral("a.b"), QStringLiteral("č")})
        EXPECT_EQ(orders::documentLineOf(QStringLiteral("/cad/Welle.par"), translation), std::nullopt)
            << translation.toStdString();
    EXPECT_EQ(orders::documentLineOf(QStringLiteral("/cad/Größe €/Welle.dft")),
              std::optional<QString>(QStringLiteral("||/cad/Größe €/Welle.dft")));
    EXPECT_EQ(orders::translationPathOf(QStringLiteral("/cad/Welle.par"), QStringLiteral("x_t")), QStringLiteral("/cad/Welle.x_t"));
}

}  // namespace

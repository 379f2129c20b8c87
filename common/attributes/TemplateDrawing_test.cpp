/*
 * Checks the template lookup against rows written into DraftTabelle of a test database. The first
 * test fills the table once and runs several paths over it, which end at different steps of the
 * lookup or find nothing. The second covers a call without values, which must send no statement,
 * and a query that fails because the table is gone.
 */
#include "common/attributes/TemplateDrawing.h"

#include "testing/database/DatabaseTest.h"

namespace {

class TemplateDrawingTest : public DatabaseTest {
protected:
    // A drawing with its category and characteristics C to G (null: no value).
    void add(const char* path, const char* category, std::initializer_list<const char*> levels)
    {
        QVariantList values{QString::fromUtf8(path), QString::fromUtf8(category)};
        for (const char* level : levels)
            values << (level ? QVariant(QString::fromUtf8(level)) : QVariant());
        // DokuBez and filename share ?1, so seven values fill the row: path, category and exactly
        // five levels.
        connection.execute("INSERT INTO DraftTabelle (DokuBez, RevBez, filename, Kategorie, Hauptmerkmal_C, Hauptmerkmal_D,"
                           " Hauptmerkmal_E, Hauptmerkmal_F, Hauptmerkmal_G) VALUES (?1, '0', ?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                           values);
    }
};

TEST_F(TemplateDrawingTest, ThePathItselfFirstThenDeeperStepByStep)
{
    // Both this row and the next pass the first step for "Welle"; "-" sorts before ".", so
    // welle-b.dft is returned.
    add("/v/welle.dft", "KV_Vorlage", {"Welle", "", "", "", ""});
    add("/v/welle-b.dft", "kv_vorlage", {"Welle", "", "", "", ""});
    add("/v/welle-genutet.dft", "KV_Vorlage", {"Welle", "genutet", "", "", ""});
    add("/v/welle-genutet-x.dft", "KV_Vorlage", {"Welle", "genutet", "X", "", "Y"});
    // A null fails a test for empty text, so the four steps that test deeper levels miss this row
    // and the fifth finds it.
    add("/v/achse-null.dft", "KV_Vorlage", {"Achse", nullptr, nullptr, nullptr, nullptr});
    add("/v/o-neil.dft", "KV_Vorlage", {"O'Neil", "", "", "", ""});
    add("/v/kein.dft", "Zeichnung", {"Nabe", "", "", "", ""});
    // Differs from KV_Vorlage only at the underscore, so a pattern match would find it for "Nabe".
    add("/v/fast.dft", "KVxVorlage", {"Nabe", "", "", "", ""});
    struct Case {
        QStringList path;
        const char* found;
        int count;
    };
    const Case cases[] = {
        {{"Welle"}, "/v/welle-b.dft", 2},  // two at the path, letter case of the category ignored
        {{"Welle", "genutet"}, "/v/welle-genutet.dft", 1},
        {{"Welle", "genutet", "X"}, "/v/welle-genutet-x.dft", 1},  // G filled: found once its test is dropped
        {{"Achse"}, "/v/achse-null.dft", 1},  // no value is no empty text: only the last step
        {{"O'Neil"}, "/v/o-neil.dft", 1},
        {{"Nabe"}, "", 0},
        {{"Welle", "rund"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.join(u'/').toStdString());
        // Starts at -1 so that an expected 0 shows the lookup set it.
        int count = -1;
        EXPECT_EQ(attributes::LookUpTemplateDrawing(connection, c.path, count), QString::fromUtf8(c.found));
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(TemplateDrawingTest, NoValuesAskNothingAndAFailureThrows)
{
    int count = -1;
    connection.setStatementLog(true);
    EXPECT_EQ(attributes::LookUpTemplateDrawing(connection, {}, count), QString());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(connection.statementLog().isEmpty());

    connection.execute("DROP TABLE DraftTabelle");
    EXPECT_ANY_THROW(attributes::LookUpTemplateDrawing(connection, {"Welle"}, count));
    EXPECT_EQ(count, 0);
}

}  // namespace

/*
 * Runs containingQuery over a table of kinds and document types and checks the chosen table, the
 * path column and the outline of the SQL, without a database.
 */
#include "common/records/ContainingDocuments.h"
#include "platform/db/SamePath.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainingDocuments, TheKindAndTypeChooseTheLinkTable)
{
    struct Case {
        records::ContainerKind kind;
        int docType;
        const char* table;
        const char* column;
    };
    // Types 1, 4 and 6 lead to the part links; 3, 2 and the default 0 show that other types fall
    // through to the subassembly links. Drawings and weldments do not depend on the type, so one
    // row each is enough.
    const Case cases[] = {
        {records::ContainerKind::Assembly, 1, "ZusBauPart", "Part"},
        {records::ContainerKind::Assembly, 4, "ZusBauPart", "Part"},
        {records::ContainerKind::Assembly, 6, "ZusBauPart", "Part"},
        {records::ContainerKind::Assembly, 3, "ZusBauSubAss", "Subassembly"},
        {records::ContainerKind::Assembly, 2, "ZusBauSubAss", "Subassembly"},
        {records::ContainerKind::Assembly, 0, "ZusBauSubAss", "Subassembly"},
        {records::ContainerKind::Drawing, 0, "VerbindungDraftPart", "PfadAssembPart"},
        {records::ContainerKind::Weldment, 0, "VerbindungWeldAssemb", "PfadAssemb"},
    };
    for (const Case& c : cases) {
        const records::ContainingQuery query = records::containingQuery(c.kind, c.docType);
        EXPECT_EQ(query.table, c.table) << c.docType;
        EXPECT_EQ(query.pathColumn, c.column) << c.docType;
        EXPECT_EQ(query.keyColumns.size(), 4);
        EXPECT_TRUE(query.sql.startsWith("SELECT DISTINCT " + query.keyColumns.join(", ")));
        // The expected condition comes from db::samePath itself, so the test follows changes in
        // how paths are compared.
        EXPECT_TRUE(query.sql.endsWith(" WHERE " + db::samePath(c.column)));
    }
}

}  // namespace

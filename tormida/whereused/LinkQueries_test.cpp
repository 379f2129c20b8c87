/*
 * Checks the link queries against link rows that each test inserts itself, looking at the returned
 * flag, the bound list and the selected key or path together. List rows are compared as text with
 * their fields joined by a bar, so a section number stands for a column. The cases cover repeats,
 * incomplete keys, letter case, network paths and searches without a hit, after which the earlier
 * selection must be gone.
 */
#include "tormida/whereused/WhereUsedTest.h"

#include "platform/db/Recordset.h"
#include "platform/os/MountTable.h"

#include <QLabel>

namespace {

using whereused::PaneAssemblies;
using whereused::PaneComponents;
using whereused::PaneDrawings;
using whereused::PaneModels;
using whereused::PaneWeldments;

TEST_F(WhereUsedTest, ContainingAssembliesFollowTheFileType)
{
    // Welle.par has five part links, but only three count: the repeated Antrieb is merged and Ohne
    // lacks its revision. Anlage is linked as a subassembly and is the one row for types 0, 2 and
    // 3. The apostrophe in O'Neil.par would end a string literal if the path were pasted into the
    // SQL.
    linkAssembly("Getriebe", "0", "/cad/Welle.par");
    linkAssembly("Antrieb", "1", "/cad/Welle.par");
    linkAssembly("Antrieb", "1", "/cad/Welle.par");
    linkAssembly("Motor", "0", "/cad/Welle.par");
    linkAssembly("Ohne", QVariant(), "/cad/Welle.par");
    linkAssembly("Anlage", "0", "/cad/Welle.par", true);
    linkAssembly("Halter", "0", "/cad/O'Neil.par");
    struct Case {
        int docType;
        const char* path;
        int rows;
    };
    const Case cases[] = {{1, "/cad/Welle.par", 3}, {4, "/cad/Welle.par", 3}, {6, "/cad/Welle.par", 3},
                          {3, "/cad/Welle.par", 1}, {0, "/cad/Welle.par", 1}, {2, "/cad/Welle.par", 1},
                          {1, "/cad/O'Neil.par", 1}, {1, "/cad/Fehlt.par", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(views->EnthaltenInAssemb(c.docType, c.path), c.rows > 0) << c.docType << c.path;
        EXPECT_EQ(listRows(PaneAssemblies).size(), c.rows) << c.docType << c.path;
    }
    // The last case found nothing, so the key of the case before it must have been emptied.
    EXPECT_TRUE(views->ContainingAssemblyKey.filename.isEmpty());
    ASSERT_TRUE(views->EnthaltenInAssemb(1, "/cad/Welle.par"));
    EXPECT_EQ(views->ContainingAssemblyKey.DokuBez, listRows(PaneAssemblies).first().section('|', 0, 0));
    EXPECT_EQ(views->ContainingAssemblyKey.filename, listRows(PaneAssemblies).first().section('|', 3, 3));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WhereUsedTest, OnlyAssembliesAreSoughtByTheDriveFormOfANetworkPath)
{
    // The mount table is replaced by a fixed text, so the test does not depend on the mounts of
    // the machine.
    views->mounts = [] { return os::MountTable::fromText("//server/cad /mnt/cad cifs rw 0 0\n"); };
    linkAssembly("Getriebe", "0", "/mnt/cad/Welle.par");
    connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, DateinameDraft, filenameDraft, "
                       "PfadAssembPart) VALUES ('Welle', '0', 'Welle.dft', '/cad/Welle.dft', '//server/cad/Welle.par')");
    EXPECT_TRUE(views->EnthaltenInAssemb(1, "//server/cad/Welle.par"));
    EXPECT_TRUE(views->EnthaltenInDraft("//server/cad/Welle.par"));
    EXPECT_FALSE(views->EnthaltenInDraft("/mnt/cad/Welle.par"));
    // The miss just before must also have removed the key that the successful drawing search had
    // set.
    EXPECT_EQ(views->ContainingDrawingKey.filename, "");
    EXPECT_FALSE(views->EnthaltenInWeld("/mnt/cad/Welle.par"));
}

TEST_F(WhereUsedTest, BindingEventsTakeNothingOver)
{
    linkAssembly("Getriebe", "0", "/cad/Welle.par");
    views->lists[PaneAssemblies].binding = true;
    views->EnthaltenInAssemb(1, "/cad/Welle.par");
    views->ContainingAssemblyKey = {};
    // The key is emptied by hand and the flag raised again, so a key filled afterwards could come
    // only from FillContainingAssemblyPane, which must take nothing over while a list is binding.
    views->lists[PaneAssemblies].binding = true;
    views->FillContainingAssemblyPane();
    EXPECT_TRUE(views->ContainingAssemblyKey.filename.isEmpty());
}

TEST_F(WhereUsedTest, TiffAndContentsQueries)
{
    // Welle.dft is found by its first candidate. Flansch.tif is not stored, so Flansch.dft needs
    // the second one, Flansch.dft.tif.
    connection.execute("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('Welle.tif', '/tif/Welle.tif'), "
                       "('Flansch.dft.tif', '/tif/Flansch.dft.tif')");
    EXPECT_TRUE(views->EnthaltenInTIFFTabelle("Welle.dft"));
    EXPECT_EQ(views->TiffDocumentPath, "/tif/Welle.tif");
    EXPECT_TRUE(views->EnthaltenInTIFFTabelle("Flansch.dft"));
    EXPECT_EQ(views->TiffDocumentPath, "/tif/Flansch.dft.tif");
    EXPECT_FALSE(views->EnthaltenInTIFFTabelle("Deckel.dft"));
    EXPECT_EQ(views->TiffDocumentPath, "");

    for (const char* model : {"/cad/Welle.par", "/cad/Getriebe.asm", "/cad/Blech.psm"})
        connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, DateinameAssembPart, "
                           "PfadAssembPart) VALUES ('Welle', '0', ?, ?)",
                           {QFileInfo(model).fileName(), model});
    ASSERT_TRUE(views->DrawingHasModels("Welle", "0"));
    EXPECT_EQ(listRows(PaneModels).size(), 3);
    EXPECT_EQ(views->ContentsPath, listRows(PaneModels).first().section('|', 1, 1));
    // The query has no ORDER BY, so any of the three models may come first; the expected picture
    // is derived from the row that did: 1 for par, 3 for asm and 4 for psm.
    const int type = views->ContentsPath.endsWith("par") ? 1 : views->ContentsPath.endsWith("asm") ? 3 : 4;
    EXPECT_TRUE(showsTypePicture(PaneModels, type));
    EXPECT_FALSE(views->DrawingHasModels("Welle", "1"));
    EXPECT_TRUE(views->ContentsPath.isEmpty());
    EXPECT_TRUE(listRows(PaneModels).isEmpty());
}

TEST_F(WhereUsedTest, MadeOfListNamesEachPathOnce)
{
    // Paths that differ in letter case are two files; the parts and the subassemblies are
    // listed each without their own repeats.
    for (const char* part : {"/cad/Welle.PAR", "/cad/Ärmel.par", "/CAD/welle.par", "/cad/ÄRMEL.PAR", "/cad/Mutter.par",
                             "/cad/Welle.PAR"})
        linkAssembly("Getriebe", "0", QString::fromUtf8(part));
    for (const char* subassembly : {"/cad/Antrieb.asm", "/cad/ANTRIEB.ASM", "/cad/Welle.par"})
        linkAssembly("Getriebe", "0", QString::fromUtf8(subassembly), true);
    // A link of another revision, which must stay out of the list for revision 0.
    linkAssembly("Getriebe", "1", "/cad/Deckel.par");
    views->BuildMadeOfList("Getriebe", "0");
    // Six part links give five rows, since the second /cad/Welle.PAR is a repeat, and the three
    // subassembly links follow unchanged, eight rows in all.
    EXPECT_EQ(listRows(PaneComponents),
              QStringList({"Welle.PAR|/cad/Welle.PAR", "Ärmel.par|/cad/Ärmel.par", "welle.par|/CAD/welle.par",
                           "ÄRMEL.PAR|/cad/ÄRMEL.PAR", "Mutter.par|/cad/Mutter.par", "Antrieb.asm|/cad/Antrieb.asm",
                           "ANTRIEB.ASM|/cad/ANTRIEB.ASM", "Welle.par|/cad/Welle.par"}));
    EXPECT_EQ(views->SelectedComponentPath, "/cad/Welle.PAR");
}

}  // namespace

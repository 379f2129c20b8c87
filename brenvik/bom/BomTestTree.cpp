/*
 * Gives the tests small assemblies on disk and runs either walk over them. A test writes its
 * documents from the parts upwards, since each assembly needs the paths of what it places, then
 * starts a walk and compares lines() with the expected text. Both walk helpers prepare the
 * workbench state the way the walks expect to find it, so one tree can be checked open and closed.
 */
#include "brenvik/bom/BomTestTree.h"

#include "brenvik/bom/BomWalks.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "common/records/PathParts.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"

#include <QDir>

void BomTestTree::SetUp()
{
    // The base fixture comes first because the folder is made below its root path; document() then
    // saves into that folder.
    WorkbenchCadTest::SetUp();
    QDir().mkpath(rootPath(QStringLiteral("Baum")));
    state.BomColumnTableName = QStringLiteral("Stückliste01");
}

cad::Occurrence BomTestTree::placed(const QString& path, int quantity, bool inBom)
{
    // A placement counts as a sub-assembly by the ending ".asm" in lower case, so the names in a
    // tree have to be written that way.
    return {path, quantity, inBom, path.endsWith(QStringLiteral(".asm"))};
}

QString BomTestTree::document(const QString& name, const std::vector<cad::Occurrence>& occurrences,
                              const QList<QPair<QString, QVariant>>& custom)
{
    const QString path = rootPath(QStringLiteral("Baum/") + name);
    cad::DocumentFile file(cad::documentTypeOfPath(path));
    file.links().occurrences = occurrences;
    // The first entry of this set takes a number derived from the file name: "Teil.par" gets
    // "N-Teil.par", which lets a test tell whose properties reached a line.
    file.properties().item(QStringLiteral("ProjectInformation")).item(0).setValue(QString(QStringLiteral("N-") + name));
    for (const auto& [property, value] : custom)
        file.properties().item(QStringLiteral("Custom")).add(property, value);
    file.save(path);
    return path;
}

// Model and drawing rows are read only with shown at -1. A first row with section "Modell",
// caption "Farbe", shown -1 and field "BenutzDef1" makes "Farbe" the wanted name at position 0.
void BomTestTree::layoutRow(int order, const QString& section, const QString& caption, int shown,
                            const QVariant& field, const QVariant& width, int characters)
{
    connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4, Feld5, Feld6) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {order, section, caption, shown, field, width, characters});
}

// With one line per file and level, the open walk gives Teil.par 3 and Vier.par 4 + 4 = 8 on level
// 1. Sub.asm counts 2 there and is walked at both placements, so Teil.par and Tief.par each reach
// 2 on level 2. Aus.par and Sub2.asm get no line.
QString BomTestTree::standardTree()
{
    const QString teil = document(QStringLiteral("Teil.par"));
    const QString tief = document(QStringLiteral("Tief.par"));
    const QString vier = document(QStringLiteral("Vier.par"));
    const QString aus = document(QStringLiteral("Aus.par"));
    const QString sub = document(QStringLiteral("Sub.asm"), {placed(teil), placed(tief)});
    const QString sub2 = document(QStringLiteral("Sub2.asm"), {placed(teil)});
    return document(QStringLiteral("Top.asm"),
                    {placed(teil), placed(teil), placed(teil), placed(sub), placed(aus, 1, false), placed(sub),
                     placed(vier, 4), placed(vier, 4), placed(sub2, 1, false)});
}

QStringList BomTestTree::lines() const
{
    QStringList result;
    for (const records::BomItem& item : state.BomItems)
        result.append(QStringLiteral("%1|%2|%3").arg(item.Dateiname).arg(item.Level).arg(item.StckZahl));
    return result;
}

bool BomTestTree::openWalk(const QString& top, int kind)
{
    session().open(top);
    startup::AttachSolidEdge(state);
    // The open walk compares this name with the active document's and refuses when they differ;
    // the closed walk reads the full path in filename instead.
    state.CurrentDocument.Dateiname = records::FileNameOfPath(top);
    state.CurrentDocument.filename = top;
    state.BomKind = int16_t(kind);
    // The walk functions do not reset the flag themselves, so a stop left from an earlier run
    // would end this one at once.
    state.BomAbortFlag = false;
    state.BomItems.clear();
    return bom::BomFromOpenAssembly(state);
}

// Open documents are closed from the last to the first, so the one-based indexes still to come
// stay valid as the list shrinks.
bool BomTestTree::closedWalk(const QString& top, int kind)
{
    // The CAD session holds the files it has open; a closed walk reads closed files.
    if (sessionStarted())
        for (int index = session().documentCount(); index >= 1; --index)
            session().document(index)->close();
    state.CurrentDocument.Dateiname = records::FileNameOfPath(top);
    state.CurrentDocument.filename = top;
    state.BomKind = int16_t(kind);
    state.BomAbortFlag = false;
    state.BomItems.clear();
    return bom::BomFromRevisionManager(state);
}

/*
 * Walks an assembly's links depth first and turns placements into new lines or higher quantities.
 * OpenWalkSources opens what a walk needs; walk then handles one level: it opens a sub-assembly,
 * checks it for a link back, lets record write the line and descends. Properties are read only
 * when record adds a line, and a file read once serves its later lines. The abort flag is shared
 * by all levels, so setting it at depth ends the outer loops too, while an exception ends just the
 * level it occurred on.
 */
#include "common/bom/BomWalk.h"

#include "common/bom/ReadBomProperties.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/runtime/Text.h"

#include <utility>

namespace bom {

namespace bom_walk {

    QString upperFileName(const QString& path)
    {
        return runtime::upper(records::FileNameOfPath(path));
    }

}  // namespace bom_walk

BomWalk::BomWalk(BomWalkContext context, const cad::RevisionManager& revisions, cad::FileProperties& properties,
                 WalkRules rules)
    : lines_(std::move(context)), revisions_(revisions), properties_(properties), rules_(std::move(rules))
{
}

// The member holds the latest problem, as each call replaces the one before; caught is passed on
// only for Unexpected.
void BomWalk::tell(WalkProblem met, const std::exception* caught)
{
    problem = std::move(met);
    rules_.report(problem, caught);
}

std::unique_ptr<cad::RevisionDocument> BomWalk::openSubAssembly(const QString& name) const
{
    try {
        std::unique_ptr<cad::RevisionDocument> sub = revisions_.open(name, rules_.openWait);
        // Reading the links here makes a document that opens but has unreadable links fail inside
        // this try and give null, instead of throwing later in walk and ending the parent's level.
        sub->linkedDocuments().count();
        return sub;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Compares names without folder and letter case; parent must already be in upper case. Only a
// direct link back is seen: in a loop from A to B to C to A no sub-assembly links to its own
// parent, and the level limit ends the walk.
bool BomWalk::linksBack(cad::RevisionDocument& sub, const QString& parent, const QString& subName)
{
    cad::LinkedDocuments& links = sub.linkedDocuments();
    for (int k = 1; k <= links.count(); ++k) {
        const QString linked = records::FileNameOfPath(links.item(k).fullName());
        if (runtime::upper(linked) == parent) {
            tell({WalkProblem::Kind::Recursion, parent, linked, subName});
            return true;
        }
    }
    return false;
}

void BomWalk::walk(cad::RevisionDocument& document, int level)
{
    bool& abortFlag = lines_.context().abortFlag;
    if (abortFlag)
        return;
    // An assembly on level 12 still gets its line; descending into it calls walk with 13, which
    // stops the whole walk.
    if (level > kMaxBomLevel) {
        abortFlag = true;
        tell({WalkProblem::Kind::LevelLimit, {}, {}, {}});
        return;
    }
    if (lines_.stopRequested())
        return;
    // Declared outside the try so that the handler can name the placement being worked on; empty
    // if the level failed before its first.
    QString path;
    try {
        const QString parent = bom_walk::upperFileName(document.fullName());
        cad::LinkedDocuments& links = document.linkedDocuments();
        for (int i = 1; i <= links.count(); ++i) {
            const cad::LinkedDocument& linked = links.item(i);
            for (int occurrence = 1; occurrence <= linked.occurrenceCount(); ++occurrence) {
                const QString name = linked.fullName();
                path = records::CutMasterSuffix(rules_.localPath(name));
                const int type = records::FileFormatFromExtension(path);
                const bool assembly = type == records::kDocTypeAssemb;
                // A sub-assembly that cannot be opened is unreadable, not a failure of this
                // level: it keeps its line and the walk goes on with the next placement.
                std::unique_ptr<cad::RevisionDocument> sub;
                if (assembly && rules_.mayRead(path)) {
                    sub = openSubAssembly(name);
                    if (!sub && path != name)
                        sub = openSubAssembly(path);
                }
                // Comes before record, so a placement that closes a loop gets no line. The rest of
                // this level is dropped; without cycleStopsWalk the levels above go on.
                if (sub && linksBack(*sub, parent, records::FileNameOfPath(name))) {
                    if (rules_.cycleStopsWalk)
                        abortFlag = true;
                    return;
                }
                record(path, type, level);
                if (abortFlag)
                    return;
                if (!assembly || lines_.kind() == BomKind::FirstLevel)
                    continue;
                if (!sub) {
                    tell({WalkProblem::Kind::SubAssemblyUnreadable, {}, {}, path});
                    continue;
                }
                // Runs for each occurrence, so quantities multiply by counting: a sub-assembly
                // placed twice with three bolts inside records the bolt six times.
                walk(*sub, level + 1);
                if (lines_.stopRequested())
                    return;
            }
        }
    } catch (const std::exception& caught) {
        tell({WalkProblem::Kind::Unexpected, {}, {}, path}, &caught);
    }
}

void BomWalk::record(const QString& path, int type, int level)
{
    if (lines_.stopRequested() || type == records::kDocTypeNone)
        return;
    const int repeat = lines_.findRepeat(path, level);
    if (repeat >= 0) {
        lines_.addQuantity(repeat, 1);
        return;
    }
    if (lines_.stopRequested())
        return;
    // Must come before addItem; walk still descends into the assembly, so its parts are counted.
    if (lines_.kind() == BomKind::PerFileAllLevels && type == records::kDocTypeAssemb)
        return;
    readProperties(lines_.addItem(path, records::FileNameOfPath(path), level, 1), path, type);
}

void BomWalk::readProperties(int index, const QString& path, int type)
{
    const QString key = lines_.fileKey(path);
    if (const auto read = readLines_.constFind(key); read != readLines_.constEnd()) {
        // A file placed again (kind 1, or on another level) is read only once per walk.
        records::BomItem& target = lines_.item(index);
        // A copy of the line read before, given back the four values that belong to this
        // placement; otherwise the new line would take over the other's level and quantity.
        records::BomItem line = lines_.item(*read);
        line.Dateiname = target.Dateiname;
        line.filename = target.filename;
        line.Level = target.Level;
        line.StckZahl = target.StckZahl;
        target = std::move(line);
        return;
    }
    try {
        if (!rules_.mayRead(path)) {
            lines_.markMissing(index, path);
            return;
        }
        properties_.open(path, true, rules_.openWait);
    } catch (const std::exception&) {
        lines_.markMissing(index, path);
        return;
    }
    const BomWalkContext& context = lines_.context();
    try {
        ReadBomProperties(properties_.propertySets(), lines_.item(index), type,
                          {context.userPropertyNames, context.ui, true, rules_.setsRequired});
        // Noted only after a full read, so a file that failed is tried again for its next new
        // line.
        readLines_.insert(key, index);
    } catch (const std::exception& caught) {
        rules_.propertiesUnreadable(caught);
        lines_.markMissing(index, path);
    }
}

// The order matters: the revision manager opens the assembly, and the property reader is created
// only for an assembly with links. On a failure sources keeps what was set before it.
SourcesFailure OpenWalkSources(const cad::AutomationFactory& automation, const QString& path, WalkSources& sources,
                               std::chrono::milliseconds wait)
{
    try {
        sources.revisions = automation.createRevisionManager();
    } catch (const std::exception&) {
        return SourcesFailure::NoRevisionManager;
    }
    try {
        sources.assembly = sources.revisions->open(path, wait);
        if (sources.assembly->linkedDocuments().count() == 0)
            return SourcesFailure::AssemblyEmpty;
    } catch (const std::exception&) {
        return SourcesFailure::AssemblyUnreadable;
    }
    try {
        sources.properties = automation.createFileProperties();
    } catch (const std::exception&) {
        return SourcesFailure::NoFileProperties;
    }
    return SourcesFailure::None;
}

// Only the NoFileProperties text uses lineBreak; None gives an empty string.
QString SourcesFailureText(SourcesFailure failure, const QString& lineBreak)
{
    switch (failure) {
    case SourcesFailure::NoRevisionManager:
        return QStringLiteral("Der Revisionmanager konnte nicht eingerichtet werden!");
    case SourcesFailure::AssemblyUnreadable:
        return QStringLiteral("Der Zusammenbau kann nicht gelesen werden!");
    case SourcesFailure::AssemblyEmpty:
        return QStringLiteral("Der Zusammenbau ist leer!");
    case SourcesFailure::NoFileProperties:
        return QStringLiteral("Das Objekt zum Lesen der Eigenschaften") + lineBreak
               + QStringLiteral("konnte nicht eingerichtet werden!");
    case SourcesFailure::None:
        break;
    }
    return {};
}

}  // namespace bom

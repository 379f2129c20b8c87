#include "common/bom/BomWalk.h"

#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/runtime/Text.h"

namespace bom {

namespace bom_walk {

    constexpr int kAssembly = 3;

    QString upperFileName(const QString& path)
    {
        return runtime::upper(records::FileNameOfPath(path));
    }

}  // namespace bom_walk

BomWalk::BomWalk(const cad::RevisionManager& revisions, BomKind kind, WalkPolicy policy)
    : revisions_(revisions), kind_(kind), policy_(std::move(policy))
{
}

bool BomWalk::escapeStops()
{
    if (!BomAbortFlag && policy_.escapePressed())
        BomAbortFlag = true;
    return BomAbortFlag;
}

bool BomWalk::linksBackTo(const QString& linkedName, const QString& parent)
{
    std::unique_ptr<cad::RevisionDocument> sub = revisions_.open(linkedName);
    cad::LinkedDocuments& links = sub->linkedDocuments();
    for (int j = 1; j <= links.count(); ++j)
        if (bom_walk::upperFileName(links.item(j).fullName()) == parent)
            return true;
    return false;
}

void BomWalk::walk(cad::RevisionDocument& document, int level)
{
    if (BomAbortFlag)
        return;
    if (level > kMaxBomLevel) {
        BomAbortFlag = true;
        problem = {WalkProblem::Kind::LevelLimit, {}, {}};
        return;
    }
    QString path;
    try {
        const QString parent = bom_walk::upperFileName(document.fullName());
        cad::LinkedDocuments& links = document.linkedDocuments();
        for (int i = 1; i <= links.count(); ++i) {
            const cad::LinkedDocument& linked = links.item(i);
            for (int occurrence = 1; occurrence <= linked.occurrenceCount(); ++occurrence) {
                path = records::CutMasterSuffix(policy_.localPath(linked.fullName()));
                const bool assembly = records::FileFormatFromExtension(path) == bom_walk::kAssembly;
                if (assembly && linksBackTo(linked.fullName(), parent)) {
                    problem = {WalkProblem::Kind::Recursion, parent, records::FileNameOfPath(linked.fullName())};
                    return;
                }
                record(linked.fullName(), level);
                if (!assembly || kind_ == BomKind::FirstLevel)
                    continue;
                std::unique_ptr<cad::RevisionDocument> sub;
                try {
                    sub = revisions_.open(path);
                    sub->linkedDocuments().count();
                } catch (const std::exception&) {
                    problem = {WalkProblem::Kind::SubAssemblyUnreadable, {}, path};
                    return;
                }
                walk(*sub, level + 1);
                if (escapeStops())
                    return;
            }
        }
    } catch (const std::exception&) {
        problem = {WalkProblem::Kind::Unexpected, {}, path};
    }
}

void BomWalk::record(const QString& linkedName, int level)
{
    const QString path = records::CutMasterSuffix(policy_.localPath(linkedName));
    const int type = records::FileFormatFromExtension(path);
    if (type == 0)
        return;
    QString key;
    if (kind_ == BomKind::PerFileAndLevel || kind_ == BomKind::FirstLevel)
        key = runtime::lower(path) + QLatin1Char('|') + QString::number(level);
    else if (kind_ == BomKind::PerFileAllLevels)
        key = runtime::lower(path);
    if (!key.isEmpty()) {
        const auto first = firstItem_.constFind(key);
        if (first != firstItem_.constEnd()) {
            ++BomItems[size_t(*first)].StckZahl;
            return;
        }
    }
    if (escapeStops())
        return;
    if (kind_ == BomKind::PerFileAllLevels && type == bom_walk::kAssembly)
        return;
    records::BomItem item;
    item.filename = path;
    item.Dateiname = records::FileNameOfPath(path);
    item.StckZahl = 1;
    policy_.readItem(item, path, type);
    item.Level = level;
    if (!key.isEmpty())
        firstItem_.insert(key, BomItemCount());
    BomItems.push_back(std::move(item));
}

}  // namespace bom

/*
 * Sorts the files into attached and left out with one counter running through models and
 * documents. Three models with configuration files make six attachments, since the limit is tested
 * only before a model; every document is then left out.
 */
#include "brenvik/mail/FurtherAttachments.h"

namespace maildispatch {

FurtherAttachments settleFurtherAttachments(const QList<ModelFile>& models, const QString& ownCfg,
                                            const QStringList& documents)
{
    FurtherAttachments result;
    int counter = 0;
    for (const ModelFile& model : models) {
        if (++counter > kMaxFurtherAttachments || !result.modelsLeftOut.isEmpty()) {
            // A model beyond the limit takes its configuration file with it, so the two are never
            // separated.
            result.modelsLeftOut << model.path;
            if (!model.cfg.isEmpty())
                result.modelsLeftOut << model.cfg;
            continue;
        }
        result.attached << model.path;
        if (!model.cfg.isEmpty()) {
            ++counter;
            result.attached << model.cfg;
        }
    }
    // Applies only without models; the file counts as one, which leaves room for four documents.
    if (models.isEmpty() && !ownCfg.isEmpty()) {
        counter = 1;
        result.attached << ownCfg;
    }
    for (const QString& document : documents) {
        if (++counter > kMaxFurtherAttachments || !result.documentsLeftOut.isEmpty())
            result.documentsLeftOut << document;
        else
            result.attached << document;
    }
    return result;
}

}  // namespace maildispatch

#pragma once
// The files a mail attaches after the document when it goes unzipped: at most five, the
// drawing's models first (an assembly's configuration file rides along with its model even
// as a sixth), or the assembly's own configuration file, then the additional documents.

#include <QList>
#include <QString>
#include <QStringList>

namespace maildispatch {

inline constexpr int kMaxFurtherAttachments = 5;

struct ModelFile {
    QString path;
    QString cfg;  // the assembly's configuration file; empty for none
};

struct FurtherAttachments {
    QStringList attached;          // in attaching order
    QStringList modelsLeftOut;     // models (with their configuration files) beyond the limit
    QStringList documentsLeftOut;  // additional documents beyond the limit
};

// Settles what goes along with the document: models, else ownCfg (may be empty), then documents.
FurtherAttachments settleFurtherAttachments(const QList<ModelFile>& models, const QString& ownCfg,
                                            const QStringList& documents);

}  // namespace maildispatch

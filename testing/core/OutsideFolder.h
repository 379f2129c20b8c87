#pragma once
// For tests of writes beside documents: a folder outside the written ones holding one
// private file (".profile") that a planted link may point at, and the check that nothing
// there was written through or created.

#include <QDir>
#include <QFile>
#include <QString>

class OutsideFolder {
public:
    explicit OutsideFolder(QString path) : path_(std::move(path))
    {
        QDir().mkpath(path_);
        QFile file(profile());
        if (file.open(QIODevice::WriteOnly))
            file.write("eigen");
    }
    // The folder.
    const QString& path() const { return path_; }
    // The private file a link may point at.
    QString profile() const { return path_ + QStringLiteral("/.profile"); }
    // A path in the folder where nothing stands, for a dangling link.
    QString missing(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    // Whether the private file holds what it held and nothing else stands in the folder.
    bool unchanged() const
    {
        QFile file(profile());
        return file.open(QIODevice::ReadOnly) && file.readAll() == "eigen"
               && QDir(path_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                      == QStringList{QStringLiteral(".profile")};
    }

private:
    QString path_;
};

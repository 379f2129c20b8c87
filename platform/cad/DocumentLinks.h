#pragma once
// The links a document keeps to other files, stored in its stream "Links": an
// assembly's occurrences, a drawing's model links in placement order, a weldment's
// link to its assembly (a model link too).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace cad {

struct Occurrence {
    QString fileName;
    int quantity = 1;
    bool inBom = true;
    bool subassembly = false;
    // The name the application gives the placement: the file name, ":" and the running
    // number of that file's placements in the assembly ("Welle.par:2"); set when the
    // application lists an assembly's occurrences, not stored in the file.
    QString name{};
};

// A linked file with the number of times the document links it.
struct LinkedFile {
    QString fileName;
    int count = 0;
};

struct DocumentLinks {
    // The name of the stream that holds the links.
    static QString streamName();

    std::vector<Occurrence> occurrences;
    QStringList modelLinks;

    // True when the document links nothing.
    bool isEmpty() const { return occurrences.empty() && modelLinks.isEmpty(); }
    // The distinct linked files (paths compared exactly) in the order they first
    // appear, occurrences before model links, each with how often it is linked.
    std::vector<LinkedFile> linkedFiles() const;
    // Points every link to oldPath (compared exactly) to newPath; returns how many.
    int replace(const QString& oldPath, const QString& newPath);

    // The stream's bytes.
    QByteArray encode() const;
    // The links read from the stream's bytes; throws runtime::Error (FileAccess) when
    // they are damaged.
    static DocumentLinks decode(const QByteArray& bytes);
};

}  // namespace cad

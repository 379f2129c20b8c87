#pragma once
// The statement that finds the documents containing a file in the link tables: the
// assemblies that hold a part or subassembly, the drawings that show a model and the
// weldments that use an assembly. One row per containing document, its key columns in
// the order name, revision, file name, full path; the file's path is its one parameter.

#include <QString>
#include <QStringList>

namespace records {

enum class ContainerKind { Assembly, Drawing, Weldment };

struct ContainingQuery {
    QString table;          // the link table
    QString pathColumn;     // the column compared with the file's path
    QStringList keyColumns;  // the containing document's name, revision, file name and path
    QString sql;            // SELECT DISTINCT keyColumns FROM table WHERE pathColumn holds the path (its bytes)
    QString completeSql;    // the same, only over the rows that hold every key column
};

// The statement for kind; for assemblies docType chooses the part links (1, 4, 6) or the
// subassembly links (any other type).
ContainingQuery containingQuery(ContainerKind kind, int docType = 0);

}  // namespace records

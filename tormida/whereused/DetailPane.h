#pragma once
// The detail pane beside a link list: a status frame with the picture box and the first
// value labels, a data frame with the other labels and the notice of a file the database
// lacks, and a part or drawing viewer that takes the data frame's place.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
namespace cad {
class DocumentViewer;
}
namespace db {
class Connection;
}

namespace whereused {

// The pane's value labels by what they show.
enum PaneValue {
    ValueStatus,
    ValueAutor,
    ValueErstellt,
    ValueBearbeiter,
    ValueGeaendert,
    ValueManager,
    ValueStatusWord,
    ValueProjekt,
    ValueMaterial,
    ValueTitel,
    ValueThema,
    ValueFirma,
    ValueKategorie,
    ValueDokuBez,
    ValueRevBez,
    kPaneValues
};

struct DetailPane {
    QCheckBox* ChViewGrafik = nullptr;  // "Graphik … anzeigen."
    cad::DocumentViewer* viewer = nullptr;
    QGroupBox* statusFrame = nullptr;
    QGroupBox* dataFrame = nullptr;
    QLabel* notice = nullptr;  // "Datei ist in der Datenbank nicht enthalten!"
    std::array<QLabel*, kPaneValues> values{};  // the containing panes have no name and revision labels
};

// Empties the value labels; the status word reads "(Verfügbar)" in black.
void clearPaneValues(DetailPane& pane);
// Fills the pane's labels from the first row of the document table (checked against the
// program's list) whose columns equal the values ("filename" = path, or "DokuBez" and
// "RevBez"); shows the notice when there is none. A column that cannot be read leaves its
// label empty; a query that cannot run leaves every label empty. True when a row was found.
bool fillPaneValues(DetailPane& pane, const db::Connection& connection, const QString& table,
                    const QStringList& columns, const QVariantList& values);
// The viewer in place of the data frame (shown true), or the data frame in its place.
void showPaneViewer(DetailPane& pane, bool shown);

}  // namespace whereused

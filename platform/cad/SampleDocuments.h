#pragma once
// A realistic set of CAD documents for trying out and testing the suite: parts and
// sheet-metal parts with the suite's properties (numbers, revisions, projects,
// materials, main characteristics and values, revision history, additional documents,
// user-defined properties), an assembly tree three levels deep with quantities,
// drawings of some of them, a weldment on its assembly, a part with a preview picture,
// and any number of generated documents for performance runs.

#include <QColor>
#include <QString>
#include <QStringList>

namespace cad {

struct SampleSet {
    QString folder;
    // The top assembly: Getriebe.asm > Antrieb_BG.asm > Lager_BG.asm.
    QString topAssembly;
    // Drawing of the part Welle.par.
    QString partDrawing;
    QString weldment;
    // A part whose file carries a preview picture (Welle.par).
    QString partWithPreview;
    QStringList parts;  // parts and sheet-metal parts
    QStringList assemblies;
    QStringList drawings;
    QStringList additionalDocuments;
    QStringList generated;
};

// The flat background colour of the sample preview pictures (the card never uses it).
QColor samplePreviewBackground();

// Writes the sample documents into folder (created when missing) and generatedCount
// generated documents into its subfolder "Generiert". Each file is named by its word
// (Welle.par), or, with a revisionSeparator, by its document number, the separator and the
// revision it stands at (KV-10001-B.par). Throws runtime::Error when a file cannot be written.
SampleSet writeSampleDocuments(const QString& folder, int generatedCount, const QString& revisionSeparator = {});

// Writes an empty template of each document type (Normal.par, Normal.dft, Normal.asm,
// Normal.psm, Normal.pwd) into folder (created when missing) and returns their paths in
// that order. Throws runtime::Error when a file cannot be written.
QStringList writeSampleTemplates(const QString& folder);

}  // namespace cad

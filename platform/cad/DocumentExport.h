#pragma once
// Output files and prints drawn from a document's picture: images, PDF and prints are
// real; exchange formats (STEP, IGES, DWG, …) hold no geometry here, so their stand-in
// is a marked text file that names its source and format. Files are made in memory and
// written by platform/os's one writer: whole, or not at all with the old file kept (a new
// file in a folder of the user's own, a private output that its caller places, with every
// write checked but not flushed). Failures throw runtime::Error (FileAccess, with the
// system's cause where it refused the write; InvalidCall for a printer that does not exist,
// PrinterError for one that refuses the job).

#include <QString>

namespace cad {

struct DocumentPicture;
struct ImageRequest;
struct PrintJob;

// Writes an image of the picture: bmp, jpg or tif by the file name's extension.
void writeImage(const DocumentPicture& picture, const ImageRequest& request);
// Writes a one-page PDF of the picture, sized as the drawing's sheet (else A4 landscape).
void writePdf(const DocumentPicture& picture, const QString& fileName);
// Writes the marked stand-in file of an exchange format for the document at source.
void writeExchangeFile(const QString& source, const QString& fileName);
// Writes the format that the target's extension names: an image, a PDF or an exchange file.
void exportDocument(const DocumentPicture& picture, const QString& source, const QString& fileName);
// Prints the picture on the job's printer, or into its output file as PDF; a print that
// cannot start or finish fails.
void printPicture(const DocumentPicture& picture, const PrintJob& job);

}  // namespace cad

#pragma once
// Property values finer than the workbench's boxes show them, written into a closed CAD
// document, to prove that a store leaves what nobody edited as the file holds it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cad { struct SampleSet; }

namespace cadfiles {

// Writes into the closed file at path: main values as numbers and as texts with more
// decimals than the box shows, characteristics and names that look like numbers or
// carry blanks, long texts, revision dates and a user-defined date with seconds, and
// user-defined numbers. Throws runtime::Error when the file cannot be written.
void fillFinerValues(const QString& path);

// Every document of the sample set, each once: parts, assemblies, drawings, weldment.
QStringList everySampleDocument(const cad::SampleSet& samples);

// Copies the document to path + ".muster" with status 0 ("Verfügbar", so that every store
// writes) and the values of fillFinerValues; gives the copy's path.
QString finerCopy(const QString& path);

// The stored form of an 8-bit text (VT_LPSTR): type word, byte count with the NUL, the
// bytes and the NUL, padded to four bytes.
QByteArray eightBitTextForm(const QByteArray& bytes);

// Rewrites the user-defined section of the closed file in code page 1252, as files
// made on a Western installation keep it, its texts as 8-bit texts; with withTextList
// also a list of 8-bit texts named "Liste", a kind kept as stored bytes, which keeps the
// section from being converted. Throws runtime::Error when the file cannot be read or
// written.
void storeCustomSectionInWesternCodePage(const QString& path, bool withTextList = false);

// Makes the user-defined section of the closed file unreadable, as a damaged file or one of
// another writer has it: its size field says 4 bytes more than the stream holds. Throws
// runtime::Error when the file cannot be read or written.
void damageCustomSection(const QString& path);

// Stores main value a of the closed file as the number NaN. Throws runtime::Error when the
// file cannot be written.
void storeNaNMainValue(const QString& path);

// Moves the document at path into the folder "Ziel" beside it and leaves a symbolic link
// to it at path; gives the document's new path. Throws runtime::Error when it cannot.
QString moveBehindLink(const QString& path);

}  // namespace cadfiles

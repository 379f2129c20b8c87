#pragma once
// The names of the bill of materials' output files beside the assembly, entering a
// finished output as an additional document, and opening it in the application the
// desktop registers for it.

#include <QString>

class QWidget;
class frmReportBOM;
struct BrenvikState;
namespace os { class PrivateOutput; }

namespace bomoutput {

// The workbench assembly's file name without its extension, ZusDokuSeparator and
// BomKindCode ("Rahmen@Stückliste_Zchn"); throws when the file name is too short.
QString BomFileStem(const BrenvikState& state);

// The first free name stem + "#01." + extension to "#99." in the assembly's folder; ""
// after telling the user that none is free (and after the error box).
QString BomFileName(BrenvikState& state, const QString& extension);

// The questions before writing an output file (extension without its dot) beside the
// assembly: the path to write, "" when the user stops. overwrite tells that the user chose
// to replace the existing file; when replaceMustBeWritable, a file that cannot be replaced
// is told as a failed deletion instead. title names the output ("Die Text-Stückliste").
QString ChooseBomOutputPath(BrenvikState& state, QWidget& window, const QString& extension, const QString& title,
                            bool replaceMustBeWritable, bool& overwrite);

// The title of an output: the caption of the bill-of-materials type chosen on the
// workbench, "Stückliste" when none is.
QString BomOutputTitle(const BrenvikState& state);

// The window's headline before a file output: whether drawings or models are listed.
void ShowBomOutputHeadline(frmReportBOM& window);

// Puts the output written into made at path beside the assembly, replacing an older file
// but never writing through a link there; throws the file-access error when it cannot.
void PutBomOutputInPlace(const os::PrivateOutput& made, const QString& path);

// Enters the written output at path as an additional document of the workbench document,
// and into its file and row once the document is stored; a failed entry is told with the
// window in front, unless the output replaced an existing file (overwrite).
void EnterBomOutput(BrenvikState& state, QWidget& window, const QString& path, bool overwrite);

// Opens the file at path in its registered application; nothing for "". A missing file or
// a refused type is told with the window in front.
void StartAssociatedApplication(BrenvikState& state, QWidget* window, const QString& path);

}  // namespace bomoutput

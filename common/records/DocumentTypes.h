#pragma once
// The type code (`DocType`) of a file by the last three characters of its name, and the
// words of the document tables: one list for all three programs.

#include <QString>

#include <array>

class QWidget;
namespace ui { class Ui; }

namespace records {

// One document table: the type code of its files (0 for the special tables), its word
// (the table is the word + "Tabelle"), its change-time word in the 'WriteDB' rows and its
// files' ending (both empty for the special tables).
struct DocumentKind {
    int docType;
    const char16_t* word;
    const char16_t* changeTimeWord;
    const char16_t* ending;
};
// The eight document tables in the finder's table order (DocTableIndex 1 to 8): Part,
// SheetM, Assemb, Draft, Weld, STbl1, STbl2, STbl3.
extern const std::array<DocumentKind, 8> kDocumentKinds;

// The change-time word of a type code ("PART", "DRAFT", "ASSEMB", "SHEETM", "WELD");
// empty for a code that is no file type.
QString changeTimeWordOf(int docType);

// The type code by the name's last three characters in any letter case ("par" 1, "dft" 2,
// "asm" 3, "psm" 4, "pwd" 6; the dot is not tested); 0 for any other ending. Silent.
int FileFormatFromExtension(const QString& name);
// The type code of a file whose name ends in a dot and one of the five endings, in any
// letter case; 0 for any other name.
int DocTypeOfExtension(const QString& name);
// The standard document table of such a file ("PartTabelle" for "a.PAR"); empty for any
// other name.
QString documentTableOfFile(const QString& name);

// As FileFormatFromExtension, retried on the name with its "!" suffix cut; when that fails
// too, mainWindow gets the focus, the refusal box names the file and its ending, and the
// result is 0.
int DocTypeOfFile(const QString& name, ui::Ui& ui, QWidget* mainWindow);

// The words of kDocumentKinds as texts, in the finder's table index order (1 to 8):
// "Part", "SheetM", "Assemb", "Draft", "Weld", "STbl1", "STbl2", "STbl3".
const std::array<QString, 8>& finderTypeWords();

}  // namespace records

#pragma once
// Quandor's work list: an in-memory recordset of file names and paths on which every
// bulk run works, its search for a path already listed, the path of a listed file and
// the file pattern of the CAD types chosen as filter.

#include <QString>

#include <memory>

namespace db { class Recordset; }

namespace worklist {

// The work list's two fields: the file name with extension, and the full path.
inline const QString kFileNameField = QStringLiteral("ZWDateiname");
inline const QString kPathField = QStringLiteral("ZWfilename");
// The pattern of all five CAD types.
inline const QString kSolidEdgeFiles = QStringLiteral("*.par;*.dft;*.asm;*.psm;*.pwd");
// The row limit up to which the fills from files and folders look for a listed path.
constexpr int kDuplicateSearchLimit = 50;

// A new, empty, open work list in the plain layout.
std::shared_ptr<db::Recordset> newWorkList();
// True when a row's path is path, byte for byte (the table then stands on it): names
// that differ in letter case are two files. Without checkDouble a table of more than 50 rows is not searched: false.
bool SeekPfadNameZWT(db::Recordset& table, const QString& path, bool checkDouble);
// Appends a row with the file name and its full path.
void appendWorkListRow(db::Recordset& table, const QString& name, const QString& path);
// The path of name in folder, with one separator also in a drive's root.
QString FixDriveBackslash(const QString& folder, const QString& name);

// The CAD file types of the filter boxes.
struct SolidEdgeTypes {
    bool dft = false;
    bool par = false;
    bool asm_ = false;
    bool psm = false;
    bool pwd = false;
};
// The pattern of the ticked types, in the order dft, par, asm, psm, pwd; empty when
// none is ticked (the file lists then show every file).
QString solidEdgePattern(const SolidEdgeTypes& types);

}  // namespace worklist

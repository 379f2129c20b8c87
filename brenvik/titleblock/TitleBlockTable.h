#pragma once
// A drawing's title-block table read into memory: the fifty text fields of one title
// block, each with its box on the sheet (metres, the sheet's offsets added), its length,
// alignment and font, and the names of the user-defined properties fields 35 to 44 print.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class QWidget;
struct BrenvikState;

namespace titleblock {

inline constexpr int kFieldCount = 50;

struct TitleBlockEntry {
    bool PrintFlag = false;
    double X1 = 0.0;  // left and top edge, metres
    double Y1 = 0.0;
    double X2 = 0.0;  // right and bottom edge, metres
    double Y2 = 0.0;
    QString FontName;
    double TextSize = 0.0;  // metres
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int16_t MaxLength = 0;
    QString Alignment;
};

struct TitleBlockLayout {
    std::array<TitleBlockEntry, kFieldCount> entries;       // ID 1 at index 0
    std::array<QString, 10> propertyNames;                  // of IDs 35 to 44

    // The entry of an ID from 1 to 50.
    TitleBlockEntry& operator[](int id) { return entries.at(static_cast<size_t>(id - 1)); }
    const TitleBlockEntry& operator[](int id) const { return entries.at(static_cast<size_t>(id - 1)); }
};

// The title-block tables the workbench offers: "Schriftkopf01" to "Schriftkopf06".
bool isTitleBlockTableName(const QString& name);

// Reads table into a fresh layout with the offsets (metres) added. A name that is not one
// of the offered tables, a missing or empty table: "Kein Zugriff auf Schriftkopf-Tabelle!"
// and nullopt. Wrong IDs and a row count other than 50 are told and reading goes on.
// An empty cell or a value that does not convert throws runtime::Error. The workbench
// (focusWindow) takes the focus before each box.
std::optional<TitleBlockLayout> ReadTitleBlockTable(BrenvikState& state, QWidget* focusWindow, const QString& table,
                                                    double offsetX, double offsetY);

}  // namespace titleblock

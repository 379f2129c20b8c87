#pragma once
// The main module's state of the browser's eight document tables, by DocTableIndex − 1
// (the tab index): the recordset each grid shows, its state, its row count and count
// caption, the load times the main window's change watch compares with, and the
// document chosen. Part of TormidaState.

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace db {
class Recordset;
}

inline constexpr int kTypeTables = 8;

// TypeMode values: 4 is set by the change watch when the table changed after its load.
inline constexpr int16_t kModeNotLoaded = 0;
inline constexpr int16_t kModeEmpty = 1;
inline constexpr int16_t kModeRows = 2;
inline constexpr int16_t kModeFiltered = 3;
inline constexpr int16_t kModeChanged = 4;
inline constexpr int16_t kModeRebuild = 9;
inline constexpr int16_t kModeUserDefResult = 11;

// The five file tables' entries of NextCheckTimes, in the order of the change-time rows.
enum NextCheckSlot { CheckPart, CheckDraft, CheckAssemb, CheckSheetM, CheckWeld, kNextCheckSlots };

// The document chosen in the browser; FileType 0 when none is chosen.
struct SelectedDocumentRecord {
    int16_t FileType = 0;
    QString DokuBez;
    QString RevBez;
    QString Dateiname;
    QString filename;
    int16_t Status = 0;
    QDateTime Erstellt;
    QDateTime Geaendert;
    QString Autor;
    QString Bearbeiter;
};

struct TypeTables {
    std::array<std::shared_ptr<db::Recordset>, kTypeTables> TypeRecordset;
    std::array<int16_t, kTypeTables> TypeMode{};
    std::array<int32_t, kTypeTables> TypeRecordCount{};  // rows of the last load
    std::array<QString, kTypeTables> TypeCountCaption;
    std::array<QDateTime, kNextCheckSlots> NextCheckTimes;  // load time + 1 minute
    SelectedDocumentRecord SelectedDocument;
};

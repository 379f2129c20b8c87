#pragma once
// What the browser shares with the finder's other windows beyond the program state: the
// user's switches, start table and order and PDF choices the settings loader reads, and
// the browser's own public variables (loaded flag, access header, status condition).

#include <QString>

#include <array>
#include <cstdint>

namespace browser {

// The PDF output defaults the browser shows and its storage-place rule changes.
struct BrowserPdfDefaults {
    int16_t StoragePlace = 1;  // 1 beside the drawing, 2 the PDF folder, 3 both, 0 none
    QString PdfFolder;
};

struct BrowserState {
    // Read from the settings.
    QString StartTable = QStringLiteral("Bauteile");  // caption of the tab shown first
    int32_t WriteDbInterval = 0;  // milliseconds of the workflow timer
    int16_t CheckInOutOn = 0;
    int16_t ForwardOn = 0;
    std::array<bool, 2> NotifyImmediately{};  // forwarded documents, workflow messages
    QString CurrentOrderKind;
    QString OutputNameOption;
    QString CurrentModelOrderKind;
    BrowserPdfDefaults PdfDefaults;

    // The browser's own.
    bool BrowserLoaded = false;  // set at the browser's first load, never reset
    QString AccessCaption;  // the access header's text of the initial state
    QString StatusFilterClause;  // the status condition of the shown table, filter form
    QString StatusFilterAndClause;  // the same, AND form
};

}  // namespace browser

#include "quandor/shell/QuandorImages.h"

#include "quandor/shell/WorkListPictures.h"

namespace shell {

ui::ImageList commandImages()
{
    // By number: the theme's icon for the picture's role and the style's fallback, or the
    // picture drawn for it (the work list's toolbar buttons).
    struct Picture {
        const char* themeName;
        QStyle::StandardPixmap fallback;
        QIcon (*drawn)() = nullptr;
    };
    static const Picture pictures[] = {
        {"application-x-object", QStyle::SP_FileIcon},                 // 1 part
        {"x-office-drawing", QStyle::SP_FileIcon},                     // 2 drawing
        {"package-x-generic", QStyle::SP_DirIcon},                     // 3 assembly
        {"x-office-document", QStyle::SP_FileIcon},                    // 4 sheet-metal part
        {"applications-engineering", QStyle::SP_ComputerIcon},         // 5 weldment
        {"applications-graphics", QStyle::SP_DesktopIcon},             // 6 CAD system
        {nullptr, {}, fillWorkListPicture},                            // 7 fill the work list
        {"view-list-details", QStyle::SP_FileDialogDetailedView},      // 8 tab "Tabellensicht"
        {nullptr, {}, deleteAllRowsPicture},                           // 9 clear the work list
        {"document-save", QStyle::SP_DialogSaveButton},                // 10 enter into the database
        {"drive-harddisk", QStyle::SP_DriveHDIcon},                    // 11 tab "Speichersicht"
        {"dialog-ok", QStyle::SP_DialogOkButton},                      // 12 OK
        {"dialog-cancel", QStyle::SP_DialogCancelButton},              // 13 cancel
        {"go-up", QStyle::SP_ArrowUp},                                 // 14 up
        {"edit-delete", QStyle::SP_TrashIcon},                         // 15 delete
        {"preferences-system", QStyle::SP_FileDialogInfoView},         // 16 tab "Einstellungen/Optionen"
        {"go-up", QStyle::SP_FileDialogToParent},                      // 17 folder up
        {"mail-send", QStyle::SP_DriveNetIcon},                        // 18 tab "Kopieren / Versenden"
        {nullptr, {}, deleteMarkedRowPicture},                         // 19 remove a row
        {"x-office-spreadsheet", QStyle::SP_FileDialogListView},       // 20 table view
        {"document-open", QStyle::SP_DialogOpenButton},                // 21 open an order
        {"view-refresh", QStyle::SP_BrowserReload},                    // 22 refresh
        {"edit-copy", QStyle::SP_FileLinkIcon},                        // 23 copy
        {"package-x-generic", QStyle::SP_DirClosedIcon},               // 24 zip
        {"package-x-generic", QStyle::SP_DirClosedIcon},               // 25 tab "Zippen"
        {"mail-message-new", QStyle::SP_DriveNetIcon},                 // 26 mail
        {"edit-copy", QStyle::SP_FileLinkIcon},                        // 27 tab "Kopieren"
        {"user-trash", QStyle::SP_TrashIcon},                          // 28 delete a folder
        {"edit-delete", QStyle::SP_TrashIcon},                         // 29 delete a zip archive
        {"mail-send", QStyle::SP_ArrowRight},                          // 30 tab "Senden"
        {"network-connect", QStyle::SP_DialogYesButton},               // 31 log on
        {"network-disconnect", QStyle::SP_DialogNoButton},             // 32 log off
        {"printer", QStyle::SP_ComputerIcon},                          // 33 tab "Offline-Aufträge"
        {"dialog-password", QStyle::SP_MessageBoxWarning},             // 34 password
        {"document-properties", QStyle::SP_FileDialogContentsView},    // 35 write properties
        {"insert-link", QStyle::SP_DirLinkIcon},                       // 36 tab "Verweise / Inhalt"
        {nullptr, {}, spreadsheetListPicture},                         // 37 spreadsheet list
        {"mail-read", QStyle::SP_ArrowLeft},                           // 38 tab "Erhalten"
        {"contact-new", QStyle::SP_DirHomeIcon},                       // 39 receiver
    };
    ui::ImageList images;
    for (const Picture& picture : pictures)
        images.add(picture.drawn ? picture.drawn()
                                 : ui::themeIcon(QString::fromLatin1(picture.themeName), picture.fallback));
    return images;
}

ui::ImageList plotImages()
{
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay));
    images.add(ui::themeIcon(QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop));
    images.add(ui::themeIcon(QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause));
    return images;
}

ui::ImageList orderToolbarImages()
{
    // Refresh, lock order, lock row, unlock order, unlock row, view, remove. The locks are
    // drawn: a theme's pictures for them (a minus, a trash can) would read as deleting.
    ui::ImageList images;
    images.add(ui::themeIcon(QStringLiteral("view-refresh"), QStyle::SP_BrowserReload));
    images.add(lockPicture(false, true));
    images.add(lockPicture(true, true));
    images.add(lockPicture(false, false));
    images.add(lockPicture(true, false));
    images.add(ui::themeIcon(QStringLiteral("document-open"), QStyle::SP_FileDialogContentsView));
    images.add(ui::themeIcon(QStringLiteral("edit-delete"), QStyle::SP_TrashIcon));
    return images;
}

}  // namespace shell

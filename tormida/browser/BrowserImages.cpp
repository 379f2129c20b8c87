/*
 * Loads the browser's picture lists, pairing an icon theme name with a QStyle standard pixmap for
 * each entry. Entries are added strictly in table order, so the place of a row in its table is the
 * number by which other code asks for the picture: SetupBrowserTabs takes picture 18 of
 * ImageListCm for tab 4. fillBrowserImageLists holds the tables and hands each to addPictures,
 * which turns the pairs into icons. It has to run before any list is read by number, and a row
 * inserted, moved or removed in the middle shifts the number of every row behind it.
 */
#include "tormida/browser/BrowserImages.h"

#include "tormida/browser/FormDAZada.h"

#include <initializer_list>

namespace browser {

namespace {

// One row of a picture table. It is a plain aggregate, so the tables can be written as nested
// braces, and both parts are needed: the name for the icon theme and the pixmap that ui::themeIcon
// receives beside it.
struct Picture {
    // Points at a string literal, which lives as long as the program, so the row needs no copy.
    // Keep the names in Latin-1, because addPictures converts them with fromLatin1.
    const char* themeName;
    // Need not be unique within a list: rows 12 and 17 of ImageListCm both carry the trash pixmap,
    // and only their theme names tell them apart.
    QStyle::StandardPixmap fallback;
};

// Takes the whole table of a list in one call. The rows exist only until that call ends, which is
// enough because an icon is made from each row at once and no row is kept.
void addPictures(ui::ImageList& list, std::initializer_list<Picture> pictures)
{
    // The loop must keep the table's order, since the first row becomes picture 1, the second
    // picture 2 and so on. Skipping a row, for example one without a theme picture, would renumber
    // the rest.
    for (const Picture& picture : pictures)
        list.add(ui::themeIcon(QString::fromLatin1(picture.themeName), picture.fallback));
}

}  // namespace

// Fills the lists one after the other; they don't depend on each other, so only the order within a
// table matters, not the order of the calls. It adds without clearing first, so it is meant for
// lists that are still empty, once per BrowserImageLists.
void fillBrowserImageLists(BrowserImageLists& images)
{
    using S = QStyle;
    // SetupBrowserTabs reads this list by fixed numbers: 1, 4, 3, 2 and 18 for the tabs 0 to 4,
    // and 16 for the tabs 5 to 7. Tab 1 shows picture 4, the sheet-metal part, and tab 4 picture
    // 18, the weldment. Renumbering rows here means changing filePictures there as well. New
    // pictures are best added behind number 30.
    addPictures(images.ImageListCm,
                {{"applications-engineering", S::SP_FileIcon},          // 1 parts
                 {"x-office-drawing", S::SP_FileDialogDetailedView},    // 2 drawings
                 {"package-x-generic", S::SP_DirIcon},                  // 3 assemblies
                 {"text-x-generic-template", S::SP_FileLinkIcon},       // 4 sheet-metal parts
                 {"document-properties", S::SP_FileDialogInfoView},     // 5
                 {"document-print-preview", S::SP_FileDialogContentsView},  // 6 template
                 {"go-first", S::SP_MediaSkipBackward},                 // 7 search from the start
                 {"go-next", S::SP_ArrowForward},                       // 8 search on
                 {"view-filter", S::SP_FileDialogListView},             // 9 filter
                 {"x-office-calendar", S::SP_FileDialogInfoView},       // 10 today
                 {"document-new", S::SP_FileDialogNewFolder},           // 11 new
                 {"edit-delete", S::SP_TrashIcon},                      // 12 delete a row
                 {"edit-clear", S::SP_DialogResetButton},               // 13 delete the list
                 {"edit-find", S::SP_FileDialogContentsView},           // 14
                 {"document-edit", S::SP_FileDialogDetailedView},       // 15 edit
                 {"folder", S::SP_DirClosedIcon},                       // 16 special tables
                 {"user-trash-full", S::SP_TrashIcon},                  // 17 delete file and row
                 {"applications-science", S::SP_DriveHDIcon},           // 18 weldments
                 {"system-users", S::SP_DirHomeIcon},                   // 19 users, closed
                 {"user-info", S::SP_DirHomeIcon},                      // 20 users
                 {"go-down", S::SP_ArrowDown},                          // 21 take over
                 {"go-up", S::SP_ArrowUp},                              // 22
                 {"preferences-system", S::SP_FileDialogDetailedView},  // 23 manage
                 {"application-exit", S::SP_DialogCloseButton},         // 24 leave
                 {"view-refresh", S::SP_BrowserReload},                 // 25 rebuild
                 {"mail-send", S::SP_ArrowRight},                       // 26
                 {"mail-forward", S::SP_ArrowRight},                    // 27
                 {"document-open", S::SP_DialogOpenButton},             // 28 look at
                 {"dialog-information", S::SP_MessageBoxInformation},   // 29
                 {"help-about", S::SP_TitleBarContextHelpButton}});     // 30
    // Numbered separately from ImageListCm, although many pictures occur in both: "view-refresh"
    // is 25 there and 1 here, "view-filter" 9 there and 10 here. A number is therefore valid only
    // together with its list.
    addPictures(images.ImgListDoku,
                {{"view-refresh", S::SP_BrowserReload},                 // 1 rebuild
                 {"edit-copy", S::SP_FileLinkIcon},                     // 2 path to the clipboard
                 {"edit-paste", S::SP_DialogOpenButton},                // 3 path from the clipboard
                 {"document-print-preview", S::SP_FileDialogContentsView},  // 4 look at
                 {"bookmark-new", S::SP_DialogYesButton},               // 5 to favourites
                 {"bookmarks", S::SP_DirLinkIcon},                      // 6 favourites
                 {"system-users", S::SP_DirHomeIcon},                   // 7 in use
                 {"edit-find", S::SP_FileDialogContentsView},           // 8 search
                 {"x-office-calendar", S::SP_FileDialogInfoView},       // 9 date filter
                 {"view-filter", S::SP_FileDialogListView},             // 10 saved filters
                 {"edit-undo", S::SP_ArrowBack},                        // 11 lift the filter
                 {"go-top", S::SP_ArrowUp},                             // 12
                 {"list-add", S::SP_FileDialogNewFolder},               // 13 to the order list
                 {"view-list-details", S::SP_FileDialogDetailedView},   // 14 order list
                 {"go-first", S::SP_MediaSkipBackward},                 // 15 to the first row
                 {"help-about", S::SP_TitleBarContextHelpButton}});     // 16
    // The four pictures run from 1 for "edit-clear" to 4 for "preferences-system". ImgForward
    // begins with the same four in the same order.
    addPictures(images.ImgFavoriten, {{"edit-clear", S::SP_DialogResetButton},
                                      {"edit-delete", S::SP_TrashIcon},
                                      {"application-exit", S::SP_DialogCloseButton},
                                      {"preferences-system", S::SP_FileDialogDetailedView}});
    // Agrees with ImgFavoriten only in the pictures 1 to 3. Number 4 is "document-open" here, and
    // "preferences-system" has moved to 6, so numbers of one list can't be carried over to the
    // other.
    addPictures(images.ImgNutzer, {{"edit-clear", S::SP_DialogResetButton},
                                   {"edit-delete", S::SP_TrashIcon},
                                   {"application-exit", S::SP_DialogCloseButton},
                                   {"document-open", S::SP_DialogOpenButton},
                                   {"document-print-preview", S::SP_FileDialogContentsView},
                                   {"preferences-system", S::SP_FileDialogDetailedView},
                                   {"view-filter", S::SP_FileDialogListView}});
    // The first three rows match ImageListCm, but the weldment picture is 4 here instead of 18 and
    // the folder 5 instead of 16.
    addPictures(images.ImgLstExtract, {{"applications-engineering", S::SP_FileIcon},
                                       {"x-office-drawing", S::SP_FileDialogDetailedView},
                                       {"package-x-generic", S::SP_DirIcon},
                                       {"applications-science", S::SP_DriveHDIcon},
                                       {"folder", S::SP_DirClosedIcon},
                                       {"go-jump", S::SP_ArrowRight},
                                       {"document-print-preview", S::SP_FileDialogContentsView},
                                       {"edit-copy", S::SP_FileLinkIcon},
                                       {"bookmark-new", S::SP_DialogYesButton},
                                       {"help-about", S::SP_TitleBarContextHelpButton}});
    // After the four rows shared with ImgFavoriten come the mail pictures, with "mail-forward" at
    // 5 and "go-jump" last at 14.
    addPictures(images.ImgForward, {{"edit-clear", S::SP_DialogResetButton},
                                    {"edit-delete", S::SP_TrashIcon},
                                    {"application-exit", S::SP_DialogCloseButton},
                                    {"preferences-system", S::SP_FileDialogDetailedView},
                                    {"mail-forward", S::SP_ArrowRight},
                                    {"mail-message-new", S::SP_FileDialogNewFolder},
                                    {"emblem-default", S::SP_DialogApplyButton},
                                    {"emblem-unreadable", S::SP_DialogCancelButton},
                                    {"mail-unread", S::SP_MessageBoxInformation},
                                    {"mail-read", S::SP_MessageBoxQuestion},
                                    {"mail-reply-sender", S::SP_ArrowBack},
                                    {"mail-mark-important", S::SP_MessageBoxWarning},
                                    {"mail-send", S::SP_ArrowRight},
                                    {"go-jump", S::SP_ArrowForward}});
    // The notes behind the rows count status values from 0, while the list counts pictures from 1.
    // The picture of a status is thus its value plus one: status 3, Freigegeben, is picture 4. The
    // rows must stay in the order of the status values.
    addPictures(images.ImageListStatus, {{"emblem-default", S::SP_DialogApplyButton},  // 0 Verfügbar
                                         {"document-edit", S::SP_FileDialogDetailedView},  // 1 In Arbeit
                                         {"document-print-preview", S::SP_FileDialogContentsView},  // 2 Wird geprüft
                                         {"emblem-ok", S::SP_DialogYesButton},  // 3 Freigegeben
                                         {"emblem-readonly", S::SP_MessageBoxInformation},  // 4 Festgeschrieben
                                         {"emblem-unreadable", S::SP_MessageBoxCritical}});  // 5 Ungültig
    // The two plot lists are numbered independently: "mail-send" is 2 in this one and 5 in the
    // next. Rows 5 and 6 share the save pixmap and differ only by theme name.
    addPictures(images.ImgLstPlot[0], {{"document-print", S::SP_FileDialogDetailedView},
                                       {"mail-send", S::SP_ArrowRight},
                                       {"mail-forward", S::SP_ArrowForward},
                                       {"printer", S::SP_DriveNetIcon},
                                       {"document-save", S::SP_DialogSaveButton},
                                       {"document-save-as", S::SP_DialogSaveButton},
                                       {"folder", S::SP_DirClosedIcon},
                                       {"edit-copy", S::SP_FileLinkIcon},
                                       {"edit-paste", S::SP_DialogOpenButton},
                                       {"x-office-spreadsheet", S::SP_FileDialogListView},
                                       {"help-about", S::SP_TitleBarContextHelpButton}});
    // The rows 8 and 17 are the same spreadsheet picture on purpose of numbering: dropping one as
    // a duplicate would move all later pictures up by one, so that 18, the text table, would
    // become 17.
    addPictures(images.ImgLstPlot[1], {{"preferences-system", S::SP_FileDialogDetailedView},  // 1 settings
                                       {"document-save", S::SP_DialogSaveButton},  // 2 as standard
                                       {"document-send", S::SP_ArrowRight},  // 3 offline
                                       {"mail-forward", S::SP_ArrowForward},  // 4 plot dispatch
                                       {"mail-send", S::SP_ArrowRight},  // 5 dispatch
                                       {"document-print", S::SP_FileDialogDetailedView},  // 6 plot
                                       {"application-pdf", S::SP_FileIcon},  // 7 PDF
                                       {"x-office-spreadsheet", S::SP_FileDialogListView},  // 8
                                       {"dialog-password", S::SP_DialogApplyButton},  // 9 password
                                       {"image-x-generic", S::SP_FileIcon},  // 10 TIFF
                                       {"document-export", S::SP_ArrowRight},  // 11 translation
                                       {"mail-message-new", S::SP_FileDialogNewFolder},  // 12 e-mail
                                       {"dialog-cancel", S::SP_DialogCancelButton},  // 13 no order data
                                       {"document-properties", S::SP_FileDialogInfoView},  // 14
                                       {"preferences-other", S::SP_FileDialogDetailedView},  // 15 manage
                                       {"view-list-details", S::SP_FileDialogListView},  // 16 extracts
                                       {"x-office-spreadsheet", S::SP_FileDialogListView},  // 17 spreadsheet
                                       {"text-x-generic", S::SP_FileIcon},  // 18 text table
                                       {"go-down", S::SP_ArrowDown},  // 19
                                       {"go-up", S::SP_ArrowUp}});  // 20 up
}

}  // namespace browser

#pragma once
// What Quandor's bulk runs, error boxes and event reports share about the event
// protocol "Quandor_Protokoll.txt": the event mode, the open protocol file, the file in
// work and the flags by which a report steers the running run.

#include "platform/os/AnsiTextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace runtime { class Error; }
namespace ui { class Ui; }

struct EventLog {
    ui::Ui* ui = nullptr;

    // 1 "Anzeigen und protokollieren." (boxes and protocol), 2 "Protokollieren (keine
    // Anzeige)." (protocol only).
    int16_t EventMode = 1;
    QString PrioDocumentsFolder;  // the folder the protocol lies in
    os::AnsiTextWriter EventProtocolFile;  // open exactly while the protocol is open
    QString EventProtocolPath;  // the protocol's full path, set when it is opened

    QString CurrentFullName;  // the file the running or last bulk run works on
    QString DokuBez;  // document name of the file in work
    QString RevBez;  // revision of the file in work
    bool EventLoggedForFile = false;  // an entry about the file in work was written
    bool RunAbortRequested = false;  // a report was answered with Cancel; the run pauses
    bool FileEntryOk = false;  // the file in work may still be entered

    // The module's error box, which the protocol's own write failures end in.
    std::function<void(const runtime::Error&)> ShowModuleErrorBox;

    // While the rows of the file in work are open, its boxes wait here, in order, and show
    // once the transaction has ended (no box may keep the database locked).
    struct DeferredBox {
        QString key;  // title and text
        std::function<void()> show;
    };
    bool BoxesDeferred = false;
    std::vector<DeferredBox> DeferredBoxes;
    // The file in work is written again after its boxes were answered: the boxes it showed
    // already (their keys) are not shown again, nor the protocol entries its earlier writes
    // made (each entry met again is passed over once per write).
    bool RepeatingFile = false;
    QStringList AnsweredBoxes;
    bool WritingFile = false;  // the import writes the file in work: its entries are noted
    QList<QStringList> FileProtocolEntries;  // the entries the file's writes made so far
    QList<QStringList> EntriesNotMetAgain;   // those the running write again has not met yet
};

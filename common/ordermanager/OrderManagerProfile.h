#pragma once
// Where the creator's order manager and the finder's order panel differ, as data: the
// kind groups, the kinds that can be marked done, the texts of every box, and the steps of
// each delete and archive action with what a failing step does.

#include "common/orders/OrderContext.h"
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ordermanager {

// A name prefix of an order kind and the check box (0 or 1) that lists it.
struct KindPrefix {
    QString prefix;
    int group = 0;
};

// A kind that can be marked done: the upper-cased first seven characters of the name and
// the extension of its offline order file.
struct DoneKind {
    QString prefix;
    QString extension;
};

// What the texts of a box may name.
struct BoxInput {
    QString who;         // ComputerName + "/" + UserName
    QString statusWord;  // "offenen" or "erledigten"
    QString name;        // OrderName, or the offline file's name
    QString protocol;    // the protocol's full path
    QString sendTypeOn;
    QString folderName;  // the order number, the name of the order folder
    QString count;       // the folder count in decimal
    QString path;        // the file or folder of a failed step, the offline path
    QString target;      // the archive path of a failed move
    QString computer;    // the computer whose executor holds an offline order
};

// A box's title and text; without a title the box takes the last confirmation's title.
struct ActionBox {
    std::function<QString(const BoxInput&)> title;
    std::function<QString(const BoxInput&)> text;
};

// What one step of an action acts on.
enum class StepItem {
    OfflineCopy,  // <OrderDirectory>/<N>.sep/.kvp/.kvt of the kinds SEP, KVP, KVT; missing is fine
    Protocol,     // deleted; a single-row action removes the row once it is gone
    Zip,          // the zip beside the protocol
    ArchiveZip,   // the mail form for "E-MailE" names, else the zip beside the protocol
    Folder,       // the order folder beside the protocol, with its contents
    Move,         // the protocol moved into the archive
};

// The orders a step applies to.
enum class StepKinds { All, Offline, NotOffline, NotMail };

// What a failing step does.
enum class OnFailure {
    End,            // report, the action ends
    GoOn,           // report, the next step follows
    AskNextStep,    // Yes: the next step of the same order; No: the action ends
    AskNextOrder,   // Yes: the next order; No: the action ends
};

struct ActionStep {
    StepItem item;
    StepKinds kinds;
    OnFailure onFailure;
    ActionBox report;
};

// The texts and steps of one action: its confirmations and its steps.
struct ActionPlan {
    ActionBox confirm;         // before anything is done
    ActionBox confirmFolders;  // when order folders exist: their count, or the row's folder
    QList<ActionStep> steps;
};

struct OrderManagerProfile {
    orders::Program program = orders::Program::Brenvik;
    QList<KindPrefix> kinds;
    QList<DoneKind> doneKinds;
    QString unknownRecipient;          // "Keine Adressangabe" / "Keine Adresstabelle"
    bool buildsWithoutList = false;    // an opening or rebuild lists even when the user's folder could not be read
    bool writesEMailCaption = false;   // LblAdress(9) "E-Mail" beside a found address
    ui::Icon confirmIcon = ui::Icon::Question;
    ui::Icon continueIcon = ui::Icon::Question;
    ActionBox doneQuestion;  // name: the offline file's name, path: its full path
    ActionBox doneFailure;
    ActionBox openMissing;   // the protocol to open is gone
    ActionBox openFailure;   // no application opened it
    ActionBox claimHeld;     // a deletion meets an offline order that an executor holds; path: its claim
    // Images of buttons 4 and 6 in the open view and in the done view.
    int openAllImage = 0, openRowImage = 0, doneAllImage = 0, doneRowImage = 0;
    ActionPlan deleteAll, deleteRow, archiveAll, archiveRow;

    // The group (0 or 1) whose prefix begins name, compared exactly; -1 for none.
    int groupOfName(const QString& name) const;
    // The offline extension of a name that can be marked done; empty for other names.
    QString doneExtension(const QString& name) const;
};

// The profile of a program (the creator's or the finder's).
const OrderManagerProfile& profileFor(orders::Program program);

}  // namespace ordermanager

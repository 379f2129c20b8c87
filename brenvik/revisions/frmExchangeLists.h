#pragma once
// The wizard's own description of its two lists of using documents and the row states
// its handlers and its run share.

#include "brenvik/revisions/frmExchange.h"
#include "brenvik/startup/BrenvikState.h"

#include <QString>

// What the assembly and the drawing list differ in.
struct frmExchange::ListMembers {
    std::shared_ptr<db::Recordset> BrenvikState::*list;
    const char* fields[5];  // state, name, revision, file name, path
    const char* table;
    const char* plainHeader;
    const char* newRevisionHeader;
    int picture;
    int docType;
    bool switchesButton;  // the create button is disabled and enabled by the preparation
    const char* failure;
    const char* notWorked;
    const char* notReplaced;
    const char* noneChosen;
    const char* extension;
};

namespace frmexchangerows {

enum Field { State, Name, Revision, FileName, Path };

inline const QString kOpen = QStringLiteral("Offen");
inline const QString kNewRevision = QStringLiteral("Neue Rev.");
inline const QString kTitle = QStringLiteral("Teil ersetzen");

}  // namespace frmexchangerows

#pragma once
// The work list as a spreadsheet: a head of ten rows (title, file, author, date, time,
// source, column titles) and one row per work-list row from row 11 on, in the two-column
// form of an ordinary work list or the six-column form of the link check's list.

#include <QDateTime>
#include <QString>

namespace db { class Recordset; }

namespace worklist {

// The spreadsheet's name in the folder Dokumente_Prio.
inline const QString kWorkListSheetName = QStringLiteral("Prio_Zw-Tabelle.xlsx");

struct WorkListSheetHead {
    QString userName;
    QDateTime now;
    QString sourceText;  // row 8
    bool linkLayout = false;  // the six-column form
};

// Writes every row of workList into a new workbook at path and puts it in place of an
// older file only when complete; throws runtime::Error on failure, an older file then kept.
void writeWorkListSheet(const QString& path, db::Recordset& workList, const WorkListSheetHead& head);

}  // namespace worklist

#pragma once
// Fixture of the check-in/out row tests: a fresh database, a frozen clock and a context
// of each program over it, with this user "mueller" on computer "PC7".

#include "common/workflow/Context.h"
#include "common/workflow/RowSupport.h"
#include "testing/database/DatabaseTest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The document path of the fixture's rows.
inline const QString kPath = QStringLiteral("/cad/Welle.par");

// A message row of document W1 revision A at the fixture's path; an unset time is "earlier".
workflow::Row message(int16_t kind, const QString& from, const QString& to, const QString& comment = QString());

class WorkflowTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A context of the program over the test's database; it looks documents up in their tables.
    workflow::Context context(workflow::Program program);

    // Inserts a row; an unset time is the fixture's "earlier".
    void addRow(workflow::Row row);
    // Every row as "kind user computer name revision path time comment", in table order
    // (time as "dd.mm.yy hh:mm:ss").
    QStringList rows() const;

    QString messageComment;
    // The frozen "now" and a time before it, for rows written earlier.
    const QDateTime now = QDateTime(QDate(2005, 3, 7), QTime(9, 0));
    const QDateTime earlier = QDateTime(QDate(2005, 3, 1), QTime(8, 30));
};

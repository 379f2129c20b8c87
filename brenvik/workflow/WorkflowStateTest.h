#pragma once
// Fixture of Brenvik's check-in/out tests: a fresh database, a frozen clock and a state
// as the start leaves it, user "mueller" on computer "PC7" with check-in/out on.

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class WorkflowStateTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts a CheckInOut row written at "earlier".
    void addRow(int kind, const QString& user, const QString& computer, const QString& path,
                const QString& comment = QString());
    // Every row as "kind user computer path comment", in table order.
    QStringList rows() const;

    BrenvikState state;
    const QDateTime now = QDateTime(QDate(2005, 3, 7), QTime(9, 0));
    const QDateTime earlier = QDateTime(QDate(2005, 3, 1), QTime(8, 30));
};

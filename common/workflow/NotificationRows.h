#pragma once
// The per-user 'Nachricht' rows that switch the immediate notices of forwarded documents
// ('Weiterleiten') and workflow messages ('Workflow') on, one per program ('Brenvik',
// 'Tormida'). Failures are db::Errors.

#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace workflow {

// Feld5 of the user's row of that kind and program as a whole number (0 when it is none);
// nothing when the row is missing.
std::optional<int> readNotification(const db::Connection& connection, const QString& user, const QString& kindWord,
                                    const QString& program);

// Writes '1' (on) or '0' into Feld5 of the user's existing row; a missing row is not
// created. True when a row was written.
bool writeNotification(const db::Connection& connection, const QString& user, const QString& kindWord,
                       const QString& program, bool on);

}  // namespace workflow

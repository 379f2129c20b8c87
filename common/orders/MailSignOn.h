#pragma once
// The box text of a mail sign-on that the mail layer turned down, the same in every program.

#include <QString>

namespace orders {

// "Anmeldung wurde abgebrochen!", the step on the next line when one is given, and the
// mail layer's cause after an empty line when it names one.
QString SignOnCancelledText(const QString& cause, const QString& step = QString());

}  // namespace orders

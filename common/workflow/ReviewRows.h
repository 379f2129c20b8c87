#pragma once
// The review request of the approval workflow and the reviewer's answer as CheckInOut
// rows: written prepared while the writer has the document open, delivered when he
// closes it. They do not look at the check-in/out switch; callers call them while the
// workflow applies.

#include "common/workflow/Context.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <cstdint>

namespace workflow {

// Writes the request from this user to the reviewer (kind 5), or turns the first rework
// answer addressed to this user (11, 12) into it with a new time. False when nothing was
// written (another message to this user comes first) or after a reported failure.
bool SetReviewEntry(const Context& context, const QString& dokuBez, const QString& revBez, const QString& dateiname,
                    const QString& reviewer, const QString& filename);

// The kind of the file's one request (5, 6, 7), with reviewer, sender and MessageComment
// read from it; 0 when there is none (or after a reported failure); 9 when there were
// several: the user is warned, all are deleted and the status options go back to the
// loaded status.
int16_t ReadReviewKind(const Context& context, const QString& filename, QString& reviewer, QString& sender);

// A request that ChangeReviewKind turned into an answer: its row number, the kind, sender,
// addressee and comment it held as a request, and the answer's as written.
struct ChangedRequest {
    qint64 rowKey = 0;
    QVariantList request;  // ADNutzer, AnwenderNutzer, RechnerNutzer, KommentarNutzer
    QVariantList answer;   // the same columns as the answer wrote them
};

// Turns the requests addressed to this user into the answer kind (10, 30, 40, 50),
// sender and recipient swapped, time kept; each one changed is appended to changed when
// given. A request still prepared (5) is reported and every prepared request of the file
// deleted; a request changed by another user while that warning showed is left alone.
// True when the last request handled was delivered and changed.
bool ChangeReviewKind(const Context& context, int16_t answerKind, const QString& filename,
                      QList<ChangedRequest>* changed = nullptr);

// Gives each request that ChangeReviewKind turned into an answer its kind, sender,
// addressee and comment back, in one transaction; a row that no longer holds the answer as
// written (changed by another user since) is left alone. A failure is reported.
void TakeBackReviewAnswers(const Context& context, const QList<ChangedRequest>& changed);

// Delivers every prepared message of the file (5, 10, 30, 40, 50, 90 become one higher);
// nothing changes when none is prepared. Failures are passed over.
void ReleasePreparedMessages(const Context& context, const QString& filename);

}  // namespace workflow

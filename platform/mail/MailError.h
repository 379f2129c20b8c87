#pragma once
// Failures of the mail layer, numbered as the programs tell them apart: the sign-on found
// no mail client, no session is signed on, the recipient is no usable address, an
// attachment is no file, or the mail client refused the message.

#include "platform/runtime/Error.h"

namespace mail {

enum ErrorNumber : int {
    kFailure = 32002,             // the mail program could not be run or refused the message
    kLogonFailure = 32003,        // the desktop offers no mail client
    kAttachmentNotFound = 32011,  // an attachment is not an existing file
    kInvalidSession = 32019,      // composing without a signed-on session
    kInvalidRecipient = 32025,    // the recipient is empty or no plain mail address
};

class Error : public runtime::Error {
public:
    // A failure with one of the numbers above, the mail layer as source.
    Error(ErrorNumber number, const QString& description);
};

}  // namespace mail

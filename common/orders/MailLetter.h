#pragma once
// The letter of a document mail: the recipient's greeting and texts, the sent file's name
// and format, a line per additional document sent along, the greeting and the sender's
// signature, ending in "Dateianlagen:" and six blanks. Lines end in CR LF.

#include "common/orders/Address.h"
#include "common/orders/OrderContext.h"

#include <QString>

namespace orders {

struct LetterInput {
    Address recipient;     // CurrentAddress
    Signature signature;   // SenderSignature
    bool signatureFound = false;   // SenderSignatureFound
    QString userName;              // signs when there is no signature
    QString attachmentPath;        // the first attachment: the archive or the file sent
    QString formatWord;            // part 0 of the send type
    int additionalDocuments = 0;   // additional documents marked to go along
    Program program = Program::Brenvik;  // the finder labels the address "e-Mail:"
};

// The letter for input.
QString MailLetter(const LetterInput& input);

// The sender's signature lines of a letter, each after CR LF: name, firm, department,
// street and town, then the phone numbers and the mail and web addresses in blocks of their
// own ("e-Mail:" in the finder's letters); empty fields leave their lines out.
QString SignatureBlock(const Signature& s, Program program);

}  // namespace orders

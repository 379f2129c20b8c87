#pragma once
// Random passwords for the zip files of dispatches.

#include <QString>

namespace orders {

// The 59 characters of a password: letters and digits without "I", "l" and "1".
extern const QString kPasswordAlphabet;

// A password of length characters, each drawn uniformly from kPasswordAlphabet by the
// system's cryptographic generator; "" for a length of 0 or less.
QString GeneratePassword(int length);

}  // namespace orders

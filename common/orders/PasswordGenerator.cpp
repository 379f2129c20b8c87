/*
 * Hands positive lengths to the crypto generator together with the fixed alphabet; a length of 0
 * or less never reaches it.
 */
#include "common/orders/PasswordGenerator.h"

#include "platform/crypto/SecretBox.h"

namespace orders {

const QString kPasswordAlphabet =
    QStringLiteral("ABCDEFGHJKLMNOPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz023456789");

QString GeneratePassword(int length)
{
    return length > 0 ? crypto::randomText(length, kPasswordAlphabet) : QString();
}

}  // namespace orders

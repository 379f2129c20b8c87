#include "platform/cad/LinkedDocuments.h"

#include "platform/cad/CadError.h"

namespace cad {

LinkedDocument& LinkedDocuments::item(int number)
{
    if (number < 1 || number > count())
        throw runtime::Error(errors::OutOfRange, RevisionManagerSource,
                             QStringLiteral("Index außerhalb des gültigen Bereichs (Verknüpfung %1).").arg(number));
    return *items_[std::size_t(number - 1)];
}

}  // namespace cad

/*
 * Scans an item's parallel name and value slots in order, comparing lower-cased names, and returns
 * the first match.
 */
#include "common/bom/FindBenutzDefValue.h"

namespace bom {

QString FindBenutzDefValue(const records::BomItem& item, const QString& name)
{
    const QString wanted = name.toLower();
    for (size_t i = 0; i < item.BenutzDefName.size(); ++i)
        if (item.BenutzDefName[i].toLower() == wanted)
            return item.BenutzDefWert[i];
    return {};
}

}  // namespace bom

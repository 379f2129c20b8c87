#pragma once
// The wildcard rule of the filter information's values.

#include <QString>

#include <optional>

namespace filterdialog {

// The slot value of an edited value: "*x" becomes "*x*" (one trailing blank dropped
// first), "x*" and "*x*" stay; a value without a star at either end gives nothing.
std::optional<QString> wildcardValue(const QString& value);

}  // namespace filterdialog

#pragma once
// An option button whose caption breaks into further lines where its width ends.

#include "platform/ui/WrappingButton.h"

#include <QRadioButton>

namespace ui {

extern template class WrappingButton<QRadioButton>;
using WrappingRadioButton = WrappingButton<QRadioButton>;

}  // namespace ui

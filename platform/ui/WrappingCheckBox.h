#pragma once
// A check box whose caption breaks into further lines where its width ends.

#include "platform/ui/WrappingButton.h"

#include <QCheckBox>

namespace ui {

extern template class WrappingButton<QCheckBox>;
using WrappingCheckBox = WrappingButton<QCheckBox>;

}  // namespace ui

// PickerOf.h - the wheel a form's field opens, for screen tests.
#pragma once

#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

namespace test {

/// The picker `field` opens in place of the keyboard; nullptr when it opens none.
inline ui::PickerView* pickerOf(ui::TextField const* field)
{
    return field ? dynamic_cast<ui::PickerView*>(field->inputView.get()) : nullptr;
}

}

// PickerList.h - a list arriving for the one picker the folio and scheme fields share.
#pragma once

#include "app/CustomViews/CustomPickerView.h"
#include "platform/ui/TextField.h"

#include <vector>

namespace plenwick {

/// Keeps `rows` as `list`; a list that is not empty opens `field`, and with it the picker, on it.
template<class Row>
void showPickerList(std::vector<Row>& list, std::vector<Row> rows, ui::TextField* field, CustomPickerView& picker)
{
    list = std::move(rows);
    if (list.empty())
        return;
    if (field)
        field->becomeFirstResponder();
    picker.reloadAllComponents();
}

}

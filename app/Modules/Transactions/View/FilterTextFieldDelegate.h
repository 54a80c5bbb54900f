// FilterTextFieldDelegate.h - how a filter sheet's text row reports the end of an edit.
#pragma once

namespace ui {
class TextField;
}

namespace plenwick {

class FilterTextFieldDelegate {
public:
    virtual ~FilterTextFieldDelegate() = default;
    /// The field's tag says which value it edits: 1 start date, 2 end date, 3 from amount,
    /// 4 to amount.
    virtual void textFieldDidEndEditing(ui::TextField& textField) = 0;
};

}

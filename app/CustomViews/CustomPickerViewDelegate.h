// CustomPickerViewDelegate.h - what a screen tells its pick list.
#pragma once

#include <string>

namespace plenwick {

/// The rows of a CustomPickerView, supplied by the screen that owns it. No requirement names
/// a component: the picker has one column, and every component shows the same rows.
class CustomPickerViewDelegate {
public:
    virtual ~CustomPickerViewDelegate();

    virtual int numberOfRowsInComponent() = 0;
    virtual std::string titleForRow(int row) = 0;
    virtual int numberOfComponents() { return 1; }
    virtual double rowHeightForComponent() { return 30; }
};

}

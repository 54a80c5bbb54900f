// Wheel.h - what a picker standing in for a field's keyboard knows of the person's choice.
#pragma once

namespace ui {

/// A wheel (a picker or a date picker) used as a field's input view. Its shown row or date is
/// the field's answer only once the person chose it: turned the wheel (a pick that changed it)
/// or took what it shows with the keyboard's Done. The field starts each editing with nothing
/// chosen and forgets the choice once its end of editing has been told, so passing the field by
/// (previous, next, a tap elsewhere, code ending the editing) leaves nothing chosen.
class Wheel {
public:
    bool isChosen() const { return chosen_; }
    void setChosen(bool chosen) { chosen_ = chosen; }

protected:
    Wheel() = default;
    ~Wheel() = default;

private:
    bool chosen_ = false;
};

}

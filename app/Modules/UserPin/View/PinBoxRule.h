// PinBoxRule.h - how the four PIN boxes of the PIN screens take typing.
#pragma once

#include <string>

namespace ui {
class TextField;
}

namespace plenwick {

/// The edit rule of a PIN box, for a text-field delegate's shouldChangeCharactersIn; returns
/// false, as the rule applies the change itself. The four boxes carry consecutive tags in one
/// parent view.
/// - The delete key empties the box, greys its underline and moves the focus to the box before.
/// - Anything typed or pasted leaves the box holding its last character only, colours the
///   underline blue and moves the focus to the next box; the last box closes the keyboard.
/// The new text is reported to the box's observers at once.
bool pinBoxShouldChangeCharacters(ui::TextField& textField, std::string const& replacementString);

}

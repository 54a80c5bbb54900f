/*
 * Applies an edit to a PIN box by hand: sets the text, reports it, then moves the focus by tag to
 * a neighbouring box.
 */
#include "app/Modules/UserPin/View/PinBoxRule.h"

#include "app/CustomViews/CustomTextField.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace plenwick {

namespace {

// Looks only at the parent's direct subviews; null when there is no parent or no view with the
// tag, as before the first box and after the last.
ui::View* sibling(ui::TextField& textField, int tag)
{
    auto* parent = textField.superview();
    if (!parent)
        return nullptr;
    for (auto const& view : parent->subviews()) {
        if (view->tag == tag)
            return view.get();
    }
    return nullptr;
}

// The last UTF-8 character of a non-empty text.
std::string lastCharacter(std::string const& text)
{
    size_t start = text.size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the character's first byte. For "1é",
    // bytes 31 C3 A9, start goes from 2 to 1 and both bytes of "é" are returned.
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return text.substr(start);
}

}

bool pinBoxShouldChangeCharacters(ui::TextField& textField, std::string const& replacementString)
{
    auto* box = dynamic_cast<CustomTextField*>(&textField);
    if (replacementString.empty()) {
        if (box)
            box->lineLabel->setBackgroundColor(CustomTextField::emptyLineColor);
        textField.setText("");
        // Sent before the focus moves, so observers have the new text by the time another box
        // begins editing.
        textField.sendActions(ui::ControlEvent::EditingChanged);
        if (auto* previous = sibling(textField, textField.tag - 1))
            previous->becomeFirstResponder();
        return false;
    }
    if (box)
        box->lineLabel->setBackgroundColor(CustomTextField::filledLineColor);
    // One character a box: whatever was typed or pasted, the last character stays.
    textField.setText(lastCharacter(replacementString));
    textField.sendActions(ui::ControlEvent::EditingChanged);
    if (auto* next = sibling(textField, textField.tag + 1))
        next->becomeFirstResponder();
    else
        textField.resignFirstResponder();
    return false;
}

}

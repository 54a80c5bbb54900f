#include "platform/ui/TextInput.h"

#include "platform/ui/TextEditing.h"
#include "platform/ui/View.h"

namespace ui {

TextInput::TextInput(View& owner)
    : owner_(owner)
{
}

TextInput::~TextInput() = default;

void TextInput::setSelectedRange(Range range)
{
    auto const& shown = text();
    range = detail::clamped(range, shown.size());
    size_t start = detail::characterStart(shown, range.location);
    size_t end = detail::characterStart(shown, range.end());
    selected_ = { start, end - start };
}

void TextInput::textWasSet(bool changed)
{
    if (changed)
        selected_ = { text().size(), 0 };
    else
        setSelectedRange(selected_);
}

void TextInput::editWasApplied(Range range, std::string const& replacement)
{
    setSelectedRange({ range.location + replacement.size(), 0 });
}

void TextInput::editingBegan() { selected_ = { text().size(), 0 }; }

// The selection while the input is edited; else the end, where the editing the key starts will
// begin; the whole text where the owner has its next key replace it.
Range TextInput::keyRange() const
{
    if (keyReplacesText())
        return { 0, text().size() };
    return owner_.isFirstResponder() ? selected_ : Range { text().size(), 0 };
}

bool TextInput::typeText(std::string const& text)
{
    bool changed = false;
    // A key may close the screen the field is on (a PIN's last digit): the rest go nowhere.
    auto self = owner_.weak_from_this();
    bool owned = !self.expired();
    for (auto character : detail::characters(text)) {
        changed = replaceCharacters(keyRange(), std::string(character)) || changed;
        if (owned && self.expired())
            break;
    }
    return changed;
}

bool TextInput::deleteBackward()
{
    auto at = keyRange();
    if (at.length > 0)
        return replaceCharacters(at, {});
    if (at.location == 0)
        return false;
    size_t start = detail::previousCharacter(text(), at.location);
    return replaceCharacters({ start, at.location - start }, {});
}

bool TextInput::deleteForward()
{
    auto at = keyRange();
    if (at.length > 0)
        return replaceCharacters(at, {});
    if (at.location >= text().size())
        return false;
    size_t end = detail::nextCharacter(text(), at.location);
    return replaceCharacters({ at.location, end - at.location }, {});
}

}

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

bool TextInput::typeText(std::string const& text)
{
    bool changed = false;
    // A key may close the screen the field is on (a PIN's last digit): the rest go nowhere.
    auto self = owner_.weak_from_this();
    bool owned = !self.expired();
    for (auto character : detail::characters(text)) {
        changed = replaceCharacters(selected_, std::string(character)) || changed;
        if (owned && self.expired())
            break;
    }
    return changed;
}

bool TextInput::deleteBackward()
{
    if (selected_.length > 0)
        return replaceCharacters(selected_, {});
    if (selected_.location == 0)
        return false;
    size_t start = detail::previousCharacter(text(), selected_.location);
    return replaceCharacters({ start, selected_.location - start }, {});
}

bool TextInput::deleteForward()
{
    if (selected_.length > 0)
        return replaceCharacters(selected_, {});
    if (selected_.location >= text().size())
        return false;
    size_t end = detail::nextCharacter(text(), selected_.location);
    return replaceCharacters({ selected_.location, end - selected_.location }, {});
}

}

/*
 * Holds the search text and passes editing events to a weakly held delegate. Typing goes through
 * replaceCharacters, which makes the bar first responder if needed, asks the delegate, stores the
 * text with setText and then reports the change. Setting text directly skips the delegate.
 */
#include "platform/ui/SearchBar.h"

#include "platform/ui/TextEditing.h"

#include <algorithm>

namespace ui {

SearchBarDelegate::~SearchBarDelegate() = default;

SearchBar::SearchBar()
    : SearchBar(Rect { 0, 0, 320, 56 })
{
}

SearchBar::SearchBar(Rect frame)
    : View(frame)
    , TextInput(static_cast<View&>(*this))
{
}

SearchBar::SearchBar(Coder const& coder)
    : View(coder)
    , TextInput(static_cast<View&>(*this))
{
}

SearchBar::~SearchBar() = default;

void SearchBar::setText(std::string text)
{
    bool changed = text != text_;
    if (changed)
        text_ = std::move(text);
    // Called even for equal text, with the flag telling the two cases apart; only a real change
    // redraws.
    textWasSet(changed);
    if (changed)
        setNeedsDisplay();
}

bool SearchBar::shouldBecomeFirstResponder()
{
    // Without a delegate the answer is yes.
    auto keep = delegate.lock();
    return !keep || keep->searchBarShouldBeginEditing(*this);
}

bool SearchBar::canResignFirstResponder()
{
    auto keep = delegate.lock();
    return !keep || keep->searchBarShouldEndEditing(*this);
}

void SearchBar::didBecomeFirstResponder()
{
    // Set before the calls below, so that they already see the bar as editing.
    isEditing_ = true;
    editingBegan();
    if (auto keep = delegate.lock())
        keep->searchBarTextDidBeginEditing(*this);
}

void SearchBar::didResignFirstResponder()
{
    isEditing_ = false;
    if (auto keep = delegate.lock())
        keep->searchBarTextDidEndEditing(*this);
}

bool SearchBar::handleTap(int, std::optional<Point>) { return becomeFirstResponder(); }

bool SearchBar::replaceCharacters(Range range, std::string const& replacement)
{
    if (!isEditing_ && !becomeFirstResponder())
        return false;
    // Done before the delegate is asked, so it judges the same range that is replaced;
    // std::string::replace throws when the location is past the end.
    range = detail::clamped(range, text_.size());
    auto keep = delegate.lock();
    if (keep && !keep->shouldChangeTextIn(*this, range, replacement))
        return false;
    // Edits a copy: "cat" with location 1, length 1 and replacement "u" becomes "cut".
    std::string edited = text_;
    edited.replace(range.location, range.length, replacement);
    setText(std::move(edited));
    editWasApplied(range, replacement);
    // The pointer taken before the edit is used again, so the delegate that allowed the change is
    // the one told of it.
    if (keep)
        keep->textDidChange(*this, text_);
    return true;
}

void SearchBar::pressSearch()
{
    if (auto keep = delegate.lock())
        keep->searchBarSearchButtonClicked(*this);
}

bool SearchBar::pressCancel()
{
    if (!showsCancelButton)
        return false;
    // The bar itself neither clears the text nor ends editing here; that is left to the delegate.
    if (auto keep = delegate.lock())
        keep->searchBarCancelButtonClicked(*this);
    return true;
}

}

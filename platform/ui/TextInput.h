// TextInput.h - what the editable texts (field, text view, search bar) share: a caret and the
// keys a person types at it.
#pragma once

#include "platform/ui/Geometry.h"

#include <string>

namespace ui {

class View;

/// Stands in for the platform's text input: a selected range (the caret, when empty) and the
/// keys a person types there. A typed character replaces the selection, or goes in at the caret;
/// Backspace and Delete remove the selection, or the character before (after) the caret. Each key
/// is one edit through the owner's `replaceCharacters`, so its delegate is asked with the range
/// being changed and judges the text as it would stand after it.
///
/// The range is in bytes of the text, on character boundaries. After an edit the caret follows
/// what was put in; after a refused one the selection stays. Text set in code puts the caret at
/// its end, as on the platform; the same text set again leaves it. Editing begins with the caret
/// at the end, however it begins (a tap, previous or next, code): a caret an earlier editing left
/// mid-text is not where the person now types. An owner may have its next key replace the whole
/// text wherever the caret is (a secure field edited again: TextField).
class TextInput {
public:
    virtual ~TextInput();

    virtual std::string const& text() const = 0;
    /// One edit: replaces `range` (clamped to the text) by `replacement`, if the delegate agrees.
    /// Starts editing first if needed. Returns whether the edit was taken.
    virtual bool replaceCharacters(Range range, std::string const& replacement) = 0;

    Range selectedRange() const { return selected_; }
    /// Kept within the text, each end on a character boundary.
    void setSelectedRange(Range range);

    /// Types `text` one character at a time at the caret, each through the delegate's filter.
    bool typeText(std::string const& text);
    /// A paste: one edit over the selection, taken or refused whole.
    bool paste(std::string const& text) { return replaceCharacters(keyRange(), text); }
    /// Backspace: the selection, else the character before the caret.
    bool deleteBackward();
    /// The forward delete key: the selection, else the character after the caret.
    bool deleteForward();

    /// The view that takes the keys.
    View& inputOwner() const { return owner_; }

protected:
    explicit TextInput(View& owner);
    /// The text was set: a new text puts the caret at its end; the same one keeps the selection.
    void textWasSet(bool changed);
    /// An edit of `range` by `replacement` was applied: the caret follows what was put in.
    void editWasApplied(Range range, std::string const& replacement);
    /// The owner became first responder: the caret goes after the last character. Called before
    /// the delegate hears of it, so a delegate may still place it elsewhere.
    void editingBegan();
    /// Whether the next key replaces the whole text, wherever the caret is.
    virtual bool keyReplacesText() const { return false; }

private:
    /// Where a key goes.
    Range keyRange() const;

    View& owner_;
    Range selected_;
};

}

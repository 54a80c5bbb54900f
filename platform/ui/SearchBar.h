// SearchBar.h - a text field for searching, with a search key and a cancel button.
#pragma once

#include "platform/ui/TextInput.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

/// The search bar's delegate, with the platform's defaults; methods named only after the sender
/// are named after their first argument label.
class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate();
    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) { }
    virtual bool searchBarShouldEndEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidEndEditing(SearchBar&) { }
    /// After each change a person makes to the text.
    virtual void textDidChange(SearchBar&, std::string const& /*searchText*/) { }
    virtual bool shouldChangeTextIn(SearchBar&, Range /*range*/, std::string const& /*replacementText*/) { return true; }
    virtual void searchBarSearchButtonClicked(SearchBar&) { }
    virtual void searchBarCancelButtonClicked(SearchBar&) { }
};

/// Stands in for the platform search bar. Like a text field, text set in code tells nobody; a
/// person's typing (at the caret: TextInput) and keys (pressSearch, pressCancel) reach the delegate.
class SearchBar : public View, public TextInput {
public:
    SearchBar();
    explicit SearchBar(Rect frame);
    explicit SearchBar(Coder const& coder);
    ~SearchBar() override;

    std::string const& text() const override { return text_; }
    void setText(std::string text);
    std::optional<std::string> placeholder;
    std::optional<std::string> prompt;
    bool showsCancelButton = false;
    std::optional<Color> barTintColor;
    std::shared_ptr<View> inputAccessoryView;
    std::weak_ptr<SearchBarDelegate> delegate;
    bool isEditing() const { return isEditing_; }

    bool replaceCharacters(Range range, std::string const& replacement) override;
    /// The keyboard's search key.
    void pressSearch();
    /// The cancel button, when shown.
    bool pressCancel();

    bool canBecomeFirstResponder() const override { return true; }
    bool canResignFirstResponder() override;
    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size sizeThatFits(Size size) const override { return { size.width, 56 }; }

protected:
    bool shouldBecomeFirstResponder() override;
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    std::string text_;
    bool isEditing_ = false;
};

}

/*
 * Checks a search bar through a delegate that records each text it is told of: keys are reported,
 * text set in code is not, and editing happens at the caret.
 */
#include "platform/ui/SearchBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Search : public ui::SearchBarDelegate {
public:
    void textDidChange(ui::SearchBar&, std::string const& searchText) override { texts.push_back(searchText); }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
    std::vector<std::string> texts;
};

TEST(SearchBar, reportsAPersonsTypingButNotTextSetInCode)
{
    auto search = std::make_shared<Search>();
    auto bar = std::make_shared<ui::SearchBar>();
    bar->delegate = search;
    bar->typeText("eq");
    bar->deleteBackward();
    bar->setText("");
    // typeText reports once per character and Backspace once more; setText("") empties the bar yet
    // adds no entry.
    EXPECT_EQ(search->texts, (std::vector<std::string> { "e", "eq", "e" }));
    EXPECT_TRUE(bar->isFirstResponder());
    bar->pressSearch();
    EXPECT_FALSE(bar->isFirstResponder());
    EXPECT_FALSE(bar->pressCancel()) << "no cancel button shown";

    // Typed at the caret, as a field is.
    bar->setText("eqity");
    bar->becomeFirstResponder();
    bar->setSelectedRange({ 2, 0 });
    bar->typeText("u");
    // The caret stands after the new "u" in "equity", so the "i" goes.
    bar->deleteForward();
    EXPECT_EQ(bar->text(), "equty");
    EXPECT_EQ(search->texts.back(), "equty");
}

}

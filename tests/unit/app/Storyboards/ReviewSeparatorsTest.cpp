// The lines between a review's cards stand in from both sides of the screen alike, on each phone.
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Walks the view tree of each review scene, at each phone size, for a table with single-line
// separators, and compares the separators' distance from both screen sides. The search is
// depth-first and stops at the first match, so a second lined table in a scene goes unjudged.
ui::TableView* linedTable(ui::View& view)
{
    if (auto* table = dynamic_cast<ui::TableView*>(&view); table && table->separatorStyle == ui::TableViewCellSeparatorStyle::SingleLine)
        return table;
    for (auto const& child : view.subviews()) {
        if (auto* found = linedTable(*child))
            return found;
    }
    return nullptr;
}

TEST(ReviewSeparators, standInFromTheRightAsFromTheLeft)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        test::PhoneScreen phone(size);
        test::AppShellEnvironment app;
        app.signIn();
        plenwick::registerAllStoryboards();
        std::set<std::string> judged;
        for (auto const& [board, identifier] : ui::allScenes()) {
            if (identifier.find("Review") == std::string::npos || identifier.find("Cell") != std::string::npos)
                continue;
            auto scene = ui::instantiate(board, identifier);
            ASSERT_NE(scene, nullptr) << identifier;
            auto* table = linedTable(*scene->view());
            // A scene without a lined table is passed over here; the name list after the loop
            // fails if that happens to one of its six.
            if (!table)
                continue;
            judged.insert(identifier);
            auto box = test::frameInWindow(*table);
            // Zero insets on a full-width table would satisfy the equality below, so the left one
            // must be positive.
            EXPECT_GT(table->separatorInset.left, 0) << identifier;
            // On a 375-point screen, a table from 0 to 375 inset 16 each side gives 16 = 375 -
            // (375 - 16).
            EXPECT_EQ(box.minX() + table->separatorInset.left, size.width - (box.maxX() - table->separatorInset.right)) << identifier;
        }
        for (char const* review : { "PurchaseReviewViewController", "RedeemReviewViewController", "STPReviewViewController",
                 "SipReviewViewController", "ReviewFolioViewController", "FlexIndexReviewViewController" })
            EXPECT_TRUE(judged.contains(review)) << review;
    }
}

}

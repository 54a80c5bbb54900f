/*
 * Pins the fixed colours, texts and image names that free functions return for the app's enum
 * values. No state is shared and the tests can run in any order; a changed constant fails the row
 * that names it.
 */
#include "app/Helper/Enums/AUMType.h"
#include "app/Helper/Enums/LearnTypes.h"
#include "app/Helper/Enums/LeftMenuItem.h"
#include "app/Helper/Enums/StatementsTypeEnum.h"

#include <gtest/gtest.h>

namespace {

using namespace plenwick;

TEST(EnumDisplay, assetClassesHaveTheirChartColours)
{
    // The components are compared exactly, which holds as long as both sides compute the same
    // quotient, such as 192.0 / 255. A rounded decimal like 0.753 would not be equal.
    EXPECT_EQ(color(AUMType::cash), ui::Color(0, 192.0 / 255, 242.0 / 255, 1));
    EXPECT_EQ(color(AUMType::equity), ui::Color(16.0 / 255, 56.0 / 255, 128.0 / 255, 1));
    EXPECT_EQ(color(AUMType::debt), ui::Color(36.0 / 255, 133.0 / 255, 189.0 / 255, 1));
    EXPECT_EQ(color(AUMType::liquid), ui::Color(0, 137.0 / 255, 242.0 / 255, 1));
    EXPECT_EQ(color(AUMType::total), ui::Color(1, 1, 1, 1));
}

TEST(EnumDisplay, learningRowsHaveTheirSubtitles)
{
    EXPECT_EQ(description(LearnTypes::beginner), "New to Mutual funds");
    EXPECT_EQ(description(LearnTypes::intermediate), "Know about Mutual funds");
    EXPECT_EQ(description(LearnTypes::advanced), "An expert on Mutual funds");
    EXPECT_EQ(description(LearnTypes::takeQuiz), "Know your financial literacy");
    EXPECT_EQ(description(LearnTypes::childEducation),
        "Ideal for saving for key milestones of your life like retirement planning, buying a home or planning for "
        "your child's education");
    // These two rows have no subtitle, and that is expressed as an empty text, so callers get a
    // string for them as well.
    EXPECT_EQ(description(LearnTypes::video), "");
    EXPECT_EQ(description(LearnTypes::calculators), "");
}

TEST(EnumDisplay, statementsHaveTheirTitles)
{
    // The texts are compared in full, so spacing and capitals count.
    EXPECT_EQ(title(StatementsTypeEnum::accountStatement), "Account Statement");
    EXPECT_EQ(title(StatementsTypeEnum::capitalGainStatement), "Capital Gain Statement");
    EXPECT_EQ(title(StatementsTypeEnum::balanceConfirmationReport), "Balance Confirmation Report");
    EXPECT_EQ(title(StatementsTypeEnum::dividendStatement), "Dividend Statement");
    EXPECT_EQ(title(StatementsTypeEnum::exitLoadStatement), "Exit Load Statement");
}

TEST(EnumDisplay, sideMenuRowsHaveTheirIcons)
{
    struct Case {
        LeftMenuItem item;
        char const* selected;
        char const* deSelected;
    };
    // The learn and logout rows use a single image for both states, so their two names are the
    // same.
    Case const cases[] = {
        { LeftMenuItem::rudDetails, "icNavDividendPressed", "icNavDividend" },
        { LeftMenuItem::accountStatement, "icAccStatement", "icAccStatementPressed" },
        { LeftMenuItem::learn, "ic_knowledge", "ic_knowledge" },
        { LeftMenuItem::aboutUs, "icAbout", "icAboutPressed" },
        { LeftMenuItem::helpAndSupport, "icHelpPressed", "icHelp" },
        { LeftMenuItem::fAQs, "icFaqPressed", "icFaq" },
        { LeftMenuItem::shareApp, "icSharePressed", "icShare" },
        { LeftMenuItem::logout, "icLogout", "icLogout" },
    };
    for (auto const& c : cases) {
        // The selected image's name differs in every row, so it is enough to tell which one
        // failed.
        SCOPED_TRACE(c.selected);
        EXPECT_EQ(selectedImageName(c.item), c.selected);
        EXPECT_EQ(deSelectedImageName(c.item), c.deSelected);
    }
}

}

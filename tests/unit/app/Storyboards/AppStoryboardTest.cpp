/*
 * Checks how storyboard enumerators map to resource names, how typed scene creation finds and
 * checks a class, and when a screen counts as modal. Two further tests register the app's real
 * storyboards and walk the shared scene registry, building each scene and measuring bar titles on
 * a narrow screen. Storyboards and the main screen size are global state, so the tests that invent
 * a board or change the size undo it themselves.
 */
#include "app/Storyboards/AppStoryboard.h"

#include "app/CustomViews/NavTitleLabel.h"
#include "platform/ui/TextMetric.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>

namespace plenwick {
class SampleScreen : public ui::ViewController { };
class OtherScreen : public ui::ViewController { };
}

using namespace plenwick;

namespace {

TEST(AppStoryboard, namesTheStoryboardResources)
{
    struct Case { AppStoryboard board; char const* name; };
    // The resource name can't be derived from the enumerator: changeDivident maps to
    // "ChangeDividend" and twoFA to "TwoFactorAuthentication".
    Case const cases[] = {
        { AppStoryboard::main, "Main" },
        { AppStoryboard::switchStory, "Switch" },
        { AppStoryboard::twoFA, "TwoFactorAuthentication" },
        { AppStoryboard::changeDivident, "ChangeDividend" },
        { AppStoryboard::sipStory, "SIP" },
    };
    for (auto const& c : cases)
        EXPECT_EQ(storyboardName(c.board), c.name);
}

TEST(AppStoryboard, instantiatesTheSceneNamedAfterTheClassAndChecksItsClass)
{
    test::ManualClockScope clock;
    auto& board = ui::Storyboard::define("Common");
    board.scene<SampleScreen>("SampleScreen");
    board.scene<SampleScreen>("OtherScreen"); // right identifier, wrong class
    EXPECT_EQ(unqualifiedClassName<SampleScreen>(), "SampleScreen");
    EXPECT_NE(instantiate<SampleScreen>(AppStoryboard::common), nullptr);
    // The identifier is found, but the scene registered under it builds a SampleScreen, so the
    // class check yields null instead of a wrongly typed pointer.
    EXPECT_EQ(instantiate<OtherScreen>(AppStoryboard::common), nullptr);
    EXPECT_EQ(instantiate<SampleScreen>(AppStoryboard::purchase), nullptr) << "no such scene there";
    // The registry outlives the test, and the tests below walk all of it.
    ui::Storyboard::remove("Common");
}

// Loading a scene or a nib fails (an OutletError naming the class) when an outlet is left
// unconnected, so every one is loaded here.
TEST(AppStoryboard, everyRegisteredSceneAndNibBuildsWithItsOutlets)
{
    test::ManualClockScope clock;
    registerAllStoryboards();
    for (auto const& [board, scene] : ui::allScenes()) {
        SCOPED_TRACE(board + "/" + scene);
        auto controller = ui::instantiate(board, scene);
        // A null scene ends the whole test here, while a failed outlet below is recorded and the
        // walk goes on.
        ASSERT_NE(controller, nullptr);
        EXPECT_NO_THROW(controller->view());
    }
    for (auto const& nib : ui::Nib::names()) {
        SCOPED_TRACE("nib " + nib);
        std::shared_ptr<ui::View> view;
        EXPECT_NO_THROW(view = ui::Nib::loadView(nib));
        EXPECT_NE(view, nullptr);
    }
}

// A bar's title keeps its words whole between the bar's buttons on the smallest phone, in the
// lines it may take and the height it has.
TEST(AppStoryboard, everyBarTitleFitsItsBarOnASmallPhone)
{
    // The destructor restores the size even when an ASSERT returns early. It must be created
    // before any scene is, so that views are laid out 320 points wide.
    struct SmallPhone {
        SmallPhone() { ui::Window::setMainScreenSize({ 320, 568 }); }
        ~SmallPhone() { ui::Window::setMainScreenSize({ 375, 812 }); }
    } phone;
    test::ManualClockScope clock;
    registerAllStoryboards();
    // A std::function, since the lambda has to call itself by name to descend into subviews.
    std::function<void(ui::View&)> check = [&check](ui::View& view) {
        if (auto* title = dynamic_cast<NavTitleLabel*>(&view); title && !title->text().value_or("").empty()) {
            title->layoutSubviews();
            auto const text = *title->text();
            double const width = title->frame().width();
            double const lineHeight = ui::textSize("x", title->font()).height;
            double const needed = ui::textSize(text, title->font(), width).height;
            int const lines = title->numberOfLines();
            // Zero lines means no limit. With a line height of 20 and two lines allowed, the limit
            // is 40.5, so a title wrapping to three lines (60) fails. The half point absorbs
            // rounding.
            EXPECT_TRUE(lines == 0 || needed <= lines * lineHeight + 0.5) << '"' << text << "\" in " << width << " points";
            // Also holds for titles without a line limit, which the check above lets through.
            EXPECT_LE(needed, title->frame().height() + 0.5) << '"' << text << '"';
        }
        for (auto const& child : view.subviews())
            check(*child);
    };
    for (auto const& [board, scene] : ui::allScenes()) {
        SCOPED_TRACE(board + "/" + scene);
        auto controller = ui::instantiate(board, scene);
        ASSERT_NE(controller, nullptr);
        check(*controller->view());
    }
}

TEST(AppStoryboard, modalTest)
{
    test::ManualClockScope clock;
    auto root = std::make_shared<ui::ViewController>();
    auto window = std::make_shared<ui::Window>();
    window->setRootViewController(root);

    auto pushedRoot = std::make_shared<SampleScreen>();
    auto stack = std::make_shared<ui::NavigationController>(pushedRoot);
    auto pushed = std::make_shared<SampleScreen>();
    stack->pushViewController(pushed, false);
    EXPECT_FALSE(isModal(*pushed)) << "pushed on a stack that was not presented";

    auto alone = std::make_shared<SampleScreen>();
    EXPECT_TRUE(isModal(*alone)) << "no presenter, no navigation controller";

    // Here the stack is presented, not the screen itself, so isModal has to look at the navigation
    // controller too.
    auto presentedRoot = std::make_shared<SampleScreen>();
    auto presentedStack = std::make_shared<ui::NavigationController>(presentedRoot);
    root->present(presentedStack, false, nullptr);
    clock.runUntilIdle();
    EXPECT_TRUE(isModal(*presentedRoot)) << "root of a presented navigation controller";
}

}

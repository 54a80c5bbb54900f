// The onboarding introduction on a first launch: the paged tutorial, its Skip and OK buttons, the
// welcome screen, and the signed-out root that ends it for good.
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"

#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/NavigationController/View/LoginNavigationController.h"
#include "app/Modules/OnBoarding/View/TutorialViewController.h"
#include "app/Modules/OnBoarding/View/WelcomeViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

/// How the tutorial's two buttons stand: nothing when hidden, else their alpha.
struct Buttons {
    // Compared by value, so a button that fades out but is never hidden differs from a hidden one:
    // alpha 0 gives 0.0, hidden gives nothing.
    std::optional<double> skip;
    std::optional<double> ok;
    bool operator==(Buttons const&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it when a comparison fails, so
// it has to stay beside Buttons. { 1.0, nullopt } prints as "skip alpha 1.000000, ok hidden".
void PrintTo(Buttons const& buttons, std::ostream* out)
{
    auto show = [out](char const* name, std::optional<double> alpha) {
        *out << name << (alpha ? " alpha " + std::to_string(*alpha) : std::string(" hidden"));
    };
    show("skip", buttons.skip);
    *out << ", ";
    show("ok", buttons.ok);
}

class OnBoardingTest : public ::testing::Test {
protected:
    // Runs before launch(), because the pages look their pictures up by name once they load.
    OnBoardingTest()
    {
        for (char const* name : { "ic_welcomeBg1", "ic_welcomeBg2", "ic_welcomeBg3" })
            ui::Image::registerAsset(name, { 375, 812 });
        // Gives the token checks in expectIntroductionCompleted something to replace: they find
        // the client credential after a sign-in under another token.
        shell.signIn("OLD");
    }
    // The registered pictures belong to the Image class and not to this fixture, so without this
    // they would stay for the tests that run next.
    ~OnBoardingTest() override { ui::Image::clearAssets(); }

    // Call this before using the driver or a helper built on it. It may be called again in one
    // test; the second call replaces the driver with one for the new window.
    void launch()
    {
        ui::Application::shared().launch();
        // Lets work queued by the launch finish, so that the driver starts from a settled first
        // screen.
        shell.clock.runUntilIdle();
        driver.emplace(*shell.delegate->window);
    }

    // Null when another screen is in front. buttons() and swipeTo() use the result unchecked, so
    // they need the tutorial on screen.
    TutorialPageViewController* tutorial() const { return driver->visible<TutorialPageViewController>(); }

    Buttons buttons() const
    {
        // A button that is not connected reads the same as a hidden one, so an expected alpha also
        // proves that the outlet exists.
        auto state = [](ui::Button const* button) -> std::optional<double> {
            if (!button || button->isHidden())
                return std::nullopt;
            return button->alpha();
        };
        return { state(tutorial()->skipNowButtonOutlet), state(tutorial()->okButtonOutlet) };
    }

    /// A person's swipe that comes to rest on `page`.
    void swipeTo(int page)
    {
        auto* scrollView = tutorial()->scrollView.get();
        // The offset is counted in page widths: with a scroll view 375 wide, page 2 rests at x =
        // 750.
        driver->scroll(scrollView, { page * scrollView->frame().width(), 0 });
    }

    /// The screen at the root of the signed-out stack in the drawer, if that is the root now.
    ui::ViewController* signedOutRoot() const
    {
        // Steps from the window's drawer to its main screen and then to the bottom of that stack.
        // A root of another type, or an empty stack, gives null, as it does while the tutorial
        // still fills the window.
        auto* drawer = dynamic_cast<services::SideMenuController*>(shell.delegate->window->rootViewController());
        auto* stack = drawer ? dynamic_cast<LoginNavigationController*>(drawer->mainViewController()) : nullptr;
        return stack && !stack->viewControllers().empty() ? stack->viewControllers().front().get() : nullptr;
    }

    // Shared by both ways out, Skip and GET STARTED, and called right after the tap with no extra
    // clock run.
    void expectIntroductionCompleted()
    {
        EXPECT_EQ(ZORVUserDefault::getOnBoardingState(), "OnBoardingCompleted");
        EXPECT_NE(dynamic_cast<LandingViewController*>(signedOutRoot()), nullptr) << "the landing screen";
        EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic") << "tokens reset to the client credential";
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), ZORVUserDefault::clientCredential());
        auto transition = shell.delegate->window->lastTransition();
        // Guards the reads of the optional below. It leaves this helper only; the calling test
        // goes on.
        ASSERT_TRUE(transition.has_value());
        EXPECT_EQ(transition->duration, 0.3);
        EXPECT_EQ(transition->options, ui::AnimationOptions::TransitionCrossDissolve);
    }

    // Declared before the driver, so it is destroyed after it: the driver is made from the window
    // held by the shell's delegate.
    test::AppShellEnvironment shell;
    // Empty until launch(), as there is no window to drive before that.
    std::optional<ui::testing::Driver> driver;
};

TEST_F(OnBoardingTest, aFirstLaunchOpensOnThreePicturePagesSideBySide)
{
    launch();
    // Everything below reads through tutorial(), so a missing tutorial has to end the test here.
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(ZORVUserDefault::getAppState(), "initialState");
    EXPECT_EQ(buttons(), (Buttons { 1.0, std::nullopt })) << "Skip as the scene has it, OK hidden";
    // The control stays out of sight but still carries the page count and, in the paging test, the
    // current page.
    EXPECT_TRUE(tutorial()->pageControl->isHidden());
    EXPECT_EQ(tutorial()->pageControl->numberOfPages(), 3);

    auto const& pages = tutorial()->pages();
    ASSERT_EQ(pages.size(), 3u);
    char const* pictures[] = { "ic_welcomeBg1", "ic_welcomeBg2", "ic_welcomeBg3" };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The size check above keeps this index in range.
        auto& page = *pages[static_cast<size_t>(index)];
        EXPECT_EQ(page.pageIndex, index);
        EXPECT_EQ(page.parent(), tutorial());
        EXPECT_EQ(page.view()->superview(), tutorial()->scrollView);
        // Pages lie edge to edge: indexes 0, 1 and 2 start at x = 0, 375 and 750.
        EXPECT_EQ(page.view()->frame(), (ui::Rect { index * 375.0, 0, 375, 812 }));
        ASSERT_NE(page.firstImageViewOutlet->image(), nullptr);
        EXPECT_EQ(page.firstImageViewOutlet->image()->name(), pictures[index]);
        EXPECT_FALSE(page.secondLabelOutlet->text().value_or("").empty());
    }
    EXPECT_NE(pages[0]->secondLabelOutlet->text(), pages[1]->secondLabelOutlet->text()) << "each page its own texts";
    // Three widths of 375 make 1125, just enough for the last page to come to rest at 750.
    EXPECT_EQ(tutorial()->scrollView->contentSize(), (ui::Size { 3 * 375.0, 812 }));
    EXPECT_TRUE(driver->isTextShown(*pages[0]->secondLabelOutlet->text()));
}

TEST_F(OnBoardingTest, okShowsOnlyOnTheLastPageAndSkipOnlyOnTheOthers)
{
    launch();
    // The steps run in one session and each starts from the page the last one left, so their order
    // is part of the test: the second "page 2" step is a repeat only because the one before it
    // ended there.
    struct Step {
        char const* why;
        int page;
        Buttons expected;
    };
    Step const steps[] = {
        { "a drag that comes back to the first page changes nothing", 0, { 1.0, std::nullopt } },
        { "second page: Skip fades in, OK stays hidden", 1, { 1.0, std::nullopt } },
        { "last page: OK fades in, Skip goes", 2, { std::nullopt, 1.0 } },
        { "a drag that ends on the same page changes nothing", 2, { std::nullopt, 1.0 } },
        { "back to the second page reverses it", 1, { 1.0, std::nullopt } },
        { "and to the first", 0, { 1.0, std::nullopt } },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.why);
        swipeTo(step.page);
        EXPECT_EQ(tutorial()->pageControl->currentPage(), step.page);
        EXPECT_EQ(buttons(), step.expected);
    }
    EXPECT_TRUE(ZORVUserDefault::getOnBoardingState().empty()) << "paging completes nothing";
}

TEST_F(OnBoardingTest, aPageChangeOnlyMovesTheButtonsWhenThePageIsNew)
{
    launch();
    swipeTo(2);
    // Something else dimmed OK meanwhile: a drag that ends where it began leaves it so.
    tutorial()->okButtonOutlet->setAlpha(0.5);
    // Had the page handler set the buttons again for an unchanged page, OK would be back at alpha
    // 1.0 and Skip still hidden.
    swipeTo(2);
    EXPECT_EQ(buttons(), (Buttons { std::nullopt, 0.5 }));
}

TEST_F(OnBoardingTest, skipOnTheFirstPageEndsTheIntroductionForGood)
{
    launch();
    // The tap reports whether it reached the button, so a covered or hidden Skip fails here and
    // not in the checks that follow.
    ASSERT_TRUE(driver->tap(tutorial()->skipNowButtonOutlet));
    expectIntroductionCompleted();

    // The next launch goes straight to the signed-out screens.
    shell.delegate->window.reset();
    // Only the window was dropped. The stored onboarding state stays with the same shell, and it
    // is what makes this second launch take the other path.
    ui::Application::shared().setDelegate(shell.delegate);
    launch();
    // launch() has built a new driver, so this looks at the new window.
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_NE(dynamic_cast<LandingViewController*>(signedOutRoot()), nullptr);
}

TEST_F(OnBoardingTest, okOnTheLastPageLeadsToTheWelcomeScreenWhoseGetStartedEndsTheIntroduction)
{
    launch();
    EXPECT_FALSE(driver->isReachable(tutorial()->okButtonOutlet)) << "no OK before the last page";
    // Goes page by page, as a person would; OK can be tapped only after the last page is reached.
    swipeTo(1);
    swipeTo(2);
    ASSERT_TRUE(driver->tap(tutorial()->okButtonOutlet));
    ASSERT_NE(driver->visible<WelcomeViewController>(), nullptr);
    // Reaching the welcome screen must store nothing, so that an app closed here can show the
    // introduction again.
    EXPECT_TRUE(ZORVUserDefault::getOnBoardingState().empty()) << "only the welcome screen's button completes it";

    ASSERT_TRUE(driver->tap("GET STARTED"));
    expectIntroductionCompleted();
    EXPECT_EQ(driver->visible<WelcomeViewController>(), nullptr);
}

TEST_F(OnBoardingTest, everyOutletOfTheIntroductionLiesOnThePhoneScreen)
{
    auto const screen = ui::Window::mainScreenBounds();
    // An ASSERT inside the lambda returns from the lambda only, so one missing outlet is reported
    // by name and the others are still checked.
    auto inside = [&](ui::View const* view, char const* name) {
        SCOPED_TRACE(name);
        ASSERT_NE(view, nullptr);
        auto frame = view->frame();
        EXPECT_FALSE(frame.isEmpty());
        EXPECT_GE(frame.minX(), screen.minX());
        EXPECT_GE(frame.minY(), screen.minY());
        EXPECT_LE(frame.maxX(), screen.maxX());
        EXPECT_LE(frame.maxY(), screen.maxY());
    };
    // These screens come straight from the storyboard with no launch, so there is no driver and
    // each view has to be loaded by hand before its outlets are read.
    auto tutorialPage = instantiate<TutorialPageViewController>(AppStoryboard::main);
    ASSERT_NE(tutorialPage, nullptr);
    tutorialPage->loadViewIfNeeded();
    inside(tutorialPage->scrollView, "scrollView");
    inside(tutorialPage->pageControl, "pageControl");
    inside(tutorialPage->skipNowButtonOutlet, "skipNowButtonOutlet");
    inside(tutorialPage->okButtonOutlet, "okButtonOutlet");
    for (int index = 0; index < 3; ++index) {
        auto page = instantiate<TutorialViewController>(AppStoryboard::main);
        ASSERT_NE(page, nullptr);
        // Set before the view loads, so that the page loads as that page of the three.
        page->pageIndex = index;
        page->loadViewIfNeeded();
        inside(page->firstImageViewOutlet, "firstImageViewOutlet");
        inside(page->firstLabelOutlet, "firstLabelOutlet");
        inside(page->secondLabelOutlet, "secondLabelOutlet");
        inside(page->thirdLabelOutlet, "thirdLabelOutlet");
    }
    auto welcome = instantiate<WelcomeViewController>(AppStoryboard::main);
    ASSERT_NE(welcome, nullptr);
    // The welcome screen is checked through the direct children of its view, each reported under
    // its own name.
    for (auto const& view : welcome->view()->subviews())
        inside(view.get(), view->name.c_str());
}

}

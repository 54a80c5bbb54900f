// The drawer: a main screen, and a left menu that opens over it and closes by a tap beside it.
#include "platform/services/SideMenuController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes its appearance events into a log that the test owns, so the main screen and the menu
// report into one list and their relative order shows.
class Screen : public ui::ViewController {
public:
    explicit Screen(std::vector<std::string>& log, std::string name)
        : log_(log)
        , name_(std::move(name))
    {
    }
    void viewDidAppear(bool animated) override
    {
        // The base class runs first, so its own handling is done before the event is logged.
        ui::ViewController::viewDidAppear(animated);
        log_.push_back(name_ + " appeared");
    }
    void viewDidDisappear(bool animated) override
    {
        ui::ViewController::viewDidDisappear(animated);
        log_.push_back(name_ + " disappeared");
    }

private:
    // A reference, not a copy: the vector must outlive the screen. The test declares it before
    // both screens, so it is destroyed after them.
    std::vector<std::string>& log_;
    std::string name_;
};

class Listener : public services::SideMenuControllerDelegate {
public:
    void leftWillOpen() override { calls.push_back("willOpen"); }
    void leftDidClose() override { calls.push_back("didClose"); }
    std::vector<std::string> calls;
};

TEST(SideMenuController, opensTheLeftMenuOverTheMainScreenAndClosesOnATapBesideIt)
{
    // Declared first, so it is in force before any screen exists and goes away after the window
    // and the drawer.
    test::ManualClockScope clock;
    std::vector<std::string> log;
    auto main = std::make_shared<Screen>(log, "main");
    auto menu = std::make_shared<Screen>(log, "menu");
    auto drawer = std::make_shared<services::SideMenuController>(main, menu);
    auto listener = std::make_shared<Listener>();
    drawer->delegate = listener;
    ui::Window window;
    window.setRootViewController(drawer);
    window.makeKeyAndVisible();
    ui::testing::Driver driver(window);
    driver.settle();
    // The menu is already a child of the drawer here, yet it has not appeared: being contained and
    // being on screen are separate states.
    EXPECT_EQ(log, (std::vector<std::string> { "main appeared" }));
    EXPECT_EQ(main->parent(), drawer.get());
    EXPECT_EQ(menu->parent(), drawer.get());

    // A static option, so it is set before the menu opens; 1.0 means the main screen must keep its
    // full size.
    services::SideMenuOptions::contentViewScale = 1.0;
    drawer->openLeftMenu();
    driver.settle();
    EXPECT_TRUE(drawer->isLeftMenuOpen());
    EXPECT_EQ(drawer->mainViewScale(), 1.0);
    EXPECT_TRUE(driver.isShown(menu->view()));
    EXPECT_EQ(log.back(), "menu appeared");

    // No settle() follows, so the closing and the menu's disappearance must be finished by the
    // time tap() returns.
    ASSERT_TRUE(driver.tap("sideMenuDimming"));
    EXPECT_FALSE(drawer->isLeftMenuOpen());
    EXPECT_FALSE(driver.isShown(menu->view()));
    EXPECT_EQ(log.back(), "menu disappeared");
    EXPECT_EQ(listener->calls, (std::vector<std::string> { "willOpen", "didClose" }));
    // The option outlives this test, so later tests in the same process find 0.96 again.
    services::SideMenuOptions::contentViewScale = 0.96;
}

// A screen with one button that counts its taps.
class ButtonScreen : public ui::ViewController {
public:
    explicit ButtonScreen(std::string title)
        : title_(std::move(title))
    {
    }
    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        auto made = std::make_shared<ui::Button>(ui::Rect { 20, 120, 200, 44 });
        made->setTitle(title_, ui::ControlState::Normal);
        made->addTarget(ui::ControlEvent::TouchUpInside, [this] { ++taps; });
        // The raw pointer is taken before the move, since `made` is empty afterwards; the view
        // then keeps the button alive.
        button = made.get();
        view()->addSubview(std::move(made));
    }
    // Null until the view has loaded.
    ui::Button* button = nullptr;
    int taps = 0;

private:
    std::string title_;
};

// With the menu open, its shade lies over the main screen: a finger reaches the menu and the
// shade, never the main screen's controls under it.
TEST(SideMenuController, whileOpenItsShadeKeepsTheMainScreenOutOfReach)
{
    test::ManualClockScope clock;
    auto main = std::make_shared<ButtonScreen>("Login");
    auto menu = std::make_shared<ButtonScreen>("Home");
    auto drawer = std::make_shared<services::SideMenuController>(main, menu);
    ui::Window window;
    window.setRootViewController(drawer);
    window.makeKeyAndVisible();
    ui::testing::Driver driver(window);
    driver.settle();
    // Shows the button can be reached beforehand, so the refusal below comes from opening the
    // menu.
    ASSERT_TRUE(driver.isReachable(main->button));

    drawer->openLeftMenu();
    driver.settle();
    EXPECT_TRUE(driver.isShown(main->button)) << "dimmed, still seen";
    EXPECT_FALSE(driver.isReachable(main->button));
    // A refused tap is not passed on to the shade either, so the menu stays open.
    EXPECT_FALSE(driver.tap("Login"));
    EXPECT_EQ(main->taps, 0);
    EXPECT_TRUE(drawer->isLeftMenuOpen());
    EXPECT_TRUE(driver.tap("Home"));
    EXPECT_EQ(menu->taps, 1);

    drawer->closeLeftMenu();
    driver.settle();
    EXPECT_TRUE(driver.tap("Login"));
    EXPECT_EQ(main->taps, 1);
}

}

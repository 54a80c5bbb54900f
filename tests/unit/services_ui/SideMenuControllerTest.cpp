// The drawer: a main screen, and a left menu that opens over it and closes by a tap beside it.
#include "platform/services/SideMenuController.h"

#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Screen : public ui::ViewController {
public:
    explicit Screen(std::vector<std::string>& log, std::string name)
        : log_(log)
        , name_(std::move(name))
    {
    }
    void viewDidAppear(bool animated) override
    {
        ui::ViewController::viewDidAppear(animated);
        log_.push_back(name_ + " appeared");
    }
    void viewDidDisappear(bool animated) override
    {
        ui::ViewController::viewDidDisappear(animated);
        log_.push_back(name_ + " disappeared");
    }

private:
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
    EXPECT_EQ(log, (std::vector<std::string> { "main appeared" }));
    EXPECT_EQ(main->parent(), drawer.get());
    EXPECT_EQ(menu->parent(), drawer.get());

    services::SideMenuOptions::contentViewScale = 1.0;
    drawer->openLeftMenu();
    driver.settle();
    EXPECT_TRUE(drawer->isLeftMenuOpen());
    EXPECT_EQ(drawer->mainViewScale(), 1.0);
    EXPECT_TRUE(driver.isShown(menu->view()));
    EXPECT_EQ(log.back(), "menu appeared");

    ASSERT_TRUE(driver.tap("sideMenuDimming"));
    EXPECT_FALSE(drawer->isLeftMenuOpen());
    EXPECT_FALSE(driver.isShown(menu->view()));
    EXPECT_EQ(log.back(), "menu disappeared");
    EXPECT_EQ(listener->calls, (std::vector<std::string> { "willOpen", "didClose" }));
    services::SideMenuOptions::contentViewScale = 0.96;
}

}

// The progress overlay and the toast view over the key window.
#include "platform/services/ProgressHUD.h"
#include "platform/services/Toast.h"

#include "platform/ui/Button.h"
#include "platform/ui/Testing.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

class OverlaysTest : public ::testing::Test {
protected:
    OverlaysTest()
    {
        screen->view()->addSubview(button);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
    }
    ~OverlaysTest() override { services::ProgressHUD::hide(); }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Button> button = std::make_shared<ui::Button>(ui::Rect(20, 100, 100, 44));
    ui::testing::Driver driver { window };
};

TEST_F(OverlaysTest, progressOverlayTakesEveryTouchUntilFlashedAway)
{
    EXPECT_TRUE(driver.isReachable(button.get()));
    services::ProgressHUD::show();
    services::ProgressHUD::show();
    EXPECT_EQ(window.overlays().size(), 1u) << "one overlay at a time";
    EXPECT_FALSE(driver.isReachable(button.get()));

    services::ProgressHUD::flash(0.5);
    driver.advance(0.4);
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    driver.advance(0.1);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(driver.isReachable(button.get()));
}

TEST_F(OverlaysTest, aShowAfterAFlashKeepsTheOverlay)
{
    services::ProgressHUD::flash(0);
    services::ProgressHUD::show();
    driver.settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the second request is still running";
    services::ProgressHUD::hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
}

TEST_F(OverlaysTest, aHoldHidesOnlyTheOverlayItShowed)
{
    services::ProgressHold page;
    services::ProgressHold wizard;
    wizard.hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible()) << "a hold that showed nothing hides nothing";

    page.show();
    wizard.show();
    wizard.show();
    EXPECT_EQ(window.overlays().size(), 1u) << "one overlay at a time";
    wizard.hide();
    wizard.hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the page's request is still running";
    services::ProgressHUD::flash(0);
    driver.settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "a plain flash takes away only what a plain show put up";
    services::ProgressHUD::hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    page.hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(driver.isReachable(button.get()));

    services::ProgressHUD::show();
    page.show();
    page.hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "a plain show is kept by its own hide";
    services::ProgressHUD::hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());

    {
        services::ProgressHold leaving;
        leaving.show();
        EXPECT_TRUE(services::ProgressHUD::isVisible());
    }
    EXPECT_FALSE(services::ProgressHUD::isVisible()) << "a hold lets go with its owner";
}

TEST_F(OverlaysTest, toastGoesOverTheWindowAndTakesNoTouches)
{
    EXPECT_EQ(services::Toast::toastViewForMessage(std::nullopt), nullptr);
    auto toast = services::Toast::toastViewForMessage("Saved", "Done");
    ASSERT_NE(toast, nullptr);
    services::Toast::showToast(*button, toast, 3, services::ToastPosition::Top);
    EXPECT_EQ(toast->superview(), &window) << "over the window, not inside the screen";
    EXPECT_LT(toast->frame().maxY(), window.bounds().midY());
    EXPECT_EQ(driver.overlayTexts(), (std::vector<std::string> { "Done", "Saved" }));
    EXPECT_FALSE(toast->canReceiveTouches());
    driver.advance(3);
    EXPECT_EQ(toast->superview(), nullptr);
}

}

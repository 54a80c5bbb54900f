// Toasts: the message as given, at the bottom, for 2.5 s; nothing for a blank message.
#include "app/Helper/ToastMessage.h"

#include "platform/services/Toast.h"
#include "platform/ui/Label.h"
#include "platform/ui/Testing.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace plenwick {

// A bare view controller with the toast behaviour mixed in, since a screen needs nothing more of
// its own to show one.
class ToastScreen : public ui::ViewController, public ToastMessage { };

}

using namespace plenwick;

namespace {

class ToastMessageTest : public ::testing::Test {
protected:
    ToastMessageTest()
    {
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
    }

    // Toasts are looked for among the window's overlays, not in the screen's view. The order is
    // kept, and the test with two toasts relies on the older one coming first.
    std::vector<services::Toast*> toasts() const
    {
        std::vector<services::Toast*> shown;
        for (auto* overlay : window.overlays()) {
            if (auto* toast = dynamic_cast<services::Toast*>(overlay))
                shown.push_back(toast);
        }
        return shown;
    }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ToastScreen> screen = std::make_shared<ToastScreen>();
    ui::testing::Driver driver { window };
};

TEST_F(ToastMessageTest, blankMessagesShowNothing)
{
    for (std::string blank : { "", "   ", "\n", " \t\r\n " }) {
        screen->showToastMessage(blank);
        EXPECT_TRUE(toasts().empty()) << "[" << blank << "]";
    }
}

TEST_F(ToastMessageTest, showsTheMessageAsGivenAtTheBottomForTwoAndAHalfSeconds)
{
    screen->showToastMessage("Invalid OTP\n");
    auto shown = toasts();
    // Stops the test when there is no toast, because front() on an empty vector is undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->message(), "Invalid OTP\n") << "not the trimmed text";
    EXPECT_EQ(shown.front()->title(), std::nullopt);
    EXPECT_EQ(shown.front()->position(), services::ToastPosition::Bottom);
    EXPECT_EQ(shown.front()->duration(), 2.5);
    EXPECT_GT(shown.front()->frame().midY(), window.bounds().midY());
    EXPECT_EQ(driver.overlayTexts(), (std::vector<std::string> { "Invalid OTP\n" }));

    // 2.4 s and then 0.1 s, so the toast is seen just before its 2.5 s are over and gone when they
    // are.
    driver.advance(2.4);
    EXPECT_EQ(toasts().size(), 1u);
    driver.advance(0.1);
    EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastMessageTest, twoToastsInQuickSuccessionAreBothShownWithoutCovering)
{
    screen->showToastMessage("First");
    driver.advance(1);
    screen->showToastMessage("Second");
    auto shown = toasts();
    ASSERT_EQ(shown.size(), 2u);
    // The y axis grows downwards, so the newer toast's lower edge must lie at or above the older
    // one's upper edge.
    EXPECT_LE(shown[1]->frame().maxY(), shown[0]->frame().minY()) << "the newer one stands above";
    // 1 s and 1.5 s make 2.5 s since "First", which ends. "Second" started 1 s later and has 1 s
    // left.
    driver.advance(1.5);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts().front()->message(), "Second");

    // The same words again replace the toast still up, for its full time.
    screen->showToastMessage("Second");
    driver.advance(0.5);
    screen->showToastMessage("Second");
    ASSERT_EQ(toasts().size(), 1u);
    // This is 2.9 s after the previous showing and 2.4 s after the latest, so a toast that is
    // still up proves that its time started again.
    driver.advance(2.4);
    EXPECT_EQ(toasts().size(), 1u);
    driver.advance(0.1);
    EXPECT_TRUE(toasts().empty());
}

}

// The recovery forms on the smallest phone: a wrong value left in a field, the next one typed
// into, and the field's warning stays clear of the caption floating over the next field.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/LoginAndRegistration/View/ForgotPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/ForgotUserIdViewController.h"
#include "app/Modules/LoginAndRegistration/View/LoginViewController.h"
#include "app/Modules/LoginAndRegistration/View/ResetPasswordViewController.h"
#include "app/Modules/LoginAndRegistration/View/UnlockUserIDViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/WarningRoom.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// PhoneScreen is the first base, so it is set up before the fixture and before the login screen is
// shown, and is undone after both. The tests open a form, leave wrong values in it and measure the
// laid-out frames.
class RecoveryFormRoomTest : private test::PhoneScreen, public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Returns null when the link presented no navigation controller or when its top screen is of
    // another type, so callers assert on the result before using it.
    template<class Screen>
    Screen* open(ui::Button* link)
    {
        EXPECT_TRUE(driver.tap(link));
        settle();
        auto* flow = dynamic_cast<ui::NavigationController*>(login->presentedViewController());
        return flow ? dynamic_cast<Screen*>(flow->topViewController()) : nullptr;
    }

    // A wrong value left in `field`, then the next field typed into.
    void leaveWrong(CustomTextField* field, std::string const& wrong, CustomTextField* next, std::string const& typed)
    {
        replaceText(field, wrong);
        replaceText(next, typed);
        // The keyboard goes and the layout settles before the measurement, which reads the frames
        // as they stand at that moment.
        driver.dismissKeyboard();
        settle();
        test::expectWarningClearOf(*field, *next);
    }

    // Initialized after the bases, whose show it calls. Kept because open reads the presented flow
    // from it.
    std::shared_ptr<LoginViewController> login = show<LoginViewController>(AppStoryboard::loginAndRegistration);
};

TEST_F(RecoveryFormRoomTest, forgotPassword)
{
    auto* screen = open<ForgotPasswordViewController>(login->forgotPasswordButton);
    ASSERT_NE(screen, nullptr);
    // The leading space is what makes the user ID wrong. The PAN ends in a digit where a valid one
    // such as ABCDE1234F has a letter, so the second field is wrong too and can be checked against
    // the button below it.
    leaveWrong(screen->userIdTextField, " inv01", screen->panTextField, "ABCDE12345");
    test::expectWarningClearOf(*screen->panTextField, *screen->submitButton);
}

TEST_F(RecoveryFormRoomTest, forgotUserId)
{
    auto* screen = open<ForgotUserIdViewController>(login->forgotIDButton);
    ASSERT_NE(screen, nullptr);
    leaveWrong(screen->emailTextField, "investor@", screen->panTextField, "ABCDE12345");
    test::expectWarningClearOf(*screen->panTextField, *screen->submitButton);
}

TEST_F(RecoveryFormRoomTest, resetPassword)
{
    // Built directly instead of through a link, since this screen comes after the OTP step. The
    // key and the user ID are set before it is shown.
    auto reset = instantiate<ResetPasswordViewController>(AppStoryboard::loginAndRegistration);
    reset->secretKey = "U-9";
    reset->userId = "inv01";
    showRoot(reset);
    settle();
    // The confirmation is longer than the password; a shorter one would leave the field without a
    // mismatch warning.
    leaveWrong(reset->passwordTextField, "abcd", reset->confirmPasswordTextField, "abcde");
    test::expectWarningClearOf(*reset->confirmPasswordTextField, *reset->resetPasswordButton);
}

// The two channels share the column: neither runs into the other or past the margin, whichever
// is chosen.
TEST_F(RecoveryFormRoomTest, unlockUserIdsChoicesStandSideBySide)
{
    auto* screen = open<UnlockUserIDViewController>(login->unlockIdButton);
    ASSERT_NE(screen, nullptr);
    // Measures both frames after either choice, so a layout that shifts with the selection is
    // caught too.
    for (auto* chosen : { screen->emailButton.get(), screen->mobileNumButton.get() }) {
        ASSERT_TRUE(driver.tap(chosen));
        settle();
        auto email = test::frameInWindow(*screen->emailButton);
        auto mobile = test::frameInWindow(*screen->mobileNumButton);
        EXPECT_LE(email.maxX(), mobile.minX());
        EXPECT_GE(email.minX(), 24);
        // On a width of 320 with a margin of 24, the right edge may reach 296.
        EXPECT_LE(mobile.maxX(), 320 - 24);
        // Compares the title's width in its own font with the button's width, so a title too long
        // for its button fails here even when the frames do not overlap.
        for (auto* choice : { screen->emailButton.get(), screen->mobileNumButton.get() })
            EXPECT_LE(ui::textSize(choice->currentTitle().value_or(""), choice->titleLabel()->font()).width, choice->bounds().width()) << choice->name;
    }
}

}

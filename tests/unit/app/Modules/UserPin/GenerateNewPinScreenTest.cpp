// The set-PIN screen driven as a person would: the four boxes, Submit, Skip and what each
// leaves in the settings.
#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class GenerateNewPinScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    GenerateNewPinScreenTest()
    {
        shell.signIn("T1");
        screen = show<GenerateNewPinViewController>(AppStoryboard::userPin);
    }

    std::vector<CustomTextField*> boxes() const
    {
        return { screen->firstPinTextField, screen->secondPinTextField, screen->thirdPinTextField, screen->fourthPinTextField };
    }

    std::string texts() const
    {
        std::string joined;
        for (auto* box : boxes())
            joined += box->text().empty() ? "_" : box->text();
        return joined;
    }

    /// Types the PIN as a person: a tap on the first box, then one key after another.
    void typePin(std::string const& pin)
    {
        driver.tap(screen->firstPinTextField);
        for (char digit : pin)
            driver.type(dynamic_cast<ui::TextField*>(firstResponder()), std::string(1, digit));
    }

    ui::View* firstResponder() const
    {
        for (auto* box : boxes()) {
            if (box->isFirstResponder())
                return box;
        }
        return nullptr;
    }

    bool isPushedProfileFetch() const { return dynamic_cast<FetchProfileInfoViewController*>(stack->topViewController()); }

    std::shared_ptr<GenerateNewPinViewController> screen;
};

TEST_F(GenerateNewPinScreenTest, eachDigitMovesOnAndTheFourthClosesTheKeyboard)
{
    EXPECT_FALSE(screen->submitButton->isEnabled());
    EXPECT_EQ(screen->submitButton->alpha(), 0.5);
    driver.tap(screen->firstPinTextField);
    // The box's delegate writes the digit itself and answers false: the digit was still typed.
    EXPECT_TRUE(driver.type(screen->firstPinTextField, "4"));
    EXPECT_TRUE(screen->secondPinTextField->isFirstResponder());
    EXPECT_EQ(screen->firstPinTextField->lineLabel->backgroundColor(), CustomTextField::filledLineColor);
    driver.type(screen->secondPinTextField, "8");
    driver.type(screen->thirdPinTextField, "2");
    EXPECT_FALSE(screen->submitButton->isEnabled());
    driver.type(screen->fourthPinTextField, "6");

    EXPECT_EQ(texts(), "4826");
    EXPECT_EQ(firstResponder(), nullptr);
    EXPECT_TRUE(screen->submitButton->isEnabled());
    EXPECT_EQ(screen->submitButton->alpha(), 1.0);
    EXPECT_EQ(screen->submitButton->bgColor, AppColors::blue);
}

TEST_F(GenerateNewPinScreenTest, aBoxKeepsOneCharacterAndDeleteGoesBack)
{
    typePin("4826");
    driver.tap(screen->secondPinTextField);
    driver.type(screen->secondPinTextField, "57"); // a paste
    EXPECT_EQ(texts(), "4726") << "one character a box: the last one";

    driver.tap(screen->thirdPinTextField);
    driver.deleteBackward(screen->thirdPinTextField);
    EXPECT_EQ(texts(), "47_6");
    EXPECT_EQ(screen->thirdPinTextField->lineLabel->backgroundColor(), CustomTextField::emptyLineColor);
    EXPECT_TRUE(screen->secondPinTextField->isFirstResponder());
    EXPECT_FALSE(screen->submitButton->isEnabled());

    driver.tap(screen->firstPinTextField);
    driver.deleteBackward(screen->firstPinTextField);
    EXPECT_EQ(texts(), "_7_6");
    EXPECT_TRUE(screen->firstPinTextField->isFirstResponder()) << "no box before the first";
}

TEST_F(GenerateNewPinScreenTest, onlyFourDigitsEnableSubmit)
{
    typePin("48a6");
    EXPECT_EQ(texts(), "486_") << "a letter is no key of the number pad";
    EXPECT_FALSE(screen->submitButton->isEnabled());
}

TEST_F(GenerateNewPinScreenTest, aSavedPinSetsThePinStateAndTheSessionThenFetchesTheProfile)
{
    auto slow = test::envelope(true, "PIN saved successfully.", Dict { { "message", "PIN saved successfully." } });
    slow.delay = 1;
    script("/user/save", slow);
    typePin("4826");
    ASSERT_TRUE(driver.tap(screen->submitButton));

    EXPECT_TRUE(screen->activityIndicator->isAnimating());
    EXPECT_FALSE(screen->skipButton->isEnabled());
    EXPECT_FALSE(screen->logoutButton->isEnabled());
    EXPECT_EQ(screen->skipButton->alpha(), 0.5);
    EXPECT_FALSE(ZORVUserDefault::getPinState());

    driver.advance(1);
    settle();
    EXPECT_TRUE(ZORVUserDefault::getPinState());
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    EXPECT_TRUE(isPushedProfileFetch());
    EXPECT_EQ(stack->viewControllers().front().get(), screen.get()) << "the screen stays below";
}

TEST_F(GenerateNewPinScreenTest, aRefusedSaveIsToastedAndChangesNothing)
{
    ZORVUserDefault::saveAppState("loggedIn");
    script("/user/save", test::envelope(false, "PIN could not be saved."));
    typePin("4826");
    ASSERT_TRUE(driver.tap(screen->submitButton));
    settle();

    EXPECT_TRUE(driver.isTextShown("PIN could not be saved."));
    EXPECT_EQ(texts(), "4826");
    EXPECT_FALSE(ZORVUserDefault::getPinState());
    EXPECT_FALSE(ZORVUserDefault::userDefault().object("PinState")) << "not even written as false";
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedIn");
    EXPECT_EQ(stack->topViewController(), screen.get());
    EXPECT_TRUE(screen->skipButton->isEnabled());
}

TEST_F(GenerateNewPinScreenTest, skipForgetsThePinStateWithoutARequest)
{
    ZORVUserDefault::savePinState();
    ASSERT_TRUE(driver.tap(screen->skipButton));

    EXPECT_FALSE(ZORVUserDefault::userDefault().object("PinState"));
    EXPECT_EQ(ZORVUserDefault::getAppState(), "sessionActive");
    EXPECT_TRUE(isPushedProfileFetch());
    for (auto const& request : shell.requests())
        EXPECT_FALSE(request.url.ends_with("/user/save")) << "no PIN is sent";
}

TEST_F(GenerateNewPinScreenTest, logoutAsksFirst)
{
    ASSERT_TRUE(driver.tap(screen->logoutButton));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->message(), "Are you sure you want to logout?");
    ASSERT_TRUE(driver.tapAlertAction("NO"));
    EXPECT_EQ(stack->topViewController(), screen.get());
}

TEST_F(GenerateNewPinScreenTest, aConnectionThatFailsIsToldLikeAnyOtherFailure)
{
    ZORVUserDefault::saveAppState("loggedIn");
    script("/user/save", net::FakeReply::failure(net::Error::Kind::CannotConnect));
    typePin("4826");
    ASSERT_TRUE(driver.tap(screen->submitButton));
    // The failure goes past the retry hook on its own thread first.
    EXPECT_TRUE(shell.runUntil([&] { driver.settle(); return driver.isTextShown("Some error occurred, Please try again."); }));
    EXPECT_FALSE(ZORVUserDefault::getPinState());
    EXPECT_EQ(stack->topViewController(), screen.get());
}

// On either phone Logout stands right under Skip, with no blank page between the two ways out.
class GenerateNewPinOnEachPhoneTest : public test::OnEachPhone<GenerateNewPinScreenTest> { };

TEST_P(GenerateNewPinOnEachPhoneTest, logoutStandsRightUnderSkip)
{
    auto skip = test::frameInWindow(*screen->skipButton);
    auto logout = test::frameInWindow(*screen->logoutButton);
    EXPECT_GE(logout.minY(), skip.maxY());
    EXPECT_LE(logout.minY() - skip.maxY(), 16) << "blank room between Skip and Logout";
    EXPECT_LE(logout.maxY(), window->bounds().height());
}

INSTANTIATE_TEST_SUITE_P(Phones, GenerateNewPinOnEachPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

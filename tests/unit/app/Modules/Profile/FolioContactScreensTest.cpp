// A folio's contact edit and its OTP confirmation, as a finger drives them over the fake
// transport.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Profile/View/FolioEditContactViewController.h"
#include "app/Modules/Profile/View/FolioResetDetailsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StackView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace plenwick;

namespace {

class FolioContactScreensTest : public ::testing::Test {
protected:
    // The tabs have to exist before the push, which goes to tab 0. The stack is then the tab's
    // root with folioDetails above it, the place a confirmed change returns to.
    FolioContactScreensTest()
    {
        app.installTabs();
        // Stands for the folio details screen, second on the profile tab's stack.
        app.push(0, folioDetails);
    }

    // Opens the editor as third on the stack. The folio number may be absent, as one test needs.
    std::shared_ptr<FolioEditContactViewController> openEdit(std::optional<std::string> folioNumber)
    {
        auto screen = instantiate<FolioEditContactViewController>(AppStoryboard::profile);
        // Set before the push, so that the values are there when the screen loads its labels.
        screen->emailId = "old@x.in";
        screen->mobileNumber = "9876543210";
        screen->folioNumber = std::move(folioNumber);
        app.push(0, screen);
        return screen;
    }

    std::vector<net::FakeTransport::Recorded> requestsTo(EndPointUrl endPoint) const { return test::requestsTo(app, endPoint); }

    bool toastShown(std::string const& message) const { return test::toastShown(app, message); }

    // Null when the front screen of the profile tab is of another type, so one check covers both
    // that a screen came and which one it is.
    template<class T>
    T* top() const
    {
        return dynamic_cast<T*>(app.tab(0)->topViewController());
    }

    test::SignedInShell app;
    // A plain screen is enough, since the tests only compare its identity and its place on the
    // stack. As a member initializer it exists before the constructor's body pushes it.
    std::shared_ptr<ui::ViewController> folioDetails = std::make_shared<ui::ViewController>();
};

TEST_F(FolioContactScreensTest, anEmailChangeIsSentForTheFolioAndItsOtpReturnsToTheFolioDetails)
{
    auto edit = openEdit("F1");
    EXPECT_EQ(edit->emailLabel->text(), "old@x.in");
    EXPECT_FALSE(app.driver.isShown(edit->emailEditView));
    ASSERT_TRUE(app.driver.tap(edit->emailEditButton));
    EXPECT_TRUE(app.driver.isShown(edit->emailEditView));
    EXPECT_FALSE(app.driver.isShown(edit->emailDetailView));
    EXPECT_EQ(edit->emailTextField->text(), "old@x.in");
    EXPECT_FALSE(edit->emailSaveButton->isEnabled()) << "the copied value is not judged until editing begins";
    EXPECT_DOUBLE_EQ(edit->emailSaveButton->alpha(), 0.5);

    // Tapping starts the editing, and with it the copied address is judged: it is valid, so Save
    // becomes enabled with nothing typed.
    ASSERT_TRUE(app.driver.tap(edit->emailTextField));
    EXPECT_TRUE(edit->emailSaveButton->isEnabled());
    // Typing adds to the text already there, so the old address has to go first.
    app.driver.clear(edit->emailTextField);
    app.driver.type(edit->emailTextField, "new@x.in");
    auto accepted = test::envelope(true, "OTP sent");
    // Holds the reply back for one second, so the checks right after the tap see the form while
    // the request is under way. The advance by two seconds then lets it arrive.
    accepted.delay = 1;
    // Queued before the tap, because the request takes its reply from this queue.
    app.shell.replies.push_back(accepted);
    ASSERT_TRUE(app.driver.tap(edit->emailSaveButton));
    EXPECT_FALSE(edit->backButton->isEnabled()) << "nothing leaves while the change is sent";
    EXPECT_FALSE(edit->mobileSaveButton->isEnabled());
    app.driver.advance(2);
    auto changes = requestsTo(EndPointUrl::changeFolioEmail);
    ASSERT_EQ(changes.size(), 1u);
    // The whole body is compared, so a key too many fails as well as one missing.
    EXPECT_EQ(dict::parse(changes[0].body), (Dict { { "value", "new@x.in" }, { "folioNumber", "F1" }, { "changeFor", "Folio" } }));

    auto* otp = top<FolioResetDetailsViewController>();
    ASSERT_NE(otp, nullptr);
    EXPECT_EQ(otp->folioNumber, "F1");
    app.driver.type(otp->enterOtpTextField, "123456");
    app.shell.replies.push_back(test::envelope(true, "Verified"));
    ASSERT_TRUE(app.driver.tap(otp->submitButton));
    app.driver.advance(1);
    auto verified = requestsTo(EndPointUrl::profileFolioResetVerifyOtp);
    ASSERT_EQ(verified.size(), 1u);
    // The registration flag travels as the text "false" and not as a boolean.
    EXPECT_EQ(dict::parse(verified[0].body),
        (Dict { { "otp", "123456" }, { "folioNumber", "F1" }, { "isThisForFolioUsedForRegistration", "false" } }));
    EXPECT_EQ(app.driver.alertMessage(), "Your Change of Contact Details request has been updated successfully");
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.driver.advance(1);
    // Before OK the stack held four screens: root, folio details, editor and OTP. Both upper ones
    // have to go together, leaving the details at index 1.
    auto const& stack = app.tab(0)->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1], folioDetails);
}

TEST_F(FolioContactScreensTest, aRefusedMobileChangeToastsAndKeepsTheEditorOpen)
{
    auto edit = openEdit("F1");
    ASSERT_TRUE(app.driver.tap(edit->mobileEditButton));
    app.driver.clear(edit->mobileTextField);
    // Five digits are too few, which brings the warning and disables Save.
    app.driver.type(edit->mobileTextField, "98765");
    EXPECT_EQ(edit->mobileTextField->warningLabel->text(), "Please enter valid mobile number(eg XXXXXXXXXX)");
    EXPECT_FALSE(edit->mobileSaveButton->isEnabled());
    // Added to the five digits already typed, this makes 9876543210, a full number.
    app.driver.type(edit->mobileTextField, "43210");
    // The first argument marks the reply as refused; its message is what the toast shows.
    app.shell.replies.push_back(test::envelope(false, "Please enter a valid value."));
    ASSERT_TRUE(app.driver.tap(edit->mobileSaveButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("Please enter a valid value."));
    EXPECT_EQ(top<FolioEditContactViewController>(), edit.get());
    EXPECT_TRUE(app.driver.isShown(edit->mobileEditView));
    // The number typed equals the saved one and is sent all the same: the form does not hold back
    // an unchanged value. at(0) throws if no request was made, which fails the test.
    EXPECT_EQ(dict::parse(requestsTo(EndPointUrl::changeFolioMobile).at(0).body),
        (Dict { { "value", "9876543210" }, { "folioNumber", "F1" }, { "changeFor", "Folio" } }));

    ASSERT_TRUE(app.driver.tap("mobileCancelButton"));
    EXPECT_TRUE(app.driver.isShown(edit->mobileDetailView));
    EXPECT_EQ(edit->mobileTextField->text(), "9876543210") << "cancelling leaves the typed text";
}

TEST_F(FolioContactScreensTest, withoutAFolioNumberTheRequestsNameAnEmptyFolio)
{
    auto edit = openEdit(std::nullopt);
    ASSERT_TRUE(app.driver.tap(edit->emailEditButton));
    // Editing the copied address without changing it is enough to enable Save.
    ASSERT_TRUE(app.driver.tap(edit->emailTextField));
    app.shell.replies.push_back(test::envelope(true, "OTP sent"));
    ASSERT_TRUE(app.driver.tap(edit->emailSaveButton));
    app.driver.advance(1);
    auto* otp = top<FolioResetDetailsViewController>();
    ASSERT_NE(otp, nullptr);
    // Resend asks through the regenerate endpoint and needs a reply of its own.
    app.shell.replies.push_back(test::envelope(true, "A new OTP has been sent."));
    ASSERT_TRUE(app.driver.tap(otp->resendButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("A new OTP has been sent."));
    // The "?" stands in for a missing key, so this passes only when the folio is present and
    // empty.
    EXPECT_EQ(dict::parse(requestsTo(EndPointUrl::changeFolioEmail).at(0).body)->value("folioNumber", "?"), "");
    EXPECT_EQ(dict::parse(requestsTo(EndPointUrl::profileFolioResetRegenerateOtp).at(0).body),
        (Dict { { "folioNumber", "" } }));
}

TEST_F(FolioContactScreensTest, aConfirmationOnAShortStackReturnsToItsRoot)
{
    app.tab(0)->popToRootViewController(false);
    auto otp = instantiate<FolioResetDetailsViewController>(AppStoryboard::profile);
    otp->folioNumber = "F1";
    // Makes the OTP screen the only one on the stack, so there is no second screen to return to as
    // there is in the normal flow.
    app.tab(0)->setViewControllers({ otp }, false);
    app.driver.settle();
    app.driver.type(otp->enterOtpTextField, "123456");
    app.shell.replies.push_back(test::envelope(true, "Verified"));
    ASSERT_TRUE(app.driver.tap(otp->submitButton));
    app.driver.advance(1);
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.driver.advance(1);
    // Confirming must cope with the short stack and leave the root where it is.
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u);
}

// The e-mail editor opens in place of the address and takes the room it needs only while it
// shows: closed, the mobile number follows the address as closely as it follows its own caption.
TEST_F(FolioContactScreensTest, theMobileNumberFollowsTheEmailRowAsItShows)
{
    auto edit = openEdit("F1");
    app.driver.settle();
    auto* mobileCaption = app.driver.find("mobileCaptionLabel");
    ASSERT_NE(mobileCaption, nullptr);
    // A function and not a stored value, since the caption moves each time the editor opens or
    // closes.
    auto captionTop = [&] { return test::frameInWindow(*mobileCaption).minY(); };
    double closed = captionTop();
    // Allows up to 8 points between the address and the caption; a closed editor that kept its
    // height would exceed that.
    EXPECT_LE(closed - test::frameInWindow(*edit->emailDetailView).maxY(), 8) << "no band of the closed editor";

    ASSERT_TRUE(app.driver.tap(edit->emailEditButton));
    app.driver.settle();
    auto* cancel = app.driver.find("emailCancelButton");
    ASSERT_NE(cancel, nullptr);
    EXPECT_GE(captionTop(), test::frameInWindow(*cancel).maxY()) << "the open editor pushes the mobile number down";

    ASSERT_TRUE(app.driver.tap(cancel));
    app.driver.settle();
    // Compared exactly: opening and closing the editor must leave no shift behind.
    EXPECT_EQ(captionTop(), closed);
}

// The mobile rule accepts ten digits with a blank message: the editor's buttons go back under
// the field, as before the wrong number's warning.
class FolioContactSmallPhoneTest : private test::PhoneScreen, public FolioContactScreensTest { };

// PhoneScreen is the fixture's first base, so it is constructed before the shell and its screens
// are built.
TEST_F(FolioContactSmallPhoneTest, anAcceptedMobileTakesNoRoomUnderItsField)
{
    auto edit = openEdit("F1");
    ASSERT_TRUE(app.driver.tap(edit->mobileEditButton));
    app.driver.clear(edit->mobileTextField);
    app.driver.settle();
    auto* cancel = app.driver.find("mobileCancelButton");
    ASSERT_NE(cancel, nullptr);
    // The resting places of both buttons, measured with the field cleared and the layout settled;
    // the end of the test returns to these numbers.
    double saveAt = test::frameInWindow(*edit->mobileSaveButton).minY();
    double cancelAt = test::frameInWindow(*cancel).minY();

    app.driver.type(edit->mobileTextField, "98765");
    app.driver.settle();
    ASSERT_EQ(edit->mobileTextField->warningLabel->text(), "Please enter valid mobile number(eg XXXXXXXXXX)");
    EXPECT_GT(test::frameInWindow(*edit->mobileSaveButton).minY(), saveAt) << "the warning pushes the buttons";

    // Completes the ten digits, which swaps the warning for a blank message.
    app.driver.type(edit->mobileTextField, "43210");
    app.driver.settle();
    ASSERT_TRUE(edit->mobileSaveButton->isEnabled());
    // A blank message that still took up a line would leave the buttons lower than at the start.
    EXPECT_EQ(test::frameInWindow(*edit->mobileSaveButton).minY(), saveAt);
    EXPECT_EQ(test::frameInWindow(*cancel).minY(), cancelAt);
}

}

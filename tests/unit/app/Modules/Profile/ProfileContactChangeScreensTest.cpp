// The profile's e-mail and mobile change, their OTP confirmation and the account details, as a
// finger drives them over the fake transport.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"
#include "app/Modules/Profile/View/ProfileChangeMobileViewController.h"
#include "app/Modules/Profile/View/ProfileEditAccDetailViewController.h"
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"
#include "app/Modules/Profile/View/FolioResetDetailsViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace plenwick;

namespace {

// Drives the profile's contact-change screens inside a signed-in shell. The tests build a screen
// from the profile storyboard, push it on the first tab, type and tap through the driver, then
// read back labels, buttons, toasts and recorded requests. A reply has to be queued in
// app.shell.replies before the tap that asks for it, and app.driver.advance then lets time pass so
// that the reply and the move to another screen take effect. The last test runs on the same
// fixture once for each phone size.
class ProfileContactChangeScreensTest : public ::testing::Test {
protected:
    // The tabs have to exist before a test pushes or looks at a screen, since both address the
    // first tab by its index.
    ProfileContactChangeScreensTest() { app.installTabs(); }

    // A missing address stands for an account that has none yet. Both values are set before the
    // push, so the screen has them when it comes up.
    std::shared_ptr<ProfileChangeEmailViewController> openEmail(std::optional<std::string> email)
    {
        auto screen = instantiate<ProfileChangeEmailViewController>(AppStoryboard::profile);
        screen->pan = "ABCDE1234F";
        screen->email = std::move(email);
        app.push(0, screen);
        return screen;
    }

    std::shared_ptr<ProfileChangeMobileViewController> openMobile()
    {
        auto screen = instantiate<ProfileChangeMobileViewController>(AppStoryboard::profile);
        screen->pan = "ABCDE1234F";
        screen->phone = "9876543210";
        app.push(0, screen);
        return screen;
    }

    // Clears first so that the text replaces the old one. With an empty text the field just stays
    // cleared, which the "cleared" case of the mobile rule relies on.
    void retype(CustomTextField* field, std::string const& text)
    {
        app.driver.clear(field);
        app.driver.type(field, text);
    }

    // Callers index the result in the order of sending, so [1] is the second attempt at the same
    // end point.
    std::vector<net::FakeTransport::Recorded> requestsTo(EndPointUrl endPoint) const { return test::requestsTo(app, endPoint); }

    /// The screen on top of the first tab's stack, if it is a T.
    template<class T>
    T* top() const
    {
        // The cast gives null when another kind of screen is on top, so comparing with null tests
        // which screen the app has moved to.
        return dynamic_cast<T*>(app.tab(0)->topViewController());
    }

    bool toastShown(std::string const& message) const { return test::toastShown(app, message); }

    // A member rather than a static, so each test starts with its own stack, reply queue and
    // request log.
    test::SignedInShell app;
};

TEST_F(ProfileContactChangeScreensTest, anEmailChangeIsCheckedSentWithThePanAndConfirmedByOtp)
{
    auto screen = openEmail("r@x.in");
    EXPECT_TRUE(screen->changeEmailButton->isEnabled()) << "the current address may be sent again";

    // 143 letters and the 8 characters of "@mail.in" make 151, one more than the rule allows.
    retype(screen->emailTextField, std::string(143, 'a') + "@mail.in");
    EXPECT_EQ(screen->emailTextField->warningLabel->text(), "Email id should have maximum 150 characters");
    EXPECT_FALSE(screen->changeEmailButton->isEnabled());
    EXPECT_DOUBLE_EQ(screen->changeEmailButton->alpha(), 0.5);

    retype(screen->emailTextField, "new@x.in");
    EXPECT_TRUE(screen->changeEmailButton->isEnabled());
    auto reply = test::envelope(true, "OTP sent");
    // The delay keeps the change pending after the tap, so the locked back button and the spinner
    // can be seen. Advancing by 2 then passes it.
    reply.delay = 1;
    app.shell.replies.push_back(reply);
    ASSERT_TRUE(app.driver.tap(screen->changeEmailButton));
    EXPECT_FALSE(screen->backButton->isEnabled()) << "nothing leaves while the change is sent";
    EXPECT_TRUE(app.driver.isShown(screen->activityIndicator));
    app.driver.advance(2);

    auto sent = requestsTo(EndPointUrl::changeEmail);
    ASSERT_EQ(sent.size(), 1u);
    // The body is compared after parsing, so the order of its keys does not matter. The PAN was
    // never typed: it comes from the screen's own field.
    EXPECT_EQ(dict::parse(sent[0].body), (Dict { { "value", "new@x.in" }, { "panNumber", "ABCDE1234F" } }));
    EXPECT_NE(top<ProfileResetEmailViewController>(), nullptr);
    // The change screen now lies under the OTP screen, but it must be usable again for whoever
    // comes back to it.
    EXPECT_TRUE(screen->backButton->isEnabled());
}

TEST_F(ProfileContactChangeScreensTest, anEmptyAddressShowsNothingAndARefusalToastsAndStays)
{
    auto screen = openEmail(std::nullopt);
    // An empty field is not sendable, yet it is not reported as a mistake either: the button alone
    // is off.
    EXPECT_EQ(screen->emailTextField->warningLabel->text(), "");
    EXPECT_FALSE(screen->changeEmailButton->isEnabled());

    app.driver.type(screen->emailTextField, "new@x.in");
    app.shell.replies.push_back(test::envelope(false, "This e-mail is already registered."));
    ASSERT_TRUE(app.driver.tap(screen->changeEmailButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("This e-mail is already registered."));
    // Comparing the pointers shows that this very screen stayed on top, not a second one of its
    // kind.
    EXPECT_EQ(top<ProfileChangeEmailViewController>(), screen.get());
}

TEST_F(ProfileContactChangeScreensTest, theMobileRuleJudgesEachEdit)
{
    auto screen = openMobile();
    struct Case {
        char const* why;
        char const* text;
        char const* message;
        bool enabled;
    };
    // Letters and blanks are not taken by the field, so "98765432a0" arrives as 987654320 and
    // "98765 3210" as 987653210. Both have nine digits and fail for their length.
    Case const cases[] = {
        { "nine digits", "987654321", "Please enter valid mobile number(eg XXXXXXXXXX)", false },
        { "a letter is no key of the number pad", "98765432a0", "Please enter valid mobile number(eg XXXXXXXXXX)", false },
        { "nor a blank", "98765 3210", "Please enter valid mobile number(eg XXXXXXXXXX)", false },
        { "ten digits succeed with a blank", "9876543210", " ", true },
        { "cleared", "", "", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        retype(screen->phoneTextField, c.text);
        // The match is exact: a valid number sets the message to one blank, while a cleared field
        // sets it to nothing.
        EXPECT_EQ(screen->phoneTextField->warningLabel->text(), c.message);
        EXPECT_EQ(screen->changePhoneButton->isEnabled(), c.enabled);
    }
    // Differs from the number the screen was opened with, so the body below proves that the typed
    // number is sent.
    retype(screen->phoneTextField, "9123456780");
    app.shell.replies.push_back(test::envelope(true, "OTP sent"));
    ASSERT_TRUE(app.driver.tap(screen->changePhoneButton));
    app.driver.advance(1);
    // at(0) throws when no request went out, which fails the test instead of reading past an empty
    // list.
    EXPECT_EQ(dict::parse(requestsTo(EndPointUrl::changeMobile).at(0).body),
        (Dict { { "value", "9123456780" }, { "panNumber", "ABCDE1234F" } }));
    EXPECT_NE(top<ProfileResetMobileViewController>(), nullptr);
}

TEST_F(ProfileContactChangeScreensTest, theOtpIsCheckedAndAConfirmedChangeReturnsToTheRoot)
{
    // Puts the change screen under the OTP screen, making a stack of three. Without it, the last
    // check could not tell a return to the root from a single step back.
    openMobile();
    auto otp = instantiate<ProfileResetMobileViewController>(AppStoryboard::profile);
    app.push(0, otp);
    EXPECT_FALSE(otp->submitButton->isEnabled());

    struct Case {
        char const* text;
        char const* message;
        bool enabled;
    };
    // Only too many digits bring a message; too few just keep the button off. "12a456" arrives as
    // 12456, five digits. The valid OTP has to stay last, because the steps below submit what the
    // loop leaves in the field.
    Case const cases[] = {
        { "12345", "", false },
        { "1234567", "OTP  must be of 6 digits", false },
        { "12a456", "", false }, // a letter is no key of the number pad
        { "123456", "", true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        retype(otp->enterOtpTextField, c.text);
        EXPECT_EQ(otp->enterOtpTextField->warningLabel->text(), c.message);
        EXPECT_EQ(otp->submitButton->isEnabled(), c.enabled);
    }

    app.shell.replies.push_back(test::envelope(false, "Invalid OTP."));
    ASSERT_TRUE(app.driver.tap(otp->submitButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("Invalid OTP."));
    EXPECT_EQ(otp->enterOtpTextField->text(), "123456") << "the OTP stays to be corrected";
    app.driver.advance(3);

    app.shell.replies.push_back(test::envelope(true, "Updated"));
    ASSERT_TRUE(app.driver.tap(otp->submitButton));
    app.driver.advance(1);
    auto verified = requestsTo(EndPointUrl::profileResetVerifyOtp);
    // One request was refused and one accepted. The second carries the same OTP without its being
    // typed again.
    ASSERT_EQ(verified.size(), 2u);
    EXPECT_EQ(dict::parse(verified[1].body), (Dict { { "otp", "123456" } }));
    EXPECT_EQ(app.driver.alertMessage(), "Your Change of Contact Details request has been updated successfully");
    EXPECT_EQ(app.driver.alertActionTitles(), std::vector<std::string> { "OK" });
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    app.driver.advance(1);
    // One controller left means that both the OTP screen and the change screen are gone.
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u) << "past the change screen to the root";
}

TEST_F(ProfileContactChangeScreensTest, aResendShowsTheServersWordsWhateverTheOutcomeAndOnlyTheLatest)
{
    auto otp = instantiate<ProfileResetEmailViewController>(AppStoryboard::profile);
    app.push(0, otp);
    auto first = test::envelope(true, "First resend");
    // Replies are handed out in the order they are queued, so the first tap gets the slow answer
    // and the second tap overtakes it.
    first.delay = 2;
    app.shell.replies.push_back(first);
    app.shell.replies.push_back(test::envelope(false, "Please wait before asking again."));
    ASSERT_TRUE(app.driver.tap(otp->resendButton));
    ASSERT_TRUE(app.driver.tap(otp->resendButton));
    app.driver.advance(1);
    EXPECT_TRUE(toastShown("Please wait before asking again."));
    // The total of 4 is well past the first reply's delay of 2, so its words would have come up by
    // now if it were still awaited.
    app.driver.advance(3);
    EXPECT_FALSE(app.driver.isTextShown("First resend")) << "the replaced resend is dropped";
    auto resent = requestsTo(EndPointUrl::profileResetRegenerateOtp);
    // Both requests reach the wire: a newer resend drops the older answer, not the older request.
    ASSERT_EQ(resent.size(), 2u);
    EXPECT_EQ(resent[0].method, "GET");
}

TEST_F(ProfileContactChangeScreensTest, theAccountDetailsOpenTheEmailChangeOnlyWithAPan)
{
    auto details = instantiate<ProfileEditAccDetailViewController>(AppStoryboard::profile);
    details->email = "asha@x.in";
    app.push(0, details);
    EXPECT_EQ(details->emalLabel->text(), "asha@x.in");

    // No PAN has been set yet, so the tap must end in a toast and leave the details on top.
    details->emailEditTapped();
    app.driver.advance(1);
    EXPECT_EQ(top<ProfileEditAccDetailViewController>(), details.get());
    EXPECT_TRUE(toastShown("Some error occurred, Please try again."));
    app.driver.advance(3);

    // The PAN is read when the edit is tapped, so setting it on a screen already shown is enough.
    details->pan = "ABCDE1234F";
    details->emailEditTapped();
    app.driver.advance(1);
    auto* change = top<ProfileChangeEmailViewController>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->pan, "ABCDE1234F");
    EXPECT_EQ(change->emailTextField->text(), "asha@x.in");
}

using ProfileHeadersOnAPhoneTest = test::OnEachPhone<ProfileContactChangeScreensTest>;

// A header's title shows whole between its buttons, on a second line where one does not hold it.
TEST_P(ProfileHeadersOnAPhoneTest, theHeadersTitleShowsWhole)
{
    auto screen = instantiate<FolioResetDetailsViewController>(AppStoryboard::profile);
    app.push(0, screen);
    auto named = [&](std::string const& name) -> ui::View* {
        // A std::function, because the search calls itself for the children. It goes depth first
        // and gives the first view of that name, or null.
        std::function<ui::View*(ui::View&)> search = [&](ui::View& view) -> ui::View* {
            if (view.name == name)
                return &view;
            for (auto const& child : view.subviews()) {
                if (auto* found = search(*child))
                    return found;
            }
            return nullptr;
        };
        return search(*screen->view());
    };
    auto* title = dynamic_cast<ui::Label*>(named("titleLabel"));
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(title->text(), "Verify Contact Details");
    // A line limit of 0 measures the text with as many lines as the width needs, and the next call
    // measures it with the label's own limit. Equal heights mean the limit cuts nothing off.
    auto whole = ui::textSize(*title->text(), title->font(), title->bounds().width(), 0);
    auto shown = ui::textSize(*title->text(), title->font(), title->bounds().width(), title->numberOfLines());
    EXPECT_EQ(shown.height, whole.height) << "no line of it is cut";
    // The half point allows for rounding in the layout.
    EXPECT_LE(whole.height, title->bounds().height() + 0.5);
    auto* back = named("backButton");
    ASSERT_NE(back, nullptr);
    test::expectNoOverlap({ back, title });
    test::expectInsideParent(*title);
}

// Makes one run of the test for each entry of phoneSizes, named by phoneName.
INSTANTIATE_TEST_SUITE_P(Phones, ProfileHeadersOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

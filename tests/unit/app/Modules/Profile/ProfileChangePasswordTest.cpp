// The password change as a finger drives it, and the sign-out that follows; the FATCA rows'
// deletion.
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/Profile/DataController/FatcaAPI.h"
#include "app/Modules/Profile/Model/ProfileModel.h"
#include "app/Modules/Profile/View/Cells/FatcaCellProtocol.h"
#include "app/Modules/Profile/View/Cells/ProfileFatcaTableViewCell.h"
#include "app/Modules/Profile/View/ProfileChangePasswordViewController.h"
#include "app/Modules/Profile/ViewModel/FatcaViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignedInShell.h"
#include "tests/support/WarningRoom.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Brings up the password screen on the first tab of a signed-in app, with a server key in place so
// that tests can decrypt what was sent. The screen sits two levels above the tab's root. The
// phone-size fixtures further down build on this class.
class ProfileChangePasswordTest : public ::testing::Test {
protected:
    ProfileChangePasswordTest()
    {
        app.installTabs();
        // A plain screen goes between the root and the password screen. The stack is then three
        // deep, so returning to the root can be told from merely going back one step.
        app.push(0, std::make_shared<ui::ViewController>());
        screen = instantiate<ProfileChangePasswordViewController>(AppStoryboard::profile);
        app.push(0, screen);
    }

    // Replaces a field's content. Typing alone could add to the old text, and the successive cases
    // of a test would run together.
    void enter(CustomTextField* field, std::string const& text)
    {
        app.driver.clear(field);
        app.driver.type(field, text);
    }

    // Declared before the app, so it is set up first and torn down last: the key is there for as
    // long as the app may encrypt with it.
    test::ServerKeyScope key;
    test::SignedInShell app;
    // The test shares ownership of the screen, so a test that checks whether the app lets go of it
    // must reset this pointer first.
    std::shared_ptr<ProfileChangePasswordViewController> screen;
};

TEST_F(ProfileChangePasswordTest, eachFieldIsJudgedAndTheButtonWaitsForAllThree)
{
    EXPECT_FALSE(screen->changePasswordButton->isEnabled());
    struct Case {
        char const* text;
        char const* message;
    };
    // Each text has one flaw: no special character, only 7 characters, 17 characters, or a space
    // among 9. The last has 9 characters with an underscore as its special character, and passes.
    Case const cases[] = {
        { "Abcdefg1", "Please enter a valid password" },
        { "Abc1!xy", "Minimum Length of Password should be 8" },
        { "Abcdefg1!xyz12345", "Password must be 8 to 15 characteres long" },
        { "Abc 1!xyz", "Spaces are not allowed" },
        { "Newpass1_", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        enter(screen->newPasswordTextField, c.text);
        EXPECT_EQ(screen->newPasswordTextField->warningLabel->text(), c.message);
    }
    enter(screen->oldPasswordTextField, "Oldpass1@");
    // Eight characters against the nine of "Newpass1_": the confirmation may still be on its way
    // to matching, so no warning appears yet, but the button stays disabled all the same.
    enter(screen->confirmPasswordTextField, "Newpass1");
    EXPECT_EQ(screen->confirmPasswordTextField->warningLabel->text(), "") << "not judged while shorter";
    EXPECT_FALSE(screen->changePasswordButton->isEnabled());
    // Now as long as the new password but different in the last character, so it is judged and
    // found not to match.
    enter(screen->confirmPasswordTextField, "Newpass1X");
    EXPECT_EQ(screen->confirmPasswordTextField->warningLabel->text(), "Password mismatch");
    enter(screen->confirmPasswordTextField, "Newpass1_");
    EXPECT_TRUE(screen->changePasswordButton->isEnabled());

    // A refused change must leave the user on this screen with the service's message, and not
    // start the sign-out.
    app.shell.replies.push_back(test::envelope(false, "Old password incorrect"));
    ASSERT_TRUE(app.driver.tap(screen->changePasswordButton));
    app.driver.advance(1);
    EXPECT_TRUE(test::toastShown(app, "Old password incorrect"));
    EXPECT_EQ(app.tab(0)->topViewController(), screen.get());
}

TEST_F(ProfileChangePasswordTest, anAcceptedChangeReturnsToTheRootAndSignsOut)
{
    enter(screen->oldPasswordTextField, "Oldpass1@");
    enter(screen->newPasswordTextField, "Newpass1_");
    enter(screen->confirmPasswordTextField, "Newpass1_");
    app.shell.replies.push_back(test::envelope(true, "Your password has been changed."));
    ASSERT_TRUE(app.driver.tap(screen->changePasswordButton));
    app.driver.advance(1);
    auto sent = test::requestsTo(app, EndPointUrl::changePassword);
    ASSERT_EQ(sent.size(), 1u);
    auto body = dict::parse(sent[0].body);
    ASSERT_TRUE(body);
    // This shows only that the plain text is not sent; bothNewPasswordsRetypedMatch decrypts the
    // body to check its content.
    EXPECT_NE(body->value("newPassword", ""), "Newpass1_") << "sent encrypted";
    EXPECT_EQ(app.driver.alertMessage(), "Password Changed Successfully");

    auto logoutReply = test::envelope(true, "Logged out");
    // Holds back the logout reply, so that the password screen leaves the stack while the logout
    // is still waiting for its answer.
    logoutReply.delay = 1;
    app.shell.replies.push_back(logoutReply);
    std::weak_ptr<ProfileChangePasswordViewController> weak = screen;
    // Drops the test's own reference. From here on, only the app can keep the screen alive, and
    // the weak pointer tells whether it does.
    screen.reset();
    ASSERT_TRUE(app.driver.tapAlertAction("OK"));
    // Short of the logout reply's delay of 1, so this check sees the stack already back at its
    // root before that reply has come.
    app.driver.advance(0.5);
    EXPECT_EQ(app.tab(0)->viewControllers().size(), 1u) << "back at the root first";
    app.driver.advance(2);
    ASSERT_EQ(test::requestsTo(app, EndPointUrl::logout).size(), 1u);
    // If the logout depended on the popped screen staying alive, its reply would be lost and the
    // state would not change.
    EXPECT_EQ(ZORVUserDefault::getAppState(), "loggedOut") << "the logout outlives the popped screen";
    app.driver.advance(1);
    // Once the logout is done nothing may hold on to the screen, or each password change would
    // leave one behind.
    EXPECT_TRUE(weak.expired());
}

// The new password and its confirmation retyped after a mismatch hold what was typed the second
// time: a secure field edited again starts afresh at the first key, as on a phone, so two same
// entries match and the change sends them.
TEST_F(ProfileChangePasswordTest, bothNewPasswordsRetypedMatch)
{
    // Unlike enter(), this does not clear the field first. It taps and types as a user would,
    // which leaves replacing the old text to the secure field itself.
    auto retype = [this](CustomTextField* field, std::string const& text) {
        ASSERT_TRUE(app.driver.tap(field));
        ASSERT_TRUE(app.driver.type(field, text));
    };
    retype(screen->oldPasswordTextField, "Oldpass1@");
    retype(screen->newPasswordTextField, "Newpass1_");
    retype(screen->confirmPasswordTextField, "Newpass1X");
    EXPECT_EQ(screen->confirmPasswordTextField->warningLabel->text(), "Password mismatch");

    // The new password changes first, so the confirmation from the earlier round no longer fits
    // until it is retyped as well.
    retype(screen->newPasswordTextField, "Newpass2_");
    retype(screen->confirmPasswordTextField, "Newpass2_");
    // A field that kept its old content would read "Newpass1_Newpass2_" here.
    EXPECT_EQ(screen->newPasswordTextField->text(), "Newpass2_");
    EXPECT_EQ(screen->confirmPasswordTextField->text(), "Newpass2_");
    EXPECT_EQ(screen->newPasswordTextField->warningLabel->text(), "");
    EXPECT_EQ(screen->confirmPasswordTextField->warningLabel->text(), "");
    EXPECT_FALSE(app.driver.isTextShown("Password mismatch"));
    ASSERT_TRUE(screen->changePasswordButton->isEnabled());

    app.shell.replies.push_back(test::envelope(true, "Your password has been changed."));
    ASSERT_TRUE(app.driver.tap(screen->changePasswordButton));
    app.driver.advance(1);
    auto sent = test::requestsTo(app, EndPointUrl::changePassword);
    ASSERT_EQ(sent.size(), 1u);
    auto body = dict::parse(sent[0].body).value_or(Dict());
    // Decrypting with the fixture's key shows that the old password and the second entry were
    // sent, each under its own name.
    EXPECT_EQ(key.decrypt(dict::string(body, "oldPassword").value_or("")), "Oldpass1@");
    EXPECT_EQ(key.decrypt(dict::string(body, "newPassword").value_or("")), "Newpass2_");
}

/// Answers each deletion with the next queued reply.
class FakeFatcaAPI final : public FatcaAPI {
public:
    // The reply comes from a subject that stores nothing: onNext reaches only deletions already
    // subscribed, so a test must start the deletion before it sends the reply. take(1) completes
    // each deletion after one reply while the subject stays open for later ones.
    rx::Observable<Reply<Dict>> deleteFatca(Dict const& parameters) override
    {
        // Recorded as soon as the call is made, so tests can check the parameters before any reply
        // has been given.
        sent.push_back(parameters);
        return replies.asObservable().take(1);
    }

    std::vector<Dict> sent;
    rx::PublishSubject<Reply<Dict>> replies;
};

TEST(FatcaRows, aDeletionRemovesTheResidencySentAndAnIndexOutsideSendsNothing)
{
    test::ManualClockScope clock;
    ProfileFatcaModel model;
    // Three residencies have the indexes 0 to 2, so the index 3 used below is the first one
    // outside.
    model.outSideIndiaTaxDetails = std::vector<TaxDetailModel> { { "US", "T1", "SSN" }, { "SG", "T2", "NRIC" }, { "UK", "T3", "NINO" } };
    auto fatca = std::make_shared<FatcaViewModel>(model);
    EXPECT_EQ(fatca->placeOfBirth, "");
    auto api = std::make_shared<FakeFatcaAPI>();

    Recorder<StatusReply> outside(fatca->deleteFatca(api, 3, "ABCDE1234F"));
    // A bad index is answered with a failed reply and no message, without asking the API.
    EXPECT_EQ(outside.values(), (std::vector<StatusReply> { { false, "", std::nullopt } }));
    EXPECT_TRUE(api->sent.empty());

    Recorder<StatusReply> second(fatca->deleteFatca(api, 1, "ABCDE1234F"));
    ASSERT_EQ(api->sent.size(), 1u);
    // Index 1 is turned into the tax number T2 when the request is made; the index itself is not
    // sent.
    EXPECT_EQ(api->sent[0], (Dict { { "panNumber", "ABCDE1234F" }, { "taxIdNumber", "T2" } }));
    // With US gone, the list is T2, T3, and index 1 now points at T3. Removing by the old index
    // would delete the wrong residency; removing by the number sent takes out T2 and leaves T3, as
    // checked below.
    fatca->taxDetailsCellViewModel->erase(fatca->taxDetailsCellViewModel->begin()); // the list moved meanwhile
    api->replies.onNext({ true, "Removed", Dict::object() });
    // Lets the work waiting on the manual clock run, so the reply has been handled before the list
    // is read.
    clock.runUntilIdle();
    ASSERT_EQ(fatca->taxDetailsCellViewModel->size(), 1u);
    EXPECT_EQ(fatca->taxDetailsCellViewModel->at(0).taxIdentificationNumber, "T3");

    // A model without any tax details has no valid index at all, so even 0 fails and the API's
    // record stays at one request.
    auto none = std::make_shared<FatcaViewModel>(ProfileFatcaModel {});
    Recorder<StatusReply> nothing(none->deleteFatca(api, 0, "ABCDE1234F"));
    EXPECT_EQ(nothing.values().at(0).success, false);
    EXPECT_EQ(api->sent.size(), 1u);
}

class TappedRows final : public FatcaCellProtocol {
public:
    void didtappedDelete(ui::IndexPath indexPath) override { rows.push_back(indexPath.row); }
    std::vector<int> rows;
};

TEST(FatcaRows, theDeleteButtonNeedsADelegateAndARow)
{
    // The cell is tapped three times: with nothing set, with a delegate but no row, and with both.
    // Only the last may report, so the recorded rows are exactly one 2.
    ProfileFatcaTableViewCell cell;
    cell.deleteFatcaTapped();
    auto delegate = std::make_shared<TappedRows>();
    cell.delegate = delegate;
    cell.deleteFatcaTapped();
    cell.indexPath = ui::IndexPath(2, 0);
    cell.deleteFatcaTapped();
    EXPECT_EQ(delegate->rows, std::vector<int> { 2 });
}

}

namespace {

// On the smallest phone, each rule's message stands clear of the caption over the next field.
class ProfileChangePasswordSmallPhoneTest : private test::PhoneScreen, public ProfileChangePasswordTest { };

TEST_F(ProfileChangePasswordSmallPhoneTest, eachRuleStandsClearOfTheNextCaption)
{
    // Confirms that the small screen size took effect. PhoneScreen is the first base class and so
    // is constructed before the fixture that builds the app; in the other order the app would be
    // built before that size was set.
    ASSERT_EQ(screen->view()->bounds().width(), 320);
    // Each entry breaks a rule: the first two are too short, and the eight-character confirmation
    // differs from the seven-character new password. All three warnings are therefore there to be
    // measured.
    enter(screen->oldPasswordTextField, "Old");
    enter(screen->newPasswordTextField, "Abc1!xy");
    enter(screen->confirmPasswordTextField, "Abc1!xyz");
    app.driver.dismissKeyboard();
    app.driver.advance(0);
    test::expectWarningClearOf(*screen->oldPasswordTextField, *screen->newPasswordTextField);
    test::expectWarningClearOf(*screen->newPasswordTextField, *screen->confirmPasswordTextField);
    test::expectWarningClearOf(*screen->confirmPasswordTextField, *screen->changePasswordButton);
    // The button's lower edge has to lie within the 568 of this phone's height.
    EXPECT_LE(test::frameInWindow(*screen->changePasswordButton).maxY(), 568);
}

}

namespace {

// On either phone, each field keeps its warning's room: the rows below stand still as the
// warnings come with the first keys and go as the passwords become valid.
class ProfileChangePasswordOnEachPhoneTest : public test::OnEachPhone<ProfileChangePasswordTest> { };

TEST_P(ProfileChangePasswordOnEachPhoneTest, nothingBelowMovesAsTheWarningsComeAndGo)
{
    // Reads the top edges, in window coordinates, of everything below the first field, so that the
    // same three positions can be compared before, during and after the warnings.
    auto tops = [&] {
        std::vector<double> each;
        for (ui::View* row : std::initializer_list<ui::View*> { screen->newPasswordTextField, screen->confirmPasswordTextField, screen->changePasswordButton })
            each.push_back(test::frameInWindow(*row).minY());
        return each;
    };
    // Taken before anything is typed, while no warnings are showing; both later readings are
    // compared with this one.
    auto calm = tops();
    enter(screen->oldPasswordTextField, "Abc1!xy");
    enter(screen->newPasswordTextField, "Abc1!xy");
    enter(screen->confirmPasswordTextField, "Abc1!xyz");
    app.driver.advance(0);
    // Without these two checks the comparison would also pass if no warning had appeared, and
    // would prove nothing.
    ASSERT_FALSE(screen->oldPasswordTextField->warningLabel->text().value_or("").empty());
    ASSERT_FALSE(screen->newPasswordTextField->warningLabel->text().value_or("").empty());
    EXPECT_EQ(tops(), calm) << "the warnings moved the rows below them";
    test::expectWarningClearOf(*screen->oldPasswordTextField, *screen->newPasswordTextField);
    test::expectWarningClearOf(*screen->newPasswordTextField, *screen->confirmPasswordTextField);
    test::expectWarningClearOf(*screen->confirmPasswordTextField, *screen->changePasswordButton);
    // Three valid entries take the warnings away again. The rows must not move up into the freed
    // room either.
    enter(screen->oldPasswordTextField, "Oldpass1@");
    enter(screen->newPasswordTextField, "Newpass1_");
    enter(screen->confirmPasswordTextField, "Newpass1_");
    app.driver.advance(0);
    EXPECT_EQ(tops(), calm) << "the rows moved as the warnings went";
}

// Repeats the test for each size in phoneSizes, as the room for a warning has to hold on every one
// of them.
INSTANTIATE_TEST_SUITE_P(Phones, ProfileChangePasswordOnEachPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

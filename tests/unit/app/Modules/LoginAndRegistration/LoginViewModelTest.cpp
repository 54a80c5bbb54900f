// The login view model against a fake API on the manual clock: whole histories of the
// activity and of the outcomes when a newer tap replaces an older request.
#include "app/Modules/LoginAndRegistration/ViewModel/LoginViewModel.h"

#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Answers login and generateOTP from two queues the test fills, one entry per call and oldest
// first. A call is recorded before its queue is looked at, so one that finds an empty queue still
// appears in calls, and its text names the notExpected result. userProfile and updateDataStatus
// have no queue and are not recorded.
class FakeLoginAPI final : public LoginAPI {
public:
    rx::Observable<LoginReply> login(std::string const& userId, std::string const& password, std::string const& secretKey) override
    {
        // The brackets make an empty secret key visible: a password sign-in reads "login
        // demo.investor secret []", one after an OTP "[L1]".
        calls.push_back("login " + userId + " " + password + " [" + secretKey + "]");
        return loginReplies.empty() ? test::notExpected<LoginReply>(calls.back()) : next(loginReplies);
    }
    rx::Observable<LoginReply> generateOTP(std::string const& userId) override
    {
        calls.push_back("generateOTP " + userId);
        return otpReplies.empty() ? test::notExpected<LoginReply>(calls.back()) : next(otpReplies);
    }
    rx::Observable<UserProfileReply> userProfile(Dict const&) override { return test::notExpected<UserProfileReply>("userProfile"); }
    rx::Observable<DataStatusReply> updateDataStatus(Dict const&) override
    {
        return test::notExpected<DataStatusReply>("updateDataStatus");
    }

    std::vector<rx::Observable<LoginReply>> loginReplies;
    std::vector<rx::Observable<LoginReply>> otpReplies;
    std::vector<std::string> calls;

private:
    // Copies the front entry out before erasing it, because erasing destroys the element. The
    // queue must not be empty, which both callers check first.
    static rx::Observable<LoginReply> next(std::vector<rx::Observable<LoginReply>>& replies)
    {
        auto reply = replies.front();
        replies.erase(replies.begin());
        return reply;
    }
};

// Without a link the reply has no response model at all. With one, the model carries its own
// message, "from server", so a test can tell which of the two messages an outcome took.
LoginReply reply(bool success, std::string message, std::optional<std::string> secretLink = std::nullopt)
{
    if (!secretLink)
        return { success, std::move(message), std::nullopt };
    return { success, std::move(message), LoginResponseModel { "from server", secretLink, std::nullopt } };
}

class LoginViewModelTest : public ::testing::Test {
protected:
    // Declared first, so the clock is in place before the subjects and the view model are built
    // and outlives them on teardown.
    test::ManualClockScope clock;
    // The two text inputs hold a current value, so a tap finds credentials without any typing. The
    // taps below are not replayed to late subscribers, so recorders have to exist before the first
    // tap.
    rx::BehaviorSubject<std::string> userId { "demo.investor" };
    rx::BehaviorSubject<std::string> password { "secret" };
    rx::PublishSubject<rx::Unit> loginTaps;
    rx::PublishSubject<rx::Unit> loginOptionTaps;
    rx::PublishSubject<rx::Unit> sendOtpTap;
    std::shared_ptr<FakeLoginAPI> api = std::make_shared<FakeLoginAPI>();
    // Must stay last: members are initialized in declaration order, and this one reads the inputs
    // and the api above.
    LoginViewModel viewModel { { userId, password, loginTaps, loginOptionTaps, sendOtpTap },
        { api, Validation::sharedValidationService() } };
};

TEST_F(LoginViewModelTest, aNewerSignInReplacesTheOlderAndTheActivityCoversBoth)
{
    // The first reply is due 3 seconds after its tap. The second is due 1 second after a tap made
    // at 0.5, so at 1.5, and would overtake the first.
    api->loginReplies = { rx::just(reply(true, "first", "S1")).delay(3), rx::just(reply(false, "second")).delay(1) };
    Recorder<SignInOutcome> signedIn(viewModel.signedIn);
    Recorder<bool> signingIn(viewModel.signingIn);
    Recorder<bool> enabled(viewModel.signinEnabled);
    Recorder<bool> others(viewModel.otherBtnEnabled);

    loginTaps.onNext({});
    clock.advance(0.5);
    password.onNext("other");
    loginTaps.onNext({});
    EXPECT_TRUE(signingIn.values().back());
    EXPECT_FALSE(enabled.values().back());
    EXPECT_FALSE(others.values().back());
    // Brings the clock to 1.5, where the newer reply arrives while the older one would still have
    // 1.5 seconds to go.
    clock.advance(1);
    EXPECT_FALSE(signingIn.values().back()) << "the newer reply ends the activity";
    // Runs on to 6.5, past the older reply's time at 3, so its absence means it was dropped and is
    // not merely late.
    clock.advance(5);

    EXPECT_EQ(api->calls, (std::vector<std::string> { "login demo.investor secret []", "login demo.investor other []" }));
    // The refused reply has no response model, so the outcome takes the reply's own message.
    EXPECT_EQ(signedIn.values(), (std::vector<SignInOutcome> { { false, "second", "", "demo.investor", "" } }))
        << "the older reply is never delivered";
    EXPECT_EQ(signingIn.values().front(), false);
    EXPECT_EQ(signingIn.values().back(), false);
    EXPECT_TRUE(enabled.values().back());
    EXPECT_TRUE(others.values().back());
}

TEST_F(LoginViewModelTest, anOtpSignInUsesTheLastOtpRepliesLinkUntilPasswordModeForgetsIt)
{
    api->otpReplies = { rx::just(reply(true, "sent", "L1")), rx::just(reply(false, "refused")), rx::just(reply(true, "sent", "L2")) };
    api->loginReplies = { rx::just(reply(true, "ok", "P1")), rx::just(reply(true, "ok", "P2")), rx::just(reply(true, "ok")) };
    Recorder<SignInOutcome> signedIn(viewModel.signedIn);
    Recorder<LoginReply> otpGenerated(viewModel.otpGenerated);
    Recorder<bool> isPassword(viewModel.isPassword);

    loginOptionTaps.onNext({});
    sendOtpTap.onNext({});
    clock.runUntilIdle();
    sendOtpTap.onNext({}); // refused: the earlier link stays
    clock.runUntilIdle();
    loginTaps.onNext({});
    clock.runUntilIdle();
    sendOtpTap.onNext({});
    clock.runUntilIdle();
    loginTaps.onNext({});
    clock.runUntilIdle();
    // Two taps, into password mode and back to OTP mode. The link L2 is gone after the round trip,
    // so the last sign-in goes out with an empty key although no password mode is active.
    loginOptionTaps.onNext({});
    loginOptionTaps.onNext({});
    loginTaps.onNext({});
    clock.runUntilIdle();

    // Three option taps give three values, and nothing is emitted before the first tap. False
    // stands for OTP mode.
    EXPECT_EQ(isPassword.values(), (std::vector<bool> { false, true, false }));
    // The refused reply is reported as well; it just does not replace the link.
    EXPECT_EQ(otpGenerated.values().size(), 3u);
    EXPECT_EQ(api->calls, (std::vector<std::string> { "generateOTP demo.investor", "generateOTP demo.investor",
        "login demo.investor secret [L1]", "generateOTP demo.investor", "login demo.investor secret [L2]",
        "login demo.investor secret []" }));
    ASSERT_EQ(signedIn.values().size(), 3u);
    // The outcome carries the link of the sign-in reply, not L1, which went out with the request.
    // Its message likewise comes from the response model and not from the reply's "ok".
    EXPECT_EQ(signedIn.values()[0].secretLink, "P1");
    EXPECT_EQ(signedIn.values()[0].replyMessage, "from server");
}

}

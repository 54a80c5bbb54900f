// The sign-in road over pinned HTTPS against the stand-in server, as the demo investor: the
// app's encryption against the server's key, each step bound to the link of the step before.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/UserPin/DataController/UserPinDataController.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Walks the sign-in through its three ways in: password, PIN, and login OTP followed by PAN. Each
// first step returns a secret link that linkOf takes out of the reply, and the second factor must
// present that link before tokens are stored. isSignedInAs confirms the end state from both sides.
// The refusals in between show that a failed attempt neither signs anyone in nor spends the link.
constexpr char const* signInPinned = "signin-pinned";

class SignInIntegrationTest : public test::StandInAppTest {
protected:
    SignInIntegrationTest()
        : StandInAppTest({ .certificateName = signInPinned })
    {
        ZORVUserDefault::resetTokens();
    }

    /// The secret link of a successful first-step reply.
    static std::string linkOf(LoginReply const& reply)
    {
        EXPECT_TRUE(reply.success) << reply.message;
        auto const& model = reply.payload;
        // A refused reply gives an empty link, which callers can assert on before going further.
        return model ? model->secretLink.value_or("") : "";
    }

    bool isSignedInAs(std::string const& userId) const
    {
        // Both halves are needed: the app must hold a bearer token, and the server must know that
        // token as belonging to this user.
        return ZORVUserDefault::getTokenType() == "bearer"
            && stand->tokens().userForAccessToken(ZORVUserDefault::getAccessToken()) == userId;
    }

    LoginDataController login;
    TwoFactorDataController twoFactor;
    UserPinDataController userPin;
};

TEST_F(SignInIntegrationTest, passwordThenOtpThenAPinThatSignsInAgain)
{
    auto const otp = stand->control().demoOtp();
    auto refused = await(login.login("demo.investor", "Wrong@1234", ""));
    EXPECT_EQ(refused, (LoginReply { false, "Invalid user ID or password.", std::nullopt }));

    auto link = linkOf(await(login.login("demo.investor", "Demo@1234", "")));
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(await(twoFactor.resendOTP(link)), (TwoFactorReply { true, "OTP has been resent successfully.", NoPayload {} }));
    // The wrong code does not use up the link; the same link succeeds with the right code below.
    EXPECT_EQ(await(twoFactor.verifyOTP("demo.investor", "000000", link)), (TwoFactorReply { false, "Invalid OTP." }));
    // The token type is still that of the client credential, so the refused code signed nobody in.
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
    EXPECT_TRUE(await(twoFactor.verifyOTP("demo.investor", otp, link)).success);
    EXPECT_TRUE(isSignedInAs("demo.investor"));
    EXPECT_FALSE(await(twoFactor.verifyOTP("demo.investor", otp, link)).success) << "a link serves once";

    // The PIN is saved while signed in, since the call itself names no user.
    auto saved = await(userPin.saveUserPin("4826"));
    EXPECT_TRUE(saved.success) << saved.message;

    // A later start: signed out, the PIN instead of the password, then the OTP.
    ZORVUserDefault::resetTokens();
    EXPECT_EQ(await(userPin.validatePin("1111")), (LoginReply { false, "Invalid PIN.", std::nullopt }));
    auto pinReply = await(userPin.validatePin("4826"));
    auto pinLink = linkOf(pinReply);
    ASSERT_TRUE(pinReply.payload);
    // validatePin was given only the PIN, so the user ID for the OTP step has to come back in the
    // reply.
    EXPECT_EQ(pinReply.payload->userId, "demo.investor");
    EXPECT_TRUE(await(twoFactor.verifyOTP("demo.investor", otp, pinLink)).success);
    EXPECT_TRUE(isSignedInAs("demo.investor"));
}

TEST_F(SignInIntegrationTest, loginOtpThenPanBoundToThatSignIn)
{
    auto const otp = stand->control().demoOtp();
    EXPECT_FALSE((await(login.generateOTP("someone.else"))).success);
    auto otpLink = linkOf(await(login.generateOTP("demo.investor")));
    ASSERT_FALSE(otpLink.empty());
    // With a link present the second argument is checked as an OTP, hence this message and not the
    // one for a wrong password.
    EXPECT_EQ(await(login.login("demo.investor", "000000", otpLink)), (LoginReply { false, "Invalid OTP.", std::nullopt }));

    auto signIn = await(login.login("demo.investor", otp, otpLink));
    // This is a new link, for the PAN step; otpLink belongs to the step before and is refused
    // below.
    auto panLink = linkOf(signIn);
    ASSERT_TRUE(signIn.payload);
    EXPECT_EQ(signIn.payload->message, "Please verify your PAN to continue.");

    // A PAN is no secret: alone, or with the link of another step, it earns nothing.
    EXPECT_FALSE(await(twoFactor.verifyPan("ABCDE1234F", "demo.investor", "")).success);
    EXPECT_FALSE(await(twoFactor.verifyPan("ABCDE1234F", "demo.investor", otpLink)).success);
    // One letter off, G for F, is refused, yet panLink remains usable for the correct PAN.
    EXPECT_EQ(await(twoFactor.verifyPan("ABCDE1234G", "demo.investor", panLink)), (TwoFactorReply { false, "Invalid PAN." }));
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");

    // The PAN is accepted in lower case as well.
    EXPECT_TRUE(await(twoFactor.verifyPan("abcde1234f", "demo.investor", panLink)).success);
    EXPECT_TRUE(isSignedInAs("demo.investor"));
}

}

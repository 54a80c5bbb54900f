// Account recovery over real HTTPS against the stand-in server: the forgotten user ID, the
// password reset that sign-in then honours, the unlock of a locked user and the forgot-folio
// request, each confirmed with the demo OTP.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgotDataController.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserDataController.h"
#include "app/Modules/LoginAndRegistration/Model/LoginResponseModel.h"
#include "platform/json/Dict.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Walks each recovery flow from request to confirmation, then shows its effect by signing in or by
// repeating a call that must now fail. The fixture clears the stored tokens, so every test starts
// signed out. A request's reply carries the key that the later OTP calls must pass back, so the
// steps depend on their order. Along the way the tests try wrong codes and calls made too early,
// and expect the flow to survive them.
class RecoveryIntegrationTest : public test::StandInAppTest {
protected:
    RecoveryIntegrationTest()
        : StandInAppTest({ .certificateName = "recovery-pinned", .fakeRealtimeDatabase = true })
    {
        ZORVUserDefault::resetTokens();
    }

    // The temporary controller lives until the end of the full expression, so it outlasts the wait
    // for its reply.
    LoginReply signIn(std::string const& password) { return await(LoginDataController().login("demo.investor", password, "")); }
    std::string otp() const { return stand->control().demoOtp(); }
};

TEST_F(RecoveryIntegrationTest, aResetPasswordIsTheOneSignInChecks)
{
    ForgotDataController forgot;
    // The address and the PAN are given in a different case from the stored ones, and must still
    // match.
    auto userId = await(forgot.forgotUserId("ASHA.VERMA@example.com", "abcde1234f"));
    ASSERT_TRUE(userId.success) << userId.message;
    // The mask keeps two characters and the domain: the ten of "asha.verma" become "as" and eight
    // stars.
    EXPECT_EQ(dict::string(userId.payload.value_or(Dict::object()), "email"), "as********@example.com");
    EXPECT_FALSE(await(forgot.forgotUserId("someone@example.com", "ABCDE1234F")).success);

    EXPECT_FALSE(await(forgot.forgotPassword("demo.investor", "ZZZZZ9999Z")).success) << "another PAN";
    auto request = await(forgot.forgotPassword("demo.investor", "ABCDE1234F"));
    ASSERT_TRUE(request.success) << request.message;
    // An empty object stands in for a missing payload, so an absent key ends as an empty string
    // and is caught by the assertions below.
    auto data = request.payload.value_or(Dict::object());
    auto secretKey = dict::string(data, "secretKey").value_or("");
    auto urlKey = dict::string(data, "urlKey").value_or("");
    ASSERT_FALSE(secretKey.empty());
    ASSERT_FALSE(urlKey.empty());

    // The URL key is already known at this point, but it must not work until the OTP has been
    // verified.
    EXPECT_FALSE(await(forgot.resetPassword("Abcd@123", urlKey, "demo.investor")).success) << "before the OTP";
    EXPECT_TRUE(await(forgot.resetPasswordRegenerateOtp(secretKey)).success);
    EXPECT_FALSE(await(forgot.resetPasswordVerifyOtp("demo.investor", "000000", secretKey)).success);
    ASSERT_TRUE(await(forgot.resetPasswordVerifyOtp("demo.investor", otp(), secretKey)).success);
    // This refusal must not use up the verified reset, since the same password is accepted with
    // the right key just below.
    EXPECT_FALSE(await(forgot.resetPassword("Abcd@123", secretKey, "demo.investor")).success) << "the secret key is no URL key";
    auto reset = await(forgot.resetPassword("Abcd@123", urlKey, "demo.investor"));
    ASSERT_TRUE(reset.success) << reset.message;
    EXPECT_FALSE(await(forgot.resetPassword("Other@123", urlKey, "demo.investor")).success) << "a reset is spent";

    // Signing in shows the outcome independently of the replies: the old password is gone and the
    // first accepted reset is the one that holds.
    EXPECT_FALSE(signIn("Demo@1234").success);
    EXPECT_TRUE(signIn("Abcd@123").success);
    // Looks through the requests the server recorded, including the refused resets that carried
    // the same password, for its plain text.
    for (auto const& entry : stand->control().requests()) {
        if (entry.path.find("/forgot/password") != std::string::npos) {
            EXPECT_EQ(entry.body.find("Abcd@123"), std::string::npos) << "the password travels encrypted";
        }
    }
}

TEST_F(RecoveryIntegrationTest, aLockedUserSignsInAgainAfterTheUnlock)
{
    // Locks the user directly in the server's store, so no series of failed sign-ins is needed.
    stand->users().update("demo.investor", [](server::User& user) { user.locked = true; });
    auto refused = signIn("Demo@1234");
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, "Your user ID is locked. Please unlock it to continue.");

    UnlockUserDataController unlock;
    // A mobile number that is not the user's is refused, so the user ID alone cannot start an
    // unlock.
    EXPECT_FALSE(await(unlock.requestUnlock("demo.investor", "", "9999999999")).success);
    auto request = await(unlock.requestUnlock("demo.investor", "", "9876543210"));
    ASSERT_TRUE(request.success) << request.message;
    // The payload is the key for the three OTP calls that follow, and dereferencing it needs this
    // check.
    ASSERT_TRUE(request.payload.has_value());
    EXPECT_TRUE(await(unlock.requestUnlockRegenerateOtp(*request.payload)).success);
    EXPECT_FALSE(await(unlock.requestUnlockVerifyOtp(*request.payload, "000000")).success);
    ASSERT_TRUE(await(unlock.requestUnlockVerifyOtp(*request.payload, otp())).success);
    // The original password works again: unlocking does not reset it.
    EXPECT_TRUE(signIn("Demo@1234").success);
    // Identifies the user by e-mail instead of mobile, and is refused because of the account's
    // state, not the details given.
    EXPECT_FALSE(await(unlock.requestUnlock("demo.investor", "asha.verma@example.com", "")).success) << "no longer locked";
}

TEST_F(RecoveryIntegrationTest, forgottenFoliosAreConfirmedByTheOtp)
{
    ForgetFolioDataController folio;
    auto unknown = await(folio.forgetFolio("", "nobody@example.com", ""));
    // Compares the whole reply, so a failure must also carry no payload. The expected text comes
    // from the server's own messages, so this holds whatever the wording; the two checks below pin
    // the wording itself.
    EXPECT_EQ(unknown, (ForgetFolioReply { false, stand->message("recovery.json", "folioNotFoundMessage"), std::nullopt }));
    EXPECT_NE(unknown.message.find("No folio is registered with this e-mail ID"), std::string::npos) << "says what was not found";
    EXPECT_NE(unknown.message.find("Please"), std::string::npos) << "and what to do";
    auto request = await(folio.forgetFolio("", "asha.verma@example.com", ""));
    ASSERT_TRUE(request.success) << request.message;
    ASSERT_TRUE(request.payload.has_value());
    EXPECT_TRUE(await(folio.forgetFolioRegenerateOtp(*request.payload)).success);
    EXPECT_TRUE(await(folio.forgetFolioVerifyOtp(*request.payload, otp())).success);
    // Same key and same code as the call that just succeeded, so only the earlier confirmation can
    // explain the refusal.
    EXPECT_FALSE(await(folio.forgetFolioVerifyOtp(*request.payload, otp())).success) << "spent";
}

}

// The second-factor requests on the wire, and how their replies are read.
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"

#include "app/Helper/ZORVUserDefault.h"
#include "platform/json/Dict.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Scripts one reply for each two-factor request, then checks the request that went out, the values
// that came back and the tokens left in ZORVUserDefault. The tests go through send(), which queues
// the reply, records the call until it completes and hands back the latest request. The tokens are
// reached through static calls and not through a member, so the constructor resets them, and the
// table test does so again for each row.
class TwoFactorDataControllerTest : public ::testing::Test {
protected:
    TwoFactorDataControllerTest() { ZORVUserDefault::resetTokens(); }

    // Overwrites replies with what this call yielded, so nothing is left from an earlier row. If
    // no request went out, it returns a default-constructed record, which makes the caller's field
    // checks fail instead of calling back() on an empty vector.
    net::FakeTransport::Recorded send(rx::Observable<TwoFactorReply> const& request, net::FakeReply reply,
        std::vector<TwoFactorReply>& replies)
    {
        shell.replies.push_back(std::move(reply));
        Recorder<TwoFactorReply> recorded(request);
        // EXPECT and not ASSERT, because googletest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(shell.runUntil([&] { return recorded.completed(); }));
        replies = recorded.values();
        auto requests = shell.requests();
        return requests.empty() ? net::FakeTransport::Recorded() : requests.back();
    }

    test::AppShellEnvironment shell;
    TwoFactorDataController controller;
};

TEST_F(TwoFactorDataControllerTest, bothVerificationsAreTokenRequestsMarkedWithTheirLoginTypeAndLink)
{
    struct Case {
        char const* why;
        std::function<rx::Observable<TwoFactorReply>(TwoFactorDataController&)> request;
        std::string loginType;
        std::string password;
    };
    // The two calls take the user name in different positions, yet both must send it as
    // "username". The PAN row goes in as "abcde1234f" and is expected back in the same lower case,
    // so a change of case on the way would fail.
    Case const cases[] = {
        { "OTP", [](auto& c) { return c.verifyOTP("demo.investor", "123456", "S1"); }, "OTP", "123456" },
        { "PAN as typed", [](auto& c) { return c.verifyPan("abcde1234f", "demo.investor", "S1"); }, "PAN", "abcde1234f" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The first row leaves A1 and R1 stored. Without this reset the second row would pass its
        // token checks even if it stored nothing.
        ZORVUserDefault::resetTokens();
        std::vector<TwoFactorReply> replies;
        auto sent = send(c.request(controller), test::tokenReply("A1", "R1"), replies);

        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.url, test::tokenUrl());
        EXPECT_EQ(sent.headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
        EXPECT_EQ(sent.headers.value("app-type"), "M");
        EXPECT_EQ(sent.headers.value("applicationPlatform"), "IOS");
        EXPECT_EQ(sent.headers.value("login-type"), c.loginType);
        EXPECT_EQ(sent.headers.value("secret-link"), "S1");
        // The whole map is compared, so an extra form field fails as surely as a missing one.
        EXPECT_EQ(test::formFields(sent.body), (std::map<std::string, std::string> {
            { "username", "demo.investor" }, { "password", c.password }, { "grant_type", "password" } }));
        EXPECT_EQ(replies, (std::vector<TwoFactorReply> { { true, "", NoPayload {} } }));
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), "A1") << "stored before the reply";
        EXPECT_EQ(ZORVUserDefault::refreshToken(), "R1");
    }
}

TEST_F(TwoFactorDataControllerTest, aRefusedVerificationKeepsTheSignedOutTokens)
{
    std::vector<TwoFactorReply> replies;
    send(controller.verifyOTP("demo.investor", "000000", "S1"),
        net::FakeReply::json(R"({"status":false,"message":"Invalid OTP."})"), replies);
    EXPECT_EQ(replies, (std::vector<TwoFactorReply> { { false, "Invalid OTP." } }));
    EXPECT_EQ(ZORVUserDefault::getTokenType(), "Basic");
}

TEST_F(TwoFactorDataControllerTest, aResendPostsTheLinkAsJsonAndReadsTheDatasMessage)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        TwoFactorReply expected;
    };
    // With data present its message wins, even when unusable: { "message", 1 } yields "" and does
    // not fall back to "Success". A refusal ignores the data's "x" and keeps "Link expired".
    Case const cases[] = {
        { "the data's message", test::envelope(true, "Success", Dict { { "message", "OTP resent" } }), { true, "OTP resent", NoPayload {} } },
        { "data without a text message", test::envelope(true, "Success", Dict { { "message", 1 } }), { true, "", NoPayload {} } },
        { "no data: the envelope's message", test::envelope(true, "Success"), { true, "Success", NoPayload {} } },
        { "a refusal: the envelope's message", test::envelope(false, "Link expired", Dict { { "message", "x" } }),
            { false, "Link expired" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<TwoFactorReply> replies;
        auto sent = send(controller.resendOTP("S1"), c.reply, replies);
        EXPECT_EQ(sent.url, test::dataUrl(EndPointUrl::resendLoginOtp));
        EXPECT_EQ(sent.headers.value("Content-Type"), "application/json");
        EXPECT_FALSE(sent.headers.contains("applicationPlatform"));
        // Compared after parsing, so the layout of the JSON text does not matter.
        EXPECT_EQ(dict::parse(sent.body), (Dict { { "secretLink", "S1" }, { "arnCode", "ARN-undefined" } }));
        EXPECT_EQ(replies, (std::vector<TwoFactorReply> { c.expected }));
    }
}

}

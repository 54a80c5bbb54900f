// The sign-in requests on the wire, and how their replies are read.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"

#include "app/Helper/ZORVUserDefault.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Sends the sign-in requests through a real data controller over a fake transport, then checks
// both ends: the method, address, headers and body that went out, and the model read from the
// reply. A reply is queued before the call, since a Recorder subscribes at once and the request
// leaves then. The tests then wait for completion before they look at the record of requests.
// Password, OTP and OTP-generation requests go out under the client's own credential; profile and
// data status go out with the token of a signed-in user.
class LoginDataControllerTest : public ::testing::Test {
protected:
    // The tokens are stored outside the fixture, so one left by an earlier test would change the
    // Authorization header from Basic to bearer.
    LoginDataControllerTest() { ZORVUserDefault::resetTokens(); }

    /// Waits for the reply, and gives the one request sent.
    template<class Reply>
    net::FakeTransport::Recorded onlyRequest(Recorder<Reply> const& replies)
    {
        EXPECT_TRUE(shell.runUntil([&] { return replies.completed(); }));
        EXPECT_EQ(shell.requests().size(), 1u);
        // A failed count above does not stop the test, so an empty record is returned when nothing
        // was sent, rather than reading the back of an empty list.
        return shell.requests().empty() ? net::FakeTransport::Recorded() : shell.requests().back();
    }

    // Holds for requests made before signing in. With a token stored, Authorization is "bearer"
    // and the token, as the profile test shows.
    void expectCommonHeaders(net::Headers const& headers)
    {
        EXPECT_EQ(headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
        EXPECT_EQ(headers.value("app-type"), "M");
        EXPECT_EQ(headers.value("appVersion"), store::Bundle::main().string("CFBundleShortVersionString"));
    }

    // Members are built from the top down and destroyed from the bottom up, so the controller goes
    // first, while the shell and the key it was used with still exist.
    test::ServerKeyScope key;
    test::AppShellEnvironment shell;
    LoginDataController controller;
};

TEST_F(LoginDataControllerTest, aPasswordSignInSendsTheEncryptedPasswordAsAFormToTheLoginPathWithoutVersion)
{
    shell.replies.push_back(
        test::envelope(true, "Success", Dict { { "secretLink", "S1" }, { "message", "OTP sent" }, { "userName", "demo.investor" } }));
    // The empty third argument means no secret link, and that is what makes this a password
    // sign-in: the password is encrypted and the two OTP headers are left out.
    Recorder<LoginReply> replies(controller.login("demo.investor", "Demo@1234", ""));
    auto sent = onlyRequest(replies);

    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, test::firstLoginUrl());
    EXPECT_EQ(sent.url.find(DataControllerProtocol().apiVersion()), std::string::npos);
    EXPECT_EQ(sent.headers.value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    expectCommonHeaders(sent.headers);
    EXPECT_EQ(sent.headers.value("applicationPlatform"), "IOS");
    EXPECT_FALSE(sent.headers.contains("login-type"));
    EXPECT_FALSE(sent.headers.contains("secret-link"));

    auto form = test::formFields(sent.body);
    // Counted before the lookups, because form[...] adds a missing field as an empty one and would
    // change the size.
    EXPECT_EQ(form.size(), 3u);
    EXPECT_EQ(form["username"], "demo.investor");
    EXPECT_EQ(form["grant_type"], "password");
    EXPECT_NE(form["password"], "Demo@1234") << "never in clear";
    // The encrypted text need not be the same from run to run as far as the test cares; it is
    // decrypted with the scope's key and compared in clear.
    EXPECT_EQ(key.decrypt(form["password"]), "Demo@1234");

    ASSERT_EQ(replies.values().size(), 1u);
    EXPECT_EQ(replies.values().front(),
        (LoginReply { true, "Success", LoginResponseModel { "OTP sent", "S1", "demo.investor" } }));
}

TEST_F(LoginDataControllerTest, anOtpSignInSendsTheOtpInClearWithItsSecretLink)
{
    shell.replies.push_back(test::envelope(false, "Invalid OTP."));
    Recorder<LoginReply> replies(controller.login("demo.investor", "123456", "LINK-1"));
    auto sent = onlyRequest(replies);

    EXPECT_EQ(sent.url, test::firstLoginUrl());
    expectCommonHeaders(sent.headers);
    EXPECT_EQ(sent.headers.value("applicationPlatform"), "IOS");
    EXPECT_EQ(sent.headers.value("login-type"), "OTP");
    EXPECT_EQ(sent.headers.value("secret-link"), "LINK-1");
    // The whole form is compared, so an extra field fails too. With a link given, the password
    // field carries the OTP as typed, and the headers above mark it as one.
    EXPECT_EQ(test::formFields(sent.body),
        (std::map<std::string, std::string> { { "username", "demo.investor" }, { "password", "123456" }, { "grant_type", "password" } }));
    EXPECT_EQ(replies.values(), (std::vector<LoginReply> { { false, "Invalid OTP.", std::nullopt } }));
}

TEST_F(LoginDataControllerTest, aLoginOtpRequestSendsOnlyTheUserIdAsJson)
{
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "secretLink", "L1" }, { "message", "OTP sent" } }));
    Recorder<LoginReply> replies(controller.generateOTP("demo.investor"));
    auto sent = onlyRequest(replies);

    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, test::dataUrl(EndPointUrl::generateLoginOtp));
    EXPECT_EQ(sent.headers.value("Content-Type"), "application/json");
    expectCommonHeaders(sent.headers);
    EXPECT_FALSE(sent.headers.contains("applicationPlatform"));
    // Compared as parsed JSON, so the order and spacing of the text do not matter, while a field
    // beyond userId would fail.
    EXPECT_EQ(dict::parse(sent.body), (Dict { { "userId", "demo.investor" } }));
    EXPECT_EQ(replies.values(), (std::vector<LoginReply> { { true, "Success", LoginResponseModel { "OTP sent", "L1", std::nullopt } } }));
}

TEST_F(LoginDataControllerTest, replyDataIsReadLeniently)
{
    struct Case {
        char const* why;
        net::FakeReply reply;
        LoginReply expected;
    };
    // A field of the wrong type is treated as absent and does not spoil the rest: the 42 is lost,
    // "Hi" is kept. The envelope's status decides whether there is a model, so a refusal gives
    // none even with data. For the 500 the status code wins over the "status":true in its body.
    Case const cases[] = {
        { "a numeric secret link is no link", test::envelope(true, "OK", Dict { { "secretLink", 42 }, { "message", "Hi" } }),
            { true, "OK", LoginResponseModel { "Hi", std::nullopt, std::nullopt } } },
        { "success without data has no model", test::envelope(true, "OK"), { true, "OK", std::nullopt } },
        { "a refusal has no model, whatever its data", test::envelope(false, "Locked", Dict { { "secretLink", "S" } }),
            { false, "Locked", std::nullopt } },
        { "a server error gives the generic text", net::FakeReply::json(R"({"status":true})", 500),
            { false, "Some error occurred, Please try again.", std::nullopt } },
    };
    // The requests pile up in the shared shell from case to case, so this loop waits by itself
    // instead of calling onlyRequest(), which expects exactly one.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(c.reply);
        Recorder<LoginReply> replies(controller.generateOTP("demo.investor"));
        ASSERT_TRUE(shell.runUntil([&] { return replies.completed(); }));
        EXPECT_EQ(replies.values(), (std::vector<LoginReply> { c.expected }));
    }
}

TEST_F(LoginDataControllerTest, profileAndDataStatusPostTheirParametersAsJson)
{
    // Stores the token before the first call; the three requests below must carry it.
    shell.signIn("T1");
    Dict parameters = { { "userName", "demo.investor" } };
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "firstName", "Asha" }, { "firstTimeLogin", false } }));
    Recorder<UserProfileReply> profile(controller.userProfile(parameters));
    // Each call is finished before the next reply is queued, which ties every reply to its own
    // request and gives the record a known order.
    ASSERT_TRUE(shell.runUntil([&] { return profile.completed(); }));
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "dataUpdated", true } }));
    Recorder<DataStatusReply> status(controller.updateDataStatus(parameters));
    ASSERT_TRUE(shell.runUntil([&] { return status.completed(); }));
    // The text "yes" is not taken for true. The reply still counts as a success, only without a
    // value, so a caller can tell "not updated" from "not said".
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "dataUpdated", "yes" } }));
    Recorder<DataStatusReply> notBoolean(controller.updateDataStatus(parameters));
    ASSERT_TRUE(shell.runUntil([&] { return notBoolean.completed(); }));

    auto requests = shell.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, test::dataUrl(EndPointUrl::userProfile));
    EXPECT_EQ(requests[1].url, test::dataUrl(EndPointUrl::dataStatus));
    for (auto const& request : requests) {
        EXPECT_EQ(request.headers.value("Authorization"), "bearer T1");
        EXPECT_EQ(dict::parse(request.body), parameters);
    }
    // Exactly one value is required before front() is used, and the reference taken next stays
    // valid because the recorder lives to the end of the test.
    ASSERT_EQ(profile.values().size(), 1u);
    auto const& model = (profile.values().front()).payload;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->firstName, "Asha");
    EXPECT_EQ(model->firstTimeLogin, false);
    EXPECT_EQ(status.values(), (std::vector<DataStatusReply> { { true, "Success", true } }));
    EXPECT_EQ(notBoolean.values(), (std::vector<DataStatusReply> { { true, "Success", std::nullopt } }));
}

}

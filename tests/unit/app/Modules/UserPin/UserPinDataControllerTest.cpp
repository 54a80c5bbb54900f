// The PIN requests on the wire: the device's "User-Agent", the encrypted PIN, and the refusal
// of anything that is not four digits.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/UserPin/DataController/UserPinDataController.h"

#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/UserPin/DataController/DeviceIdentification.h"
#include "platform/json/Dict.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/store/UserDefaults.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using namespace plenwick;
using test::Recorder;

namespace {

// Members are built top to bottom, so the key and the shell stand before the controller is made
// and are torn down after it.
class UserPinDataControllerTest : public ::testing::Test {
protected:
    // Runs the shell until the recorder has seen completion. If that does not happen the
    // expectation fails, yet the values received so far are still returned, so the caller's
    // comparison also reports what did arrive.
    template<class Reply>
    std::vector<Reply> await(Recorder<Reply> const& replies)
    {
        EXPECT_TRUE(shell.runUntil([&] { return replies.completed(); }));
        return replies.values();
    }

    // With nothing sent it returns a default record instead of calling back() on an empty vector,
    // which is undefined. The checks that follow then fail on empty fields rather than crash.
    net::FakeTransport::Recorded lastRequest() const
    {
        auto requests = shell.requests();
        return requests.empty() ? net::FakeTransport::Recorded() : requests.back();
    }

    std::string prefix() const { return store::deploymentSecret(store::DeploymentSecret::UserAgentPrefix); }

    test::ServerKeyScope key;
    test::AppShellEnvironment shell;
    UserPinDataController controller;
};

TEST_F(UserPinDataControllerTest, theDeviceIsTheConfiguredPrefixAndAnIdentifierKeptForTheInstallation)
{
    auto identifier = identifierForVendor();
    // 8 + 4 + 4 + 4 + 12 hexadecimal digits and four hyphens make the 36 characters counted below.
    // Lower case letters would not match.
    EXPECT_TRUE(std::regex_match(identifier, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
    EXPECT_EQ(identifierForVendor(), identifier);
    EXPECT_EQ(deviceIdentificationValue(), prefix() + identifier);
    EXPECT_EQ(deviceIdentificationValue().size(), prefix().size() + 36);
    // 48 - 36 leaves 12 for the prefix.
    EXPECT_EQ(deviceIdentificationValue().size(), 48u) << "the demo prefix has the twelve characters the server expects";

    // A new run of the app reads the same identifier from its settings file.
    ASSERT_TRUE(shell.defaults->flush());
    // A second store on the same folder sees what flush() wrote, not the values the first store
    // holds in memory.
    store::UserDefaults reopened(shell.folder.path().string());
    EXPECT_EQ(reopened.string("identifierForVendor"), identifier);
}

TEST_F(UserPinDataControllerTest, savingPostsTheEncryptedPinAsJsonWithTheDevice)
{
    shell.signIn("T1");
    shell.replies.push_back(test::envelope(true, "PIN saved successfully.", Dict { { "message", "PIN saved successfully." } }));
    auto replies = await(Recorder<SaveUserPinReply>(controller.saveUserPin("4826")));

    auto sent = lastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, test::dataUrl(EndPointUrl::saveUserPin));
    EXPECT_EQ(sent.headers.value("Authorization"), "bearer T1");
    EXPECT_EQ(sent.headers.value("User-Agent"), deviceIdentificationValue());
    // These two headers mark the PIN sign-in, as the next test shows, and must not leak into the
    // saving request.
    EXPECT_FALSE(sent.headers.contains("authentication-type"));
    EXPECT_FALSE(sent.headers.contains("applicationPlatform"));
    auto body = dict::parse(sent.body).value_or(Dict());
    // One entry means that nothing, such as a plain copy of the PIN, travels beside the encrypted
    // value.
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(key.decrypt(dict::string(body, "pin").value_or("")), "4826");
    EXPECT_EQ(replies, (std::vector<SaveUserPinReply> {
        { true, "PIN saved successfully.", Dict { { "message", "PIN saved successfully." } } } }));
}

TEST_F(UserPinDataControllerTest, signingInWithThePinSendsAFormToTheLoginPathAndReadsTheLink)
{
    // Without a token the request has to identify itself with the client credential, hence "Basic"
    // below where the saving test has "bearer T1".
    ZORVUserDefault::resetTokens();
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "secretLink", "S9" }, { "userName", "demo.investor" } }));
    auto replies = await(Recorder<LoginReply>(controller.validatePin("4826")));

    auto sent = lastRequest();
    EXPECT_EQ(sent.url, test::firstLoginUrl());
    EXPECT_EQ(sent.headers.value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(sent.headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    EXPECT_EQ(sent.headers.value("User-Agent"), deviceIdentificationValue());
    EXPECT_EQ(sent.headers.value("authentication-type"), "PIN");
    EXPECT_EQ(sent.headers.value("applicationPlatform"), "IOS");
    auto form = test::formFields(sent.body);
    EXPECT_EQ(form.size(), 2u);
    EXPECT_EQ(form["grant_type"], "password");
    EXPECT_EQ(key.decrypt(form["pin"]), "4826");
    // The data holds a link and a user name but no message, so the model's first field is nullopt;
    // "Success" comes from the envelope.
    EXPECT_EQ(replies, (std::vector<LoginReply> { { true, "Success", LoginResponseModel { std::nullopt, "S9", "demo.investor" } } }));
}

TEST_F(UserPinDataControllerTest, aPinOtherThanFourDigitsIsNeverSent)
{
    // Too short, too long, a letter, nothing, and four full-width digits. The last has four
    // characters but twelve UTF-8 bytes, and they are not the digits 0 to 9.
    for (std::string pin : { "482", "48261", "48a6", "", "４８２６" }) {
        SCOPED_TRACE(pin);
        // A refusal still has to emit one reply and complete, otherwise await() would not finish
        // cleanly.
        auto signIn = await(Recorder<LoginReply>(controller.validatePin(pin)));
        EXPECT_EQ(signIn, (std::vector<LoginReply> { { false, "", std::nullopt } }));
        auto save = await(Recorder<SaveUserPinReply>(controller.saveUserPin(pin)));
        ASSERT_EQ(save.size(), 1u);
        EXPECT_FALSE(save.front().success);
    }
    // Checked after the loop, so it covers both calls for all five texts.
    EXPECT_TRUE(shell.requests().empty());
}

}
